/*
 * Moves the main window's own settings between the ini file and MainWindowSettings:
 * readToolBarLayout and readMainWindowSettings fill the structures at start, and writeExitSettings
 * stores them together with the exit-only state held in ExitState. Each value goes through
 * IniFile::read or IniFile::write with a key descriptor from SettingsKeys; only the hot keys pass
 * their own default. The reads and the writes visit the keys in different orders, each following
 * its own sequence of start-up or exit steps.
 */
#include "app/MainWindowSettings.h"

#include "config/IniFile.h"

ToolBarLayout readToolBarLayout(const IniFile &ini)
{
    ToolBarLayout layout;
    layout.barHeight = ini.read(Keys::ToolBar::BarHeight);
    // Four bands, indexed 0 to 3. Each band's top, left, width and height come from its own
    // indexed keys, and the band widths are read in a second pass over the same indexes.
    for (int k = 0; k < 4; ++k) {
        BandGeometry &bar = layout.bars[k];
        bar.top = ini.read(Keys::ToolBar::barTop(k));
        bar.left = ini.read(Keys::ToolBar::barLeft(k));
        bar.width = ini.read(Keys::ToolBar::barWidth(k));
        bar.height = ini.read(Keys::ToolBar::barHeight(k));
    }
    for (int k = 0; k < 4; ++k)
        layout.bandWidths[k] = ini.read(Keys::ToolBar::bandWidth(k));
    return layout;
}

// Fills `s` field by field. Fields whose keys are not read here, such as the tool-bar layout, keep
// whatever `s` already held.
void readMainWindowSettings(const IniFile &ini, MainWindowSettings &s)
{
    ViewSwitches &v = s.view;
    v.readOnly = ini.read(Keys::Form::ReadOnly);
    v.stayOnTop = ini.read(Keys::Form::StayOnTop);
    v.hint = ini.read(Keys::Form::Hint);
    v.info = ini.read(Keys::Form::Info);
    v.perenos = ini.read(Keys::Form::Perenos);
    v.toolBar = ini.read(Keys::ToolBar::Visible);
    v.toolBarFile = ini.read(Keys::ToolBar::VisibleFile);
    v.toolBarEdit = ini.read(Keys::ToolBar::VisibleEdit);
    v.toolBarFormat = ini.read(Keys::ToolBar::VisibleFormat);
    v.toolBarView = ini.read(Keys::ToolBar::VisibleView);
    v.plainTextTrue = ini.read(Keys::Form::PlainTextTrue);
    v.plainTextFalse = ini.read(Keys::Form::PlainTextFalse);

    s.alphaBlend = ini.read(Keys::Form::AlphaBlend);
    s.geometry.top = ini.read(Keys::Form::Top);
    s.geometry.left = ini.read(Keys::Form::Left);
    s.msWord = ini.read(Keys::Form::MSWord);
    s.play = ini.read(Keys::Form::Play);
    s.probel = ini.read(Keys::Form::Probel);

    // Hot-key keys are numbered from 1 while the array is indexed from 0, so key 1 lands in hot[0]
    // and key Count in hot[Count - 1]. Each key falls back to the main window's own default from
    // HotKeyTable.
    for (int n = 1; n <= HotKeyTable::Count; ++n)
        s.hot[n - 1] = ini.read(Keys::hot(n), HotKeyTable::mainWindowDefault(n));

    // Caption keys are also numbered from 1: autoText(1) to autoText(6) fill indexes 0 to 5, and
    // play(1) to play(5) fill indexes 0 to 4.
    for (int k = 0; k < 6; ++k)
        s.autoTextCaptions[k] = ini.read(Keys::Form::autoText(k + 1));
    for (int k = 0; k < 5; ++k)
        s.playCaptions[k] = ini.read(Keys::Form::play(k + 1));

    s.geometry.height = ini.read(Keys::Form::Height);
    s.geometry.width = ini.read(Keys::Form::Width);

    EditorFontSettings &f = s.font;
    f.colorBg = ini.read(Keys::Font::ColorBg);
    f.name = ini.read(Keys::Font::Name);
    f.size = ini.read(Keys::Font::Size);
    f.color = ini.read(Keys::Font::Color);
    f.charset = ini.read(Keys::Font::Charset);
    f.height = ini.read(Keys::Font::Height);
    f.bold = ini.read(Keys::Font::Bold);
    f.italic = ini.read(Keys::Font::Italic);
    f.underline = ini.read(Keys::Font::Underline);
    f.strikeOut = ini.read(Keys::Font::StrikeOut);

    s.expert = ini.read(Keys::Form::Expert);
    s.hintStandart = ini.read(Keys::Form::HintStandart);
    s.hintAll = ini.read(Keys::Form::HintAll);

    // Read back clamped to their ranges, so the products fit an int.
    s.timers.autoSaveMs = ini.read(Keys::Form::AutoSaveMin) * 60000 + ini.read(Keys::Form::AutoSaveInt) * 1000;
    // Seconds become milliseconds: a HintTime of 5 gives 5000. In the same way, the autosave sum
    // above turns 2 minutes and 30 seconds into 120000 + 30000 = 150000.
    s.timers.hintMs = ini.read(Keys::Form::HintTime) * 1000;
    // SleepTime is stored in milliseconds already and is taken unscaled.
    s.timers.sleepMs = ini.read(Keys::Form::SleepTime);
}

