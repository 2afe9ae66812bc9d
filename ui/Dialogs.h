#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

enum class MessageKind { Warning, Information, Confirmation, Error };
enum class MessageButtons { Ok, OkCancel, YesNo, YesCancel, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct FileFilter
{
    QString name;     // "Текстовый файл (*.txt)"
    QString patterns; // "*.txt;*.log"
};

struct FileDialogRequest
{
    QString title;
    QList<FileFilter> filters;
    int filterIndex = 1; // 1-based, as the menus count file types
    QString fileName;    // preset name field
    QString directory;
};

struct FileDialogResult
{
    bool accepted = false;
    QString fileName; // exactly what was entered: no extension is added here
    int filterIndex = 1;
};

enum class PrintDialogKind { Print, PageSetup };

// What the find and replace dialogs ask for.
struct FindOptions
{
    QString text;
    QString replacement;
    bool down = true;
    bool wholeWord = false;
    bool matchCase = false;
};
enum class FindAction { FindNext, Replace, ReplaceAll };
using FindHandler = std::function<void(FindAction, const FindOptions &)>;

// Every modal question, notice and dialog of the program goes through here,
// so that tests answer from a script instead of blocking on a window.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // Texts use "\r" for line breaks as the program writes them.
    virtual MessageAnswer message(MessageKind kind, const QString &text, MessageButtons buttons) = 0;
    void notify(MessageKind kind, const QString &text) { message(kind, text, MessageButtons::Ok); }

    virtual FileDialogResult openFile(const FileDialogRequest &request) = 0;
    // Asks before overwriting an existing file.
    virtual FileDialogResult saveFile(const FileDialogRequest &request) = 0;
    virtual std::optional<QFont> chooseFont(const QFont &initial) = 0;
    virtual std::optional<QColor> chooseColor(const QColor &initial) = 0;
    virtual bool setUpPrinter(QPrinter &printer, PrintDialogKind kind) = 0;
    // The find dialog, or with `replace` the replace dialog: it stays open
    // beside the window and hands each button pressed to `handler`.
    virtual void showFind(bool replace, const FindOptions &initial, FindHandler handler) = 0;
    // Shows one of the program's own windows modally; returns its result code.
    virtual int execModal(QDialog &dialog) = 0;
};
