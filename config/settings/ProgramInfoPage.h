#pragma once

#include "config/settings/SettingsPage.h"

class QLabel;
class QTimer;

// "Информация": the program's name, version and release date, its help,
// and the user line that the hidden phrase switches on ([Form] HintE).
class ProgramInfoPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit ProgramInfoPage(AppContext &context);

    void load(const IniFile &ini) override;
    void writeUserLine(IniFile &ini) const;

    void setUserLineVisible(bool visible);
    bool userLineVisible() const { return m_userLineShown; }
    // "Справка".
    void openHelp();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The name is drawn letter by letter: the next letter turns red and the
    // one before it black again, round and round.
    void nextLetter();

    QList<QLabel *> m_letters;
    int m_current = -1;
    QTimer *m_chase;
    QLabel *m_userLine;
    bool m_userLineShown = false;
};
