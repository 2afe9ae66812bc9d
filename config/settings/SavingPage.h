#pragma once

#include "config/settings/SettingsPage.h"

// "Документ - Сохранение": autosave, the MS Word naming rule and the three
// quick-save folders.
class SavingPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit SavingPage(AppContext &context);

    // Loaded last at creation (step 12), after the other keys.
    void loadFolders(const IniFile &ini);

    bool msWord() const;
    bool autoSave() const;
    int autoSaveMinutes() const;
    int autoSaveSeconds() const;
    // With a trailing "/" even before "Принять" has completed the field.
    QString quickSaveDir() const;
    QString buferSaveDir() const;
    QString transSaveDir() const;

private:
    void prepareAccept() override;
    void applyAccepted() override;
    QString defaultFolder() const;
    QString folder(const QLineEdit *field) const;

    QCheckBox *m_autoSave;
    QSpinBox *m_minutes;
    QSpinBox *m_seconds;
    QCheckBox *m_msWord;
    QLineEdit *m_folders[3];
};
