/*
 * Turns key presses into a stored shortcut code and shows it by its native key names, or "Нет" for
 * code 0. event() sends every key press and shortcut override except plain Tab and Backtab to
 * keyPressEvent, so combinations that are shortcuts elsewhere still reach the field. keyPressEvent
 * ignores modifier keys pressed alone, clears on plain Backspace, and emits codeEdited for each
 * code it sets.
 */
#include "config/settings/ShortcutField.h"

#include "config/ShortcutCode.h"

#include <QKeyEvent>

ShortcutField::ShortcutField(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    // Read-only line edits hide their caret; the field still takes keys.
    setFocusPolicy(Qt::StrongFocus);
    setCode(0);
}

void ShortcutField::setCode(int code)
{
    m_code = code;
    const QKeySequence sequence = ShortcutCode::toKeySequence(code);
    setText(sequence.isEmpty() ? QStringLiteral("Нет") : sequence.toString(QKeySequence::NativeText));
}

bool ShortcutField::event(QEvent *event)
{
    // The keys that are shortcuts elsewhere are captured here too; Tab alone
    // still moves on to the next field.
    const auto *key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride
                          ? static_cast<QKeyEvent *>(event)
                          : nullptr;
    const bool moveFocus = key && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Accepting the override keeps the window's shortcuts from firing, and the key then arrives as
    // a key press, handled just below.
    if (key && !moveFocus && event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (key && !moveFocus) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QLineEdit::event(event);
}

void ShortcutField::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
        key == Qt::Key_AltGr || key == Qt::Key_unknown)
        return;
    int code = 0;
    // Plain Backspace leaves code at 0, which clears the field; Backspace with modifiers is
    // converted like any other key.
    if (!(key == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier))
        code = ShortcutCode::fromKeyCombination(event->keyCombination());
    // A combination with no stored code is ignored, so the old code stays and no signal is sent.
    if (code == 0 && key != Qt::Key_Backspace)
        return;
    setCode(code);
    Q_EMIT codeEdited(code);
}
