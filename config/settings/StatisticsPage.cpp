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

const QString kForm = QStringLiteral("Form");

struct Counter
{
    const char *key;
    const char16_t *caption;
};
constexpr Counter kFileCounters[] = {
    {"Open", u"Открыто файлов:"},       {"New", u"Создано файлов:"},       {"Save", u"Сохранено файлов:"},
    {"Sobrano", u"Объединено файлов:"}, {"Add", u"Добавлено в файлы:"},
};
// Cleared together, in the order they are written.
constexpr const char *kCleared[] = {"Open", "New", "Save", "Start", "Sobrano", "Add"};

} // namespace

StatisticsPage::StatisticsPage(AppContext &context) : SettingsPage(context, SettingsNodes::Statistics)
{
    auto *layout = new QVBoxLayout(this);

    QGroupBox *files = group(QStringLiteral("Статистика файлов:"));
    auto *filesGrid = new QGridLayout(files);
    int row = 0;
    for (const Counter &c : kFileCounters) {
        const QString key = QLatin1String(c.key);
        m_counters.insert(key, addLine(filesGrid, row++, QString::fromUtf16(c.caption), key));
    }
    filesGrid->setColumnStretch(2, 1);
    layout->addWidget(files);

    QGroupBox *dates = group(QStringLiteral("Статистика дат:"));
    auto *datesGrid = new QGridLayout(dates);
    m_lastExit = addLine(datesGrid, 0, QStringLiteral("Предпоследнее открытие программы:"), QStringLiteral("Date"));
    m_counters.insert(QStringLiteral("Start"),
                      addLine(datesGrid, 1, QStringLiteral("Программа была открыта (кол-во раз):"), QStringLiteral("Start")));
    m_counters.insert(QStringLiteral("First"),
                      addLine(datesGrid, 2, QStringLiteral("Программа впервые открыта:"), QStringLiteral("First")));
    m_thisStart = addLine(datesGrid, 3, QStringLiteral("Последнее открытие программы:"), QStringLiteral("ThisStart"));
    m_counters.value(QStringLiteral("First"))->clear();
    datesGrid->setColumnStretch(2, 1);
    layout->addWidget(dates);

    QPushButton *clear = button(QStringLiteral("StatisticsClear"), QStringLiteral("Очистить всю статистику..."),
                                QStringLiteral("Обнулить все счётчики"));
    connect(clear, &QPushButton::clicked, this, [this] {
        if (m_context.platform.dialogs.message(MessageKind::Warning, QStringLiteral("Вы точно хотите очистить статистику?"),
                                               MessageButtons::OkCancel)
            == MessageAnswer::Ok)
            clearStatistics();
    });
    layout->addWidget(clear, 0, Qt::AlignLeft);
    layout->addStretch();
}

QLabel *StatisticsPage::addLine(QGridLayout *grid, int row, const QString &caption, const QString &name)
{
    auto *value = new QLabel(QStringLiteral("0"), this);
    value->setObjectName(QStringLiteral("Stat") + name);
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

void StatisticsPage::load(const IniFile &ini)
{
    for (auto it = m_counters.cbegin(); it != m_counters.cend(); ++it)
        it.value()->setText(ini.readString(kForm, it.key(), it.value()->text()));
    showLastExit(ini.readString(kForm, QStringLiteral("Date"), m_date), ini.readString(kForm, QStringLiteral("Time"), m_time));
}

void StatisticsPage::showLastExit(const QString &date, const QString &time)
{
    m_date = date;
    m_time = time;
    m_lastExit->setText(date.isEmpty() && time.isEmpty() ? QString() : date + QStringLiteral(" в ") + time);
}

void StatisticsPage::setThisStart(const QDateTime &when) { m_thisStart->setText(RegionalFormats::dateAndTime(when)); }

void StatisticsPage::counterChanged(const QString &key)
{
    const IniFile ini = m_context.settings.open();
    if (QLabel *label = m_counters.value(key))
        label->setText(ini.readString(kForm, key, label->text()));
    else if (key == QLatin1String("Date") || key == QLatin1String("Time"))
        showLastExit(ini.readString(kForm, QStringLiteral("Date"), m_date), ini.readString(kForm, QStringLiteral("Time"), m_time));
}

QString StatisticsPage::shown(const QString &key) const
{
    if (const QLabel *label = m_counters.value(key))
        return label->text();
    if (key == QLatin1String("Date"))
        return m_date;
    if (key == QLatin1String("Time"))
        return m_time;
    return QString();
}

void StatisticsPage::clearStatistics()
{
    for (const char *key : kCleared)
        m_counters.value(QLatin1String(key))->setText(QStringLiteral("0"));
    IniFile ini = m_context.settings.open();
    for (const char *key : kCleared)
        ini.writeString(kForm, QLatin1String(key), QStringLiteral("0"));
}
