/*
 * GeneralPage extends SettingsPage with const getters that report the current state of its check
 * boxes, spin boxes and radio buttons. DropMode and HintMode are aliases of LiveOptions' own
 * types. applyAccepted overrides the base's accept hook, and applyHintMode is a private helper
 * beside it.
 */
#pragma once

#include "base/LiveOptions.h"

#include "config/settings/SettingsPage.h"

class QLabel;

// "Общие": expert mode, tray balloons, dropped files and where hints show.
class GeneralPage : public SettingsPage
{
    Q_OBJECT
public:
    using DropMode = LiveOptions::DropMode;
    using HintMode = LiveOptions::HintMode;

    explicit GeneralPage(AppContext &context);

    bool expert() const;
    int hintTime() const;
    bool saveShow() const;
    DropMode dropMode() const;
    int enterStart() const;
    int enterFinish() const;
    HintMode hintMode() const;

private:
    void applyAccepted() override;
    void applyHintMode();

    QCheckBox *m_expert;
    QSpinBox *m_hintTime;
    QLabel *m_hintUnit;
    QCheckBox *m_saveShow;
    QRadioButton *m_dropNew;
    QRadioButton *m_dropStart;
    QRadioButton *m_dropFinish;
    QSpinBox *m_enterStart;
    QSpinBox *m_enterFinish;
    QRadioButton *m_hintStatusBar;
    QRadioButton *m_hintStandard;
    QRadioButton *m_hintCombined;
};
