#include "documents/OperationLog.h"

#include "config/TextCodec.h"
#include "documents/LogFiles.h"
#include "ui/Dialogs.h"
#include "ui/RegionalFormats.h"

#include <QFile>
#include <QFileInfo>

OperationLog::OperationLog(const ProgramFolder &folder, Dialogs &dialogs, Clock clock)
    : m_folder(folder), m_dialogs(dialogs), m_clock(std::move(clock))
{
}

QString OperationLog::mainLogPath(const ProgramFolder &folder) { return LogFiles(folder).logPath(LogId::Main); }

QString OperationLog::openLogPath(const ProgramFolder &folder) { return LogFiles(folder).logPath(LogId::Open); }

QString OperationLog::saveLogPath(const ProgramFolder &folder) { return LogFiles(folder).logPath(LogId::Save); }

QByteArray OperationLog::formatLine(const QDateTime &when, const QString &text)
{
    return TextCodec::toCp1251(RegionalFormats::dateAndTime(when) + QStringLiteral(" - ") + text) + "\r\n";
}

void OperationLog::AppendLogLine(const QString &text)
{
    if (!QFileInfo::exists(mainLogPath(m_folder))) {
        m_dialogs.notify(MessageKind::Warning,
                         QStringLiteral("Файл лога не найден! Исправьте проблему (распакуйте архив Temp Files.rar) "
                                        "или отключите ведение лога (Меню => Справка => Редактор логов => Вести "
                                        "лог...)!"));
        return;
    }
    append(mainLogPath(m_folder), text);
}

bool OperationLog::appendOpenLine(const QString &path)
{
    return append(openLogPath(m_folder), QStringLiteral("Открыт файл: ") + path);
}

bool OperationLog::appendSaveLine(const QString &path)
{
    return append(saveLogPath(m_folder), QStringLiteral("Сохранён файл: ") + path);
}

bool OperationLog::append(const QString &file, const QString &text)
{
    QFile log(file);
    const QByteArray line = formatLine(m_clock(), text);
    if (log.open(QIODevice::WriteOnly | QIODevice::Append) && log.write(line) == line.size() && log.flush())
        return true;
    m_dialogs.notify(MessageKind::Error,
                     QStringLiteral("Не удалось записать в файл ") + file + QStringLiteral(":\r") + log.errorString());
    return false;
}
