#pragma once

#include <QAction>
#include <QAnyStringView>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <utility>

class IniFile;
class QMenu;
class QWidget;

// Owns one QAction per command of the table, shared by every menu, tool bar
// and tray menu that shows the command. Features connect their handlers by
// id; a command nobody handles yet is disabled by disableUnbound(), so it is
// never a click that silently does nothing.
class CommandRegistry : public QObject
{
    Q_OBJECT
public:
    // The menus are built as children of `window`.
    explicit CommandRegistry(QWidget *window);

    bool contains(QAnyStringView id) const { return m_actions.contains(id.toString()); }
    // The action of a table id; an unknown id is a programming error.
    QAction *action(QAnyStringView id) const;
    // The submenu of a menu id, built from its layout on first use.
    QMenu *menu(QAnyStringView id);

    // Runs `handler` on a click, for as long as `receiver` lives.
    template <typename Receiver, typename Handler>
    void bind(const char *id, const Receiver *receiver, Handler &&handler)
    {
        if (QAction *item = markBound(id))
            QObject::connect(item, &QAction::triggered, receiver, std::forward<Handler>(handler));
    }
    template <typename Handler> void bind(const char *id, Handler &&handler)
    {
        bind(id, this, std::forward<Handler>(handler));
    }
    // Runs `handler` with the new tick of a check item, also when the tick
    // is set by code.
    template <typename Receiver, typename Handler>
    void bindToggled(const char *id, const Receiver *receiver, Handler &&handler)
    {
        if (QAction *item = markBound(id))
            QObject::connect(item, &QAction::toggled, receiver, std::forward<Handler>(handler));
    }
    template <typename Handler> void bindToggled(const char *id, Handler &&handler)
    {
        bindToggled(id, this, std::forward<Handler>(handler));
    }

    bool isBound(QAnyStringView id) const { return m_bound.contains(id.toString()); }
    // Ids that something tried to bind but the table does not hold; empty
    // unless there is a programming error (checked by the tests).
    QStringList unknownBindings() const { return m_unknown; }
    // Every command without a handler is disabled; submenus stay enabled.
    // A command bound afterwards is enabled by its binding.
    void disableUnbound();
    QList<QAction *> actions() const { return m_actions.values(); }

    // Entry `k` (1-based, separators counted) of tool bar `bar` (1..4), null
    // when there is none. Showing or hiding it leaves the command's menu
    // items as they are.
    QAction *toolBarEntry(int bar, int k) const;
    void setToolBarEntryShown(int bar, int k, bool shown);
    bool toolBarEntryShown(int bar, int k) const;
    // Each tool-bar entry shown or hidden as [Tool Bar №N] ButtonK says,
    // its design visibility where nothing is stored (the start-up's reading).
    void showToolBarEntriesAsStored(const IniFile &ini);

private:
    QAction *markBound(const char *id);

    QWidget *m_window;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QSet<QString> m_bound;
    QStringList m_unknown;
    bool m_unboundDisabled = false;
};
