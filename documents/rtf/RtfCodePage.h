#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

class QStringDecoder;

// One Windows code page as RTF uses it: \'hh bytes in, \'hh bytes out.
// Single-byte pages are a 256-entry table so the reader decodes a byte with
// one lookup; double-byte pages (Japanese, Chinese, Korean) keep a decoder
// because a character spans two bytes.
class RtfCodePage
{
public:
    explicit RtfCodePage(int number);
    ~RtfCodePage();
    RtfCodePage(const RtfCodePage &) = delete;
    RtfCodePage &operator=(const RtfCodePage &) = delete;

    int number() const { return m_number; }
    bool isDoubleByte() const { return m_decoder != nullptr; }
    // Single-byte pages only.
    char16_t toUnicode(uchar byte) const { return m_table[byte]; }
    // Any page; bytes cut in the middle of a double-byte character are dropped.
    QString decode(QByteArrayView bytes) const;
    // The byte that stands for a non-ASCII character, or 0 when the page has
    // none (double-byte pages always answer 0: the writer uses \uN there).
    uchar fromUnicode(char16_t ch) const;

    // Charset of a font (\fcharset) to its code page; 0 when the charset has
    // no page of its own (DEFAULT_CHARSET), so the document's \ansicpg applies.
    static int forCharset(int charset);

private:
    int m_number;
    std::array<char16_t, 256> m_table{};
    std::unique_ptr<QStringDecoder> m_decoder;
    mutable std::vector<uchar> m_reverse; // built on the first write
};

// Pages are built on first use and kept for one read or write.
class RtfCodePages
{
public:
    const RtfCodePage &get(int number);

private:
    std::unordered_map<int, std::unique_ptr<RtfCodePage>> m_pages;
};
