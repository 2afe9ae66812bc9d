#pragma once

#include "base/HotKeyTable.h"
#include "config/WinColor.h"
#include "documents/RecentFiles.h"

#include <QString>
#include <QStringList>

#include <array>

class IniFile;

// The main window's own copy of its keys: read at start, written at exit.
struct ViewSwitches
{
    bool readOnly = false;  // N50
    bool stayOnTop = false; // N51
    bool hint = true;       // N19
    bool info = true;       // N226
    bool perenos = true;    // N20
    bool toolBar = true;    // N229
    bool toolBarFile = true;
    bool toolBarEdit = true;
    bool toolBarFormat = true;
    bool toolBarView = true;
    bool plainTextTrue = false; // N159
    bool plainTextFalse = true; // N160: formatted mode
};

struct WindowGeometry
{
    int left = 215;
    int top = 158;
    int width = 641;
    int height = 475;
};

struct EditorFontSettings
{
    QString name = QStringLiteral("MS Sans Serif");
    int size = 8;
    int height = -11;
    int color = WinColor::WindowText;
    int charset = 1;
    int colorBg = WinColor::Window;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

struct BandGeometry
{
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
};

struct ToolBarLayout
{
    int barHeight = 29;
    std::array<int, 4> bandWidths{};
    std::array<BandGeometry, 4> bars{};
};

struct TimerIntervals
{
    int autoSaveMs = 0; // AutoSaveMin × 60000 + AutoSaveInt × 1000
    int hintMs = 5000;  // HintTime × 1000
    int sleepMs = 1000; // the main window's own default; the settings window's is 12000
};

struct MainWindowSettings
{
    ToolBarLayout toolBars;
    ViewSwitches view;
    int alphaBlend = 255;
    WindowGeometry geometry;
    bool msWord = false;
    bool play = true;
    bool probel = true;
    std::array<int, HotKeyTable::Count> hot{};
    std::array<QString, 6> autoTextCaptions;
    std::array<QString, 5> playCaptions;
    EditorFontSettings font;
    bool expert = false;
    bool hintStandart = false;
    bool hintAll = false;
    TimerIntervals timers;
};

// Start-up sub-step 7: the band layout.
ToolBarLayout readToolBarLayout(const IniFile &ini);
// Start-up sub-steps 9 to 20, in the start-up order, onto `settings`; the
// recent-file slots (sub-step 16) are read by RecentFiles itself.
void readMainWindowSettings(const IniFile &ini, MainWindowSettings &settings);

// What the exit steps write beyond the settings above.
struct ExitState
{
    MainWindowSettings settings;
    RecentFiles recent;
    bool gradient = false;
    bool flatMenu = false;
    bool play11 = true;      // N166 visible
    bool normalState = true; // neither minimised nor maximised
};

// Exit sub-steps 1 to 7, each key in the exit order.
void writeExitSettings(IniFile &ini, const ExitState &state, const QDate &today, const QTime &now);
