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

// A plain-text file's bytes as they were read, with their encoding.
struct PlainTextFile
{
    QByteArray bytes;
    PlainTextEncoding encoding;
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
// The encoding decodePlainText finds, without decoding.
PlainTextEncoding plainTextEncoding(QByteArrayView bytes);

// The text decodePlainText gives, in pieces of about `pieceSize` characters
// (LF line ends), so that a large file's text never has to exist whole
// beside the document that takes it in. A piece never ends inside a
// character or between the CR and LF of one line end. `bytes` must outlive
// the pieces.
class PlainTextPieces
{
public:
    PlainTextPieces(QByteArrayView bytes, const PlainTextEncoding &encoding, qsizetype pieceSize = 1 << 20);
    // The next piece into `piece`; false when there is none left.
    bool next(QString &piece);

private:
    QByteArrayView m_rest;
    bool m_utf8;
    qsizetype m_pieceSize;
};

// Lines end as `encoding` says (CR LF unless the text came with another line
// end). A text Windows-1251 cannot hold is written as UTF-8 (and `encoding`
// says so afterwards) rather than with "?" in its place.
QByteArray encodePlainText(const QString &text, PlainTextEncoding &encoding);
