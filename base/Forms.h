#pragma once

class MainWindow;
class AboutWindow;
class SettingsWindow;
class ResetWindow;
class DateFormatsWindow;
class LicenseWindow;
class HistoryWindow;
class KeyboardWindow;
class SystemInfoWindow;
class CellsWindow;
class FloatingWindow;
class LogEditorWindow;
class ClipboardViewerWindow;
class TipWindow;
class CalculatorWindow;
class UpdateWindow;
class StyleEditorWindow;
class TransliteratorWindow;

// The single instance of each window, for the windows that reach others,
// each beside its window id (the objectName is the id without its "T").
struct Forms
{
    MainWindow *main = nullptr;                       // `TForm1`
    AboutWindow *about = nullptr;                     // `TForm2`
    SettingsWindow *settings = nullptr;               // `TForm3`
    ResetWindow *reset = nullptr;                     // `TForm4`
    DateFormatsWindow *dateFormats = nullptr;         // `TForm5`
    LicenseWindow *license = nullptr;                 // `TForm6`
    HistoryWindow *history = nullptr;                 // `TForm7`
    KeyboardWindow *keyboard = nullptr;               // `TForm8`
    SystemInfoWindow *systemInfo = nullptr;           // `TForm9`
    CellsWindow *cells = nullptr;                     // `TForm10`
    FloatingWindow *floating = nullptr;               // `TForm11`
    LogEditorWindow *logEditor = nullptr;             // `TForm12`
    ClipboardViewerWindow *clipboardViewer = nullptr; // `TForm13`
    TipWindow *tip = nullptr;                         // `TForm14`
    CalculatorWindow *calculator = nullptr;           // `TForm15`
    UpdateWindow *update = nullptr;                   // `TForm16`
    StyleEditorWindow *styleEditor = nullptr;         // `TForm17`
    TransliteratorWindow *transliterator = nullptr;   // `TForm18`
};
