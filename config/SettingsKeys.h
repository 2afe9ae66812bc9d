#pragma once

#include "config/ProductInfo.h"
#include "config/WinColor.h"

#include <QString>

#include <climits>

// Every key of Settings.ini, each declared once: its section, its name, what
// it holds and its default. Nothing else in the program spells a section or
// a key name; readers and writers pass these declarations to IniFile.
//
// Where the main window and the settings window read one key with two
// different defaults, `def` is the main window's (the start-up and exit
// code, and every reader outside the settings window) and `pageDef` the
// settings window's; elsewhere the two are equal.
namespace Keys {

struct Bool
{
    QString section;
    QString name;
    bool def = false;
    bool pageDef = def;
};

// Reads clamp to [min, max]: a value stored out of range (by hand, or by a
// program that did not check) reads as the nearest valid one.
struct Integer
{
    QString section;
    QString name;
    int def = 0;
    int min = INT_MIN;
    int max = INT_MAX;
    int pageDef = def;

    int clamp(int value) const { return value < min ? min : value > max ? max : value; }
};

struct Text
{
    QString section;
    QString name;
    QString def{};
    QString pageDef = def;
};

// A decimal number stored as text, counted up by IniFile::incrementCounter.
struct Counter
{
    QString section;
    QString name;
    QString def = QStringLiteral("0");
};

// Written as the user's date or time text; read back only as text.
struct Date
{
    QString section;
    QString name;
};
struct Time
{
    QString section;
    QString name;
};

// A keyboard shortcut in the stored encoding (see ShortcutCode). The command
// table owns the defaults, so readers pass them.
struct Shortcut
{
    QString section;
    QString name;
};

inline const QString FormSection = QStringLiteral("Form");
inline const QString FileSection = QStringLiteral("File");
inline const QString HotSection = QStringLiteral("Hot");
inline const QString ToolBarSection = QStringLiteral("Tool Bar");
inline const QString FontSection = QStringLiteral("Font");
inline const QString BuferSection = QStringLiteral("Bufer");
inline const QString TraySection = QStringLiteral("Tray");
inline const QString UpdateSection = QStringLiteral("Update");
inline const QString WinSection = QStringLiteral("Win");
// "Tool Bar №1" .. "Tool Bar №4", the "№" kept as it is (byte 0xB9 on disk).
QString toolBarButtonsSection(int bar);

// [Form]: window and view options, statistics, folders, sounds.
namespace Form {
// The main window's design geometry.
inline const Integer Left{FormSection, QStringLiteral("Left"), 215};
inline const Integer Top{FormSection, QStringLiteral("Top"), 158};
inline const Integer Width{FormSection, QStringLiteral("Width"), 641};
inline const Integer Height{FormSection, QStringLiteral("Height"), 475};
inline const Integer AlphaBlend{FormSection, QStringLiteral("AlphaBlend"), 255, 55, 255};
inline const Bool StayOnTop{FormSection, QStringLiteral("StayOnTop"), false};
inline const Bool Hint{FormSection, QStringLiteral("Hint"), true};
inline const Bool Info{FormSection, QStringLiteral("Info"), true};
inline const Bool Perenos{FormSection, QStringLiteral("Perenos"), true};
inline const Bool ReadOnly{FormSection, QStringLiteral("ReadOnly"), false};
inline const Bool PlainTextTrue{FormSection, QStringLiteral("PlainTextTrue"), false};
inline const Bool PlainTextFalse{FormSection, QStringLiteral("PlainTextFalse"), true};
inline const Bool Expert{FormSection, QStringLiteral("Expert"), false};
inline const Bool Effects{FormSection, QStringLiteral("Effects"), false};
// Exactly one of the three is on; the main window reads only the last two,
// each with false as its default.
inline const Bool HintOnStatusBar{FormSection, QStringLiteral("HintOnStatusBar"), true};
inline const Bool HintStandart{FormSection, QStringLiteral("HintStandart"), false};
inline const Bool HintAll{FormSection, QStringLiteral("HintAll"), false};
inline const Integer HintTime{FormSection, QStringLiteral("HintTime"), 5, 1, 60};
inline const Bool SaveShow{FormSection, QStringLiteral("SaveShow"), false};
inline const Bool DragAndDropNew{FormSection, QStringLiteral("Drag and Drop New"), true};
inline const Bool DragAndDropStart{FormSection, QStringLiteral("Drag and Drop Start"), false};
inline const Bool DragAndDropFinish{FormSection, QStringLiteral("Drag and Drop Finish"), false};
inline const Integer EnterStart{FormSection, QStringLiteral("EnterStart"), 2, 0, 10};
inline const Integer EnterFinish{FormSection, QStringLiteral("EnterFinish"), 2, 0, 10};
inline const Bool Abzac{FormSection, QStringLiteral("Abzac"), false};
// Indents in pixels, stored as text.
inline const Text Red{FormSection, QStringLiteral("Red"), QStringLiteral("0")};
inline const Text LeftA{FormSection, QStringLiteral("LeftA"), QStringLiteral("0")};
inline const Text Right{FormSection, QStringLiteral("Right"), QStringLiteral("0")};
inline const Text MaxLength{FormSection, QStringLiteral("MaxLength"), QStringLiteral("0")};
inline const Bool OpenInR{FormSection, QStringLiteral("OpenInR"), true};
inline const Bool OpenInM{FormSection, QStringLiteral("OpenInM"), false};
inline const Bool Sleep{FormSection, QStringLiteral("Sleep"), false};
inline const Integer SleepAlphaBlendValue{FormSection, QStringLiteral("SleepAlphaBlendValue"), 150, 0, 255};
// The main window's timer starts at 1000 ms; the settings window's at 12000.
inline const Integer SleepTime{FormSection, QStringLiteral("SleepTime"), 1000, 1000, 30000, 12000};
inline const Bool MSWord{FormSection, QStringLiteral("MSWord"), false};
inline const Bool AutoSave{FormSection, QStringLiteral("AutoSave"), false};
inline const Integer AutoSaveMin{FormSection, QStringLiteral("AutoSaveMin"), 0, 0, 99};
inline const Integer AutoSaveInt{FormSection, QStringLiteral("AutoSaveInt"), 0, 0, 59};
// Folders: the default (program folder + "Quick Save\") is the reader's.
inline const Text QuickSaveDir{FormSection, QStringLiteral("QuickSaveDir")};
inline const Text BuferSaveDir{FormSection, QStringLiteral("BuferSaveDir")};
inline const Text TransSaveDir{FormSection, QStringLiteral("TransSaveDir")};
inline const Bool One{FormSection, QStringLiteral("One"), false};
inline const Text OneDoc{FormSection, QStringLiteral("OneDoc")};
inline const Integer OneBlock{FormSection, QStringLiteral("OneBlock"), 0};
inline const Bool Bufer{FormSection, QStringLiteral("Bufer"), false};
inline const Bool Bufer2{FormSection, QStringLiteral("Bufer2"), false};
inline const Bool Probel{FormSection, QStringLiteral("Probel"), true};
// "AutoText1".."AutoText6": the menu shows "Создайте в настройках" for a
// missing name, the settings window "Короткое имя...".
Text autoText(int k);
inline const Bool Play{FormSection, QStringLiteral("Play"), true};
// "Play1".."Play5".
Text play(int k);
inline const Integer Menu{FormSection, QStringLiteral("Menu"), 0};
// Written at exit; nothing reads them back.
inline const Bool Gradient{FormSection, QStringLiteral("Gradient"), false};
inline const Bool FlatMenu{FormSection, QStringLiteral("FlatMenu"), false};
inline const Bool StyleVisible{FormSection, QStringLiteral("StyleVisible"), false};
inline const Bool SoundClick{FormSection, QStringLiteral("SoundClick"), false};
inline const Bool SoundExit{FormSection, QStringLiteral("SoundExit"), false};
// Sound files: the default (a file of the program's "Sound" folder) is the reader's.
inline const Text SoundClickFile{FormSection, QStringLiteral("SoundClickFile")};
inline const Text SoundExitFile{FormSection, QStringLiteral("SoundExitFile")};
inline const Bool RegistryTxt{FormSection, QStringLiteral("RegistryTxt"), false};
inline const Bool RegistryRtf{FormSection, QStringLiteral("RegistryRtf"), false};
inline const Bool RegistryLxd{FormSection, QStringLiteral("RegistryLxd"), false};
inline const Bool RegistryIni{FormSection, QStringLiteral("RegistryIni"), false};
inline const Bool RegistryLxs{FormSection, QStringLiteral("RegistryLxs"), false};
inline const Bool HintE{FormSection, QStringLiteral("HintE"), false};
// "Log1".."Log3": the main, open and save logs.
Bool log(int k);
inline const Integer TransMemo1{FormSection, QStringLiteral("TransMemo1"), 140};
inline const Integer TransMemo2{FormSection, QStringLiteral("TransMemo2"), 144};
inline const Text Startup{FormSection, QStringLiteral("Startup"), QStringLiteral("0")};

// Statistics.
inline const Counter Open{FormSection, QStringLiteral("Open")};
inline const Counter New{FormSection, QStringLiteral("New")};
inline const Counter Save{FormSection, QStringLiteral("Save")};
inline const Counter Sobrano{FormSection, QStringLiteral("Sobrano")};
inline const Counter Add{FormSection, QStringLiteral("Add")};
inline const Counter Start{FormSection, QStringLiteral("Start")};
inline const Text First{FormSection, QStringLiteral("First")};
inline const Date LastExitDate{FormSection, QStringLiteral("Date")};
inline const Time LastExitTime{FormSection, QStringLiteral("Time")};
} // namespace Form

// [File]: the recent-file list.
namespace File {
// "Reopen1".."Reopen10".
Text reopen(int k);
inline const Text Reopen{FileSection, QStringLiteral("Reopen")};
inline const Bool Play11{FileSection, QStringLiteral("Play11"), true};
} // namespace File

// [Hot]: "Hot1".."Hot107".
Shortcut hot(int number);

// [Tool Bar]: visibility and band geometry.
namespace ToolBar {
inline const Bool Visible{ToolBarSection, QStringLiteral("Visible"), true};
inline const Bool VisibleFile{ToolBarSection, QStringLiteral("VisibleFile"), true};
inline const Bool VisibleEdit{ToolBarSection, QStringLiteral("VisibleEdit"), true};
inline const Bool VisibleFormat{ToolBarSection, QStringLiteral("VisibleFormat"), true};
inline const Bool VisibleView{ToolBarSection, QStringLiteral("VisibleView"), true};
inline const Integer BarHeight{ToolBarSection, QStringLiteral("BarHeight"), 29};
// Band k (0..3): its width "Bands<k>" and its tool bar's place in it
// "Bands<k>Top", "Bands<k>Left", "Bands<k>Width", "Bands<k>Height", each
// with the design layout as default.
Integer bandWidth(int k);
Integer barTop(int k);
Integer barLeft(int k);
Integer barWidth(int k);
Integer barHeight(int k);
} // namespace ToolBar

// [Tool Bar №1]..[Tool Bar №4]: "Button<K>", the K-th entry of the bar
// (separators counted) shown. The main window's default is the entry's
// design visibility (all but the update button of bar 4), the settings
// window's is off.
Bool toolBarButton(int bar, int k);

// A style file (Skins/*.lxs) once decoded: [Style] holds the nine colours,
// [Settings] the two flags, [Info] the six texts. Readers pass the style's
// current values as defaults.
namespace Style {
inline const QString StyleSection = QStringLiteral("Style");
inline const QString SettingsSection = QStringLiteral("Settings");
inline const QString InfoSection = QStringLiteral("Info");
inline const Integer CheckedColor{StyleSection, QStringLiteral("CheckedColor")};
inline const Integer Color{StyleSection, QStringLiteral("Color")};
inline const Integer DisabledColor{StyleSection, QStringLiteral("DisabledColor")};
inline const Integer IconBackColor{StyleSection, QStringLiteral("IconBackColor")};
inline const Integer MenuBarColor{StyleSection, QStringLiteral("MenuBarColor")};
inline const Integer SelectBorderColor{StyleSection, QStringLiteral("SelectBorderColor")};
inline const Integer SelectColor{StyleSection, QStringLiteral("SelectColor")};
inline const Integer SelectFontColor{StyleSection, QStringLiteral("SelectFontColor")};
inline const Integer SeparatorColor{StyleSection, QStringLiteral("SeparatorColor")};
inline const Bool Gradient{SettingsSection, QStringLiteral("Gradient")};
inline const Bool FlatMenu{SettingsSection, QStringLiteral("FlatMenu")};
inline const Text Name{InfoSection, QStringLiteral("Name")};
inline const Text Ver{InfoSection, QStringLiteral("Ver")};
inline const Text Avtor{InfoSection, QStringLiteral("Avtor")};
inline const Text Date{InfoSection, QStringLiteral("Date")};
inline const Text Code{InfoSection, QStringLiteral("Code")};
inline const Text About{InfoSection, QStringLiteral("About")};
} // namespace Style

// [Font]: the editor's default character format.
namespace Font {
inline const Text Name{FontSection, QStringLiteral("Name"), QStringLiteral("MS Sans Serif")};
inline const Integer Size{FontSection, QStringLiteral("Size"), 8};
inline const Integer Height{FontSection, QStringLiteral("Height"), -11};
inline const Integer Color{FontSection, QStringLiteral("Color"), WinColor::WindowText};
inline const Integer Charset{FontSection, QStringLiteral("Charset"), 1, 0, 255};
inline const Integer ColorBg{FontSection, QStringLiteral("ColorBg"), WinColor::Window};
inline const Bool Bold{FontSection, QStringLiteral("fsBold"), false};
inline const Bool Italic{FontSection, QStringLiteral("fsItalic"), false};
inline const Bool Underline{FontSection, QStringLiteral("fsUnderline"), false};
inline const Bool StrikeOut{FontSection, QStringLiteral("fsStrikeOut"), false};
} // namespace Font

// [Bufer]: "Date1".."Date7", the time stamp shown beside clipboard cell k.
Text bufferCellDate(int k);

// [Tray].
namespace Tray {
// Exactly one is on: tray and task bar / task bar only / tray only.
inline const Bool Visible1{TraySection, QStringLiteral("Visible1"), true};
inline const Bool Visible2{TraySection, QStringLiteral("Visible2"), false};
inline const Bool Visible3{TraySection, QStringLiteral("Visible3"), false};
inline const Bool Tray{TraySection, QStringLiteral("Tray"), true};
inline const Bool Left{TraySection, QStringLiteral("Left"), false};
inline const Bool TrayClose{TraySection, QStringLiteral("TrayClose"), false};
} // namespace Tray

// [Update]: where the update check looks. Nothing writes it; a user or an
// administrator sets it by hand to point the check at another server.
namespace Update {
inline const Text Server{UpdateSection, QStringLiteral("Server"), ProductInfo::site()};
} // namespace Update

// [Win] of the password file (not of Settings.ini): the start-up password
// group, edited and stored but never asked for.
namespace Win {
inline const Bool Enable{WinSection, QStringLiteral("Enable"), false};
inline const Bool Stars{WinSection, QStringLiteral("Stars"), false};
inline const Bool StarsAll{WinSection, QStringLiteral("StarsAll"), true};
// Defaults to the user's login name, known only at run time.
inline const Text User{WinSection, QStringLiteral("User")};
inline const Text Code{WinSection, QStringLiteral("Code")};
inline const Text Hint{WinSection, QStringLiteral("Hint")};
} // namespace Win

} // namespace Keys
