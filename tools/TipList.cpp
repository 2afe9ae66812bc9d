/*
 * Loads the tip lines and tracks which one is shown: the stored index text is parsed once, next
 * and previous move the index, and current reads it.
 */
#include "tools/TipList.h"

#include "documents/FileIo.h"
#include "documents/PlainText.h"

#include <QFileInfo>

QStringList TipList::load(const QString &path)
{
    QByteArray bytes;
    if (!QFileInfo::exists(path) || !readWholeFile(path, bytes).ok) {
        return {QStringLiteral("Ошибка доступа к файлу! Возможно файл был удалён! Распакуйте архив Путь к "
                               "программе\\Temp.rar в главный каталог программы!")};
    }
    // For example, "a\nb\n" splits into "a", "b" and "", and the trailing empty entry is then
    // dropped.
    QStringList lines = decodePlainText(bytes).text.split(QLatin1Char('\n'));
    // The line end of the last line opens no tip of its own.
    if (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

TipList::TipList(QStringList tips, QString storedIndex) : m_tips(std::move(tips)), m_stored(std::move(storedIndex))
{
    bool ok = false;
    // Unparsable text leaves the index unset, so storedIndex keeps returning the original text.
    const int value = m_stored.trimmed().toInt(&ok);
    if (ok)
        m_index = value;
}

QString TipList::current() const
{
    if (!m_index || *m_index < 0 || *m_index >= m_tips.size())
        return QString();
    return m_tips.at(*m_index);
}

void TipList::next()
{
    const int index = m_index.value_or(0);
    // From the last tip, or from any index outside the list such as -1, it wraps to 0; with 5
    // tips, 4 becomes 0.
    m_index = index >= 0 && index < m_tips.size() - 1 ? index + 1 : 0;
}

void TipList::previous()
{
    const int index = m_index.value_or(0);
    m_index = index > 0 ? index - 1 : 0;
}
