/*
 * Binds the "Автотекст" and "Шаблоны" menu commands to actions on the open document. The
 * constructor registers a lambda for each fixed phrase, for the three header values, for the six
 * user slots and for each template. Fixed phrases copy their text once, when they are bound. The
 * file name, user name, system version and user phrases are read again each time their item is
 * triggered. Phrase items insert at the caret through insertAtCaret, while template items go
 * through buildTemplate, which replaces the whole document.
 */
#include "editing/AutotextCommands.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "base/LiveOptions.h"
#include "documents/Document.h"
#include "documents/DocumentCommands.h"
#include "documents/WindowTitle.h"
#include "editing/TextInsertion.h"

#include <QMenu>
#include <QTextEdit>

namespace {

// "Пользовательские", slots 1..6.
constexpr const char *kUserItems[] = {"N145", "N146", "N147", "N151", "N152", "N153"};

} // namespace

AutotextCommands::AutotextCommands(CommandRegistry &registry, Document &document, DocumentCommands &commands,
                                   AppContext &context)
    : QObject(&registry), m_registry(registry), m_document(document), m_commands(commands), m_context(context)
{
    for (const AutotextTexts::Phrase &phrase : AutotextTexts::phrases()) {
        // Converted once from the table's UTF-16 literal, so each lambda keeps its own copy and
        // later triggers do no conversion.
        const QString text = QString::fromUtf16(phrase.text);
        registry.bind(phrase.commandId, this, [this, text] { insert(text); });
    }
    // The path is read at trigger time, so a Save As done after start-up is reflected.
    registry.bind("N103", this, [this] { insert(AutotextTexts::fileNameText(m_document.path())); });
    registry.bind("N129", this, [this] { insert(m_context.platform.system.userName()); });
    registry.bind("OC1", this, [this] { insert(AutotextTexts::osVersionText(m_context.platform.system.osVersion())); });

    for (int k = 0; k < 6; ++k) {
        // k is captured by value, but the options count slots from 1, so the item "N145" (k = 0)
        // inserts autoTextContent(1).
        registry.bind(kUserItems[k], this, [this, k] {
            // Without options nothing is inserted.
            if (LiveOptions *settings = m_context.options)
                insert(settings->autoTextContent(k + 1));
        });
    }
    // Captions are refreshed each time the submenu opens, not when the options change.
    connect(registry.menu(QLatin1String("UserTextsMenu")), &QMenu::aboutToShow, this,
            &AutotextCommands::refreshUserCaptions);

    for (const AutotextTexts::TemplateCommand &command : AutotextTexts::templateCommands()) {
        const AutotextTexts::Template kind = command.kind;
        registry.bind(command.commandId, this, [this, kind] { buildTemplate(kind); });
    }
}

void AutotextCommands::insert(const QString &text)
{
    insertAtCaret(*m_document.richEdit(), text);
}

void AutotextCommands::setUserCaptions(CommandRegistry &registry, std::span<const QString> captions)
{
    // Stops at the shorter of the six ids and the given captions: with four captions, slots 5 and
    // 6 keep their text, and any extras are ignored.
    for (std::size_t k = 0; k < std::size(kUserItems) && k < captions.size(); ++k)
        registry.action(QLatin1String(kUserItems[k]))->setText(captions[k]);
}

void AutotextCommands::refreshUserCaptions()
{
    const LiveOptions *settings = m_context.options;
    // Without options, the captions stay as setUserCaptions left them.
    if (!settings)
        return;
    for (int k = 0; k < 6; ++k)
        m_registry.action(QLatin1String(kUserItems[k]))->setText(settings->autoTextName(k + 1));
}

void AutotextCommands::buildTemplate(AutotextTexts::Template kind)
{
    // A save that did not happen (cancelled, failed) keeps the text: the
    // skeleton must not replace what the user has not got on disk.
    if (m_document.isModified() && m_commands.askSaveFixed() == MessageAnswer::Cancel)
        return;
    m_document.clear();
    // The title of a document with an empty path, the same as for a new one.
    m_commands.host().setDocumentTitle(windowTitleFor(QString()));
    m_document.forgetFile();
    QTextCursor cursor(m_document.richEdit()->document());
    // Joined with '\n', so each list entry, the empty ones included, becomes its own paragraph.
    cursor.insertText(AutotextTexts::templateLines(kind).join(QLatin1Char('\n')));
    // Marked modified, so the skeleton itself gets the save question later.
    m_document.setModified(true);
    m_commands.bumpCounter(Keys::Form::New);
    m_commands.host().stopAutoSave();
}
