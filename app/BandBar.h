#pragma once

#include "app/MainWindowSettings.h"

#include <QObject>

#include <array>
#include <vector>

class CommandRegistry;
class QMainWindow;
class QToolBar;

// `CoolBar1`: the four tool bars in their movable bands, along the top of
// the main window. The user drags a band to another place in its row or to
// another row; the layout keys record where each band stands, and applying
// a layout puts the bands back into those rows in that order.
class BandBar : public QObject
{
    Q_OBJECT
public:
    BandBar(QMainWindow &window, CommandRegistry &registry);

    QToolBar *toolBar(int band) const { return m_bars[band]; }
    // Where the bands stand now, relative to the band bar's top left. A band
    // that is hidden keeps the place it was last given.
    ToolBarLayout layout() const;
    void apply(const ToolBarLayout &layout);

private:
    void updateVisibility();

    QMainWindow &m_window;
    CommandRegistry &m_registry;
    std::array<QToolBar *, 4> m_bars{};
    ToolBarLayout m_applied;
};

// The bands of a layout row by row, top to bottom, each row left to right:
// bands whose tops lie within half a band's height of the row's first band
// share its row. Equal places keep the bands' own order.
std::vector<std::vector<int>> bandRows(const ToolBarLayout &layout);
