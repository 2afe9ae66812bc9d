/*
 * Keeps the log editor's three pages and their files in step. A log that is on shows its file. A
 * log that is off shows its snapshot; show() puts the snapshot back into its file and close()
 * empties it. Writes go through write(), which refuses read-only files and shows any failure in a
 * dialog. A missing log file is reported in a tray balloon and is never created. setSwitches
 * should come before show, refresh or close, which all read the stored switches.
 */
#include "documents/LogKeeper.h"

#include "documents/FileIo.h"
#include "documents/LogText.h"
#include "documents/PlainText.h"
#include "ui/Dialogs.h"
#include "ui/TrayService.h"

#include <QFileInfo>

namespace {

// Ten seconds, in milliseconds.
constexpr int kBalloonMsecs = 10000;

struct PageTexts
{
    const char16_t *applyQuestion;
    const char16_t *clearQuestion;
    const char16_t *countLabel;
};

const PageTexts &pageTexts(LogId log)
{
    // Indexed by int(LogId), so rows must stay in Main, Open, Save order.
    static const PageTexts texts[] = {
        {u"Вы точно хотите принять изменения в основном логе?", u"Вы точно хотите очистить основной лог?",
         u"Строк в основном логе: "},
        {u"Вы точно хотите принять изменения в логе открытий?", u"Вы точно хотите очистить лог открытий?",
         u"Строк в логе открытий: "},
        {u"Вы точно хотите принять изменения в логе сохранений?", u"Вы точно хотите очистить лог сохранений?",
         u"Строк в логе сохранений: "},
    };
    return texts[int(log)];
}

bool exists(const QString &path)
{
    return QFileInfo::exists(path);
}

// A file the user made read-only stays as it is: replacing it through a
// rename would get round the protection (and root ignores it altogether).
bool isReadOnly(const QString &path)
{
    const QFileInfo info(path);
    // True when the process cannot write the file or its owner-write bit is cleared; a missing
    // path or a folder counts as not read-only.
    return info.exists() && !info.isDir() &&
           (!info.isWritable() || !info.permissions().testFlag(QFileDevice::WriteOwner));
}

// In the area the notice's line breaks are the area's own.
QString missingFileAreaText()
{
    // Used both to show the notice and, in toggle(), to recognise it so that it is never saved as
    // a snapshot.
    return normaliseLineEnds(LogKeeper::missingFileText());
}

bool confirmed(Dialogs &dialogs, const QString &question)
{
    // Only Yes confirms; Cancel and a closed dialog both count as no.
    return dialogs.message(MessageKind::Warning, question, MessageButtons::YesCancel) == MessageAnswer::Yes;
}

} // namespace

QString LogKeeper::missingFileText()
{
    return QStringLiteral("Ошибка доступа с файлу!\rВозможно он был удалён!\rРаспакуйте архив Путь к "
                          "программе\\Temp.rar в главный каталог программы!");
}

LogKeeper::LogKeeper(LogFiles files, std::array<LogArea *, 3> areas, Dialogs &dialogs, TrayService &tray)
    : m_files(std::move(files)), m_areas(areas), m_dialogs(dialogs), m_tray(tray)
{
}

void LogKeeper::setSwitches(const LogSwitches &switches)
{
    m_switches = switches;
    m_clearAllEnabled = switches.allOn();
}

void LogKeeper::show()
{
    std::array<std::optional<QString>, 3> snapshots;
    // Every page is refreshed first; only the pages of logs that are off return a snapshot for the
    // second pass.
    for (LogId log : kAllLogs)
        snapshots[int(log)] = refreshPage(log);
    for (LogId log : kAllLogs) {
        if (m_switches.isOn(log))
            continue;
        const QString logPath = m_files.logPath(log);
        if (!exists(logPath)) {
            showAccessBalloon();
            continue;
        }
        // The log ends up as the snapshot, or empty without one. The refresh
        // has just put the snapshot into the area: loading a large one again
        // would only cost seconds.
        const std::optional<QString> &snapshot = snapshots[int(log)];
        // No snapshot, because it is missing or unreadable, leaves the page and the log file
        // empty.
        if (!snapshot)
            area(log).setText(QString());
        write(logPath, snapshot ? LogText::toFile(*snapshot) : QByteArray());
    }
}

void LogKeeper::refresh(LogId log)
{
    refreshPage(log);
}

