#pragma once

#include "base/FormWindow.h"

class QAction;
class QCheckBox;
class QListWidget;
class QTextEdit;

// `TForm5`, "Форматы...": seventeen date and time formats shown as examples
// of the moment the program started; the chosen one is inserted with the
// clock of the moment of insertion. It also binds the "Вставка" submenu.
class DateFormatsWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit DateFormatsWindow(AppContext &context);

    // "Вставить", the list's "Вставить" and a double click: nothing when no
    // entry is selected.
    void insertSelected();
    // "Вставить пробел".
    void insertSpace();
    // The window as "Выбрать..." shows it: the settings' opacity and the
    // main window's hint mode, beside the main window.
    void showWindow();

private:
    // "Пробел до..." changed here: stored at once and shown by the settings window.
    void spaceBeforeChanged(bool on);
    // The settings window's "Ставить пробел до вставляемого формата" changed.
    void followSettings(bool on);
    // The document's editor, null until the main window exists.
    QTextEdit *editor() const;
    void insert(const QString &text);

    QListWidget *m_list;
    QCheckBox *m_spaceBefore;
    QAction *m_insertSpace;
    bool m_following = false;
};
