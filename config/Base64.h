#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The codec of style files: standard Base64 ("A"-"Z", "a"-"z", "0"-"9", "+",
// "/", "=" padding) of the file's bytes, on one line.
namespace Base64 {

QByteArray encode(QByteArrayView bytes);
// Empty for an empty text or one whose length is not a multiple of four.
// The first character outside the alphabet (normally the "=" padding) ends
// the text: its group yields two bytes when it is the group's fourth
// character, else one, and nothing after it is read.
QByteArray decode(QByteArrayView text);

} // namespace Base64
