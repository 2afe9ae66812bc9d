/*
 * Binds the Format menu's commands to character, list, alignment and colour changes of one editor,
 * and keeps their check marks in step with the caret. Text changes run inside an edit block on the
 * editor's cursor, and character changes go through merge(), which falls back to the word at the
 * caret. Each path ends in showState(), which reads the formatting back into the checkable
 * actions. Font and colour choices come from the platform dialogs and are dropped when a dialog
 * gives nothing.
 */
#include "editing/FormatCommands.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "base/LiveOptions.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

namespace {

// The settings window's paragraph page.
constexpr int kParagraphPage = 8;

} // namespace

FormatCommands::FormatCommands(CommandRegistry &registry, QTextEdit &editor, AppContext &context)
    : QObject(&registry), m_registry(registry), m_editor(editor), m_context(context)
{
    // The toggle commands receive the action's new checked state.
    registry.bind("N116", this, [this](bool on) { setBold(on); });
    registry.bind("N117", this, [this](bool on) { setItalic(on); });
    registry.bind("N119", this, [this](bool on) { setUnderline(on); });
    registry.bind("N118", this, [this](bool on) { setStrikeOut(on); });
    registry.bind("N121", this, [this](bool on) { setBullets(on); });
    registry.bind("N122", this, [this] { setAlignment(Qt::AlignLeft); });
    registry.bind("N123", this, [this] { setAlignment(Qt::AlignHCenter); });
    registry.bind("N124", this, [this] { setAlignment(Qt::AlignRight); });
    registry.bind("N21", this, &FormatCommands::chooseFont);
    registry.bind("N52", this, &FormatCommands::chooseTextColour);
    registry.bind("N22", this, &FormatCommands::chooseBackground);
    // The log line is written either way; the paragraph page opens only when the settings object
    // exists.
    registry.bind("N111", this, [this] {
        m_context.log.appendLogLine(QStringLiteral("Запуск настройки программы"));
        if (LiveOptions *settings = m_context.options)
            settings->showPage(kParagraphPage);
    });
    // Both signals are needed, because moving into another paragraph with the same character
    // format changes the alignment and list marks without a format change.
    connect(&editor, &QTextEdit::currentCharFormatChanged, this, &FormatCommands::showState);
    connect(&editor, &QTextEdit::cursorPositionChanged, this, &FormatCommands::showState);
    showState();
}

void FormatCommands::merge(const QTextCharFormat &format)
{
    // The toggled action has already flipped its mark, so showState() sets it back to what the
    // text holds.
    if (m_editor.isReadOnly()) {
        showState();
        return;
    }
    QTextCursor caret = m_editor.textCursor();
    // One undo step for the document, whichever cursors edit it meanwhile.
    caret.beginEditBlock();
    QTextCursor target = caret;
    // Without a selection, the whole word at the caret takes the format, while the caret itself
    // stays unselected.
    if (!target.hasSelection())
        target.select(QTextCursor::WordUnderCursor);
    target.mergeCharFormat(format);
    // The text typed next at the caret takes it as well.
    if (!caret.hasSelection())
        caret.mergeCharFormat(format);
    caret.endEditBlock();
    // The caret's merged format becomes current only once it is handed back to the editor.
    m_editor.setTextCursor(caret);
    showState();
}

void FormatCommands::setBold(bool on)
{
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    merge(format);
}

void FormatCommands::setItalic(bool on)
{
    QTextCharFormat format;
    format.setFontItalic(on);
    merge(format);
}

void FormatCommands::setUnderline(bool on)
{
    QTextCharFormat format;
    format.setFontUnderline(on);
    merge(format);
}

void FormatCommands::setStrikeOut(bool on)
{
    QTextCharFormat format;
    format.setFontStrikeOut(on);
    merge(format);
}

void FormatCommands::setBullets(bool on)
{
    if (m_editor.isReadOnly()) {
        showState();
        return;
    }
    QTextCursor cursor = m_editor.textCursor();
    cursor.beginEditBlock();
    if (on) {
        QTextListFormat list;
        list.setStyle(QTextListFormat::ListDisc);
        cursor.createList(list);
    } else {
        QTextDocument *document = m_editor.document();
        // The block holding the selection end is the last one visited. With no selection, start
        // and end fall in the same block, so only the caret's block leaves its list.
        const QTextBlock last = document->findBlock(cursor.selectionEnd());
        for (QTextBlock block = document->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
            if (QTextList *list = block.textList()) {
                // Each block in a list is removed from it and gets indent 0; blocks outside a list
                // are passed over.
                list->remove(block);
                QTextCursor at(block);
                QTextBlockFormat format = block.blockFormat();
                format.setIndent(0);
                at.setBlockFormat(format);
            }
            if (block == last)
                break;
        }
    }
    cursor.endEditBlock();
    showState();
}

