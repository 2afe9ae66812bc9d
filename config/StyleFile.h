#pragma once

#include "config/MenuStyle.h"

#include <QByteArray>
#include <QString>

class IniFile;

// Style files (".lxs"): a 20-line profile text in Windows-1251 with CR LF
// line ends, stored as its Base64 on one line. A file is decoded in memory
// only; it is never rewritten to be read, so a file that does not decode
// keeps its content.
namespace StyleFile {

// The 20 lines: [Style] with the nine colours, [Settings] with the two
// flags ("-1"/"0"), [Info] with the six texts; line 19 is the password.
QByteArray plainText(const MenuStyle &style, const StyleInfo &info);
// What a style file holds for them: plainText in Base64, no line break.
QByteArray encoded(const MenuStyle &style, const StyleInfo &info);

struct Read
{
    bool ok = false; // false: the file could not be read (error says why)
    QString error;
    QByteArray plain; // the decoded text; empty when the file does not decode
};
Read read(const QString &path);

// Line 19 of the decoded text is "Code=" followed by `password`, exactly.
bool passwordMatches(const QByteArray &plain, const QString &password);

// The values the text holds, each missing one left as `style` / `info` had it.
void readColoursAndFlags(const IniFile &text, MenuStyle &style);
void readInfo(const IniFile &text, StyleInfo &info);

} // namespace StyleFile
