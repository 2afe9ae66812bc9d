#pragma once

#include <QObject>

class CommandRegistry;
struct AppContext;

// The five user items of the editor's "Дополнительно" submenu: an item runs
// the action its caption names, "Настроить..." opens the settings page of
// the user items, and any other caption does nothing.
class CustomActions : public QObject
{
    Q_OBJECT
public:
    CustomActions(CommandRegistry &registry, AppContext &context);

    // Item k (1..5) clicked, with its caption as it is now.
    void run(int item);

private:
    CommandRegistry &m_registry;
    AppContext &m_context;
};
