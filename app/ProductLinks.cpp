/*
 * Builds the product's site URL and a prefilled letter to the author: the subject pairs the
 * product name with ProductInfo's version, the body is a form of labelled lines, and letterUrl
 * percent-encodes both into one mailto URL.
 */
#include "app/ProductLinks.h"

#include "config/ProductInfo.h"

#include <QStringList>

namespace ProductLinks {

QUrl siteUrl()
{
    return QUrl(ProductInfo::site());
}

QString contactAddress()
{
    return QStringLiteral("author@lettrix.example.org");
}

QString letterSubject()
{
    return QStringLiteral("Lettrix ") + ProductInfo::version();
}

QString letterBody()
{
    // The empty string gives a blank line and the 42 asterisks a separator; the closing request
    // reuses contactAddress and letterSubject, so it names the same address and subject as the
    // URL.
    const QStringList lines = {
        QStringLiteral("Программа: Lettrix"),
        QStringLiteral("Версия: ") + ProductInfo::version(),
        QStringLiteral("Дата:"),
        QStringLiteral("Имя:"),
        QStringLiteral("Фамилия:"),
        QStringLiteral("Ник:"),
        QStringLiteral("E-mail:"),
        QStringLiteral("Содержание:"),
        QString(),
        QString(42, QLatin1Char('*')),
        QStringLiteral("Пожалуйста, отправьте это письмо на адрес %1 с темой \"%2\".")
            .arg(contactAddress(), letterSubject()),
    };
    return lines.join(QStringLiteral("\r\n"));
}

QUrl letterUrl()
{
    // Every reserved character of the texts is escaped, so a "&" or "=" in
    // them can never end the subject or the body early.
    const QByteArray encoded = "mailto:" + contactAddress().toUtf8() +
                               "?subject=" + QUrl::toPercentEncoding(letterSubject()) +
                               "&body=" + QUrl::toPercentEncoding(letterBody());
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

} // namespace ProductLinks
