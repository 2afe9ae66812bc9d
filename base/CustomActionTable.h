#pragma once

#include <QString>

#include <array>

// The sixteen actions a user item of the editor's "Дополнительно" submenu can
// run. The settings page lists the captions in this order, and a user item
// runs the command of the row whose caption equals its own exactly.
namespace CustomActionTable {

struct Row
{
    const char16_t *caption;
    const char *commandId;
};

inline constexpr std::array<Row, 16> Rows{{
    {u"Быстрое сохранение", "N143"},
    {u"Добавить в файл", "N171"},
    {u"Вырезать всё", "N44"},
    {u"Копировать всё", "N45"},
    {u"Вставить в новый файл", "N164"},
    {u"Очистить", "N46"},
    {u"Обновить", "N163"},
    {u"Настройка", "N48"},
    {u"Абзац", "N111"},
    {u"Внутренний буфер обмена", "N133"},
    {u"Виртуальная клавиатура", "N126"},
    {u"Буфер обмена", "N189"},
    {u"Редактор стилей меню", "N220"},
    {u"Транслитератор", "N235"},
    {u"Редактор логов", "N188"},
    {u"Выход", "N16"},
}};

// The command run by a user item with this caption, or nullptr when the
// caption names none of the sixteen (such an item does nothing).
inline const char *commandFor(const QString &caption)
{
    for (const Row &row : Rows)
        if (caption == QString::fromUtf16(row.caption))
            return row.commandId;
    return nullptr;
}

} // namespace CustomActionTable
