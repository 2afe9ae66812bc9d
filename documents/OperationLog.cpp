/*
 * Appends dated lines to the three operation logs, taking each log's path from LogFiles for the
 * program folder at every call. Every line goes through formatLine with the injected clock's time;
 * append opens the file for appending, writes and flushes it, and reports any failure through the
 * dialogs with the system error text.
 */
#include "documents/OperationLog.h"

#include "config/TextCodec.h"
#include "documents/LogFiles.h"
#include "ui/Dialogs.h"
#include "ui/RegionalFormats.h"
#include "ui/SystemErrorText.h"

#include <QFile>

#include <QFileInfo>
#include <cerrno>

OperationLog::OperationLog(const ProgramFolder &folder, Dialogs &dialogs, Clock clock)
    : m_folder(folder), m_dialogs(dialogs), m_clock(std::move(clock))
{
}

QByteArray OperationLog::formatLine(const QDateTime &when, const QString &text)
{
    return TextCodec::toCp1251(RegionalFormats::dateAndTime(when) + QStringLiteral(" - ") + text) + "\r\n";
}

void OperationLog::appendLogLine(const QString &text)
{
    const QString log = LogFiles(m_folder).logPath(LogId::Main);
    // The check comes first because opening with Append would create a missing file, and the main
    // log must not be made here.
    if (!QFileInfo::exists(log)) {
        m_dialogs.notify(MessageKind::Warning,
                         QStringLiteral("Файл лога не найден! Исправьте проблему (распакуйте архив Temp Files.rar) "
                                        "или отключите ведение лога (Меню => Справка => Редактор логов => Вести "
                                        "лог...)!"));
        return;
    }
    append(log, text);
}

bool OperationLog::appendOpenLine(const QString &path)
{
    return append(LogFiles(m_folder).logPath(LogId::Open), QStringLiteral("Открыт файл: ") + path);
}

bool OperationLog::appendSaveLine(const QString &path)
{
    return append(LogFiles(m_folder).logPath(LogId::Save), QStringLiteral("Сохранён файл: ") + path);
}

bool OperationLog::append(const QString &file, const QString &text)
{
    QFile log(file);
    const QByteArray line = formatLine(m_clock(), text);
    // Cleared so that an error number left by some earlier call is not reported for this write.
    errno = 0;
    if (log.open(QIODevice::WriteOnly | QIODevice::Append) && log.write(line) == line.size() && log.flush())
        return true;
    // A failure that set no errno, such as a short write, is reported as EIO.
    const int error = errno ? errno : EIO;
    m_dialogs.notify(MessageKind::Error, QStringLiteral("Не удалось записать в файл ") + file + QStringLiteral(":\r") +
                                             systemErrorSentence(error));
    return false;
}
