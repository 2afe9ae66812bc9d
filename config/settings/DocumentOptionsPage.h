#pragma once

#include "config/settings/SettingsPage.h"

// "Документ - Разное": how the text is shown, the character limit, the
// sleep mode and how documents are loaded.
class DocumentOptionsPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit DocumentOptionsPage(AppContext &context);

    void load(const IniFile &ini) override;

    bool wordWrap() const;
    bool readOnly() const;
    QString maxLengthText() const; // "0" while the field is empty
    void fillEmptyMaxLength();
    void setMaxLengthText(const QString &text);
    bool sleepMode() const;
    int sleepAlphaBlendValue() const;
    int sleepTime() const;
    bool loadDirectly() const;

private:
    void applyAccepted() override;
    QCheckBox *m_perenos;
    QCheckBox *m_readOnly;
    QLineEdit *m_maxLength;
    QCheckBox *m_sleep;
    QSpinBox *m_sleepAlpha;
    QSpinBox *m_sleepTime;
    QRadioButton *m_openInR;
    QRadioButton *m_openInM;
};
