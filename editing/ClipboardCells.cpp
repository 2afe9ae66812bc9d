/*
 * Holds the seven cells' texts and fill dates in memory and mirrors each text into its own RTF
 * file. Loading keeps only a file's plain text. fill, replaceText and clear change memory first,
 * rewrite the file, then emit changed. Fill dates never go into the cell files: they come from the
 * injected clock and move to and from the settings file through readDates and writeDates.
 */
#include "editing/ClipboardCells.h"

#include "config/IniFile.h"
#include "config/SettingsKeys.h"
#include "documents/FileIo.h"
#include "documents/FileText.h"
#include "documents/rtf/RtfReader.h"
#include "documents/rtf/RtfWriter.h"
#include "ui/Dialogs.h"
#include "ui/RegionalFormats.h"

#include <QTextCursor>
#include <QTextDocument>

ClipboardCells::ClipboardCells(const ProgramFolder &folder, Dialogs &dialogs, Clock clock)
    : m_folder(folder), m_dialogs(dialogs), m_clock(std::move(clock))
{
}

QString ClipboardCells::fileName(int n)
{
    return QStringLiteral("Bufer") + QString::number(n) + QStringLiteral(".lxd");
}

QString ClipboardCells::filePath(int n) const
{
    return m_folder.path(QStringLiteral("Files/") + fileName(n));
}

void ClipboardCells::load()
{
    for (int n = 1; n <= Count; ++n)
        load(n);
}

void ClipboardCells::load(int n)
{
    // Cells are numbered from 1, so n must be 1..Count; cell n sits at index n - 1.
    Cell &cell = m_cells[n - 1];
    QByteArray bytes;
    // Cleared before reading, so a damaged cell ends up empty rather than keeping its old text.
    cell.text.clear();
    // The cell is damaged when the read fails or the bytes are not RTF.
    cell.damaged = !readWholeFile(filePath(n), bytes).ok || !isRtf(bytes);
    if (!cell.damaged) {
        QTextDocument scratch;
        QTextCursor cursor(&scratch);
        // The RTF is parsed into a throwaway document only to take its plain text; its formatting
        // is dropped.
        readRtf(bytes, cursor);
        cell.text = linesFromRawText(scratch.toRawText());
    }
    // Emitted for damaged cells too, so a view shows the emptied cell.
    Q_EMIT changed(n);
}

int ClipboardCells::lineCount(int n) const
{
    const QString &text = m_cells[n - 1].text;
    // Counts newline separators plus one: "a\nb" gives 2, "a\n" also gives 2, and empty text gives
    // 0.
    return text.isEmpty() ? 0 : int(text.count(QLatin1Char('\n'))) + 1;
}

bool ClipboardCells::write(int n)
{
    QTextDocument doc;
    doc.setPlainText(m_cells[n - 1].text);
    // The text is wrapped in a plain document so the file is written as RTF like the program's
    // documents.
    const FileResult result = writeWholeFile(filePath(n), writeRtf(doc));
    if (!result.ok) {
        m_dialogs.notify(MessageKind::Error, result.error);
        return false;
    }
    // Only a successful write clears the damaged mark.
    m_cells[n - 1].damaged = false;
    return true;
}

bool ClipboardCells::fill(int n, const QString &text)
{
    m_cells[n - 1].text = text;
    const bool written = write(n);
    // The date is stamped even when the write failed, and changed is emitted either way.
    m_cells[n - 1].fillDate = RegionalFormats::dateAndTime(m_clock());
    Q_EMIT changed(n);
    return written;
}

bool ClipboardCells::replaceText(int n, const QString &text)
{
    m_cells[n - 1].text = text;
    const bool written = write(n);
    Q_EMIT changed(n);
    return written;
}

bool ClipboardCells::clear(int n)
{
    m_cells[n - 1].text.clear();
    m_cells[n - 1].fillDate.clear();
    const bool written = write(n);
    Q_EMIT changed(n);
    return written;
}

void ClipboardCells::readDates(const IniFile &ini)
{
    for (int n = 1; n <= Count; ++n) {
        // The current date is the default, so a missing key keeps what the cell already has;
        // changed is emitted for every cell.
        m_cells[n - 1].fillDate = ini.read(Keys::bufferCellDate(n), m_cells[n - 1].fillDate);
        Q_EMIT changed(n);
    }
}

void ClipboardCells::writeDates(IniFile &ini) const
{
    for (int n = 1; n <= Count; ++n)
        ini.write(Keys::bufferCellDate(n), m_cells[n - 1].fillDate);
}

QString cellCaption(CellItem item, int n)
{
    return (item == CellItem::PasteFrom ? QStringLiteral("Ячейки №") : QStringLiteral("Ячейку №")) + QString::number(n);
}

QString cellCaption(CellItem item, int n, const QString &text)
{
    // Example: text "Hello & World, more" gives the 15 characters "Hello & World, ", then "Hello
    // && World, ", and for CopyTo and cell 2 the caption "Ячейку №2 [Hello && World, ...]".
    QString preview = text.left(15);
    // A menu would take "&" for the mark of a shortcut letter.
    preview.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return cellCaption(item, n) + QStringLiteral(" [") + preview + QStringLiteral("...]");
}

QString cellOrdinal(int n)
{
    static const char16_t *const ordinals[ClipboardCells::Count] = {u"первую", u"вторую", u"третью", u"четвёртую",
                                                                    u"пятую",  u"шестую", u"седьмую"};
    // n must be 1..7; the array holds the forms in cell order.
    return QString::fromUtf16(ordinals[n - 1]);
}

QString cellTextWithLineEnds(const QString &text)
{
    // An empty cell gets no line end at all.
    if (text.isEmpty())
        return text;
    QString withEnds = text;
    // "a\nb" becomes "a\r\nb\r\n": each separator is widened and one more pair is appended after
    // the last line.
    withEnds.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return withEnds + QStringLiteral("\r\n");
}