std::optional<QString> LogKeeper::refreshPage(LogId log)
{
    // For a log that is on, a missing file shows the missing-file notice, and an unreadable one
    // keeps the page's old text. The hint then counts whatever lines the page holds.
    LogArea &page = area(log);
    std::optional<QString> snapshot;
    if (m_switches.isOn(log)) {
        const QString logPath = m_files.logPath(log);
        if (!exists(logPath)) {
            page.setText(missingFileAreaText());
        } else if (const std::optional<QString> text = read(logPath)) {
            page.setText(*text);
        }
    } else if (const QString snapshotPath = m_files.snapshotPath(log); exists(snapshotPath)) {
        snapshot = read(snapshotPath);
        if (snapshot)
            page.setText(*snapshot);
    }
    page.setHint(QStringLiteral("Всего записей: ") + QString::number(page.lineCount()));
    return snapshot;
}

void LogKeeper::apply(LogId log)
{
    if (!confirmed(m_dialogs, QString::fromUtf16(pageTexts(log).applyQuestion)))
        return;
    const QString logPath = m_files.logPath(log);
    // The page's text replaces the file only when the file exists; a missing one is reported and
    // not created.
    if (exists(logPath))
        write(logPath, LogText::toFile(area(log).text()));
    else
        showAccessBalloon();
}

void LogKeeper::clear(LogId log)
{
    if (confirmed(m_dialogs, QString::fromUtf16(pageTexts(log).clearQuestion)))
        emptyLog(log);
}

void LogKeeper::clearAll()
{
    if (!confirmed(m_dialogs, QStringLiteral("Вы точно хотите очистить все логи?")))
        return;
    for (LogId log : kAllLogs)
        emptyLog(log);
}

// Before the switch changes, the page's text is saved to an existing snapshot, unless the page is
// empty or shows only the missing-file notice.
void LogKeeper::toggle(LogId log, bool on)
{
    const QString snapshotPath = m_files.snapshotPath(log);
    // A missing snapshot is never created; the missing-file notice is no log
    // and must not replace one.
    if (!area(log).isEmpty() && exists(snapshotPath)) {
        const QString text = area(log).text();
        if (text != missingFileAreaText())
            write(snapshotPath, LogText::toFile(text));
    }
    m_switches.set(log, on);
    m_clearAllEnabled = on;
}

void LogKeeper::close()
{
    // Only logs that are off are emptied; kept logs stay as they are.
    for (LogId log : kAllLogs) {
        if (!m_switches.isOn(log))
            emptyLog(log);
    }
}

void LogKeeper::exit()
{
    close();
}

QList<LogKeeper::FileLine> LogKeeper::fileLines() const
{
    QList<FileLine> lines;
    for (LogId log : kAllLogs) {
        // Two rows per log, the log and then its snapshot, give six rows in all, each flagged with
        // whether its file exists.
        const std::pair<QString, QString> files[] = {{LogFiles::logFileName(log), m_files.logPath(log)},
                                                     {LogFiles::snapshotFileName(log), m_files.snapshotPath(log)}};
        for (const auto &[name, path] : files) {
            const bool found = exists(path);
            lines.append({name + (found ? QStringLiteral(": Найден") : QStringLiteral(": Не найден")), found});
        }
    }
    return lines;
}

QStringList LogKeeper::lineCounts() const
{
    QStringList counts;
    for (LogId log : kAllLogs)
        counts << QString::fromUtf16(pageTexts(log).countLabel) + QString::number(area(log).lineCount());
    return counts;
}

void LogKeeper::emptyLog(LogId log)
{
    const QString logPath = m_files.logPath(log);
    // Nothing is cleared when the file is missing, so the page keeps its text.
    if (!exists(logPath)) {
        showAccessBalloon();
        return;
    }
    area(log).setText(QString());
    write(logPath, QByteArray());
}

void LogKeeper::showAccessBalloon()
{
    m_tray.showBalloon(QStringLiteral("Ошибка доступа к файлу!"),
                       QStringLiteral("Возможно файл был удалён!\rРаспакуйте архив Путь к программе\\Temp.rar в "
                                      "главный каталог программы!"),
                       kBalloonMsecs);
}

std::optional<QString> LogKeeper::read(const QString &path)
{
    QByteArray bytes;
    const FileResult result = readWholeFile(path, bytes);
    // A read error is shown and gives no text, which callers take as nothing to display.
    if (!result.ok) {
        m_dialogs.notify(MessageKind::Error, result.error);
        return std::nullopt;
    }
    return LogText::fromFile(bytes);
}

bool LogKeeper::write(const QString &path, const QByteArray &bytes)
{
    FileResult result;
    // Tested before writeWholeFile, which would replace the file by a rename; this test also
    // catches a file the process cannot write and one without its owner-write bit.
    if (isReadOnly(path))
        result = FileResult::failure(QStringLiteral("Не удалось записать файл \"") + path +
                                     QStringLiteral("\":\rФайл доступен только для чтения."));
    else
        result = writeWholeFile(path, bytes);
    if (!result.ok)
        m_dialogs.notify(MessageKind::Error, result.error);
    return result.ok;
}
