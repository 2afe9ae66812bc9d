/*
 * Maps errno values to short Russian reasons for the messages a user sees, with related codes
 * sharing one text. It also turns a reason into a sentence with a capital letter and a full stop.
 */
#include "ui/SystemErrorText.h"

#include <cerrno>

QString systemErrorText(int errorNumber)
{
    // Only the codes listed get words; any other number falls to the default, so 9999 gives
    // "системная ошибка 9999".
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на запись или чтение");
    case ENOENT:
        return QStringLiteral("нет такого файла или папки");
    case ENOTDIR:
        return QStringLiteral("часть пути не является папкой");
    case EISDIR:
        return QStringLiteral("это папка, а не файл");
    case EEXIST:
        return QStringLiteral("файл уже существует");
    case ENOSPC:
        return QStringLiteral("на диске нет места");
    case EDQUOT:
        return QStringLiteral("превышена дисковая квота");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("файл занят другой программой");
    case EFBIG:
        return QStringLiteral("файл слишком велик");
    case EXDEV:
        return QStringLiteral("файл нельзя переместить на другой диск");
    case ELOOP:
        return QStringLiteral("слишком много символических ссылок в пути");
    case ENOMEM:
        return QStringLiteral("недостаточно памяти");
    case EINVAL:
        return QStringLiteral("недопустимое имя или действие");
    default:
        return QStringLiteral("системная ошибка ") + QString::number(errorNumber);
    }
}

QString systemErrorSentence(int errorNumber)
{
    QString reason = systemErrorText(errorNumber);
    // Every branch of systemErrorText returns non-empty text, so the first character exists; "нет
    // такого файла или папки" becomes "Нет такого файла или папки.".
    reason[0] = reason[0].toUpper();
    return reason + QLatin1Char('.');
}
