/*
 * Standard Base64 with "=" padding: encode packs each three bytes into a 24-bit group and emits
 * four alphabet characters. Decode reverses this four characters at a time, with sextet mapping
 * each character back to its six bits.
 */
#include "config/Base64.h"

namespace Base64 {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Returns -1 for any character outside the alphabet, "=" included, which decode takes as the end
// of the text.
int sextet(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

QByteArray encode(QByteArrayView bytes)
{
    QByteArray out;
    // For example, 5 bytes reserve (5 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    qsizetype i = 0;
    // For example, "Man" (0x4D, 0x61, 0x6E) gives the group 0x4D616E, whose sextets 19, 22, 5, 46
    // spell "TWFu".
    for (; i + 3 <= bytes.size(); i += 3) {
        const quint32 group =
            quint32(quint8(bytes[i])) << 16 | quint32(quint8(bytes[i + 1])) << 8 | quint8(bytes[i + 2]);
        out += Alphabet[group >> 18 & 63];
        out += Alphabet[group >> 12 & 63];
        out += Alphabet[group >> 6 & 63];
        out += Alphabet[group & 63];
    }
    const qsizetype rest = bytes.size() - i;
    // One trailing byte gives two characters and "=="; two trailing bytes give three characters
    // and "=".
    if (rest == 1) {
        const quint32 group = quint32(quint8(bytes[i])) << 16;
        out += Alphabet[group >> 18 & 63];
        out += Alphabet[group >> 12 & 63];
        out += "==";
    } else if (rest == 2) {
        const quint32 group = quint32(quint8(bytes[i])) << 16 | quint32(quint8(bytes[i + 1])) << 8;
        out += Alphabet[group >> 18 & 63];
        out += Alphabet[group >> 12 & 63];
        out += Alphabet[group >> 6 & 63];
        out += '=';
    }
    return out;
}

QByteArray decode(QByteArrayView text)
{
    QByteArray out;
    if (text.isEmpty() || text.size() % 4 != 0)
        return out;
    out.reserve(text.size() / 4 * 3);
    for (qsizetype g = 0; g < text.size(); g += 4) {
        quint32 group = 0;
        for (int k = 0; k < 4; ++k) {
            const int value = sextet(text[g + k]);
            // For example, with "TQ==" the "=" comes at k = 2, while the group holds 19 << 18 | 16
            // << 12 = 0x4D0000, so one byte 0x4D is emitted.
            if (value < 0) {
                // The stop character: what its group holds so far ends the text.
                out += char(group >> 16 & 0xFF);
                if (k == 3)
                    out += char(group >> 8 & 0xFF);
                return out;
            }
            // The k-th sextet goes to bits 18, 12, 6 and 0 in turn.
            group |= quint32(value) << (18 - 6 * k);
        }
        out += char(group >> 16 & 0xFF);
        out += char(group >> 8 & 0xFF);
        out += char(group & 0xFF);
    }
    return out;
}

} // namespace Base64
