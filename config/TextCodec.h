#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The program's "ANSI" code page is Windows-1251 and its "OEM" code page is
// CP866. Both tables are our own and total: every byte maps to a distinct
// character and back (0x98, unassigned in Windows-1251, is U+0098), so any
// byte sequence survives a decode and an encode unchanged.
namespace TextCodec {

QString fromCp1251(QByteArrayView bytes);
// Characters Windows-1251 cannot hold become '?'; *lossless tells whether
// that happened, so callers that must not lose text can choose UTF-8.
QByteArray toCp1251(QStringView text, bool *lossless = nullptr);
bool fitsCp1251(QStringView text);

QString fromCp866(QByteArrayView bytes);
QByteArray toCp866(QStringView text, bool *lossless = nullptr);

// Bytes of one code page re-read through the other, byte for byte.
QByteArray ansiToOem(QByteArrayView ansi);
QByteArray oemToAnsi(QByteArrayView oem);

// True when the bytes are valid UTF-8 (a leading BOM is allowed).
bool isValidUtf8(QByteArrayView bytes);
bool hasUtf8Bom(QByteArrayView bytes);
// Valid UTF-8 that has a BOM or at least one multi-byte sequence: such a
// plain-text file is read as UTF-8, anything else as Windows-1251.
bool looksLikeUtf8(QByteArrayView bytes);

} // namespace TextCodec