// The exit date and time come in as parameters rather than from a clock here, and they are written
// before anything else.
void writeExitSettings(IniFile &ini, const ExitState &state, const QDate &today, const QTime &now)
{
    const MainWindowSettings &s = state.settings;
    ini.write(Keys::Form::LastExitDate, today);
    ini.write(Keys::Form::LastExitTime, now);

    const ViewSwitches &v = s.view;
    ini.write(Keys::Form::PlainTextTrue, v.plainTextTrue);
    ini.write(Keys::Form::PlainTextFalse, v.plainTextFalse);
    ini.write(Keys::Form::ReadOnly, v.readOnly);
    ini.write(Keys::Form::Perenos, v.perenos);
    ini.write(Keys::Form::Hint, v.hint);
    ini.write(Keys::Form::Info, v.info);
    ini.write(Keys::Form::StayOnTop, v.stayOnTop);
    ini.write(Keys::ToolBar::Visible, v.toolBar);
    ini.write(Keys::ToolBar::VisibleFile, v.toolBarFile);
    ini.write(Keys::ToolBar::VisibleEdit, v.toolBarEdit);
    ini.write(Keys::ToolBar::VisibleFormat, v.toolBarFormat);
    ini.write(Keys::ToolBar::VisibleView, v.toolBarView);

    const EditorFontSettings &f = s.font;
    ini.write(Keys::Font::Color, f.color);
    ini.write(Keys::Font::Size, f.size);
    ini.write(Keys::Font::Name, f.name);
    ini.write(Keys::Font::Height, f.height);
    ini.write(Keys::Font::Charset, f.charset);
    ini.write(Keys::Font::ColorBg, f.colorBg);
    ini.write(Keys::Font::Bold, f.bold);
    ini.write(Keys::Font::Italic, f.italic);
    ini.write(Keys::Font::Underline, f.underline);
    ini.write(Keys::Font::StrikeOut, f.strikeOut);

    const ToolBarLayout &t = s.toolBars;
    // The layout is written one key group at a time: all four band widths, then all tops, lefts,
    // widths and heights, with the overall bar height last. This differs from the per-band order
    // of readToolBarLayout.
    for (int k = 0; k < 4; ++k)
        ini.write(Keys::ToolBar::bandWidth(k), t.bandWidths[k]);
    for (int k = 0; k < 4; ++k)
        ini.write(Keys::ToolBar::barTop(k), t.bars[k].top);
    for (int k = 0; k < 4; ++k)
        ini.write(Keys::ToolBar::barLeft(k), t.bars[k].left);
    for (int k = 0; k < 4; ++k)
        ini.write(Keys::ToolBar::barWidth(k), t.bars[k].width);
    for (int k = 0; k < 4; ++k)
        ini.write(Keys::ToolBar::barHeight(k), t.bars[k].height);
    ini.write(Keys::ToolBar::BarHeight, t.barHeight);

    ini.write(Keys::Form::Gradient, state.gradient);
    ini.write(Keys::Form::FlatMenu, state.flatMenu);

    // The recent-file list writes its own keys.
    state.recent.write(ini);
    ini.write(Keys::File::Play11, state.play11);

    // Geometry is stored only for a window that is neither minimised nor maximised. Otherwise
    // these four keys are not written at all, so a minimised or maximised size never replaces the
    // stored one.
    if (state.normalState) {
        ini.write(Keys::Form::Height, s.geometry.height);
        ini.write(Keys::Form::Width, s.geometry.width);
        ini.write(Keys::Form::Top, s.geometry.top);
        ini.write(Keys::Form::Left, s.geometry.left);
    }
}
