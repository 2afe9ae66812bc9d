#pragma once

class SettingsWindow;
struct AppContext;

// "OK" of the reset window: puts the settings window's options back to their
// defaults by driving its own controls as a user would (a control whose
// value changes has its usual immediate effect, one already at its default
// does nothing) and accepting each page, in the designed order. Untouched:
// the tool-bar entry lists, the user menu items' captions, the autotexts,
// the statistics, the recent files, the window and band geometry, the
// password group, the logs' options and the clipboard cells.
void resetAllSettings(AppContext &context, SettingsWindow &settings);
