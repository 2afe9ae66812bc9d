#pragma once

#include <QObject>

class BandBar;
class CommandRegistry;
class Document;
class QMainWindow;
class TrayControl;
struct AppContext;

// The main window's window commands: "Закрыть все окна", "По умолчанию",
// "Обновить", the program submenu ("Развернуть", "Восстановить",
// "Свернуть"), "Справка", "Перейти на сайт..." and "Отправить письмо...".
class WindowCommands : public QObject
{
    Q_OBJECT
public:
    WindowCommands(QMainWindow &window, Document &document, BandBar &bands, TrayControl &tray, AppContext &context,
                   CommandRegistry &registry);

    void closeAllWindows();
    void openResetWindow();
    // The bands back where the last exit left them, and the editor repainted.
    void refresh();
    void maximize();
    void restore();
    void minimize();
    void help();

private:
    QMainWindow &m_window;
    Document &m_document;
    BandBar &m_bands;
    TrayControl &m_tray;
    AppContext &m_context;
};
