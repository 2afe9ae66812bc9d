#include "documents/PlainText.h"

#include "config/TextCodec.h"

QString normaliseLineEnds(QString text)
{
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

DecodedText decodePlainText(QByteArrayView bytes)
{
    DecodedText result;
    // Both encodings hold CR and LF as the same single bytes.
    result.encoding.lineEnd = firstLineEnd(bytes);
    if (TextCodec::looksLikeUtf8(bytes)) {
        result.encoding.kind = PlainTextEncoding::Kind::Utf8;
        result.encoding.bom = TextCodec::hasUtf8Bom(bytes);
        if (result.encoding.bom)
            bytes = bytes.sliced(3);
        result.text = normaliseLineEnds(QString::fromUtf8(bytes));
    } else {
        result.text = normaliseLineEnds(TextCodec::fromCp1251(bytes));
    }
    return result;
}

QByteArray encodePlainText(const QString &text, PlainTextEncoding &encoding)
{
    QString lines = normaliseLineEnds(text);
    if (encoding.lineEnd != PlainTextEncoding::LineEnd::Lf)
        lines.replace(QLatin1Char('\n'), lineEndText(encoding.lineEnd));
    if (encoding.kind == PlainTextEncoding::Kind::Cp1251) {
        bool lossless = true;
        QByteArray bytes = TextCodec::toCp1251(lines, &lossless);
        if (lossless)
            return bytes;
        encoding.kind = PlainTextEncoding::Kind::Utf8;
        encoding.bom = false;
    }
    QByteArray bytes = lines.toUtf8();
    if (encoding.bom)
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}
