#pragma once

#include <QObject>
#include <QString>

#include <memory>

class CommandRegistry;
class Dialogs;
class Document;
class QPrinter;

// The print job's name: the document's first line, at most 255 characters
// (a print queue shows it; the whole text would not fit there).
QString printJobName(const QString &plainText);

// "Настройка печати" and "Печать": the desktop's page set-up and print
// dialogs, and the document printed with its formatting. The printer keeps
// its set-up for the rest of the run.
class DocumentPrinting : public QObject
{
    Q_OBJECT
public:
    DocumentPrinting(CommandRegistry &registry, Document &document, Dialogs &dialogs);
    ~DocumentPrinting() override;

    void setUpPage(); // N11
    void print();     // N12

private:
    QPrinter &printer();

    Document &m_document;
    Dialogs &m_dialogs;
    // Made at the first use: looking for printers takes time at start.
    std::unique_ptr<QPrinter> m_printer;
};
