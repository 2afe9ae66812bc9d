/*
 * Converts plain text between file bytes and QString. plainTextEncoding finds the encoding, BOM
 * and first line end; decodePlainText and PlainTextPieces decode with it, and each decoded text
 * passes through normaliseLineEnds, so the QString side holds only '\n'. encodePlainText turns
 * '\n' back into the remembered line end before encoding.
 */
#include "documents/PlainText.h"

#include "config/TextCodec.h"

QString normaliseLineEnds(QString text)
{
    // Without any CR there is nothing to change, and the text is returned without being written
    // to.
    if (!text.contains(QLatin1Char('\r')))
        return text;
    // One pass in place: QString::replace of "\r\n" is slow on large texts.
    QChar *out = text.data();
    const QChar *in = out;
    const QChar *end = out + text.size();
    while (in != end) {
        if (*in == QLatin1Char('\r')) {
            *out++ = QLatin1Char('\n');
            ++in;
            if (in != end && *in == QLatin1Char('\n'))
                ++in;
        } else {
            *out++ = *in++;
        }
    }
    text.truncate(out - text.constData());
    return text;
}

namespace {

PlainTextEncoding::LineEnd firstLineEnd(QByteArrayView bytes)
{
    using LineEnd = PlainTextEncoding::LineEnd;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n')
            return LineEnd::Lf;
        if (bytes[i] == '\r')
            return i + 1 < bytes.size() && bytes[i + 1] == '\n' ? LineEnd::CrLf : LineEnd::Cr;
    }
    // A text with no line end at all gets CR LF.
    return LineEnd::CrLf;
}

QString lineEndText(PlainTextEncoding::LineEnd lineEnd)
{
    switch (lineEnd) {
    case PlainTextEncoding::LineEnd::Lf:
        return QStringLiteral("\n");
    case PlainTextEncoding::LineEnd::Cr:
        return QStringLiteral("\r");
    case PlainTextEncoding::LineEnd::CrLf:
        break;
    }
    return QStringLiteral("\r\n");
}

} // namespace

PlainTextEncoding plainTextEncoding(QByteArrayView bytes)
{
    PlainTextEncoding encoding;
    // Both encodings hold CR and LF as the same single bytes.
    encoding.lineEnd = firstLineEnd(bytes);
    // The BOM is only looked for once the bytes pass as UTF-8, so a Windows-1251 file never has
    // one.
    if (TextCodec::looksLikeUtf8(bytes)) {
        encoding.kind = PlainTextEncoding::Kind::Utf8;
        encoding.bom = TextCodec::hasUtf8Bom(bytes);
    }
    return encoding;
}

DecodedText decodePlainText(QByteArrayView bytes)
{
    DecodedText result;
    result.encoding = plainTextEncoding(bytes);
    // The three BOM bytes are not part of the text.
    if (result.encoding.bom)
        bytes = bytes.sliced(3);
    result.text =
        normaliseLineEnds(result.encoding.kind == PlainTextEncoding::Kind::Utf8 ? QString::fromUtf8(bytes)
                                                                                : TextCodec::fromCp1251(bytes));
    return result;
}

PlainTextPieces::PlainTextPieces(QByteArrayView bytes, const PlainTextEncoding &encoding, qsizetype pieceSize)
    : m_rest(encoding.bom ? bytes.sliced(3) : bytes), m_utf8(encoding.kind == PlainTextEncoding::Kind::Utf8),
      m_pieceSize(qMax<qsizetype>(pieceSize, 8))
{
}

bool PlainTextPieces::next(QString &piece)
{
    if (m_rest.isEmpty())
        return false;
    // A UTF-8 character takes one byte or more, so a piece of at most
    // `m_pieceSize` bytes holds at most that many characters.
    qsizetype end = qMin(m_pieceSize, m_rest.size());
    if (end < m_rest.size()) {
        auto continues = [this](qsizetype at) {
            const uchar b = uchar(m_rest[at]);
            // With pieceSize 8 and bytes "abcdefg\r\nh", byte 8 is LF after CR, so `end` becomes
            // 7: the piece is "abcdefg" and CR LF start the next one together.
            return (m_utf8 && (b & 0xC0) == 0x80) || (b == '\n' && m_rest[at - 1] == '\r');
        };
        // A character is at most four bytes: never more steps back than that.
        for (int step = 0; step < 4 && continues(end); ++step)
            --end;
    }
    const QByteArrayView bytes = m_rest.first(end);
    m_rest = m_rest.sliced(end);
    piece = normaliseLineEnds(m_utf8 ? QString::fromUtf8(bytes) : TextCodec::fromCp1251(bytes));
    return true;
}

QByteArray encodePlainText(const QString &text, PlainTextEncoding &encoding)
{
    QString lines = normaliseLineEnds(text);
    // Only CR LF and lone CR need a replace; LF is already what normaliseLineEnds gives.
    if (encoding.lineEnd != PlainTextEncoding::LineEnd::Lf)
        lines.replace(QLatin1Char('\n'), lineEndText(encoding.lineEnd));
    if (encoding.kind == PlainTextEncoding::Kind::Cp1251) {
        bool lossless = true;
        QByteArray bytes = TextCodec::toCp1251(lines, &lossless);
        if (lossless)
            return bytes;
        // The text needs characters Windows-1251 lacks: it is written as UTF-8 without a BOM, and
        // the caller's `encoding` changes so later saves do the same.
        encoding.kind = PlainTextEncoding::Kind::Utf8;
        encoding.bom = false;
    }
    QByteArray bytes = lines.toUtf8();
    if (encoding.bom)
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}
