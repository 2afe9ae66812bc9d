#pragma once

#include "config/settings/SettingsPage.h"

#include "config/settings/SettingsRules.h"

// "Документ - Абзац": the indents of the editor's paragraphs.
class ParagraphPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit ParagraphPage(AppContext &context);

    bool useIndents() const;
    SettingsRules::ParagraphIndents indents() const;
    // The selected paragraphs of the editor take the indents (all 0 while
    // "Использовать абзац..." is off).
    void applyIndents();
    // "Сбросить".
    void resetFields();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyAccepted() override;

    struct Field
    {
        QLineEdit *edit;
        QSpinBox *spinner;
    };
    Field addField(const Keys::Text &key, const QString &caption, bool spinnerEnabled, class QGridLayout *grid,
                   int row);

    QCheckBox *m_use;
    Field m_red;
    Field m_left;
    Field m_right;
};
