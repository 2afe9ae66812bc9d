#pragma once

// The commands' icons are freedesktop names looked up in the desktop's icon
// theme. A bare window manager names no theme (or only the "hicolor" base,
// which has almost no action icons), so the program then uses Adwaita, which
// its set-up installs; Adwaita also stands in for icons a theme lacks.
namespace IconTheme {

inline constexpr const char *Fallback = "Adwaita";

// Call once after the QApplication exists and before any window is built.
void useDesktopThemeOrFallback();

} // namespace IconTheme
