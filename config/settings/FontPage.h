#pragma once

#include "config/settings/SettingsPage.h"

#include <QColor>
#include <QFont>

#include <optional>

class QLabel;
class QTextCharFormat;

// "Вид - Шрифт": tries a font on a sample and gives it to the editor's
// selection. Nothing here is stored; the editor's font is written at exit.
class FontPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit FontPage(AppContext &context);

    // "Изменить", "Цвет...", "Применить", "Сбросить". The desktop's font
    // dialog has no colour, so the colour of the font is chosen beside it.
    void chooseFont();
    void chooseColor();
    void applyFont();
    void resetFont();

private:
    // The selection, or the whole text after selecting all when nothing is
    // selected, takes `format`; with `windowTextColour` it loses any colour
    // of its own as well.
    void applyToSelection(const QTextCharFormat &format, bool replace, bool windowTextColour = false);
    void showSample();

    QLabel *m_sample;
};
