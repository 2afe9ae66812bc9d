/*
 * Implements the scripted dialogs: each call records what was asked and returns the next queued
 * answer, or a fixed default when the queue is empty.
 */
#include "support/ScriptedPlatform.h"

#include <QDialog>

#include <gtest/gtest.h>

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const ShownMessage &m : messages)
        out << m.text;
    return out;
}

MessageAnswer ScriptedDialogs::message(MessageKind kind, const QString &text, MessageButtons buttons)
{
    messages.append({kind, text, buttons});
    if (onMessage)
        onMessage();
    // A message with only an Ok button needs no scripted answer and never takes one from the
    // queue.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    // An unscripted question fails the test but returns Cancel, so the program under test can go
    // on.
    if (answers.isEmpty()) {
        ADD_FAILURE() << "unscripted question: " << text.toStdString();
        return MessageAnswer::Cancel;
    }
    return answers.takeFirst();
}

FileDialogResult ScriptedDialogs::openFile(const FileDialogRequest &request)
{
    openRequests << request;
    // An empty queue gives a default-constructed result.
    return openResults.isEmpty() ? FileDialogResult{} : openResults.takeFirst();
}

FileDialogResult ScriptedDialogs::saveFile(const FileDialogRequest &request)
{
    saveRequests << request;
    // The request is recorded even when saveDialog answers instead of the queue.
    if (saveDialog)
        return saveDialog(request);
    return saveResults.isEmpty() ? FileDialogResult{} : saveResults.takeFirst();
}

std::optional<QFont> ScriptedDialogs::chooseFont(const QFont &)
{
    return fontAnswer;
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor &)
{
    return colorAnswer;
}

bool ScriptedDialogs::setUpPrinter(QPrinter &printer, PrintDialogKind kind)
{
    printerDialogs << kind;
    return printerDialog ? printerDialog(printer, kind) : printerAnswer;
}

int ScriptedDialogs::execModal(QDialog &dialog)
{
    modalWindows << dialog.objectName();
    // With no scripted result the dialog counts as rejected.
    return modalResults.isEmpty() ? int(QDialog::Rejected) : modalResults.takeFirst();
}

void ScriptedDialogs::showFind(bool replace, const FindOptions &initial, FindHandler handler)
{
    findDialogs.append({replace, initial});
    // Each call replaces the handler, so a test presses the buttons of the dialog shown last.
    findHandler = std::move(handler);
}
