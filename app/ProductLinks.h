#pragma once

#include <QString>
#include <QUrl>

// The product's web site and the letter to its author.
namespace ProductLinks {

QUrl siteUrl();
QString contactAddress();
// "Lettrix 1.8.0.105".
QString letterSubject();
// The letter's lines, joined by CR LF as mail is written.
QString letterBody();
// mailto: with the subject and the body, percent-encoded as UTF-8.
QUrl letterUrl();

} // namespace ProductLinks
