/*
 * Shows the [Form] usage counters and dates as labels, keyed by ini key name in m_counters, and
 * keeps them in step with the file. load() and counterChanged() read each value through
 * storedText, which falls back to what the label shows. The last-exit date and time are cached in
 * m_date and m_time, so the line can be rebuilt when either one changes. shown() answers from
 * those labels and caches, and clearStatistics() zeroes the labels and then the file.
 */
#include "config/settings/StatisticsPage.h"

#include "base/AppContext.h"
#include "config/IniFile.h"
#include "config/settings/SettingsNodes.h"
#include "ui/RegionalFormats.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Pairs a counter key with its caption; the captions are UTF-16 literals, so the table can stay
// constexpr.
struct Counter
{
    const Keys::Counter *key;
    const char16_t *caption;
};
// The file-statistics group, one row each, in this order.
constexpr Counter kFileCounters[] = {
    {&Keys::Form::Open, u"Открыто файлов:"},   {&Keys::Form::New, u"Создано файлов:"},
    {&Keys::Form::Save, u"Сохранено файлов:"}, {&Keys::Form::Sobrano, u"Объединено файлов:"},
    {&Keys::Form::Add, u"Добавлено в файлы:"},
};
// Cleared together, in the order they are written.
constexpr const Keys::Counter *kCleared[] = {&Keys::Form::Open,  &Keys::Form::New,     &Keys::Form::Save,
                                             &Keys::Form::Start, &Keys::Form::Sobrano, &Keys::Form::Add};

// The stored text of a line of the page: a counter, or the first start.
QString storedText(const IniFile &ini, const QString &name, const QString &shown)
{
    // First is matched on its own before the loop, since it is not among kCleared; clearing
    // therefore keeps it.
    if (name == Keys::Form::First.name)
        return ini.read(Keys::Form::First, shown);
    for (const Keys::Counter *counter : kCleared) {
        if (name == counter->name)
            return ini.read(*counter, shown);
    }
    // A name that is neither leaves the label as it is.
    return shown;
}

} // namespace

StatisticsPage::StatisticsPage(AppContext &context) : SettingsPage(context, SettingsNodes::Statistics)
{
    auto *layout = new QVBoxLayout(this);

    QGroupBox *files = group(QStringLiteral("Статистика файлов:"));
    auto *filesGrid = new QGridLayout(files);
    int row = 0;
    for (const Counter &c : kFileCounters) {
        const QString key = c.key->name;
        // Rows follow the table's order, 0 to 4, and each label is indexed by its key name.
        m_counters.insert(key, addLine(filesGrid, row++, QString::fromUtf16(c.caption), key));
    }
    filesGrid->setColumnStretch(2, 1);
    layout->addWidget(files);

    QGroupBox *dates = group(QStringLiteral("Статистика дат:"));
    auto *datesGrid = new QGridLayout(dates);
    // The last-exit line is not in m_counters; only showLastExit sets it.
    m_lastExit =
        addLine(datesGrid, 0, QStringLiteral("Предпоследнее открытие программы:"), Keys::Form::LastExitDate.name);
    m_counters.insert(
        Keys::Form::Start.name,
        addLine(datesGrid, 1, QStringLiteral("Программа была открыта (кол-во раз):"), Keys::Form::Start.name));
    m_counters.insert(Keys::Form::First.name,
                      addLine(datesGrid, 2, QStringLiteral("Программа впервые открыта:"), Keys::Form::First.name));
    // ThisStart has no key behind it; only setThisStart fills it.
    m_thisStart = addLine(datesGrid, 3, QStringLiteral("Последнее открытие программы:"), QStringLiteral("ThisStart"));
    // First starts empty rather than "0", so load() keeps it blank when the file has no
    // first-start entry.
    m_counters.value(Keys::Form::First.name)->clear();
    datesGrid->setColumnStretch(2, 1);
    layout->addWidget(dates);

    QPushButton *clear = button(QStringLiteral("StatisticsClear"), QStringLiteral("Очистить всю статистику..."),
                                QStringLiteral("Обнулить все счётчики"));
    connect(clear, &QPushButton::clicked, this, [this] {
        // Any answer but Ok leaves the statistics as they are.
        if (m_context.platform.dialogs.message(MessageKind::Warning,
                                               QStringLiteral("Вы точно хотите очистить статистику?"),
                                               MessageButtons::OkCancel) == MessageAnswer::Ok)
            clearStatistics();
    });
    layout->addWidget(clear, 0, Qt::AlignLeft);
    layout->addStretch();
}

QLabel *StatisticsPage::addLine(QGridLayout *grid, int row, const QString &caption, const QString &name)
{
    // Starts at "0", which load() passes as the fallback when the file lacks the key.
    auto *value = new QLabel(QStringLiteral("0"), this);
    value->setObjectName(QStringLiteral("Stat") + name);
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

void StatisticsPage::load(const IniFile &ini)
{
    for (auto it = m_counters.cbegin(); it != m_counters.cend(); ++it)
        it.value()->setText(storedText(ini, it.key(), it.value()->text()));
    // The cached date and time are the fallbacks, so a key missing from the file keeps what was
    // shown.
    showLastExit(ini.read(Keys::Form::LastExitDate, m_date), ini.read(Keys::Form::LastExitTime, m_time));
}

void StatisticsPage::showLastExit(const QString &date, const QString &time)
{
    m_date = date;
    m_time = time;
    // Both empty gives an empty line; otherwise the date, " в " and the time are joined, even when
    // one of them is empty.
    m_lastExit->setText(date.isEmpty() && time.isEmpty() ? QString() : date + QStringLiteral(" в ") + time);
}

void StatisticsPage::setThisStart(const QDateTime &when)
{
    m_thisStart->setText(RegionalFormats::dateAndTime(when));
}

void StatisticsPage::counterChanged(const QString &key)
{
    // The file is opened afresh on each call, so the value just written elsewhere is the one
    // shown.
    const IniFile ini = m_context.settings.open();
    // Date and time keys are not in m_counters; either one rebuilds the whole line from both.
    if (QLabel *label = m_counters.value(key))
        label->setText(storedText(ini, key, label->text()));
    else if (key == Keys::Form::LastExitDate.name || key == Keys::Form::LastExitTime.name)
        showLastExit(ini.read(Keys::Form::LastExitDate, m_date), ini.read(Keys::Form::LastExitTime, m_time));
}

// Keys with no label and no cache, ThisStart among them, give an empty string.
QString StatisticsPage::shown(const QString &key) const
{
    if (const QLabel *label = m_counters.value(key))
        return label->text();
    if (key == Keys::Form::LastExitDate.name)
        return m_date;
    if (key == Keys::Form::LastExitTime.name)
        return m_time;
    return QString();
}

void StatisticsPage::clearStatistics()
{
    // Every kCleared name was inserted in the constructor, so value() finds a label for each.
    for (const Keys::Counter *key : kCleared)
        m_counters.value(key->name)->setText(QStringLiteral("0"));
    // Labels first, then the file; Start is zeroed as well, while First and the last-exit line
    // stay.
    IniFile ini = m_context.settings.open();
    for (const Keys::Counter *key : kCleared)
        ini.write(*key, 0);
}
