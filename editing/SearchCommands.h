#pragma once

#include "ui/Dialogs.h"

#include <QObject>

class CommandRegistry;
class QTextEdit;

// "Найти...", "Найти далее...", "Заменить..." and "Первый поиск" of the Edit
// menu. A search looks from the selection on and does not wrap; "Первый
// поиск" looks from the beginning of the document every time.
class SearchCommands : public QObject
{
    Q_OBJECT
public:
    SearchCommands(CommandRegistry &registry, QTextEdit &editor, Dialogs &dialogs);

    // The dialogs' buttons.
    void findNext(const FindOptions &options);
    void replace(const FindOptions &options);
    void replaceAll(const FindOptions &options);

private:
    void showDialog(bool replace, bool fromStart);
    void handle(FindAction action, const FindOptions &options);
    void notFound(const QString &text);

    QTextEdit &m_editor;
    Dialogs &m_dialogs;
    FindOptions m_last;
    bool m_fromStart = false;
};
