#include "app/MainWindowSettings.h"

#include "config/IniFile.h"

namespace {

const QString kForm = QStringLiteral("Form");
const QString kToolBar = QStringLiteral("Tool Bar");
const QString kFont = QStringLiteral("Font");
const QString kFile = QStringLiteral("File");

QString band(int k, const char *suffix)
{
    return QStringLiteral("Bands") + QString::number(k) + QLatin1String(suffix);
}

// Default widths of the four bands; the tool bars sit in their bands' tops.
constexpr std::array<int, 4> kDesignBandWidths = {150, 250, 200, 200};

} // namespace

ToolBarLayout readToolBarLayout(const IniFile &ini)
{
    ToolBarLayout layout;
    layout.barHeight = ini.readInteger(kToolBar, QStringLiteral("BarHeight"), 29);
    for (int k = 0; k < 4; ++k) {
        BandGeometry &bar = layout.bars[k];
        bar.top = ini.readInteger(kToolBar, band(k, "Top"), 2);
        bar.left = ini.readInteger(kToolBar, band(k, "Left"), 9);
        bar.width = ini.readInteger(kToolBar, band(k, "Width"), kDesignBandWidths[k] - 11);
        bar.height = ini.readInteger(kToolBar, band(k, "Height"), 25);
    }
    for (int k = 0; k < 4; ++k)
        layout.bandWidths[k] = ini.readInteger(kToolBar, QStringLiteral("Bands") + QString::number(k), kDesignBandWidths[k]);
    return layout;
}

void readMainWindowSettings(const IniFile &ini, MainWindowSettings &s)
{
    ViewSwitches &v = s.view;
    v.readOnly = ini.readBool(kForm, QStringLiteral("ReadOnly"), v.readOnly);
    v.stayOnTop = ini.readBool(kForm, QStringLiteral("StayOnTop"), v.stayOnTop);
    v.hint = ini.readBool(kForm, QStringLiteral("Hint"), v.hint);
    v.info = ini.readBool(kForm, QStringLiteral("Info"), v.info);
    v.perenos = ini.readBool(kForm, QStringLiteral("Perenos"), v.perenos);
    v.toolBar = ini.readBool(kToolBar, QStringLiteral("Visible"), v.toolBar);
    v.toolBarFile = ini.readBool(kToolBar, QStringLiteral("VisibleFile"), v.toolBarFile);
    v.toolBarEdit = ini.readBool(kToolBar, QStringLiteral("VisibleEdit"), v.toolBarEdit);
    v.toolBarFormat = ini.readBool(kToolBar, QStringLiteral("VisibleFormat"), v.toolBarFormat);
    v.toolBarView = ini.readBool(kToolBar, QStringLiteral("VisibleView"), v.toolBarView);
    v.plainTextTrue = ini.readBool(kForm, QStringLiteral("PlainTextTrue"), v.plainTextTrue);
    v.plainTextFalse = ini.readBool(kForm, QStringLiteral("PlainTextFalse"), v.plainTextFalse);

    s.alphaBlend = ini.readInteger(kForm, QStringLiteral("AlphaBlend"), 255);
    s.geometry.top = ini.readInteger(kForm, QStringLiteral("Top"), s.geometry.top);
    s.geometry.left = ini.readInteger(kForm, QStringLiteral("Left"), s.geometry.left);
    s.msWord = ini.readBool(kForm, QStringLiteral("MSWord"), false);
    s.play = ini.readBool(kForm, QStringLiteral("Play"), true);
    s.probel = ini.readBool(kForm, QStringLiteral("Probel"), true);

    for (int n = 1; n <= HotKeyTable::Count; ++n)
        s.hot[n - 1] = ini.readInteger(QStringLiteral("Hot"), HotKeyTable::key(n), HotKeyTable::mainWindowDefault(n));

    for (int k = 0; k < 6; ++k)
        s.autoTextCaptions[k] = ini.readString(kForm, QStringLiteral("AutoText") + QString::number(k + 1),
                                               QStringLiteral("Создайте в настройках"));
    for (int k = 0; k < 5; ++k)
        s.playCaptions[k] = ini.readString(kForm, QStringLiteral("Play") + QString::number(k + 1),
                                           QStringLiteral("Настроить..."));

    s.geometry.height = ini.readInteger(kForm, QStringLiteral("Height"), s.geometry.height);
    s.geometry.width = ini.readInteger(kForm, QStringLiteral("Width"), s.geometry.width);

    EditorFontSettings &f = s.font;
    f.colorBg = ini.readInteger(kFont, QStringLiteral("ColorBg"), f.colorBg);
    f.name = ini.readString(kFont, QStringLiteral("Name"), f.name);
    f.size = ini.readInteger(kFont, QStringLiteral("Size"), f.size);
    f.color = ini.readInteger(kFont, QStringLiteral("Color"), f.color);
    f.charset = ini.readInteger(kFont, QStringLiteral("Charset"), f.charset);
    f.height = ini.readInteger(kFont, QStringLiteral("Height"), f.height);
    f.bold = ini.readBool(kFont, QStringLiteral("fsBold"), f.bold);
    f.italic = ini.readBool(kFont, QStringLiteral("fsItalic"), f.italic);
    f.underline = ini.readBool(kFont, QStringLiteral("fsUnderline"), f.underline);
    f.strikeOut = ini.readBool(kFont, QStringLiteral("fsStrikeOut"), f.strikeOut);

    s.expert = ini.readBool(kForm, QStringLiteral("Expert"), false);
    s.hintStandart = ini.readBool(kForm, QStringLiteral("HintStandart"), false);
    s.hintAll = ini.readBool(kForm, QStringLiteral("HintAll"), false);

    const qint64 autoSave = qint64(ini.readInteger(kForm, QStringLiteral("AutoSaveMin"), 0)) * 60000
                            + qint64(ini.readInteger(kForm, QStringLiteral("AutoSaveInt"), 0)) * 1000;
    s.timers.autoSaveMs = int(qBound<qint64>(0, autoSave, qint64(INT_MAX)));
    s.timers.hintMs = int(qBound<qint64>(0, qint64(ini.readInteger(kForm, QStringLiteral("HintTime"), 5)) * 1000, qint64(INT_MAX)));
    s.timers.sleepMs = ini.readInteger(kForm, QStringLiteral("SleepTime"), 1000);
}

