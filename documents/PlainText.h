#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// How a plain-text document is stored on disk, remembered so that a save
// writes it back the way it came.
struct PlainTextEncoding
{
    enum class Kind { Cp1251, Utf8 };
    // The line end the file used first; a new text gets CR LF.
    enum class LineEnd { CrLf, Lf, Cr };
    Kind kind = Kind::Cp1251;
    bool bom = false;
    LineEnd lineEnd = LineEnd::CrLf;

    bool operator==(const PlainTextEncoding &) const = default;
};

struct DecodedText
{
    QString text; // lines separated by '\n'
    PlainTextEncoding encoding;
};

// LF, CR LF and lone CR all become LF.
QString normaliseLineEnds(QString text);

// Valid UTF-8 with a BOM or a multi-byte sequence is UTF-8; anything else is
// Windows-1251. LF, CR LF and lone CR all end a line; the first one found is
// remembered, so that a save writes the file back byte for byte.
DecodedText decodePlainText(QByteArrayView bytes);

// Lines end as `encoding` says (CR LF unless the text came with another line
// end). A text Windows-1251 cannot hold is written as UTF-8 (and `encoding`
// says so afterwards) rather than with "?" in its place.
QByteArray encodePlainText(const QString &text, PlainTextEncoding &encoding);
