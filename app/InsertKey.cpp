/*
 * Filters the editor's key and focus events. A bare Insert press flips the editor's overwrite mode
 * and is consumed, and m_held tracks the key being down. replacing() is true while the key is held
 * or overwrite mode is on.
 */
#include "app/InsertKey.h"

#include <QKeyEvent>
#include <QTextEdit>

InsertKey::InsertKey(QTextEdit *editor) : QObject(editor), m_editor(editor)
{
    editor->installEventFilter(this);
}

bool InsertKey::replacing() const
{
    return m_held || m_editor->overwriteMode();
}

bool InsertKey::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::FocusOut)
        return false;
    if (type == QEvent::FocusOut) {
        // The release goes to whichever widget has the focus by then.
        m_held = false;
        return false;
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Insert)
        return false;
    // Shift+Insert pastes and Ctrl+Insert copies; only the bare key switches.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    // A release clears the held state whatever the modifiers, so a modifier pressed mid-hold
    // cannot leave it stuck.
    if (type == QEvent::KeyRelease) {
        if (!key->isAutoRepeat())
            m_held = false;
        return false;
    }
    if (mods != Qt::NoModifier)
        return false;
    m_held = true;
    // Auto-repeat presses keep the key held but switch only once.
    if (!key->isAutoRepeat())
        m_editor->setOverwriteMode(!m_editor->overwriteMode());
    return true;
}
