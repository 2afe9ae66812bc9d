#include "config/IniFile.h"

#include "config/AtomicFile.h"
#include "config/TextCodec.h"
#include "ui/RegionalFormats.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QByteArray trimmedBytes(QByteArrayView line)
{
    return line.trimmed().toByteArray();
}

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

// The lead byte of an escaped character: unassigned in Windows-1251, so no
// profile file written through that code page holds it.
constexpr char kEscape = '\x98';
constexpr char16_t kEscapeChar = u'\u0098'; // what the byte reads as on its own
constexpr char kEscapeEnd = ';';
constexpr int kMaxHexDigits = 6;

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

char16_t unitAt(QByteArrayView text, qsizetype i)
{
    return uchar(text[i]);
}
char16_t unitAt(QStringView text, qsizetype i)
{
    return text[i].unicode();
}

// The code point of an escape body ("E9;") at the start of `text`, and the
// body's length with the ";"; 0 when `text` does not start with one.
template <typename Text> qsizetype escapeBody(Text text, char32_t *codePoint)
{
    char32_t value = 0;
    qsizetype i = 0;
    for (; i < text.size() && i < kMaxHexDigits; ++i) {
        const int d = hexDigit(unitAt(text, i));
        if (d < 0)
            break;
        value = value * 16 + char32_t(d);
    }
    if (i == 0 || i >= text.size() || unitAt(text, i) != char16_t(kEscapeEnd) || value > 0x10FFFF)
        return 0;
    *codePoint = value;
    return i + 1;
}

void appendEscape(QByteArray &out, char32_t codePoint)
{
    out += kEscape;
    out += QByteArray::number(quint32(codePoint), 16).toUpper();
    out += kEscapeEnd;
}

// Serialises whole-folder access among processes (and among objects of one
// process: each lock is its own open file). The folder stays while files in
// it are renamed over each other, so it is the stable thing to lock; no
// extra file appears beside the program. Where locking is not possible
// (a folder that is missing, a file system without locks) the write goes
// ahead unlocked rather than not at all; so it does after five seconds of a
// lock held far longer than any replace takes (a stopped process).
class FolderLock
{
public:
    explicit FolderLock(const QString &filePath)
    {
        const QByteArray folder = QFile::encodeName(QFileInfo(filePath).absolutePath());
        m_fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd < 0)
            return;
        constexpr int kMaxWaitMs = 5000;
        for (int waited = 0; waited < kMaxWaitMs; ++waited) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
                return;
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;
            const timespec pause{0, 1000 * 1000};
            ::nanosleep(&pause, nullptr);
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // releases the lock
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int m_fd = -1;
};

} // namespace

QByteArray IniFile::encodeValue(QStringView value)
{
    bool fits = true;
    QByteArray out = TextCodec::toCp1251(value, &fits);
    if (fits && !out.contains(kEscape) && !out.contains('\r') && !out.contains('\n'))
        return out; // the common case: the bytes a plain profile file holds
    out.clear();
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            out += ' '; // a value is one line; a line break would split the file
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
            appendEscape(out, QChar::surrogateToUcs4(c, value[i + 1]));
            ++i;
            continue;
        }
        if (c == kEscapeChar) {
            // Stays as it is unless what follows would read as an escape.
            char32_t ignored = 0;
            if (escapeBody(value.sliced(i + 1), &ignored) > 0)
                appendEscape(out, c.unicode());
            else
                out += kEscape;
            continue;
        }
        const QByteArray byte = TextCodec::toCp1251(QStringView(&c, 1), &fits);
        if (fits)
            out += byte;
        else
            appendEscape(out, c.unicode());
    }
    return out;
}

QString IniFile::decodeValue(QByteArrayView stored)
{
    if (!stored.contains(kEscape))
        return TextCodec::fromCp1251(stored);
    QString out;
    out.reserve(stored.size());
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored[i] != kEscape)
            continue;
        char32_t codePoint = 0;
        const qsizetype body = escapeBody(stored.sliced(i + 1), &codePoint);
        if (body == 0)
            continue; // a lone 0x98 reads as itself
        out += TextCodec::fromCp1251(stored.sliced(plainFrom, i - plainFrom));
        if (codePoint > 0xFFFF)
            out += QString::fromUcs4(&codePoint, 1);
        else
            out += QChar(char16_t(codePoint));
        i += body;
        plainFrom = i + 1;
    }
    out += TextCodec::fromCp1251(stored.sliced(plainFrom));
    return out;
}

IniFile::IniFile(QString path, IniWriteObserver observer) : m_path(std::move(path)), m_observer(std::move(observer))
{
}

IniFile::IniFile(IniFile &&other) noexcept
    : m_path(std::move(other.m_path)), m_observer(std::move(other.m_observer)), m_pending(std::move(other.m_pending)),
      m_lines(std::move(other.m_lines)), m_loaded(other.m_loaded), m_stamp(other.m_stamp), m_inMemory(other.m_inMemory)
{
    other.m_pending.clear();
    other.m_loaded = false;
}

IniFile::~IniFile()
{
    commit();
}

void IniFile::refresh() const
{
    // Every replace is a new file (a new inode), so the stamp tells a change
    // even within one tick of the clock.
    if (m_inMemory || (m_loaded && stampOnDisk() == m_stamp))
        return;
    reload();
}

