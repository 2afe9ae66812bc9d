#pragma once

#include "config/settings/SettingsPage.h"

class QLabel;
class QProgressBar;
class QSlider;

// "Вид - Общие": transparency of the windows and what the main window shows.
class ViewPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit ViewPage(AppContext &context);

    // Creation step 4: the stored transparency, then this window's opacity.
    void loadTransparency(const IniFile &ini);

    int transparency() const;
    // The bar mirrors the slider; showing the window sets the slider back
    // from it.
    void syncSliderFromBar();

private:
    void applyTransparency(int alpha);
    void updateToolBarBoxes();

    QSlider *m_slider;
    QProgressBar *m_bar;
    QLabel *m_label;
    QList<QCheckBox *> m_boxes; // in the order "Принять" writes their keys
};
