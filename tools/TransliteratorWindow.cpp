/*
 * Window with a rich-text input pane and a read-only plain-text output pane in a vertical
 * splitter, beside a button column; two context menus call the same slots as the buttons.
 * translate fills the output from the input. Every change to the output goes through
 * outputChanged, which sets the modified flag; the save slots clear it, and closeEvent asks to
 * save while it is set. Buttons and menu items are found again by object name with findChild, so
 * the names given in the constructor and in buildMenus must match the ones in updateCommands. The
 * splitter heights are read from the settings file at construction and written back on every
 * close.
 */
#include "tools/TransliteratorWindow.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "base/LiveOptions.h"
#include "documents/FileIo.h"
#include "documents/FileText.h"
#include "documents/PlainText.h"
#include "documents/SuggestedName.h"
#include "documents/rtf/RtfReader.h"
#include "tools/TextFileSaving.h"
#include "tools/ToolWindowOpening.h"
#include "tools/Transliteration.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Smallest height of the output pane, and also the floor applied to its stored height.
constexpr int kOutputMinimumHeight = 40;
constexpr int kWidth = 620;

// Appended to "Новый" for a new window, and to the file path once saveAs has named the output.
const QString kCaptionTail = QStringLiteral(" - Транслитератор");

} // namespace

TransliteratorWindow::TransliteratorWindow(AppContext &context)
    : ToolWindow(context, QStringLiteral("Form18"), QStringLiteral("Новый") + kCaptionTail)
{
    // CustomizeWindowHint shows only the hints listed: a title, a system menu, minimize and close,
    // with no maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    m_input = new QTextEdit(this);
    m_input->setObjectName(QStringLiteral("RichEdit1"));
    m_input->setToolTip(QStringLiteral("Окно ввода"));
    m_input->setLineWrapMode(QTextEdit::NoWrap);
    // Pasted or RTF-opened formatting is shown, but translate reads only the raw text of the
    // input.
    m_input->setAcceptRichText(true);
    m_output = new QPlainTextEdit(this);
    m_output->setObjectName(QStringLiteral("Memo1"));
    m_output->setToolTip(QStringLiteral("Окно вывода"));
    // Only translate writes to the output, through clear and setPlainText. Selection and copying
    // still work.
    m_output->setReadOnly(true);
    m_output->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_output->setMinimumHeight(kOutputMinimumHeight);

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    // Neither pane can be dragged down to zero height.
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_input);
    m_splitter->addWidget(m_output);

    auto *panel = new QVBoxLayout;
    // name becomes the object name that updateCommands and the constructor look up; caption and
    // hint are UTF-16 literals.
    struct Button
    {
        const char *name;
        const char16_t *caption;
        const char16_t *hint;
    };
    // The order is significant: made[0] to made[6] are wired by index further down, so reordering
    // this list means reordering those connections too.
    const Button buttons[] = {
        {"SpeedButton1", u"Перевод", u"Перевести текст из окна ввода в окно вывода"},
        {"SpeedButton6", u"Очистить", u"Очистить окно ввода"},
        {"SpeedButton2", u"Открыть", u"Открыть текст в окно ввода"},
        {"SpeedButton3", u"Сохранить", u"Сохранить текст из окна вывода"},
        {"SpeedButton7", u"Сохранить как...", u"Сохранить текст под новым именем"},
        {"SpeedButton4", u"Сохранить кусок", u"Сохранить фрагмент текста из окна вывода"},
        {"SpeedButton5", u"Быстрое сохранение", u"Быстрое сохранение содержимого окна вывода (Дата+Время.txt)"},
    };
    QList<QPushButton *> made;
    for (const Button &b : buttons) {
        made << addButton(QString::fromUtf16(b.caption), QString::fromUtf16(b.hint), b.name);
        panel->addWidget(made.constLast());
    }
    // The stretch pushes the return button to the bottom of the column.
    panel->addStretch();
    QPushButton *back =
        addButton(QStringLiteral("Вернуться"), QStringLiteral("Вернуться к главному окну программы"), "BitBtn1");
    panel->addWidget(back);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_splitter, 1);
    layout->addLayout(panel);

    connect(made[0], &QPushButton::clicked, this, &TransliteratorWindow::translate);
    connect(made[1], &QPushButton::clicked, this, &TransliteratorWindow::clearInput);
    connect(made[2], &QPushButton::clicked, this, &TransliteratorWindow::openFile);
    connect(made[3], &QPushButton::clicked, this, &TransliteratorWindow::save);
    connect(made[4], &QPushButton::clicked, this, &TransliteratorWindow::saveAs);
    connect(made[5], &QPushButton::clicked, this, &TransliteratorWindow::saveSelection);
    connect(made[6], &QPushButton::clicked, this, &TransliteratorWindow::quickSave);
    // Goes through closeEvent, so unsaved output still prompts.
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    // Must run before the N24 lookup below, because that item is created inside buildMenus.
    buildMenus();

    int inputHeight = 0;
    int outputHeight = 0;
    {
        // The block limits the settings file's lifetime to these two reads.
        IniFile ini = m_context.settings.open();
        // The input pane is at least 1 and the output pane at least 40: stored values 0 and 10
        // become 1 and 40.
        inputHeight = qMax(1, ini.read(Keys::Form::TransMemo1));
        outputHeight = qMax(kOutputMinimumHeight, ini.read(Keys::Form::TransMemo2));
    }
    m_splitter->setSizes({inputHeight, outputHeight});
    const int margins = layout->contentsMargins().top() + layout->contentsMargins().bottom();
    // Low stored heights still leave room for every button of the panel.
    const int panes = inputHeight + outputHeight + m_splitter->handleWidth();
    // The window height is the larger of the panes and the button column. With panes of 200 and
    // 100 and a 5-pixel handle, that is 305; if the column needs 320, the height is 320 plus
    // margins.
    setFixedSize(kWidth, qMax(panes, panel->minimumSize().height()) + margins);

    // Input changes only re-evaluate enablement; output changes also mark the output as modified.
    connect(m_input, &QTextEdit::textChanged, this, &TransliteratorWindow::updateCommands);
    connect(m_output, &QPlainTextEdit::textChanged, this, &TransliteratorWindow::outputChanged);
    // Both panes are empty here, so every command updateCommands handles starts disabled.
    updateCommands();
    // Save stays off until a file name exists. updateCommands never touches this button or N24.
    findChild<QPushButton *>(QStringLiteral("SpeedButton3"))->setEnabled(false);
    findChild<QAction *>(QStringLiteral("N24"))->setEnabled(false);

    // Without a command registry there is no N235 binding, and the window opens only by other
    // means.
    if (CommandRegistry *commands = m_context.commands) {
        commands->bind("N235", this,
                       [this] { ToolWindowOpening::show(m_context, this, QStringLiteral("Запуск транслитератора")); });
    }
}

