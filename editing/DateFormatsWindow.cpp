/*
 * A stay-on-top window that lists the date and time formats and inserts the chosen one, optionally
 * after a space, at the caret of the main window's editor. The list is filled once with the moment
 * of construction, while each insertion formats the clock's current moment. The "space before" box
 * is one setting shared with the settings window: m_following stops a change that came from there
 * from being written back. The window also binds the command that shows it and the menu commands
 * that insert a fixed date or time text.
 */
#include "editing/DateFormatsWindow.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "base/LiveOptions.h"
#include "base/MainWindowControls.h"
#include "documents/Document.h"
#include "editing/DateTimeTexts.h"
#include "editing/TextInsertion.h"
#include "ui/PopUpHints.h"
#include "ui/WindowLook.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

DateFormatsWindow::DateFormatsWindow(AppContext &context)
    : FormWindow(context, QStringLiteral("Form5"), QStringLiteral("Форматы..."))
{
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto *layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("FormatList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Read once: the list shows examples as of construction, not as of insertion.
    const QDateTime started = m_context.clock();
    for (int k = 0; k < DateTimeTexts::FormatCount; ++k)
        m_list->addItem(DateTimeTexts::format(k, started));
    layout->addWidget(m_list);

    m_spaceBefore = new QCheckBox(QStringLiteral("Пробел до..."), this);
    m_spaceBefore->setObjectName(QStringLiteral("SpaceBefore"));
    m_spaceBefore->setToolTip(QStringLiteral("Перед вставляемым форматом ставить пробел"));
    m_spaceBefore->setChecked(m_context.settings.open().read(Keys::Form::Probel));
    layout->addWidget(m_spaceBefore);

    auto *buttons = new QHBoxLayout;
    auto *insertButton = new QPushButton(QStringLiteral("Вставить"), this);
    insertButton->setObjectName(QStringLiteral("InsertButton"));
    insertButton->setToolTip(QStringLiteral("Вставить выбранный формат в текст"));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setToolTip(QStringLiteral("Вернуться к главному окну программы"));
    buttons->addWidget(insertButton);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);

    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("FormatListMenu"));
    QAction *insertItem = menu->addAction(QStringLiteral("Вставить"));
    insertItem->setObjectName(QStringLiteral("InsertItem"));
    insertItem->setStatusTip(QStringLiteral("Вставить выбранный формат в текст"));
    m_insertSpace = menu->addAction(QStringLiteral("Вставить пробел"));
    m_insertSpace->setObjectName(QStringLiteral("InsertSpaceItem"));
    m_insertSpace->setStatusTip(QStringLiteral("Вставить в положение курсора пробел"));
    // Inserting a lone space is offered only while spaces are not already prepended.
    m_insertSpace->setEnabled(!m_spaceBefore->isChecked());
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint &pos) { menu->popup(m_list->viewport()->mapToGlobal(pos)); });

    connect(insertButton, &QPushButton::clicked, this, &DateFormatsWindow::insertSelected);
    connect(insertItem, &QAction::triggered, this, &DateFormatsWindow::insertSelected);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &DateFormatsWindow::insertSelected);
    connect(m_insertSpace, &QAction::triggered, this, &DateFormatsWindow::insertSpace);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    connect(m_spaceBefore, &QCheckBox::toggled, this, &DateFormatsWindow::spaceBeforeChanged);

    // The settings window exists already; its box and this one are one option.
    if (auto *settings = dynamic_cast<QWidget *>(m_context.options)) {
        // The settings box is found only when the options object is a widget, and then by the
        // setting's key name.
        if (auto *box = settings->findChild<QAbstractButton *>(Keys::Form::Probel.name))
            connect(box, &QAbstractButton::toggled, this, &DateFormatsWindow::followSettings);
    }

    if (CommandRegistry *commands = m_context.commands) {
        commands->bind("N107", this, &DateFormatsWindow::showWindow);
        // Each menu command inserts its own text for the clock's moment at the click.
        for (const char *id : {"N32", "N33", "N34", "N35", "N53", "N106"})
            commands->bind(id, this, [this, id] { insert(DateTimeTexts::menuText(id, m_context.clock())); });
    }
}

QTextEdit *DateFormatsWindow::editor() const
{
    // Null without a main window; insert then does nothing.
    return m_context.mainWindow ? m_context.mainWindow->document().richEdit() : nullptr;
}

void DateFormatsWindow::insert(const QString &text)
{
    if (QTextEdit *edit = editor())
        insertAtCaret(*edit, text);
}

void DateFormatsWindow::insertSelected()
{
    const int row = m_list->currentRow();
    // Nothing happens unless there is a current row that is also selected.
    if (row < 0 || !m_list->currentItem()->isSelected())
        return;
    // The row's format for the present moment, not the text shown in the list.
    QString text = DateTimeTexts::format(row, m_context.clock());
    if (m_spaceBefore->isChecked())
        text.prepend(QLatin1Char(' '));
    insert(text);
    // Focus returns to the editor so typing continues there.
    if (QTextEdit *edit = editor())
        edit->setFocus();
}

void DateFormatsWindow::insertSpace()
{
    insert(QStringLiteral(" "));
    if (QTextEdit *edit = editor())
        edit->setFocus();
}

void DateFormatsWindow::showWindow()
{
    // Transparency and pop-up hints are applied at each showing, so changes made in between take
    // effect.
    if (LiveOptions *settings = m_context.options)
        setWindowAlpha(this, settings->transparency());
    if (MainWindowControls *main = m_context.mainWindow)
        setPopUpHints(this, main->popUpHints());
    show();
    raise();
    activateWindow();
}

void DateFormatsWindow::spaceBeforeChanged(bool on)
{
    // The menu item follows the box however the box changed.
    m_insertSpace->setEnabled(!on);
    // A change that came from the settings window is not written back to it.
    if (m_following)
        return;
    if (LiveOptions *settings = m_context.options)
        settings->probelSetElsewhere(on);
    // Stored at once, not on closing.
    m_context.settings.open().write(Keys::Form::Probel, on);
}

void DateFormatsWindow::followSettings(bool on)
{
    // Set around setChecked, whose toggled signal runs spaceBeforeChanged synchronously.
    m_following = true;
    m_spaceBefore->setChecked(on);
    m_following = false;
}