void FormatCommands::setAlignment(Qt::Alignment alignment)
{
    // mergeBlockFormat sets the alignment on every block the selection touches and keeps their
    // other block properties.
    if (!m_editor.isReadOnly()) {
        QTextCursor cursor = m_editor.textCursor();
        QTextBlockFormat format;
        format.setAlignment(alignment);
        cursor.beginEditBlock();
        cursor.mergeBlockFormat(format);
        cursor.endEditBlock();
    }
    // Called in both cases, so a change refused in a read-only editor resets the three alignment
    // marks.
    showState();
}

void FormatCommands::chooseFont()
{
    // The dialog, shared with the settings window's font page, first takes
    // the formatting at the selection.
    const QTextCharFormat current = m_editor.currentCharFormat();
    FontDialogState &dialog = m_context.fontDialog;
    dialog.font = current.font();
    dialog.colour.reset();
    if (current.hasProperty(QTextFormat::ForegroundBrush) && current.foreground().style() != Qt::NoBrush)
        dialog.colour = current.foreground().color();
    // No font means the dialog was cancelled: the text stays as it was, but the dialog state keeps
    // the font and colour read above.
    const std::optional<QFont> font = m_context.platform.dialogs.chooseFont(dialog.font);
    if (!font)
        return;
    dialog.font = *font;
    QTextCharFormat format;
    format.setFontFamilies({font->family()});
    // A font sized in pixels reports a point size of -1; in that case the text keeps its own size.
    if (font->pointSizeF() > 0)
        format.setFontPointSize(font->pointSizeF());
    format.setFontWeight(font->weight());
    format.setFontItalic(font->italic());
    format.setFontUnderline(font->underline());
    format.setFontStrikeOut(font->strikeOut());
    merge(format);
}

void FormatCommands::chooseTextColour()
{
    const QTextCharFormat current = m_editor.currentCharFormat();
    // Starts from the text's own colour when the format sets a real brush, and otherwise from the
    // editor's text colour.
    const QColor initial =
        current.hasProperty(QTextFormat::ForegroundBrush) && current.foreground().style() != Qt::NoBrush
            ? current.foreground().color()
            : m_editor.palette().color(QPalette::Text);
    if (const std::optional<QColor> colour = m_context.platform.dialogs.chooseColor(initial)) {
        QTextCharFormat format;
        format.setForeground(*colour);
        merge(format);
    }
}

void FormatCommands::chooseBackground()
{
    // Colours the editor's background through its palette, not the document, so it makes no undo
    // step and works in a read-only editor too.
    QPalette palette = m_editor.palette();
    if (const std::optional<QColor> colour = m_context.platform.dialogs.chooseColor(palette.color(QPalette::Base))) {
        palette.setColor(QPalette::Base, *colour);
        m_editor.setPalette(palette);
    }
}

void FormatCommands::showState()
{
    const QTextCharFormat format = m_editor.currentCharFormat();
    const QTextCursor cursor = m_editor.textCursor();
    // Only the horizontal bits count. Justified text is neither centred nor right-aligned, so it
    // shows as left.
    const Qt::Alignment alignment = m_editor.alignment() & Qt::AlignHorizontal_Mask;
    const bool centre = alignment & Qt::AlignHCenter;
    const bool right = alignment & Qt::AlignRight;
    // Bold shows for any weight above normal, so a demibold run counts as well.
    const std::pair<const char *, bool> checks[] = {
        {"N116", format.fontWeight() > QFont::Normal},
        {"N117", format.fontItalic()},
        {"N119", format.fontUnderline()},
        {"N118", format.fontStrikeOut()},
        {"N121", cursor.currentList() != nullptr},
        {"N122", !centre && !right},
        {"N123", centre},
        {"N124", right},
    };
    for (const auto &[id, on] : checks)
        m_registry.action(QLatin1String(id))->setChecked(on);
}
