/*
 * Builds the four tool bars in the window's top area, shows each only while both "N229" and its
 * own switch are checked, and moves them between a ToolBarLayout and the window. bandRows groups a
 * layout's bands into rows by their recorded tops. apply() takes every bar out and adds the bars
 * back row by row, with a break between rows. layout() measures where the visible bars stand now,
 * starting from the last applied layout.
 */
#include "app/BandBar.h"

#include "base/CommandBuilder.h"
#include "base/CommandLayout.h"
#include "base/CommandRegistry.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>
#include <numeric>

namespace {

// Switch k belongs to band k; the constructor and updateVisibility index both arrays with the same
// k.
constexpr const char *kBandSwitches[4] = {"N231", "N232", "N233", "N234"};

} // namespace

std::vector<std::vector<int>> bandRows(const ToolBarLayout &layout)
{
    std::vector<int> order(layout.bars.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const BandGeometry &x = layout.bars[a];
        const BandGeometry &y = layout.bars[b];
        return x.top != y.top ? x.top < y.top : x.left < y.left;
    });
    std::vector<std::vector<int>> rows;
    int rowTop = 0;
    for (int band : order) {
        const BandGeometry &bar = layout.bars[band];
        // A band opens a new row when its top lies at least half its own height (at least 1) below
        // the row's first band. With a first band at top 0, a band of height 28 at top 10 joins it
        // (10 < 14), and one at top 14 starts the next row.
        if (rows.empty() || bar.top - rowTop >= std::max(1, bar.height / 2)) {
            rows.emplace_back();
            rowTop = bar.top;
        }
        rows.back().push_back(band);
    }
    // The top-first sort can leave a row out of left order: bands at (top 0, left 200) and (top 5,
    // left 0) arrive in that order, and this sort puts the second first.
    for (std::vector<int> &row : rows)
        std::stable_sort(row.begin(), row.end(),
                         [&](int a, int b) { return layout.bars[a].left < layout.bars[b].left; });
    return rows;
}

BandBar::BandBar(QMainWindow &window, CommandRegistry &registry)
    : QObject(&window), m_window(window), m_registry(registry)
{
    setObjectName(QStringLiteral("CoolBar1"));
    for (int k = 0; k < 4; ++k) {
        QToolBar *bar = CommandBuilder::buildToolBar(registry, k + 1, &window);
        // Bands move within the band bar only, and only the menu's switches
        // show and hide them.
        bar->setAllowedAreas(Qt::TopToolBarArea);
        bar->setFloatable(false);
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
        window.addToolBar(Qt::TopToolBarArea, bar);
        m_bars[k] = bar;
        registry.bindToggled(kBandSwitches[k], this, [this] { updateVisibility(); });
    }
    registry.bindToggled("N229", this, [this] { updateVisibility(); });
}

void BandBar::updateVisibility()
{
    const bool all = m_registry.action("N229")->isChecked();
    for (int k = 0; k < 4; ++k)
        m_bars[k]->setVisible(all && m_registry.action(kBandSwitches[k])->isChecked());
}

ToolBarLayout BandBar::layout() const
{
    ToolBarLayout result = m_applied;
    const QWidget *menu = m_window.menuWidget();
    const int origin = menu && !menu->isHidden() ? menu->geometry().bottom() + 1 : 0;
    int bottom = -1;
    for (int k = 0; k < 4; ++k) {
        const QToolBar *bar = m_bars[k];
        if (bar->isHidden())
            continue;
        const QRect g = bar->geometry();
        result.bars[k] = BandGeometry{g.top() - origin, g.left(), g.width(), g.height()};
        // A band reaches to the next band of its row, the last one to the
        // window's edge.
        int end = m_window.width();
        for (const QToolBar *other : m_bars) {
            if (other != bar && !other->isHidden() && other->y() == bar->y() && other->x() > g.left())
                end = std::min(end, other->x());
        }
        // In an 800-wide window with bars at left 0 (width 300) and left 350 (width 200) on one
        // row, the recorded widths are 350 and 450.
        result.bandWidths[k] = std::max(g.width(), end - g.left());
        bottom = std::max(bottom, g.bottom() - origin + 1);
    }
    if (bottom >= 0)
        result.barHeight = bottom;
    return result;
}

void BandBar::apply(const ToolBarLayout &layout)
{
    m_applied = layout;
    // Breaks go first, then the bars, so re-adding starts from an empty top area; breaks are added
    // back only between rows.
    for (QToolBar *bar : m_bars) {
        if (m_window.toolBarBreak(bar))
            m_window.removeToolBarBreak(bar);
    }
    for (QToolBar *bar : m_bars)
        m_window.removeToolBar(bar);
    bool firstRow = true;
    for (const std::vector<int> &row : bandRows(layout)) {
        if (!firstRow)
            m_window.addToolBarBreak(Qt::TopToolBarArea);
        firstRow = false;
        for (int band : row)
            m_window.addToolBar(Qt::TopToolBarArea, m_bars[band]);
    }
    // Taking a tool bar out hides it; each shows again as its switches say.
    updateVisibility();
}