// Builds the two context menus. Each item's object name is one that updateCommands or the
// constructor looks up, and each item's triggered signal goes to a slot or a lambda.
void TransliteratorWindow::buildMenus()
{
    auto *inputMenu = new QMenu(this);
    inputMenu->setObjectName(QStringLiteral("PopupMenu1"));
    connect(addItem(inputMenu, "N1", QStringLiteral("Перевод"),
                    QStringLiteral("Перевести текст из окна ввода в окно вывода")),
            &QAction::triggered, this, &TransliteratorWindow::translate);
    inputMenu->addSeparator();
    connect(addItem(inputMenu, "N3", QStringLiteral("Отменить"), QStringLiteral("Отменить последнее действие")),
            &QAction::triggered, m_input, &QTextEdit::undo);
    inputMenu->addSeparator();
    connect(
        addItem(inputMenu, "N5", QStringLiteral("Вырезать"), QStringLiteral("Вырезать фрагмент текста из окна ввода")),
        &QAction::triggered, this, [this] {
            // Qt's selectedText separates paragraphs with U+2029, so the text goes through
            // linesFromRawText, as every text taken from the panes does.
            const QString text = linesFromRawText(m_input->textCursor().selectedText());
            // An empty selection leaves the clipboard alone and deletes nothing.
            if (text.isEmpty())
                return;
            m_context.platform.clipboard.setText(text);
            // textCursor returns a copy, but removing its selection still edits the document.
            m_input->textCursor().removeSelectedText();
        });
    connect(addItem(inputMenu, "N6", QStringLiteral("Копировать"),
                    QStringLiteral("Копировать фрагмент текста из окна ввода")),
            &QAction::triggered, this, [this] {
                const QString text = linesFromRawText(m_input->textCursor().selectedText());
                if (!text.isEmpty())
                    m_context.platform.clipboard.setText(text);
            });
    connect(addItem(inputMenu, "N7", QStringLiteral("Вставить"), QStringLiteral("Вставить в окно ввода")),
            &QAction::triggered, this, [this] { m_input->insertPlainText(m_context.platform.clipboard.text()); });
    connect(
        addItem(inputMenu, "N8", QStringLiteral("Удалить"), QStringLiteral("Удалить фрагмент текста из окна ввода")),
        &QAction::triggered, this, [this] { m_input->textCursor().removeSelectedText(); });
    inputMenu->addSeparator();
    connect(
        addItem(inputMenu, "N10", QStringLiteral("Вырезать всё"), QStringLiteral("Вырезать весь текст из окна ввода")),
        &QAction::triggered, this, [this] {
            // Selecting everything first makes removeSelectedText below empty the whole input.
            m_input->selectAll();
            m_context.platform.clipboard.setText(linesFromRawText(m_input->document()->toRawText()));
            m_input->textCursor().removeSelectedText();
        });
    connect(addItem(inputMenu, "N11", QStringLiteral("Копировать всё"),
                    QStringLiteral("Копировать весь текст из окна ввода")),
            &QAction::triggered, this, [this] {
                m_context.platform.clipboard.setText(linesFromRawText(m_input->document()->toRawText()));
                // Moving to the start clears any selection and leaves the caret at the top.
                m_input->moveCursor(QTextCursor::Start);
            });
    inputMenu->addSeparator();
    connect(
        addItem(inputMenu, "N13", QStringLiteral("Выделить всё"), QStringLiteral("Выделить весь текст в окне ввода")),
        &QAction::triggered, m_input, &QTextEdit::selectAll);
    inputMenu->addSeparator();
    connect(addItem(inputMenu, "N15", QStringLiteral("Очистить"), QStringLiteral("Очистить окно ввода")),
            &QAction::triggered, this, &TransliteratorWindow::clearInput);
    inputMenu->addSeparator();
    connect(addItem(inputMenu, "N17", QStringLiteral("Открыть"), QStringLiteral("Открыть документ для перевода")),
            &QAction::triggered, this, &TransliteratorWindow::openFile);
    m_input->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu replaces the built-in one; the click point comes in viewport coordinates and is
    // mapped to the screen.
    connect(m_input, &QWidget::customContextMenuRequested, inputMenu,
            [this, inputMenu](const QPoint &at) { inputMenu->popup(m_input->viewport()->mapToGlobal(at)); });

    auto *outputMenu = new QMenu(this);
    outputMenu->setObjectName(QStringLiteral("PopupMenu2"));
    connect(addItem(outputMenu, "N19", QStringLiteral("Копировать"),
                    QStringLiteral("Копировать фрагмент текста из окна вывода")),
            &QAction::triggered, this, [this] {
                const QString text = linesFromRawText(m_output->textCursor().selectedText());
                if (!text.isEmpty())
                    m_context.platform.clipboard.setText(text);
            });
    connect(addItem(outputMenu, "N20", QStringLiteral("Копировать всё"),
                    QStringLiteral("Копировать весь текст из окна вывода")),
            &QAction::triggered, this, [this] {
                m_context.platform.clipboard.setText(linesFromRawText(m_output->document()->toRawText()));
                m_output->moveCursor(QTextCursor::Start);
            });
    outputMenu->addSeparator();
    connect(
        addItem(outputMenu, "N22", QStringLiteral("Выделить всё"), QStringLiteral("Выделить весь текст в окне вывода")),
        &QAction::triggered, m_output, &QPlainTextEdit::selectAll);
    outputMenu->addSeparator();
    // Starts disabled from the constructor, and is enabled only once the output has a file name.
    connect(addItem(outputMenu, "N24", QStringLiteral("Сохранить"), QStringLiteral("Сохранить текст из окна вывода")),
            &QAction::triggered, this, &TransliteratorWindow::save);
    connect(addItem(outputMenu, "N25", QStringLiteral("Сохранить как..."),
                    QStringLiteral("Сохранить текст под новым именем")),
            &QAction::triggered, this, &TransliteratorWindow::saveAs);
    connect(addItem(outputMenu, "N26", QStringLiteral("Сохранить кусок"),
                    QStringLiteral("Сохранить фрагмент текста из окна вывода")),
            &QAction::triggered, this, &TransliteratorWindow::saveSelection);
    connect(addItem(outputMenu, "N27", QStringLiteral("Быстрое сохранение"),
                    QStringLiteral("Быстрое сохранение содержимого окна вывода (Дата+Время.txt)")),
            &QAction::triggered, this, &TransliteratorWindow::quickSave);
    // Same right-click handling as the input pane, with the output's own menu.
    m_output->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_output, &QWidget::customContextMenuRequested, outputMenu,
            [this, outputMenu](const QPoint &at) { outputMenu->popup(m_output->viewport()->mapToGlobal(at)); });
}