void IniFile::splitLines(QByteArrayView data) const
{
    qsizetype start = 0;
    const qsizetype n = data.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && data[end] != '\n' && data[end] != '\r')
            ++end;
        m_lines.append(Line{data.sliced(start, end - start).toByteArray()});
        if (end < n && data[end] == '\r' && end + 1 < n && data[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}

IniFile IniFile::fromText(QByteArrayView text)
{
    IniFile ini{QString()};
    ini.m_inMemory = true;
    ini.m_loaded = true;
    ini.splitLines(text);
    return ini;
}

void IniFile::reload() const
{
    m_loaded = true;
    m_stamp = stampOnDisk();
    m_lines.clear();
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly)) // missing or unreadable: every read gives its default
        splitLines(file.readAll());
    for (const Edit &edit : m_pending)
        apply(edit);
}

void IniFile::apply(const Edit &edit) const
{
    const qsizetype s = findSection(edit.section);
    if (s < 0) {
        if (!m_lines.isEmpty() && !m_lines.last().raw.trimmed().isEmpty())
            m_lines.append(Line{});
        m_lines.append(Line{'[' + TextCodec::toCp1251(edit.section) + ']'});
        m_lines.append(Line{TextCodec::toCp1251(edit.key) + '=' + edit.value});
        return;
    }
    const qsizetype k = findKey(s, edit.key);
    if (k >= 0) {
        // Keep the stored spelling of the key name.
        const QByteArray &old = m_lines[k].raw;
        m_lines[k].raw = old.left(old.indexOf('=')).trimmed() + '=' + edit.value;
        return;
    }
    // After the section's last non-blank line.
    qsizetype insertAt = s + 1;
    for (qsizetype i = s + 1; i < m_lines.size(); ++i) {
        if (isSectionLine(m_lines[i].raw, nullptr))
            break;
        if (!m_lines[i].raw.trimmed().isEmpty())
            insertAt = i + 1;
    }
    m_lines.insert(insertAt, Line{TextCodec::toCp1251(edit.key) + '=' + edit.value});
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
    return decodeValue(QByteArrayView(*raw).sliced(eq + 1).trimmed());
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

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    refresh();
    m_pending.append(Edit{section, key, encodeValue(value)});
    apply(m_pending.last());
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeDate(const QString &section, const QString &key, const QDate &date)
{
    writeString(section, key, RegionalFormats::shortDate(date));
}

void IniFile::writeTime(const QString &section, const QString &key, const QTime &time)
{
    writeString(section, key, RegionalFormats::longTime(time));
}

int IniFile::incrementCounter(const QString &section, const QString &key, int current)
{
    int next = current;
    replace([&] {
        int value = current;
        parseInteger(readString(section, key, QString::number(current)), &value);
        next = value == INT_MAX ? value : value + 1;
        writeString(section, key, QString::number(next));
    });
    return next;
}

bool IniFile::update(const std::function<void(IniFile &)> &change)
{
    return replace([&] { change(*this); });
}

bool IniFile::commit()
{
    if (m_inMemory)
        m_pending.clear(); // the text changes in memory only
    if (m_pending.isEmpty())
        return true;
    return replace({});
}

bool IniFile::replace(const std::function<void()> &underLock)
{
    Q_ASSERT_X(!m_inMemory, "IniFile::replace", "a text held in memory has no file to replace");
    if (m_inMemory)
        return false;
    QString error;
    {
        const FolderLock lock(m_path);
        // Another copy may have written since this object last read: its
        // keys must survive, so this object's writes go onto the file as it
        // is now. The time stamp alone is too coarse to prove it unchanged.
        reload();
        if (underLock)
            underLock();
        if (m_pending.isEmpty())
            return true; // nothing to write, and nothing to tell
        QByteArray data;
        for (const Line &line : std::as_const(m_lines)) {
            data += line.raw;
            data += "\r\n";
        }
        error = writeFileAtomically(m_path, data);
        m_pending.clear();
        if (error.isEmpty())
            m_stamp = stampOnDisk();
        else
            m_loaded = false; // forget the unsaved writes: the next read shows the disk
    }
    // Told outside the lock: the observer may show a message, and other
    // writes may happen while it is open.
    if (m_observer)
        m_observer(m_path, error);
    return error.isEmpty();
}

bool IniFile::read(const Keys::Bool &key, bool def) const
{
    return readBool(key.section, key.name, def);
}

int IniFile::read(const Keys::Integer &key, int def) const
{
    return key.clamp(readInteger(key.section, key.name, def));
}

QString IniFile::read(const Keys::Text &key, const QString &def) const
{
    return readString(key.section, key.name, def);
}

QString IniFile::read(const Keys::Counter &key, const QString &def) const
{
    return readString(key.section, key.name, def);
}

QString IniFile::read(const Keys::Date &key, const QString &def) const
{
    return readString(key.section, key.name, def);
}

QString IniFile::read(const Keys::Time &key, const QString &def) const
{
    return readString(key.section, key.name, def);
}

int IniFile::read(const Keys::Shortcut &key, int def) const
{
    return readInteger(key.section, key.name, def);
}

void IniFile::write(const Keys::Bool &key, bool value)
{
    writeBool(key.section, key.name, value);
}

void IniFile::write(const Keys::Integer &key, int value)
{
    writeInteger(key.section, key.name, value);
}

void IniFile::write(const Keys::Text &key, const QString &value)
{
    writeString(key.section, key.name, value);
}

void IniFile::write(const Keys::Counter &key, int value)
{
    writeString(key.section, key.name, QString::number(value));
}

void IniFile::write(const Keys::Date &key, const QDate &date)
{
    writeDate(key.section, key.name, date);
}

void IniFile::write(const Keys::Time &key, const QTime &time)
{
    writeTime(key.section, key.name, time);
}

void IniFile::write(const Keys::Shortcut &key, int code)
{
    writeInteger(key.section, key.name, code);
}

int IniFile::incrementCounter(const Keys::Counter &key, int current)
{
    return incrementCounter(key.section, key.name, current);
}
