#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class CommandRegistry;
class Document;
class DocumentCommands;
struct AppContext;

// "dd.mm.yyyy - hh.mm.ss.rtf": the name a quick save gives its file.
QString quickSaveFileName(const QDateTime &when);

// The File menu's commands beyond New, Open, Save and Save As: the quick
// save, saving the selection, appending to a file, reopening the file opened
// last, the backup and merging.
class FileExtraCommands : public QObject
{
    Q_OBJECT
public:
    FileExtraCommands(CommandRegistry &registry, Document &document, DocumentCommands &commands, AppContext &context);

    void quickSave();     // N143 "Быстрое сохранение"
    void saveSelection(); // N154, N156 "Сохранить в файл"
    void appendToFile();  // N171 "Добавить в файл"
    void reopenLast();    // N55 "Открыть ещё раз..."
    void openBackup();    // N112 "Открыть бэкап-файл"
    void merge();         // N14 "Объединить..."

private:
    QString quickSaveFolder() const;
    bool loadDirectly() const;

    Document &m_document;
    DocumentCommands &m_commands;
    AppContext &m_context;
};
