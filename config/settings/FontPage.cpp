/*
 * Keeps a working font and an optional colour in the context's fontDialog rather than in the page.
 * It previews them on a sample label and applies them to the editor. chooseFont and chooseColor
 * update that state and then showSample. applyFont merges the chosen attributes into the text.
 * resetFont restores the design font, drops the colour and replaces the text's format wholesale.
 * Both apply paths go through applyToSelection, which selects the whole document when nothing is
 * selected.
 */
#include "config/settings/FontPage.h"

#include "base/AppContext.h"
#include "base/MainWindowControls.h"
#include "config/settings/SettingsNodes.h"
#include "documents/Document.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The editor's design font: "MS Sans Serif", 8 points, no style.
QFont designFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    font.setStyleHint(QFont::AnyStyle);
    return font;
}

// A merge cannot take a property away, so each run of the selection that has
// a colour of its own is given its format again without it.
void clearColour(const QTextCursor &selection)
{
    QTextDocument *document = selection.document();
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    struct Run
    {
        int from;
        int to;
        QTextCharFormat format;
    };
    QList<Run> runs;
    // Runs are collected first and changed afterwards, because setting a format while walking the
    // fragments would reshape the fragments being iterated. Each fragment is clipped to the
    // selection: a fragment at 0..10 with a selection of 4..20 gives the run 4..10.
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = qMax(fragment.position(), start);
            const int to = qMin(fragment.position() + fragment.length(), end);
            if (from < to && fragment.charFormat().hasProperty(QTextFormat::ForegroundBrush))
                runs.append(Run{from, to, fragment.charFormat()});
        }
    }
    for (Run &run : runs) {
        QTextCursor cursor(document);
        cursor.setPosition(run.from);
        cursor.setPosition(run.to, QTextCursor::KeepAnchor);
        // With the foreground property gone, the run falls back to the editor palette's text
        // colour.
        run.format.clearForeground();
        cursor.setCharFormat(run.format);
    }
}

} // namespace

FontPage::FontPage(AppContext &context) : SettingsPage(context, SettingsNodes::ViewFont)
{
    // Each construction of the page resets the working font to the design font; a chosen colour is
    // left as it was.
    m_context.fontDialog.font = designFont();
    auto *layout = new QVBoxLayout(this);
    QGroupBox *kind = group(QStringLiteral("Вид шрифта:"));
    auto *kindLayout = new QVBoxLayout(kind);
    m_sample = new QLabel(QStringLiteral("Образец..."), this);
    m_sample->setObjectName(QStringLiteral("FontSample"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumHeight(60);
    m_sample->setFont(m_context.fontDialog.font);
    kindLayout->addWidget(m_sample);
    auto *buttons = new QHBoxLayout;
    QPushButton *change =
        button(QStringLiteral("FontChange"), QStringLiteral("Изменить"), QStringLiteral("Выбрать шрифт"));
    QPushButton *colour =
        button(QStringLiteral("FontColor"), QStringLiteral("Цвет..."), QStringLiteral("Выбрать цвет шрифта"));
    QPushButton *apply = button(QStringLiteral("FontApply"), QStringLiteral("Применить"),
                                QStringLiteral("Применить шрифт к выделенному тексту (или ко всему тексту)"));
    QPushButton *reset =
        button(QStringLiteral("FontReset"), QStringLiteral("Сбросить"), QStringLiteral("Вернуть шрифт по умолчанию"));
    connect(change, &QPushButton::clicked, this, &FontPage::chooseFont);
    connect(colour, &QPushButton::clicked, this, &FontPage::chooseColor);
    connect(apply, &QPushButton::clicked, this, &FontPage::applyFont);
    connect(reset, &QPushButton::clicked, this, &FontPage::resetFont);
    buttons->addWidget(change);
    buttons->addWidget(colour);
    buttons->addWidget(apply);
    buttons->addWidget(reset);
    kindLayout->addLayout(buttons);
    layout->addWidget(kind);
    layout->addStretch();
}

void FontPage::chooseFont()
{
    if (const std::optional<QFont> font = m_context.platform.dialogs.chooseFont(m_context.fontDialog.font)) {
        m_context.fontDialog.font = *font;
        showSample();
    }
}

void FontPage::chooseColor()
{
    // The colour dialog opens on the last chosen colour, or on the page's window-text colour when
    // none has been chosen yet.
    const QColor initial = m_context.fontDialog.colour.value_or(palette().color(QPalette::WindowText));
    if (const std::optional<QColor> colour = m_context.platform.dialogs.chooseColor(initial)) {
        m_context.fontDialog.colour = *colour;
        showSample();
    }
}

void FontPage::showSample()
{
    m_sample->setFont(m_context.fontDialog.font);
    QPalette look = palette();
    // With no chosen colour, the sample keeps the page palette's text colour.
    if (m_context.fontDialog.colour)
        look.setColor(QPalette::WindowText, *m_context.fontDialog.colour);
    m_sample->setPalette(look);
}

void FontPage::applyFont()
{
    QTextCharFormat format;
    format.setFontFamilies({m_context.fontDialog.font.family()});
    // A font sized in pixels has no positive point size. The size is then left out of the format,
    // so the merge keeps the text's own size.
    if (m_context.fontDialog.font.pointSizeF() > 0)
        format.setFontPointSize(m_context.fontDialog.font.pointSizeF());
    format.setFontWeight(m_context.fontDialog.font.weight());
    format.setFontItalic(m_context.fontDialog.font.italic());
    format.setFontUnderline(m_context.fontDialog.font.underline());
    format.setFontStrikeOut(m_context.fontDialog.font.strikeOut());
    if (m_context.fontDialog.colour)
        format.setForeground(*m_context.fontDialog.colour);
    // This merges rather than replaces. When no colour has been chosen, existing colours are
    // stripped so the text shows the palette colour.
    applyToSelection(format, false, !m_context.fontDialog.colour);
}

void FontPage::resetFont()
{
    m_context.fontDialog.font = designFont();
    m_context.fontDialog.colour.reset();
    QTextCharFormat format;
    // The replace in applyToSelection wipes every other character property as well, including the
    // foreground.
    format.setFont(m_context.fontDialog.font);
    // No foreground: the text takes the window-text colour of the palette.
    applyToSelection(format, true);
    showSample();
}

void FontPage::applyToSelection(const QTextCharFormat &format, bool replace, bool windowTextColour)
{
    MainWindowControls *main = mainWindow();
    if (!main)
        return;
    QTextEdit *editor = main->document().richEdit();
    QTextCursor cursor = editor->textCursor();
    // Selecting everything and handing the cursor back to the editor leaves the whole text visibly
    // selected afterwards.
    if (!cursor.hasSelection()) {
        cursor.select(QTextCursor::Document);
        editor->setTextCursor(cursor);
    }
    // Still no selection after select-all means the document is empty.
    if (cursor.hasSelection()) {
        cursor.beginEditBlock(); // one undo step
        if (replace)
            cursor.setCharFormat(format);
        else
            cursor.mergeCharFormat(format);
        if (windowTextColour)
            clearColour(cursor);
        cursor.endEditBlock();
    } else if (replace) {
        // An empty document: the text typed next takes it.
        editor->setCurrentCharFormat(format);
    } else {
        // This merges into the format for text typed next, then strips the foreground from it the
        // same way clearColour does for a selection.
        editor->mergeCurrentCharFormat(format);
        if (windowTextColour) {
            QTextCharFormat current = editor->currentCharFormat();
            current.clearForeground();
            editor->setCurrentCharFormat(current);
        }
    }
}
