#pragma once

#include "config/settings/SettingsPage.h"

class QLabel;

// "Документ - Информация": a summary of the document, the colours and font
// at the selection, and whether the program's own files are in place.
class DocumentInfoPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit DocumentInfoPage(AppContext &context);

    // "Информация о текущем документе".
    void showSummary();
    // The two "Обновить".
    void refreshFontFields();
    void refreshFileHealth();

private:
    QLineEdit *readOnlyField(const QString &name);

    QLineEdit *m_background;
    QLineEdit *m_color;
    QLineEdit *m_fontSize;
    QLineEdit *m_fontName;
    QList<QLabel *> m_healthLines; // six groups, then the summary
};
