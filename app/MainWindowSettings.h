#pragma once

#include "base/HotKeyTable.h"
#include "config/SettingsKeys.h"
#include "config/WinColor.h"
#include "documents/RecentFiles.h"

#include <QString>
#include <QStringList>

#include <array>

class IniFile;

// The main window's own copy of its keys: read at start, written at exit.
struct ViewSwitches
{
    bool readOnly = Keys::Form::ReadOnly.def;   // N50
    bool stayOnTop = Keys::Form::StayOnTop.def; // N51
    bool hint = Keys::Form::Hint.def;           // N19
    bool info = Keys::Form::Info.def;           // N226
    bool perenos = Keys::Form::Perenos.def;     // N20
    bool toolBar = Keys::ToolBar::Visible.def;  // N229
    bool toolBarFile = Keys::ToolBar::VisibleFile.def;
    bool toolBarEdit = Keys::ToolBar::VisibleEdit.def;
    bool toolBarFormat = Keys::ToolBar::VisibleFormat.def;
    bool toolBarView = Keys::ToolBar::VisibleView.def;
    bool plainTextTrue = Keys::Form::PlainTextTrue.def;   // N159
    bool plainTextFalse = Keys::Form::PlainTextFalse.def; // N160: formatted mode
};

struct WindowGeometry
{
    int left = Keys::Form::Left.def;
    int top = Keys::Form::Top.def;
    int width = Keys::Form::Width.def;
    int height = Keys::Form::Height.def;
};

struct EditorFontSettings
{
    QString name = Keys::Font::Name.def;
    int size = Keys::Font::Size.def;
    int height = Keys::Font::Height.def;
    int color = Keys::Font::Color.def;
    int charset = Keys::Font::Charset.def;
    int colorBg = Keys::Font::ColorBg.def;
    bool bold = Keys::Font::Bold.def;
    bool italic = Keys::Font::Italic.def;
    bool underline = Keys::Font::Underline.def;
    bool strikeOut = Keys::Font::StrikeOut.def;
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
    int barHeight = Keys::ToolBar::BarHeight.def;
    std::array<int, 4> bandWidths{};
    std::array<BandGeometry, 4> bars{};
};

struct TimerIntervals
{
    int autoSaveMs = 0;                           // AutoSaveMin × 60000 + AutoSaveInt × 1000
    int hintMs = Keys::Form::HintTime.def * 1000; // HintTime × 1000
    // The main window's own default; the settings window's is 12000.
    int sleepMs = Keys::Form::SleepTime.def;
};

struct MainWindowSettings
{
    ToolBarLayout toolBars;
    ViewSwitches view;
    int alphaBlend = Keys::Form::AlphaBlend.def;
    WindowGeometry geometry;
    bool msWord = Keys::Form::MSWord.def;
    bool play = Keys::Form::Play.def;
    bool probel = Keys::Form::Probel.def;
    std::array<int, HotKeyTable::Count> hot{};
    std::array<QString, 6> autoTextCaptions;
    std::array<QString, 5> playCaptions;
    EditorFontSettings font;
    bool expert = Keys::Form::Expert.def;
    bool hintStandart = Keys::Form::HintStandart.def;
    bool hintAll = Keys::Form::HintAll.def;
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
