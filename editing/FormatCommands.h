#pragma once

#include <QObject>

class CommandRegistry;
class QTextCharFormat;
class QTextEdit;
struct AppContext;

// The "Формат" menu: character styles, bullets, alignment, font, colours and
// "Абзац" ("Перенос по словам" is the main window's, shared with the
// settings). Each change is one undo step on the selection, or on the word
// at the caret and the text typed next; the check marks follow the caret.
class FormatCommands : public QObject
{
    Q_OBJECT
public:
    FormatCommands(CommandRegistry &registry, QTextEdit &editor, AppContext &context);

    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    void setStrikeOut(bool on);
    void setBullets(bool on);
    void setAlignment(Qt::Alignment alignment);
    void chooseFont();
    void chooseTextColour();
    void chooseBackground();
    // The check marks as the formatting at the caret is now.
    void showState();

private:
    void merge(const QTextCharFormat &format);

    CommandRegistry &m_registry;
    QTextEdit &m_editor;
    AppContext &m_context;
};
