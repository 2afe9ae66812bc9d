#pragma once

#include "config/settings/SettingsPage.h"

// "Звуки": the typing sound and the exit sound.
class SoundsPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit SoundsPage(AppContext &context);

    // "По умолчанию": both off, the shipped sounds, accepted.
    void restoreDefaults();

    bool soundClick() const;
    QString soundClickFile() const;
    bool soundExit() const;
    QString soundExitFile() const;

private:
    struct Sound
    {
        QCheckBox *box;
        QLineEdit *path;
        QString defaultPath;
    };
    Sound addSound(const Keys::Bool &on, const Keys::Text &file, const QString &caption, const QString &defaultPath,
                   class QGridLayout *grid, int row);
    void prepareAccept() override;
    void choose(const Sound &sound);
    // The message, and the sound unticked, when its file is not there.
    bool checkExists(const Sound &sound);

    Sound m_click;
    Sound m_exit;
};
