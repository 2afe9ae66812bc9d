#pragma once

#include "config/settings/SettingsPage.h"

// "Разное": fading windows, the space before inserted formats, the
// clipboard at exit and while selecting, and the one-copy switch.
class MiscPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit MiscPage(AppContext &context);

    bool effects() const;
    bool probel() const;
    bool clearClipboardAtExit() const;
    bool autoCopySelection() const;
    bool oneCopy() const;
    // The formats window changed "Пробел до..." and stored it already.
    void followProbel(bool on);

private:
    QCheckBox *m_effects;
    QCheckBox *m_probel;
    QCheckBox *m_bufer;
    QCheckBox *m_bufer2;
    QCheckBox *m_one;
};
