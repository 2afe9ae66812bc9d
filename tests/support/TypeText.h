#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

// Types `text` into a field as one key press, as an input method hands over
// a word: the test library types only ASCII key by key, and Cyrillic must
// reach the field as the user's own typing (textEdited) all the same.
inline void typeText(QWidget *field, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &press);
}
