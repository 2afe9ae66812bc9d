#include "app/HiddenPhrase.h"

#include "app/TypeText.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

HiddenPhrase::HiddenPhrase(QTextEdit *editor, std::function<void(bool)> showUserLine)
    : QObject(editor), m_editor(editor), m_showUserLine(std::move(showUserLine)), m_typer(new TypeText(editor, this))
{
    // The editor's own signal: a loaded file gets a document of its own.
    connect(editor, &QTextEdit::textChanged, this, [this] { m_changed = true; });
}

bool HiddenPhrase::isTyping() const
{
    return m_typer->isTyping();
}

void HiddenPhrase::check()
{
    if (!m_changed || isTyping())
        return;
    m_changed = false;
    QTextDocument *doc = m_editor->document();
    // Only a text of one of the two lengths can be a phrase: a long document
    // is never copied out on a tick.
    const int length = doc->characterCount() - 1;
    if (length != On.size() && length != Off.size())
        return;
    const QString text = doc->toRawText();
    if (text == On) {
        m_editor->clear();
        m_typer->type(Greeting, [this] { m_showUserLine(true); });
    } else if (text == Off) {
        m_editor->clear();
        m_typer->type(Farewell, [this] {
            QTextCursor cursor = m_editor->textCursor();
            cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::MoveAnchor, int(Farewell.size()));
            m_editor->setTextCursor(cursor);
            m_showUserLine(false);
        });
    }
}
