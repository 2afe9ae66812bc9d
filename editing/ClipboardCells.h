#pragma once

#include "config/ProgramFolder.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

class Dialogs;
class IniFile;

// The seven cells of the internal clipboard: each a plain text kept in its
// own file, Files/Bufer1.lxd .. Files/Bufer7.lxd (RTF, like the program's
// documents), with the moment it was last filled. Cells are numbered 1..7.
class ClipboardCells : public QObject
{
    Q_OBJECT
public:
    static constexpr int Count = 7;
    using Clock = std::function<QDateTime()>;

    ClipboardCells(const ProgramFolder &folder, Dialogs &dialogs, Clock clock);

    // Each cell from its file. A file that is missing, cannot be read or
    // holds no RTF gives an empty cell that is marked damaged: it is left as
    // it is on disk until the user puts something into the cell.
    void load();
    void load(int n);

    QString text(int n) const { return m_cells[n - 1].text; }
    bool isDamaged(int n) const { return m_cells[n - 1].damaged; }
    // Lines of the text; 0 for an empty cell.
    int lineCount(int n) const;
    QString fillDate(int n) const { return m_cells[n - 1].fillDate; }
    static QString fileName(int n); // "Bufer1.lxd"
    QString filePath(int n) const;

    // The cell takes `text`, its file is rewritten and its fill date is now.
    // False when the file could not be written (the reason was shown).
    bool fill(int n, const QString &text);
    // As fill, but the fill date stays.
    bool replaceText(int n, const QString &text);
    // Empty text, empty date, the file rewritten empty.
    bool clear(int n);

    // [Bufer] Date1..Date7: read with the dates shown now as defaults.
    void readDates(const IniFile &ini);
    void writeDates(IniFile &ini) const;

Q_SIGNALS:
    // Its text or date changed.
    void changed(int n);

private:
    bool write(int n);

    struct Cell
    {
        QString text;
        QString fillDate;
        bool damaged = false;
    };
    ProgramFolder m_folder;
    Dialogs &m_dialogs;
    Clock m_clock;
    std::array<Cell, Count> m_cells;
};

// The menu items of the cells: "cut to", "copy to" and "paste from", each in
// the Edit menu and in the editor's context menu.
enum class CellItem { CutTo, CopyTo, PasteFrom };

// "Ячейку №2" / "Ячейки №2" as designed, or with a preview of `text` when
// the cell was filled: "Ячейку №2 [" + its first 15 characters + "...]".
QString cellCaption(CellItem item, int n);
QString cellCaption(CellItem item, int n, const QString &text);
// "первую" .. "седьмую": how the clear questions and hints name cell n.
QString cellOrdinal(int n);
// The cell's text as the start-up previews it: every line followed by CR LF.
QString cellTextWithLineEnds(const QString &text);
