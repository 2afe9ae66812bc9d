#pragma once

#include "config/settings/SettingsPage.h"

#include <QMap>

class QDateTime;
class QLabel;

// "Статистика": the usage counters and dates of [Form].
class StatisticsPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit StatisticsPage(AppContext &context);

    void load(const IniFile &ini) override;
    // "Последнее открытие программы:": this start.
    void setThisStart(const QDateTime &when);
    // A counter grew elsewhere: show what the file now holds.
    void counterChanged(const QString &key);
    // The shown value of a counter or date key.
    QString shown(const QString &key) const;
    // "Очистить всю статистику...", after its question.
    void clearStatistics();

private:
    QLabel *addLine(class QGridLayout *grid, int row, const QString &caption, const QString &name);
    void showLastExit(const QString &date, const QString &time);

    QMap<QString, QLabel *> m_counters; // Open, New, Save, Sobrano, Add, Start, First
    QLabel *m_lastExit;
    QLabel *m_thisStart;
    QString m_date;
    QString m_time;
};
