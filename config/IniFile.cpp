#include "config/IniFile.h"

#include "config/AtomicFile.h"
#include "config/TextCodec.h"
#include "ui/RegionalFormats.h"

#include <QFileInfo>

namespace {

QByteArray trimmedBytes(QByteArrayView line) { return line.trimmed().toByteArray(); }

bool isSectionLine(const QByteArray &raw, QByteArray *name)
{
    const QByteArray t = raw.trimmed();
    if (!t.startsWith('['))
        return false;
    const qsizetype close = t.indexOf(']');
    if (close < 0)
        return false;
    if (name)
        *name = t.mid(1, close - 1).trimmed();
    return true;
}

bool sameName(const QByteArray &stored, const QString &wanted)
{
    return TextCodec::fromCp1251(stored).compare(wanted, Qt::CaseInsensitive) == 0;
}

// A value is one line; a line break inside it would split the file.
QByteArray encodeValue(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return TextCodec::toCp1251(v);
}

} // namespace

IniFile::IniFile(QString path, IniWriteObserver observer)
    : m_path(std::move(path)), m_observer(std::move(observer))
{
}

void IniFile::refresh() const
{
    const QFileInfo info(m_path);
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    if (m_loaded && size == m_size && modified == m_modified)
        return;
    m_loaded = true;
    m_size = size;
    m_modified = modified;
    m_lines.clear();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return; // missing or unreadable: every read gives its default
    const QByteArray data = file.readAll();
    qsizetype start = 0;
    const qsizetype n = data.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && data[end] != '\n' && data[end] != '\r')
            ++end;
        m_lines.append(Line{data.mid(start, end - start)});
        if (end < n && data[end] == '\r' && end + 1 < n && data[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}

qsizetype IniFile::findSection(const QString &section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        QByteArray name;
        if (isSectionLine(m_lines[i].raw, &name) && sameName(name, section))
            return i;
    }
    return -1;
}

qsizetype IniFile::findKey(qsizetype sectionLine, const QString &key) const
{
    for (qsizetype i = sectionLine + 1; i < m_lines.size(); ++i) {
        const QByteArray &raw = m_lines[i].raw;
        if (isSectionLine(raw, nullptr))
            break;
        const qsizetype eq = raw.indexOf('=');
        if (eq < 0)
            continue;
        if (sameName(trimmedBytes(QByteArrayView(raw).first(eq)), key))
            return i;
    }
    return -1;
}

const QByteArray *IniFile::findValue(const QString &section, const QString &key) const
{
    refresh();
    const qsizetype s = findSection(section);
    if (s < 0)
        return nullptr;
    const qsizetype k = findKey(s, key);
    if (k < 0)
        return nullptr;
    return &m_lines[k].raw;
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    return findValue(section, key) != nullptr;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    const QByteArray *raw = findValue(section, key);
    if (!raw)
        return def;
    const qsizetype eq = raw->indexOf('=');
    return TextCodec::fromCp1251(QByteArrayView(*raw).sliced(eq + 1).trimmed());
}

bool IniFile::parseInteger(const QString &text, int *value)
{
    const QString t = text.trimmed();
    bool ok = false;
    qlonglong v = 0;
    if (t.startsWith(QLatin1Char('$')))
        v = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    // Hexadecimal may spell a negative 32-bit value (system colours).
    if (!ok || v < -2147483648LL || v > 0xFFFFFFFFLL)
        return false;
    if (v > 2147483647LL && !(t.startsWith(QLatin1Char('$')) || t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)))
        return false;
    *value = static_cast<int>(static_cast<quint32>(v));
    return true;
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    if (!findValue(section, key))
        return def;
    int v = 0;
    return parseInteger(readString(section, key, QString()), &v) ? v : def;
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // Re-read first: another copy of the program may have written meanwhile,
    // and its keys must survive this write. The file's time stamp is too
    // coarse to prove that it did not.
    m_loaded = false;
    refresh();
    const QByteArray line = TextCodec::toCp1251(key) + '=' + encodeValue(value);
    qsizetype s = findSection(section);
    if (s < 0) {
        if (!m_lines.isEmpty() && !m_lines.last().raw.trimmed().isEmpty())
            m_lines.append(Line{});
        m_lines.append(Line{'[' + TextCodec::toCp1251(section) + ']'});
        m_lines.append(Line{line});
    } else {
        const qsizetype k = findKey(s, key);
        if (k >= 0) {
            // Keep the stored spelling of the key name.
            const QByteArray &old = m_lines[k].raw;
            m_lines[k].raw = old.left(old.indexOf('=')).trimmed() + '=' + encodeValue(value);
        } else {
            // After the section's last non-blank line.
            qsizetype insertAt = s + 1;
            for (qsizetype i = s + 1; i < m_lines.size(); ++i) {
                if (isSectionLine(m_lines[i].raw, nullptr))
                    break;
                if (!m_lines[i].raw.trimmed().isEmpty())
                    insertAt = i + 1;
            }
            m_lines.insert(insertAt, Line{line});
        }
    }
    return save();
}

bool IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::writeDate(const QString &section, const QString &key, const QDate &date)
{
    return writeString(section, key, RegionalFormats::shortDate(date));
}

bool IniFile::writeTime(const QString &section, const QString &key, const QTime &time)
{
    return writeString(section, key, RegionalFormats::longTime(time));
}

int IniFile::incrementCounter(const QString &section, const QString &key, int current)
{
    int value = current;
    parseInteger(readString(section, key, QString::number(current)), &value);
    const int next = value == INT_MAX ? value : value + 1;
    writeString(section, key, QString::number(next));
    return next;
}

bool IniFile::save()
{
    QByteArray data;
    for (const Line &line : std::as_const(m_lines)) {
        data += line.raw;
        data += "\r\n";
    }
    const QString error = writeFileAtomically(m_path, data);
    if (!error.isEmpty()) {
        // Forget the unsaved change: the next read must show the disk.
        m_loaded = false;
        if (m_observer)
            m_observer(m_path, error);
        return false;
    }
    const QFileInfo info(m_path);
    m_size = info.size();
    m_modified = info.lastModified();
    if (m_observer)
        m_observer(m_path, QString());
    return true;
}
