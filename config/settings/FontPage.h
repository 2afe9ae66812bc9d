#pragma once

#include "config/settings/SettingsPage.h"

#include <QFont>

class QLabel;
class QTextCharFormat;

// "Вид - Шрифт": tries a font on a sample and gives it to the editor's
// selection. Nothing here is stored; the editor's font is written at exit.
class FontPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit FontPage(AppContext &context);

    // "Изменить", "Применить", "Сбросить".
    void chooseFont();
    void applyFont();
    void resetFont();

private:
    // The selection, or the whole text after selecting all when nothing is
    // selected, takes `format`.
    void applyToSelection(const QTextCharFormat &format, bool replace);

    QLabel *m_sample;
    QFont m_dialogFont;
};
