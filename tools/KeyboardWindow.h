#pragma once

#include "tools/KeyboardState.h"
#include "tools/ToolWindow.h"

#include <array>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

// `TForm8`, "Виртуальная клавиатура": 61 on-screen keys that type at the
// end of the main document, whatever its caret and selection. The key rules
// live in KeyboardState; this window draws its labels and does the typing.
class KeyboardWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit KeyboardWindow(AppContext &context);

    const KeyboardState &state() const { return m_state; }
    // Presses button 1..61 as a click does.
    void press(int button);
    QMenu *windowMenu() const { return m_windowMenu; }
    QMenu *lockMenu() const { return m_lockMenu; }

private:
    void buildMenus();
    void selectLayout(KeyboardLayouts::Layout layout);
    // Labels, the layout's radio button and menu item, the Caps Lock
    // indicator and the Shift lock key, as the state says.
    void showState();
    void clearDocument();
    void typeAtEnd(const QString &text);
    void backspaceAtEnd();
    void newLineAtEnd();

    KeyboardState m_state;
    std::array<QPushButton *, KeyboardLayouts::KeyCount> m_keys{};
    std::array<QRadioButton *, 3> m_layoutButtons{};
    std::array<QAction *, 3> m_layoutItems{};
    QLabel *m_capsIndicator = nullptr;
    QMenu *m_windowMenu = nullptr;
    QMenu *m_lockMenu = nullptr;
};
