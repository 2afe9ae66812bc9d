#include "documents/PlainText.h"

#include "config/TextCodec.h"

namespace {

QString normaliseLineEnds(QString text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

DecodedText decodePlainText(QByteArrayView bytes)
{
    DecodedText result;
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
    QString crlf = normaliseLineEnds(text);
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (encoding.kind == PlainTextEncoding::Kind::Cp1251) {
        bool lossless = true;
        QByteArray bytes = TextCodec::toCp1251(crlf, &lossless);
        if (lossless)
            return bytes;
        encoding.kind = PlainTextEncoding::Kind::Utf8;
        encoding.bom = false;
    }
    QByteArray bytes = crlf.toUtf8();
    if (encoding.bom)
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}
