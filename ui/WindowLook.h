#pragma once

class QWidget;

// Opacity as the settings count it: 0..255.
void setWindowAlpha(QWidget *window, int alpha);
int windowAlpha(const QWidget *window);

// Lowers the opacity one step at a time from its current value to 0 with no
// pause between the steps, as the fade effect does before a window closes.
void fadeOutWindow(QWidget *window, int step = 1);
