/*
 * Keeps the recent-file slots in a list of exactly SlotCount entries: the constructor and clear
 * fill it with empty strings, add drops the last and prepends, remove takes one out and appends
 * the placeholder, and read and write map slot k to key reopen(k + 1).
 */
#include "documents/RecentFiles.h"

#include "config/IniFile.h"

RecentFiles::RecentFiles()
{
    clear();
}

void RecentFiles::setSlots(const QStringList &slots)
{
    // value(k) gives an empty string past the end of a shorter list; entries beyond ten are
    // ignored.
    for (int k = 0; k < SlotCount; ++k)
        m_slots[k] = slots.value(k);
}

bool RecentFiles::add(const QString &path)
{
    if (m_slots.contains(path, Qt::CaseSensitive))
        return false;
    // The last slot is lost even when it holds a path.
    m_slots.removeLast();
    m_slots.prepend(path);
    return true;
}

void RecentFiles::remove(int index)
{
    if (index < 0 || index >= SlotCount)
        return;
    m_slots.removeAt(index);
    m_slots.append(Placeholder);
}

void RecentFiles::clear()
{
    m_slots.clear();
    for (int k = 0; k < SlotCount; ++k)
        m_slots << QString();
}

void RecentFiles::removeMissing(const std::function<bool(const QString &)> &exists)
{
    QStringList captions;
    for (int k = 0; k < SlotCount; ++k)
        captions << caption(k);
    // After remove(k) the next entry sits at k but the loop goes on at k + 1, so it is only
    // checked on a later pass: missing A then missing B takes two passes.
    for (int pass = 0; pass < SlotCount; ++pass) {
        for (int k = 0; k < SlotCount; ++k) {
            if (captions.at(k) != Placeholder && !exists(m_slots.at(k)))
                remove(k);
        }
    }
}

QString RecentFiles::caption(int index) const
{
    const QString &text = m_slots.at(index);
    return text.isEmpty() ? Placeholder : text;
}

void RecentFiles::read(const IniFile &ini)
{
    // The current slot is the default, so a key absent from the file leaves the slot as it was.
    for (int k = 0; k < SlotCount; ++k)
        m_slots[k] = ini.read(Keys::File::reopen(k + 1), m_slots[k]);
}

void RecentFiles::write(IniFile &ini) const
{
    for (int k = 0; k < SlotCount; ++k)
        ini.write(Keys::File::reopen(k + 1), m_slots[k]);
}
