/*
 * Switches a window's tool tips on or off with one event filter per window, kept as the window's
 * child and found again by object name; setting creates or reuses it, stores the mode and installs
 * it on the window and its current widgets.
 */
#include "ui/PopUpHints.h"

#include <QEvent>
#include <QWidget>

namespace {

const char kFilterName[] = "popUpHintFilter";

class HintFilter : public QObject
{
public:
    explicit HintFilter(QObject *parent) : QObject(parent) { setObjectName(QLatin1String(kFilterName)); }
    bool on = true;

protected:
    // Returning true swallows the event, so only tool-tip events are stopped, and only while off.
    bool eventFilter(QObject *watched, QEvent *event) override { return !on && event->type() == QEvent::ToolTip; }
};

HintFilter *filterOf(const QWidget *window)
{
    for (QObject *child : window->children()) {
        if (child->objectName() == QLatin1String(kFilterName))
            return static_cast<HintFilter *>(child);
    }
    return nullptr;
}

} // namespace

void setPopUpHints(QWidget *window, bool on)
{
    HintFilter *filter = filterOf(window);
    if (!filter)
        filter = new HintFilter(window);
    filter->on = on;
    // Installing twice keeps one installation.
    window->installEventFilter(filter);
    for (QWidget *widget : window->findChildren<QWidget *>())
        widget->installEventFilter(filter);
}

bool popUpHints(const QWidget *window)
{
    const HintFilter *filter = filterOf(window);
    // A window never switched has no filter and counts as on.
    return !filter || filter->on;
}
