#pragma once

#include <QObject>
#include <QString>

class Clipboard;
class QTextEdit;

// "Автоматически копировать выделенное в буфер обмена": while the editor has
// a selection, the system clipboard holds it, and gets it back at the next
// tick when something else was put there.
class SelectionAutoCopy : public QObject
{
    Q_OBJECT
public:
    SelectionAutoCopy(QTextEdit *editor, Clipboard &clipboard);

    void tick();

private:
    QTextEdit *m_editor;
    Clipboard &m_clipboard;
    QString m_selection;
    bool m_selectionChanged = true;
};
