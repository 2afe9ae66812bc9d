#pragma once

#include "editing/AutotextTexts.h"

#include <QObject>
#include <QString>

#include <span>

class CommandRegistry;
class Document;
class DocumentCommands;
struct AppContext;

// The "Автотекст" submenu (fixed phrases, header values, the six user
// phrases) and the "Шаблоны" submenu, which replaces the document with a
// skeleton.
class AutotextCommands : public QObject
{
    Q_OBJECT
public:
    AutotextCommands(CommandRegistry &registry, Document &document, DocumentCommands &commands, AppContext &context);

    // The document becomes a new, unnamed one holding the skeleton's lines,
    // after the save question when it was modified.
    void buildTemplate(AutotextTexts::Template kind);
    // The six user phrases' captions as the start-up read them ([Form]
    // AutoText1..6), before the settings window exists to name them.
    static void setUserCaptions(CommandRegistry &registry, std::span<const QString> captions);

private:
    void insert(const QString &text);
    // The user phrases' captions as the settings window names them now.
    void refreshUserCaptions();

    CommandRegistry &m_registry;
    Document &m_document;
    DocumentCommands &m_commands;
    AppContext &m_context;
};
