#include "editing/CellCommands.h"

#include "base/CommandRegistry.h"
#include "config/SettingsFile.h"
#include "documents/Document.h"
#include "editing/SelectionOrWhole.h"
#include "ui/Dialogs.h"

#include <QTextCursor>
#include <QTextEdit>

namespace {

constexpr CellItem kItems[] = {CellItem::CutTo, CellItem::CopyTo, CellItem::PasteFrom};

// Ids by item, cell and menu: cell 1 has ids of its own, cells 2..7 follow
// one pattern ("N210" cuts to cell 2 from the Edit menu, "N213" from the
// context menu).
constexpr const char *kIds[3][ClipboardCells::Count][2] = {
    {{"N134", "N140"},
     {"N210", "N213"},
     {"N310", "N313"},
     {"N410", "N413"},
     {"N510", "N513"},
     {"N610", "N613"},
     {"N710", "N713"}},
    {{"N135", "N141"},
     {"N211", "N214"},
     {"N311", "N314"},
     {"N411", "N414"},
     {"N511", "N514"},
     {"N611", "N614"},
     {"N711", "N714"}},
    {{"N136", "N142"},
     {"N212", "N215"},
     {"N312", "N315"},
     {"N412", "N415"},
     {"N512", "N515"},
     {"N612", "N615"},
     {"N712", "N715"}},
};

} // namespace

const char *CellCommands::itemId(CellItem item, int n, bool contextMenu)
{
    return kIds[int(item)][n - 1][contextMenu ? 1 : 0];
}

CellCommands::CellCommands(CommandRegistry &registry, ClipboardCells &cells, Document &document, Dialogs &dialogs,
                           SettingsFile &settings)
    : QObject(&cells), m_registry(registry), m_cells(cells), m_document(document), m_dialogs(dialogs),
      m_settings(settings)
{
    for (int n = 1; n <= ClipboardCells::Count; ++n) {
        // The context menu's twin does what its Edit menu item does; both
        // always show the same caption.
        for (const bool contextMenu : {false, true}) {
            registry.bind(itemId(CellItem::CutTo, n, contextMenu), this, [this, n] { storeInCell(n, true); });
            registry.bind(itemId(CellItem::CopyTo, n, contextMenu), this, [this, n] { storeInCell(n, false); });
            registry.bind(itemId(CellItem::PasteFrom, n, contextMenu), this, [this, n] { pasteFromCell(n); });
        }
    }
}

void CellCommands::setCaptions(int n, const QString &text)
{
    for (const CellItem item : kItems)
        for (const bool contextMenu : {false, true})
            m_registry.action(itemId(item, n, contextMenu))->setText(cellCaption(item, n, text));
}

void CellCommands::resetCaptions(int n)
{
    for (const CellItem item : kItems)
        for (const bool contextMenu : {false, true})
            m_registry.action(itemId(item, n, contextMenu))->setText(cellCaption(item, n));
}

void CellCommands::showPreviewsOfFilledCells()
{
    for (int n = 1; n <= ClipboardCells::Count; ++n) {
        const QString text = cellTextWithLineEnds(m_cells.text(n));
        if (!text.isEmpty())
            setCaptions(n, text);
    }
}

void CellCommands::storeInCell(int n, bool cut)
{
    // An empty selection empties the cell like any other text.
    const QString text = SelectionOrWhole::selectedText(m_document);
    setCaptions(n, text);
    QTextEdit *editor = m_document.richEdit();
    if (cut && !editor->isReadOnly())
        editor->textCursor().removeSelectedText();
    m_cells.fill(n, text);
}

void CellCommands::pasteFromCell(int n)
{
    QTextEdit *editor = m_document.richEdit();
    const QString text = m_cells.text(n);
    if (text.isEmpty() || editor->isReadOnly())
        return;
    // Straight into the document: the system clipboard is never borrowed,
    // so whatever it held (rich text, pictures) stays there.
    QTextCursor cursor = editor->textCursor();
    cursor.insertText(text);
    editor->setTextCursor(cursor);
}

void CellCommands::clearCell(int n)
{
    const QString question = QStringLiteral("Вы точно хотите очистить ") + cellOrdinal(n) +
                             QStringLiteral(" ячейку внутреннего буфера обмена?");
    if (m_dialogs.message(MessageKind::Warning, question, MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    // The empty date reaches Settings.ini at exit.
    resetCaptions(n);
    m_cells.clear(n);
}

void CellCommands::clearAllCells()
{
    if (m_dialogs.message(MessageKind::Warning,
                          QStringLiteral("Вы точно хотите полностью очистить внутренний буфер обмена?"),
                          MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    for (int n = 1; n <= ClipboardCells::Count; ++n) {
        resetCaptions(n);
        m_cells.clear(n);
    }
    {
        IniFile ini = m_settings.open();
        m_cells.writeDates(ini);
    }
    m_dialogs.notify(MessageKind::Information, QStringLiteral("Внутренний буфер обмена очищен!"));
}
