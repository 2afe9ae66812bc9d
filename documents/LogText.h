#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A log file as its editor area shows it, and back. Logs are Windows-1251
// with CR LF line ends; in the area lines are separated by '\n'.
namespace LogText {

QString fromFile(QByteArrayView bytes);
// Every line followed by CR LF, as the edit control saves its lines; an
// empty area is an empty file.
QByteArray toFile(const QString &areaText);
// Lines as the edit control counts them: an empty last line does not count.
int lineCount(const QString &areaText);

} // namespace LogText
