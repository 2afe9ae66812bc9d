/*
 * Turns each key press in the editor into a Windows-1251 code and uses that one code both to
 * decide whether the click sound plays and to choose the text for the last-key panel.
 * TypingReaction sits on the editor as an event filter and only watches: it never swallows a key.
 */
#include "editing/TypingKeys.h"

#include "base/AppContext.h"
#include "base/LiveOptions.h"
#include "config/TextCodec.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QTextEdit>

namespace TypingKeys {

int codeOf(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        // Ctrl turns Backspace from 8 into 127.
        return event.modifiers() & Qt::ControlModifier ? 127 : 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    default:
        break;
    }
    const QString text = event.text();
    // A key with no text, or with more than one UTF-16 unit of it, has no single code.
    if (text.size() != 1)
        return -1;
    bool lossless = true;
    const QByteArray bytes = TextCodec::toCp1251(text, &lossless);
    // A character that Windows-1251 cannot hold clears `lossless` and gives -1; "A" gives 65.
    return lossless && bytes.size() == 1 ? quint8(bytes.at(0)) : -1;
}

bool makesSound(int code)
{
    // Tab, Backspace, codes 11 and 13, 32 to 127, and the listed upper codes click; the other
    // control codes do not.
    return code == 8 || code == 9 || code == 11 || code == 13 || (code >= 32 && code <= 127) || code == 168 ||
           code == 184 || (code >= 192 && code <= 255);
}

std::optional<QString> lastKeyText(int code)
{
    switch (code) {
    case 8:
        return QStringLiteral("Клавиша Backspace");
    case 9:
        return QStringLiteral("Клавиша Tab");
    case 11:
    case 13:
        return QStringLiteral("Клавиша Enter");
    case 32:
    case 127:
        return QStringLiteral("Клавиша Space");
    default:
        break;
    }
    // Printable codes appear as their own character; 32 and 127 were already named Space above.
    if ((code >= 33 && code <= 126) || code == 168 || code == 184 || (code >= 192 && code <= 255))
        return TextCodec::fromCp1251(QByteArray(1, char(code)));
    return std::nullopt;
}

} // namespace TypingKeys

TypingReaction::TypingReaction(QTextEdit *editor, AppContext &context, std::function<void(const QString &)> showLastKey)
    : QObject(editor), m_context(context), m_showLastKey(std::move(showLastKey))
{
    editor->installEventFilter(this);
}

bool TypingReaction::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are looked at; releases and everything else pass by.
    if (event->type() == QEvent::KeyPress)
        typed(*static_cast<QKeyEvent *>(event));
    // Returning false lets the editor handle every event as usual.
    return false;
}

void TypingReaction::typed(const QKeyEvent &event)
{
    const int code = TypingKeys::codeOf(event);
    if (code < 0)
        return;
    // Without settings there is no sound, but the last-key panel still updates.
    const LiveOptions *settings = m_context.options;
    // A held key repeats its character, not its sound: sounds never queue up.
    if (settings && settings->soundClick() && !event.isAutoRepeat() && TypingKeys::makesSound(code)) {
        QString file = settings->soundClickFile();
        if (file.isEmpty())
            file = m_context.folder.path(QStringLiteral("Sound/Click.wav"));
        // A missing file plays nothing rather than failing.
        if (QFileInfo::exists(file))
            m_context.platform.sound.play(file);
    }
    if (const std::optional<QString> text = TypingKeys::lastKeyText(code))
        m_showLastKey(*text);
}
