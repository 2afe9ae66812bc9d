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

// The single instance of each window, for the windows that reach others.
struct Forms
{
    MainWindow *main = nullptr;
    AboutWindow *about = nullptr;
    SettingsWindow *settings = nullptr;
    ResetWindow *reset = nullptr;
    DateFormatsWindow *dateFormats = nullptr;
    LicenseWindow *license = nullptr;
    HistoryWindow *history = nullptr;
    KeyboardWindow *keyboard = nullptr;
    SystemInfoWindow *systemInfo = nullptr;
    CellsWindow *cells = nullptr;
    FloatingWindow *floating = nullptr;
    LogEditorWindow *logEditor = nullptr;
    ClipboardViewerWindow *clipboardViewer = nullptr;
    TipWindow *tip = nullptr;
    CalculatorWindow *calculator = nullptr;
    UpdateWindow *update = nullptr;
    StyleEditorWindow *styleEditor = nullptr;
    TransliteratorWindow *transliterator = nullptr;
};
