#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The tips of "Подсказка дня...": one per line of Files/Hints.lxd, and the
// index of the tip shown, kept as the text stored in [Form] Startup.
class TipList
{
public:
    // The lines of the tips file (Windows-1251 or UTF-8, any line ends); a
    // missing file gives the one line that says so.
    static QStringList load(const QString &path);

    TipList(QStringList tips, QString storedIndex);

    const QStringList &tips() const { return m_tips; }
    // Nothing when the stored index is not a number.
    std::optional<int> index() const { return m_index; }
    // The text to store back: the stored text until the index changes.
    QString storedIndex() const { return m_index ? QString::number(*m_index) : m_stored; }
    // The tip at the index; empty beyond the last line.
    QString current() const;
    // Wraps around from the last tip (or beyond it) to the first.
    void next();
    // Stops at the first tip.
    void previous();

private:
    QStringList m_tips;
    QString m_stored;
    std::optional<int> m_index;
};
