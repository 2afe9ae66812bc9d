#pragma once

#include "documents/rtf/RtfFormat.h"
#include "documents/rtf/RtfReader.h"

#include <QBrush>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <memory>
#include <string>

// Helpers shared by the RTF reader and writer tests: a document is compared
// through short descriptions of its text, runs and paragraphs, so a failing
// case prints what was read in a form that can be read.
namespace rtftest {

// Compared as UTF-8 so that a failure prints text, not code units.
inline std::string str(const QString &s)
{
    return s.toStdString();
}

inline std::unique_ptr<QTextDocument> load(QByteArrayView rtf)
{
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor cursor(doc.get());
    readRtf(rtf, cursor);
    return doc;
}

// Blocks joined by '\n'; U+2028, no-break spaces and tabs stay as they are,
// and a character's index is its document position.
inline QString plainText(const QTextDocument &doc)
{
    QStringList blocks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        blocks << b.text();
    return blocks.join(u'\n');
}

inline QString describe(const QTextCharFormat &f)
{
    QStringList parts;
    if (f.fontWeight() >= QFont::DemiBold)
        parts << QStringLiteral("B");
    if (f.fontItalic())
        parts << QStringLiteral("I");
    if (f.fontUnderline())
        parts << QStringLiteral("U");
    if (f.fontStrikeOut())
        parts << QStringLiteral("S");
    if (f.hasProperty(QTextFormat::FontPointSize))
        parts << QString::number(f.fontPointSize()) + QStringLiteral("pt");
    const QString family = f.fontFamilies().toStringList().value(0);
    if (!family.isEmpty())
        parts << family;
    if (f.hasProperty(RtfCharsetProperty))
        parts << QStringLiteral("cs") + QString::number(f.intProperty(RtfCharsetProperty));
    if (f.fontFixedPitch())
        parts << QStringLiteral("fixed");
    if (f.foreground().style() != Qt::NoBrush)
        parts << QStringLiteral("fg") + f.foreground().color().name();
    if (f.background().style() != Qt::NoBrush)
        parts << QStringLiteral("bg") + f.background().color().name();
    return parts.join(u' ');
}

inline QString describe(const QTextBlock &block)
{
    const QTextBlockFormat f = block.blockFormat();
    QStringList parts;
    const Qt::Alignment h = f.alignment() & Qt::AlignHorizontal_Mask;
    parts << ((h & Qt::AlignJustify)   ? QStringLiteral("J")
              : (h & Qt::AlignHCenter) ? QStringLiteral("C")
              : (h & Qt::AlignRight)   ? QStringLiteral("R")
                                       : QStringLiteral("L"));
    if (f.textIndent() != 0)
        parts << QStringLiteral("fi") + QString::number(f.textIndent());
    if (f.leftMargin() != 0)
        parts << QStringLiteral("li") + QString::number(f.leftMargin());
    if (f.rightMargin() != 0)
        parts << QStringLiteral("ri") + QString::number(f.rightMargin());
    if (const QTextList *list = block.textList()) {
        QString style;
        switch (list->format().style()) {
        case QTextListFormat::ListDisc:
            style = QStringLiteral("disc");
            break;
        case QTextListFormat::ListDecimal:
            style = QStringLiteral("decimal");
            break;
        case QTextListFormat::ListLowerAlpha:
            style = QStringLiteral("lalpha");
            break;
        case QTextListFormat::ListUpperAlpha:
            style = QStringLiteral("ualpha");
            break;
        case QTextListFormat::ListLowerRoman:
            style = QStringLiteral("lroman");
            break;
        case QTextListFormat::ListUpperRoman:
            style = QStringLiteral("uroman");
            break;
        default:
            style = QStringLiteral("list");
            break;
        }
        parts << style + QString::number(list->format().indent());
    }
    return parts.join(u' ');
}

// The format of the first character of the first occurrence of probe.
inline QTextCharFormat formatAt(const QTextDocument &doc, const QString &probe)
{
    const qsizetype at = plainText(doc).indexOf(probe);
    if (at < 0)
        return {};
    QTextCursor cursor(const_cast<QTextDocument *>(&doc));
    cursor.setPosition(int(at) + 1);
    return cursor.charFormat();
}

inline QTextBlock blockWith(const QTextDocument &doc, const QString &probe)
{
    const qsizetype at = plainText(doc).indexOf(probe);
    return at < 0 ? QTextBlock() : doc.findBlock(int(at));
}

// Runs of equal formatting as "text|description" lines, paragraphs as
// "¶description" lines: two documents with the same list are equivalent.
inline QStringList signature(const QTextDocument &doc)
{
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        lines << QChar(0x00B6) + describe(b);
        QString run;
        QString runFormat;
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QString format = describe(it.fragment().charFormat());
            if (format != runFormat && !run.isEmpty()) {
                lines << run + u'|' + runFormat;
                run.clear();
            }
            runFormat = format;
            run += it.fragment().text();
        }
        if (!run.isEmpty())
            lines << run + u'|' + runFormat;
    }
    return lines;
}

} // namespace rtftest
