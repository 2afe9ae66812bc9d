#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class IniFile;

// The ten slots of "Последние файлы" (`Edit8`..`Edit17`), slot 1 first. A
// slot holds a path, "" or the placeholder text a removal leaves behind.
class RecentFiles
{
public:
    static constexpr int SlotCount = 10;
    static inline const QString Placeholder = QStringLiteral("<== Пусто ==>");

    RecentFiles();

    const QStringList &slots() const { return m_slots; }
    void setSlots(const QStringList &slots);

    // `AddRecentFile`: an exact, case-sensitive match keeps its place;
    // otherwise every slot moves down and the path takes slot 1. True when
    // the list changed.
    bool add(const QString &path);
    // Slot k (0-based) out; the later ones move up; slot 10 gets the placeholder.
    void remove(int index);
    void clear();
    // "Проверить...": ten passes over slots 1 to 10; a slot whose caption was
    // not the placeholder when the check began and whose text is not an
    // existing file is removed. Captions stand as they were at the start, so
    // an entry that moves up into an empty slot's place waits for a later pass.
    void removeMissing(const std::function<bool(const QString &)> &exists);

    // Menu caption of a slot: its text, or the placeholder when empty.
    QString caption(int index) const;
    bool isEmptySlot(int index) const { return caption(index) == Placeholder; }

    void read(const IniFile &ini);
    void write(IniFile &ini) const;

private:
    QStringList m_slots;
};
