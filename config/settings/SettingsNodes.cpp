/*
 * Holds one table of the settings tree, indexed by node number, with each node's parent, tree
 * caption and window caption. The lookups return -1 or an empty string for numbers outside
 * 0..Count-1. nodeForWindowCaption() maps a caption back to its node with a linear search.
 */
#include "config/settings/SettingsNodes.h"

namespace SettingsNodes {
namespace {

struct Entry
{
    int parent;
    const char16_t *caption;
    const char16_t *windowCaption;
};

// Row order must follow the enum, because a node's number is its row. The parent column holds enum
// values, and -1 marks the root.
constexpr Entry kNodes[Count] = {
    {-1, u"Lettrix", u"Настройка - Lettrix"},
    {Root, u"Общие", u"Настройка - Общие"},
    {Root, u"Вид", u"Настройка - Вид"},
    {View, u"Общие", u"Настройка - Вид - Общие"},
    {View, u"Шрифт", u"Настройка - Вид - Шрифт"},
    {View, u"Меню", u"Настройка - Вид - Меню"},
    {Root, u"Документ", u"Настройка - Документ"},
    {Document, u"Сохранение", u"Настройка - Документ - Сохранение"},
    {Document, u"Абзац", u"Настройка - Документ - Абзац"},
    {Document, u"Автотекст", u"Настройка - Документ - Автотекст"},
    {Document, u"Разное", u"Настройка - Документ - Разное"},
    {Document, u"Информация", u"Настройка - Документ - Информация"},
    {Root, u"Пользователь", u"Настройка - Пользователь"},
    {User, u"Добавить", u"Настройка - Пользователь - Добавить"},
    {User, u"Редактировать", u"Настройка - Пользователь - Редактировать"},
    {Root, u"Tool Bar", u"Настройка - Tool Bar"},
    {Root, u"Горячие клавиши", u"Настройка - Горячие клавиши"},
    {Root, u"Пункты меню", u"Настройка - Пункты меню"},
    {Root, u"Системный трей", u"Настройка - Системный трей"},
    {Root, u"Звуки", u"Настройка - Звуки"},
    {Root, u"Ассоциация", u"Настройка - Ассоциация"},
    {Root, u"Статистика", u"Настройка - Статистика"},
    {Root, u"Разное", u"Настройка - Разное"},
    {Root, u"Информация", u"Настройка - Информация"},
};

// The shared range check that keeps every lookup inside kNodes.
bool valid(int node)
{
    return node >= 0 && node < Count;
}

} // namespace

int parent(int node)
{
    return valid(node) ? kNodes[node].parent : -1;
}

QString caption(int node)
{
    return valid(node) ? QString::fromUtf16(kNodes[node].caption) : QString();
}

QString windowCaption(int node)
{
    return valid(node) ? QString::fromUtf16(kNodes[node].windowCaption) : QString();
}

int nodeForWindowCaption(const QString &caption)
{
    // Returns the first node whose window caption matches exactly; all window captions in the
    // table are different.
    for (int node = 0; node < Count; ++node) {
        if (windowCaption(node) == caption)
            return node;
    }
    return -1;
}

} // namespace SettingsNodes
