#pragma once

#include <QTextFormat>

// The Windows character set of a run's font (RTF \fcharset, LOGFONT lfCharSet:
// 0 Western, 204 Cyrillic, 161 Greek...). It rides on the QTextCharFormat so
// that the font dialog can show it and a document written back to RTF keeps
// the charsets it was read with.
inline constexpr int RtfCharsetProperty = QTextFormat::UserProperty + 1;

// Rich-edit paragraph indents are twips; the editor's are pixels at 96 dpi.
inline constexpr int RtfTwipsPerPixel = 15;

// The charset written for fonts that carry none: the program's ANSI code page
// is Windows-1251.
inline constexpr int RtfDefaultCharset = 204;
