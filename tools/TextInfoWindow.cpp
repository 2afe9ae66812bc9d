/*
 * Builds the read-only window used for fixed texts: a text area, "Сохранить" and "Вернуться"
 * buttons, and a right-click menu with save, copy, copy-all and return. Subclasses supply the text
 * through text(), which is loaded into the area on the first show that finds it empty. Save writes
 * the area's text, or text() while the area is still empty, through TextFileSaving with the
 * Design's title and proposed name.
 */
#include "tools/TextInfoWindow.h"

#include "base/AppContext.h"
#include "tools/TextFileSaving.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

TextInfoWindow::TextInfoWindow(AppContext &context, const Design &design)
    : ToolWindow(context, design.objectName, design.caption), m_design(design)
{
    resize(600, 460);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Memo1"));
    m_text->setReadOnly(true);
    // Wrapped to the widget width, so long lines need no horizontal scrolling.
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    QPushButton *saveButton = addButton(QStringLiteral("Сохранить"), design.saveHint, "SaveButton");
    connect(saveButton, &QPushButton::clicked, this, &TextInfoWindow::save);
    QPushButton *back =
        addButton(QStringLiteral("Вернуться"), QStringLiteral("Вернуться к главному окну программы"), "BitBtn1");
    connect(back, &QPushButton::clicked, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    auto *row = new QHBoxLayout;
    row->addWidget(saveButton);
    row->addStretch();
    row->addWidget(back);
    layout->addLayout(row);

    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    connect(addItem(menu, "SaveItem", QStringLiteral("Сохранить"), design.saveHint), &QAction::triggered, this,
            &TextInfoWindow::save);
    addCopyItems(menu, m_text, QStringLiteral("Копировать выделенный участок текста"),
                 QStringLiteral("Скопировать весь текст"));
    menu->addSeparator();
    connect(
        addItem(menu, "ReturnItem", QStringLiteral("Вернуться"), QStringLiteral("Вернуться к главному окну программы")),
        &QAction::triggered, this, &QWidget::close);
    // The menu opens through the custom context-menu signal, which replaces QPlainTextEdit's
    // built-in menu.
    openOnRightClick(menu, m_text);
}

void TextInfoWindow::showEvent(QShowEvent *event)
{
    ToolWindow::showEvent(event);
    if (m_text->document()->isEmpty())
        m_text->setPlainText(text());
}

void TextInfoWindow::save()
{
    // Before the first show the area is empty, so the text comes straight from text() rather than
    // an empty file being saved.
    const QString content = m_text->document()->isEmpty() ? text() : m_text->toPlainText();
    TextFileSaving::saveTextAs(m_context.platform.dialogs, m_design.saveTitle, m_design.proposedName, content);
}
