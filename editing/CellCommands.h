#pragma once

#include "editing/ClipboardCells.h"

#include <QObject>

class CommandRegistry;
class Dialogs;
class Document;
class SettingsFile;

// The 42 menu items of the seven cells (cut to, copy to, paste from; each
// in the Edit menu and in the editor's context menu) with their preview
// captions, and the questions of clearing one cell or all of them.
class CellCommands : public QObject
{
    Q_OBJECT
public:
    CellCommands(CommandRegistry &registry, ClipboardCells &cells, Document &document, Dialogs &dialogs,
                 SettingsFile &settings);

    // The item's command id: "N134" is the Edit menu's "cut to" of cell 1.
    static const char *itemId(CellItem item, int n, bool contextMenu);

    // The selected text into cell n; cutting also removes it from the document.
    void storeInCell(int n, bool cut);
    // Cell n's text replaces the selection; the system clipboard keeps what it held.
    void pasteFromCell(int n);
    // Each after its question; anything but OK changes nothing.
    void clearCell(int n);
    void clearAllCells();
    // The start-up captions: a preview for every cell that holds text.
    void showPreviewsOfFilledCells();

private:
    void setCaptions(int n, const QString &text);
    void resetCaptions(int n);

    CommandRegistry &m_registry;
    ClipboardCells &m_cells;
    Document &m_document;
    Dialogs &m_dialogs;
    SettingsFile &m_settings;
};
