#pragma once

#include "config/settings/SettingsPage.h"

#include <array>
#include <vector>

class QListWidget;
class QListWidgetItem;

// "Tool Bar": which entries of the main window's four tool bars are shown,
// one list of check boxes per bar, entry K of list N for [Tool Bar №N]
// ButtonK. The window's bottom-bar "Принять" writes every entry and shows or
// hides each tool-bar entry at once.
class ToolBarPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit ToolBarPage(AppContext &context);

    static constexpr int Lists = 4;
    // Entry `k` (1-based) of list `list` (1..4).
    QListWidgetItem *entry(int list, int k) const;
    int entryCount(int list) const;

    // After loading: an update button the user ticked stays hidden outside
    // expert mode.
    void hideUpdateOutsideExpertMode(bool expert);

protected:
    void applyAccepted() override;

private:
    bool updateTicked() const;

    std::array<QListWidget *, Lists> m_lists{};
};