void writeExitSettings(IniFile &ini, const ExitState &state, const QDate &today, const QTime &now)
{
    const MainWindowSettings &s = state.settings;
    ini.writeDate(kForm, QStringLiteral("Date"), today);
    ini.writeTime(kForm, QStringLiteral("Time"), now);

    const ViewSwitches &v = s.view;
    ini.writeBool(kForm, QStringLiteral("PlainTextTrue"), v.plainTextTrue);
    ini.writeBool(kForm, QStringLiteral("PlainTextFalse"), v.plainTextFalse);
    ini.writeBool(kForm, QStringLiteral("ReadOnly"), v.readOnly);
    ini.writeBool(kForm, QStringLiteral("Perenos"), v.perenos);
    ini.writeBool(kForm, QStringLiteral("Hint"), v.hint);
    ini.writeBool(kForm, QStringLiteral("Info"), v.info);
    ini.writeBool(kForm, QStringLiteral("StayOnTop"), v.stayOnTop);
    ini.writeBool(kToolBar, QStringLiteral("Visible"), v.toolBar);
    ini.writeBool(kToolBar, QStringLiteral("VisibleFile"), v.toolBarFile);
    ini.writeBool(kToolBar, QStringLiteral("VisibleEdit"), v.toolBarEdit);
    ini.writeBool(kToolBar, QStringLiteral("VisibleFormat"), v.toolBarFormat);
    ini.writeBool(kToolBar, QStringLiteral("VisibleView"), v.toolBarView);

    const EditorFontSettings &f = s.font;
    ini.writeInteger(kFont, QStringLiteral("Color"), f.color);
    ini.writeInteger(kFont, QStringLiteral("Size"), f.size);
    ini.writeString(kFont, QStringLiteral("Name"), f.name);
    ini.writeInteger(kFont, QStringLiteral("Height"), f.height);
    ini.writeInteger(kFont, QStringLiteral("Charset"), f.charset);
    ini.writeInteger(kFont, QStringLiteral("ColorBg"), f.colorBg);
    ini.writeBool(kFont, QStringLiteral("fsBold"), f.bold);
    ini.writeBool(kFont, QStringLiteral("fsItalic"), f.italic);
    ini.writeBool(kFont, QStringLiteral("fsUnderline"), f.underline);
    ini.writeBool(kFont, QStringLiteral("fsStrikeOut"), f.strikeOut);

    const ToolBarLayout &t = s.toolBars;
    for (int k = 0; k < 4; ++k)
        ini.writeInteger(kToolBar, QStringLiteral("Bands") + QString::number(k), t.bandWidths[k]);
    for (int k = 0; k < 4; ++k)
        ini.writeInteger(kToolBar, band(k, "Top"), t.bars[k].top);
    for (int k = 0; k < 4; ++k)
        ini.writeInteger(kToolBar, band(k, "Left"), t.bars[k].left);
    for (int k = 0; k < 4; ++k)
        ini.writeInteger(kToolBar, band(k, "Width"), t.bars[k].width);
    for (int k = 0; k < 4; ++k)
        ini.writeInteger(kToolBar, band(k, "Height"), t.bars[k].height);
    ini.writeInteger(kToolBar, QStringLiteral("BarHeight"), t.barHeight);

    ini.writeBool(kForm, QStringLiteral("Gradient"), state.gradient);
    ini.writeBool(kForm, QStringLiteral("FlatMenu"), state.flatMenu);

    state.recent.write(ini);
    ini.writeBool(kFile, QStringLiteral("Play11"), state.play11);

    if (state.normalState) {
        ini.writeInteger(kForm, QStringLiteral("Height"), s.geometry.height);
        ini.writeInteger(kForm, QStringLiteral("Width"), s.geometry.width);
        ini.writeInteger(kForm, QStringLiteral("Top"), s.geometry.top);
        ini.writeInteger(kForm, QStringLiteral("Left"), s.geometry.left);
    }
}
