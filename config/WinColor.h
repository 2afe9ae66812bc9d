#pragma once

#include <QColor>
#include <QPalette>

// Stored colours: 0x00BBGGRR for RGB, or 0xFF000000 plus a system-colour
// index (negative as signed decimal). A system colour takes its palette role
// here and is written back as the same system colour.
namespace WinColor {

constexpr int WindowText = int(0xFF000008);
constexpr int Window = int(0xFF000005);

bool isSystemColor(int code);
QColor toQColor(int code, const QPalette &palette);
int fromRgb(const QColor &color);

} // namespace WinColor
