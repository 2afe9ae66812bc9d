/*
 * Checks fixed groups of files under the program folder and builds one line per group, plus a
 * summary line. A group counts as found only when every one of its files exists. The summary
 * counts as found only when all six groups are. Each line's colour comes from its found flag.
 */
#include "config/settings/FileHealth.h"

#include "config/ProgramFolder.h"

#include <QFileInfo>

namespace {

struct Group
{
    QStringList files;
    const char16_t *found;
    const char16_t *missing;
};

// For example, "Files/Text%1.lxd" with 6 gives Text1.lxd to Text6.lxd. A count of 0 gives an empty
// list.
QStringList numbered(const QString &pattern, int count)
{
    QStringList files;
    for (int k = 1; k <= count; ++k)
        files << pattern.arg(k);
    return files;
}

} // namespace

QColor FileHealthLine::color() const
{
    return found ? QColor(0, 128, 0) : QColor(255, 0, 0);
}

FileHealthReport checkFileHealth(const ProgramFolder &folder)
{
    const Group groups[] = {
        {numbered(QStringLiteral("Files/Text%1.lxd"), 6), u"Файлы автотекста: Найдены",
         u"Файлы автотекста: Не найдены"},
        {numbered(QStringLiteral("Files/Bufer%1.lxd"), 7), u"Файлы внутреннего буфера обмена: Найдены",
         u"Файлы внутреннего буфера обмена: Не найдены"},
        {{QStringLiteral("Files/Hints.lxd")}, u"Файл быстрых подсказок: Найден", u"Файл быстрых подсказок: Не найден"},
        {{QStringLiteral("Temp/Log.lxd"), QStringLiteral("Temp/Open.lxd"), QStringLiteral("Temp/Save.lxd"),
          QStringLiteral("Temp/Log.log"), QStringLiteral("Temp/Open.log"), QStringLiteral("Temp/Save.log")},
         u"Файлы логов: Найдены",
         u"Файлы логов: Не найдены"},
        {{QStringLiteral("Files/Temp.lxd")}, u"Бэкап-файл: Найден", u"Бэкап-файл: Не найден"},
        {{QStringLiteral("Sound/Click.wav"), QStringLiteral("Sound/Exit.wav")},
         u"Другие файлы: Найдены",
         u"Другие файлы: Не найдены"},
    };
    FileHealthReport report;
    bool all = true;
    for (const Group &group : groups) {
        bool found = true;
        for (const QString &file : group.files)
            found = found && QFileInfo::exists(folder.path(file));
        report.groups.append({QString::fromUtf16(found ? group.found : group.missing), found});
        all = all && found;
    }
    report.summary = {all ? QStringLiteral("Работоспособность: Действующая")
                          : QStringLiteral("Работоспособность: Срочно обновите файлы!"),
                      all};
    return report;
}
