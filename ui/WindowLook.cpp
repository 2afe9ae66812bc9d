/*
 * Converts 0..255 alpha to Qt's 0.0..1.0 opacity, clamping, and fades in steps.
 */
#include "ui/WindowLook.h"

#include <QWidget>

#include <cmath>

void setWindowAlpha(QWidget *window, int alpha)
{
    window->setWindowOpacity(qBound(0, alpha, 255) / 255.0);
}

int windowAlpha(const QWidget *window)
{
    return int(std::lround(window->windowOpacity() * 255.0));
}

void fadeOutWindow(QWidget *window, int step)
{
    // From 200 with step 64: 136, 72, 8, then 0.
    for (int alpha = windowAlpha(window) - step; alpha >= 0; alpha -= step)
        setWindowAlpha(window, alpha);
    setWindowAlpha(window, 0);
}
