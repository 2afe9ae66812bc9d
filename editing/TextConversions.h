#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The Edit menu's rewrites of a text. The text is taken as characters of
// Windows-1251 (the program's "ANSI" code page) the way the commands have
// always seen it; a character that Windows-1251 cannot hold is not a byte of
// that page and passes through every conversion unchanged.
namespace TextConversions {

// The letters of Windows-1251 to upper or lower case, or each to the other;
// everything else stays.
QString toUpperCase(QStringView text);
QString toLowerCase(QStringView text);
QString invertCase(QStringView text);

// Windows-1251 to CP866 and back, one byte to one byte: each character's
// Windows-1251 byte is re-read as the character that byte means in the other
// page. A character the other page lacks keeps its byte.
QString ansiToOem(QStringView text);
QString oemToAnsi(QStringView text);

// Each UTF-16 unit encoded to one, two or three bytes of UTF-8 (surrogate
// halves each on their own), the bytes shown as Windows-1251 characters.
QString ansiToUtf8(QStringView text);
// The reverse: Windows-1251 characters read as UTF-8 bytes. A byte of 0x80
// or more opens a sequence of three bytes when its bit 0x20 is set, else of
// two; nothing when the text is not well-formed by that rule (a sequence cut
// short, or a byte inside one outside 0x80..0xBF).
std::optional<QString> utf8ToAnsi(QStringView text);

} // namespace TextConversions