void TransliteratorWindow::updateCommands()
{
    // The same rules the design runs on a 50 ms timer, run on each change of
    // either pane instead: the window does nothing while nobody types.
    const bool input = !m_input->document()->isEmpty();
    const bool output = !m_output->document()->isEmpty();
    // Tries a button first, then a menu item, with the same name; a name that matches neither is
    // skipped without notice.
    const auto enable = [this](std::initializer_list<const char *> names, bool on) {
        for (const char *name : names) {
            if (auto *button = findChild<QPushButton *>(QLatin1String(name)))
                button->setEnabled(on);
            else if (auto *item = findChild<QAction *>(QLatin1String(name)))
                item->setEnabled(on);
        }
    };
    // Commands that need input text: translate and clear, from both the buttons and the menu.
    enable({"SpeedButton1", "SpeedButton6", "N1", "N15"}, input);
    // Output commands other than plain save, which depends on the file name rather than on
    // content.
    enable({"SpeedButton4", "SpeedButton5", "SpeedButton7", "N25", "N26", "N27"}, output);
    enable({"N19", "N20", "N22"}, output);
    enable({"N5", "N6", "N8", "N10", "N11", "N13"}, input);
}

// Runs on every textChanged of the output, including those caused by translate's clear and
// setPlainText, so a fresh translation also counts as unsaved.
void TransliteratorWindow::outputChanged()
{
    m_outputModified = true;
    const bool named = !m_fileName.isEmpty();
    // Save is on only when there is a file to write back to.
    findChild<QPushButton *>(QStringLiteral("SpeedButton3"))->setEnabled(named);
    findChild<QAction *>(QStringLiteral("N24"))->setEnabled(named);
    updateCommands();
}

