#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QKeyEvent;
class QTextEdit;
struct AppContext;

// The editor's reaction to each typed character, by its Windows-1251 code as
// the program has always counted keys: the typing sound and the last-key
// panel of the status bar.
namespace TypingKeys {

// The code of the character a key press types: 8 Backspace, 9 Tab, 13
// Enter, 127 Ctrl+Backspace, else the Windows-1251 byte of its text; -1 for
// a key that types nothing or a character outside Windows-1251.
int codeOf(const QKeyEvent &event);
bool makesSound(int code);
// The last-key panel's text; nothing for a code that leaves it unchanged.
std::optional<QString> lastKeyText(int code);

} // namespace TypingKeys

// Watches the editor's key presses: plays the typing sound when the settings
// ask for it (never waiting, and not again while a key is held down) and
// hands the last-key text to the status bar.
class TypingReaction : public QObject
{
    Q_OBJECT
public:
    TypingReaction(QTextEdit *editor, AppContext &context, std::function<void(const QString &)> showLastKey);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void typed(const QKeyEvent &event);

    AppContext &m_context;
    std::function<void(const QString &)> m_showLastKey;
};
