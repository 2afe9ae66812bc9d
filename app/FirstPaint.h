#pragma once

class QWidget;

struct FirstPaintWait
{
    bool painted = false;
    // The window was asked to close meanwhile; the request was held back.
    bool closeRequested = false;
};

// Runs the event loop until `window` has painted itself once (its first
// frame is on the screen) or until `maxMsecs` have passed without a paint (a
// window that is never exposed). The user's input is held back meanwhile,
// and so is a request to close the window, which the caller makes again
// when the window can answer it.
FirstPaintWait waitForFirstPaint(QWidget *window, int maxMsecs);
