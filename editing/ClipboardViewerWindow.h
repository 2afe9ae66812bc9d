#pragma once

#include "base/FormWindow.h"

class QAction;
class QPushButton;
class QTextEdit;

// `TForm13` "Стандартный буфер обмена": shows what the system clipboard
// holds and follows its changes while shown; the user edits it and puts the
// edit back, clears it, fills it from a document, and saves it or a piece
// of it as a snapshot.
class ClipboardViewerWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit ClipboardViewerWindow(AppContext &context);

    void open();
    // The buttons' actions, in the order of the window.
    void refresh();
    void acceptEdit();
    void clearClipboard();
    void saveSnapshot();
    void openDocument();
    bool quickSave();
    void savePiece();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *addButton(const QString &caption, const QString &hint, const char *name);
    // The whole view onto the clipboard, its rich form with it.
    void copyViewToClipboard();
    void copySelection();
    void deleteSelection();
    // The view now matches the clipboard or the file it came from.
    void markUnchanged();
    QString quickSaveFolder() const;
    // The save dialog; the chosen name with ".lxd", or empty.
    QString askSnapshotName();

    QTextEdit *m_view;
    QPushButton *m_accept;
};
