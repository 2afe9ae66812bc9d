#pragma once

#include "ui/Dialogs.h"

#include <memory>

class FindReplaceDialog;

// Qt's own dialogs (never the desktop's native ones, so the program's file
// type names show exactly) with Russian button texts.
class QtDialogs final : public Dialogs
{
public:
    QtDialogs();
    ~QtDialogs() override;

    MessageAnswer message(MessageKind kind, const QString &text, MessageButtons buttons) override;
    FileDialogResult openFile(const FileDialogRequest &request) override;
    FileDialogResult saveFile(const FileDialogRequest &request) override;
    std::optional<QFont> chooseFont(const QFont &initial) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    bool setUpPrinter(QPrinter &printer, PrintDialogKind kind) override;
    void showFind(bool replace, const FindOptions &initial, FindHandler handler) override;
    int execModal(QDialog &dialog) override;

private:
    // Made when first shown, then kept: it remembers its place on screen.
    std::unique_ptr<FindReplaceDialog> m_find;
};

// Qt reads a file type's patterns from its last parentheses, separated by
// blanks; the program's names may carry their own "(...)" with ";" lists.
QString qtNameFilter(const FileFilter &filter);