void TransliteratorWindow::translate()
{
    // Clearing first means an empty input leaves an empty output rather than the previous result.
    m_output->clear();
    if (m_input->document()->isEmpty())
        return;
    // Line ends pass through the table unchanged: n lines give n lines.
    m_output->setPlainText(transliterateText(linesFromRawText(m_input->document()->toRawText())));
}

// Asks for confirmation; on OK it empties the input and re-runs translate, which empties the
// output as well.
void TransliteratorWindow::clearInput()
{
    if (m_context.platform.dialogs.message(MessageKind::Warning, QStringLiteral("Вы точно хотите очистить окно ввода?"),
                                           MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    m_input->clear();
    translate();
}

void TransliteratorWindow::openFile()
{
    Dialogs &dialogs = m_context.platform.dialogs;
    // The confirmation comes before the file dialog, so cancelling it leaves the input untouched.
    if (dialogs.message(
            MessageKind::Information,
            QStringLiteral("Вы точно хотите открыть документ?\r\rЭто приведёт к потере содержимого окна ввода."),
            MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    FileDialogRequest request;
    request.title = QStringLiteral("Lettrix - Открыть текст:");
    request.filters = TextFileSaving::filters();
    const FileDialogResult chosen = dialogs.openFile(request);
    // A cancelled dialog or an empty name does nothing.
    if (!chosen.accepted || chosen.fileName.isEmpty())
        return;
    QByteArray bytes;
    // If reading fails, the error is shown and the input keeps its text.
    if (const FileResult read = readWholeFile(chosen.fileName, bytes); !read.ok) {
        dialogs.notify(MessageKind::Error, read.error);
        return;
    }
    m_input->clear();
    // RTF is recognised from the bytes, not from the extension. The output is not re-translated
    // here.
    if (isRtf(bytes)) {
        // The cursor sits at the start of the document that was just cleared, so the RTF content
        // fills an empty input.
        QTextCursor cursor(m_input->document());
        readRtf(bytes, cursor);
    } else {
        m_input->setPlainText(decodePlainText(bytes).text);
    }
}

// With no file name yet, this returns whatever saveAs returns.
bool TransliteratorWindow::save()
{
    if (m_fileName.isEmpty())
        return saveAs();
    // If the write fails, the modified flag and the buttons stay as they were.
    if (!TextFileSaving::writeText(m_context.platform.dialogs, m_fileName,
                                   linesFromRawText(m_output->document()->toRawText())))
        return false;
    m_outputModified = false;
    // Only the button is switched off; N24 keeps its state, and the next output change sets both
    // again through outputChanged.
    findChild<QPushButton *>(QStringLiteral("SpeedButton3"))->setEnabled(false);
    return true;
}

// Saves the whole output under a newly chosen path. On success, that path becomes the output's
// file name and the window caption.
bool TransliteratorWindow::saveAs()
{
    const std::optional<QString> path =
        TextFileSaving::saveTextAs(m_context.platform.dialogs, QStringLiteral("Lettrix - Сохранить транслит как:"),
                                   QString(), linesFromRawText(m_output->document()->toRawText()));
    if (!path)
        return false;
    m_fileName = *path;
    findChild<QPushButton *>(QStringLiteral("SpeedButton3"))->setEnabled(true);
    findChild<QAction *>(QStringLiteral("N24"))->setEnabled(true);
    m_outputModified = false;
    setWindowTitle(m_fileName + kCaptionTail);
    return true;
}

void TransliteratorWindow::saveSelection()
{
    // Only a selection in the output pane counts; it never changes the file name or the modified
    // flag.
    const QString selected = linesFromRawText(m_output->textCursor().selectedText());
    if (selected.isEmpty()) {
        m_context.platform.dialogs.notify(MessageKind::Information,
                                          QStringLiteral("Сначала выделите нужный фрагмент текста!"));
        return;
    }
    TextFileSaving::saveTextAs(m_context.platform.dialogs, QStringLiteral("Lettrix - Сохранить транслит:"), QString(),
                               selected);
}

// Uses the live options' folder when they exist, otherwise "Quick Save/" under the program folder.
// The file name is appended directly, which is why the fallback ends in a slash.
QString TransliteratorWindow::quickSaveFolder() const
{
    if (const LiveOptions *options = m_context.options)
        return options->transSaveDir();
    return m_context.folder.path(QStringLiteral("Quick Save/"));
}

bool TransliteratorWindow::quickSave()
{
    const QString folder = quickSaveFolder();
    // The name comes from quickSaveStamp of the context clock's current time, plus a fixed suffix.
    const QString name = quickSaveStamp(m_context.clock()) + QStringLiteral(" - Транслит.txt");
    // The folder is not created: a folder that is gone is reported.
    if (!TextFileSaving::writeText(m_context.platform.dialogs, folder + name,
                                   linesFromRawText(m_output->document()->toRawText())))
        return false;
    // The balloon lists the file name and the folder on separate lines, separated by "\r", and
    // stays for 10000 ms.
    m_context.platform.tray.showBalloon(QStringLiteral("Быстрое сохранение"),
                                        QStringLiteral("Транслит сохранён в ") + name + QStringLiteral("\r") +
                                            QStringLiteral("Файл находится в папке: ") + QStringLiteral("\r") + folder,
                                        10000);
    // Clears the modified flag but keeps m_fileName and the caption, so a later save still writes
    // to the named file.
    m_outputModified = false;
    return true;
}

void TransliteratorWindow::showEvent(QShowEvent *event)
{
    ToolWindow::showEvent(event);
    // Each show puts the caret in the input pane.
    m_input->setFocus();
}

void TransliteratorWindow::storeHeights()
{
    const QList<int> sizes = m_splitter->sizes();
    // Anything other than exactly two panes stores nothing.
    if (sizes.size() != 2)
        return;
    IniFile ini = m_context.settings.open();
    ini.write(Keys::Form::TransMemo1, sizes[0]);
    ini.write(Keys::Form::TransMemo2, sizes[1]);
}

// Stores the heights, then closes at once if nothing is unsaved; otherwise it asks Yes, No or
// Cancel.
void TransliteratorWindow::closeEvent(QCloseEvent *event)
{
    // Stored on every close, also when the user stays.
    storeHeights();
    if (!m_outputModified) {
        // Unmodified output closes through closeWithoutFade rather than ToolWindow::closeEvent.
        closeWithoutFade(event);
        return;
    }
    const MessageAnswer answer = m_context.platform.dialogs.message(
        MessageKind::Warning, QStringLiteral("Текст в файле был изменён.\r\rСохранить изменения?"),
        MessageButtons::YesNoCancel);
    // A save that did not happen (a cancelled dialog, a failed write) keeps
    // the window open rather than losing the text.
    if (answer == MessageAnswer::Cancel || (answer == MessageAnswer::Yes && !save())) {
        event->ignore();
        return;
    }
    // Reached on No, or on Yes after a successful save, which can first open the save-as dialog.
    ToolWindow::closeEvent(event);
}
