/*
 * Shows Qt's message boxes and its file, font, colour and print dialogs over the active window,
 * translating the program's requests into Qt calls and Qt's answers back into the program's result
 * types. File dialogs pass each filter through qtNameFilter and map the chosen one back to a
 * 1-based index; the find dialog is one object made on first use and reused.
 */
#include "ui/QtDialogs.h"

#include "ui/FileDialogLook.h"
#include "ui/FindReplaceDialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>

namespace {

// May be null when none of the program's windows is active; the dialog is then shown without a
// parent.
QWidget *dialogParent()
{
    return QApplication::activeWindow();
}

QString titleFor(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QStringLiteral("Предупреждение");
    case MessageKind::Information:
        return QStringLiteral("Информация");
    case MessageKind::Confirmation:
        return QStringLiteral("Подтверждение");
    case MessageKind::Error:
        return QStringLiteral("Ошибка");
    }
    // Only reached for a value outside the enum.
    return {};
}

QMessageBox::Icon iconFor(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// With the filter details hidden, Qt reports the chosen type by the name it
// shows rather than the filter it was given.
int chosenFilterIndex(const FileDialogRequest &request, const QStringList &filters, const QString &selected)
{
    // Looks first for the exact string Qt was given, then for a request's name; the index is
    // 1-based. Example: filters "Text (*.txt)" and "All (*)" with "All" selected match the second
    // name and give 2; no match keeps the request's index.
    qsizetype at = filters.indexOf(selected);
    for (qsizetype i = 0; at < 0 && i < request.filters.size(); ++i) {
        if (request.filters[i].name == selected)
            at = i;
    }
    return at >= 0 ? int(at) + 1 : request.filterIndex;
}

FileDialogResult runFileDialog(const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(dialogParent(), request.title, request.directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Hiding the details is why the chosen filter comes back as a bare name.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(mode);
    prepareFileDialogLook(dialog);
    // Opening accepts only an existing file, saving any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList filters;
    for (const FileFilter &f : request.filters)
        filters << qtNameFilter(f);
    dialog.setNameFilters(filters);
    // The request's index is 1-based; an index out of range leaves Qt's default choice.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    FileDialogResult result;
    // Rejected or nothing chosen: the result is returned as default-constructed.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return result;
    result.accepted = true;
    result.fileName = dialog.selectedFiles().constFirst();
    result.filterIndex = chosenFilterIndex(request, filters, dialog.selectedNameFilter());
    return result;
}

} // namespace

// Example: name "Text" and patterns "*.txt; *.log" become "Text (*.txt *.log)", since simplified()
// collapses the doubled blank the replacement leaves.
QString qtNameFilter(const FileFilter &filter)
{
    QString patterns = filter.patterns;
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    patterns.replace(QLatin1Char(','), QLatin1Char(' '));
    return filter.name + QStringLiteral(" (") + patterns.simplified() + QLatin1Char(')');
}

MessageAnswer QtDialogs::message(MessageKind kind, const QString &text, MessageButtons buttons)
{
    QString shown = text;
    // CRLF pairs go first, then any lone carriage return; in the other order each CRLF would
    // become two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(iconFor(kind), titleFor(kind), shown, QMessageBox::NoButton, dialogParent());
    // Plain text, so markup-like characters in the message show as typed.
    box.setTextFormat(Qt::PlainText);
    struct Choice
    {
        QMessageBox::StandardButton button;
        const char16_t *caption;
        MessageAnswer answer;
    };
    QList<Choice> choices;
    const Choice ok{QMessageBox::Ok, u"OK", MessageAnswer::Ok};
    const Choice cancel{QMessageBox::Cancel, u"Отмена", MessageAnswer::Cancel};
    const Choice yes{QMessageBox::Yes, u"Да", MessageAnswer::Yes};
    const Choice no{QMessageBox::No, u"Нет", MessageAnswer::No};
    switch (buttons) {
    case MessageButtons::Ok:
        choices = {ok};
        break;
    case MessageButtons::OkCancel:
        choices = {ok, cancel};
        break;
    case MessageButtons::YesNo:
        choices = {yes, no};
        break;
    case MessageButtons::YesCancel:
        choices = {yes, cancel};
        break;
    case MessageButtons::YesNoCancel:
        choices = {yes, no, cancel};
        break;
    }
    for (const Choice &c : choices)
        box.addButton(c.button)->setText(QString::fromUtf16(c.caption));
    // Closing the box with Escape or the title bar answers the "safe" way.
    const MessageAnswer fallback = choices.size() == 1 ? choices[0].answer : choices.last().answer;
    // exec() returns the code of the standard button pressed, matched against the choices below.
    const int code = box.exec();
    for (const Choice &c : choices) {
        if (code == c.button)
            return c.answer;
    }
    return fallback;
}

FileDialogResult QtDialogs::openFile(const FileDialogRequest &request)
{
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

FileDialogResult QtDialogs::saveFile(const FileDialogRequest &request)
{
    return runFileDialog(request, QFileDialog::AcceptSave);
}

std::optional<QFont> QtDialogs::chooseFont(const QFont &initial)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, dialogParent());
    // ok stays false when the dialog is cancelled.
    return ok ? std::optional<QFont>(font) : std::nullopt;
}

std::optional<QColor> QtDialogs::chooseColor(const QColor &initial)
{
    const QColor color = QColorDialog::getColor(initial, dialogParent());
    // Cancelling yields an invalid colour, turned into no value.
    return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
}

bool QtDialogs::setUpPrinter(QPrinter &printer, PrintDialogKind kind)
{
    // Both dialogs write the user's choices into the printer itself.
    if (kind == PrintDialogKind::PageSetup) {
        QPageSetupDialog dialog(&printer, dialogParent());
        return dialog.exec() == QDialog::Accepted;
    }
    QPrintDialog dialog(&printer, dialogParent());
    return dialog.exec() == QDialog::Accepted;
}

int QtDialogs::execModal(QDialog &dialog)
{
    return dialog.exec();
}

QtDialogs::QtDialogs() = default;
QtDialogs::~QtDialogs() = default;

void QtDialogs::showFind(bool replace, const FindOptions &initial, FindHandler handler)
{
    // Later calls restart the same dialog with the new options and handler.
    if (!m_find)
        m_find = std::make_unique<FindReplaceDialog>();
    m_find->start(replace, initial, std::move(handler));
}
