/*
 * Builds one modeless dialog that serves both as the find and as the replace dialog. The
 * constructor lays out every widget once. start() then shows or hides the replace rows for the
 * chosen mode, fills the fields from FindOptions and keeps the caller's handler. Each of the three
 * action buttons goes through press(), which gathers options() and passes them to that handler.
 * updateButtons() keeps the action buttons usable only while the search text is non-empty. Every
 * widget gets an object name, so it can be found by name with findChild.
 */
#include "ui/FindReplaceDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// autoDefault is off, so pressing Enter in a field does not click whichever button last had focus.
// Only Find Next is made the default, further down.
QPushButton *addButton(QVBoxLayout *column, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    column->addWidget(button);
    return button;
}

} // namespace

FindReplaceDialog::FindReplaceDialog()
{
    setObjectName(QStringLiteral("FindReplaceDialog"));
    // The dialog is modeless and kept on top, so it stays open over the window while the user goes
    // on working in it.
    setModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    auto *fields = new QGridLayout;
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("FindText"));
    auto *textLabel = new QLabel(QStringLiteral("Образец:"), this);
    textLabel->setBuddy(m_text);
    m_replacement = new QLineEdit(this);
    m_replacement->setObjectName(QStringLiteral("ReplaceText"));
    m_replacementLabel = new QLabel(QStringLiteral("Заменить на:"), this);
    m_replacementLabel->setBuddy(m_replacement);
    fields->addWidget(textLabel, 0, 0);
    fields->addWidget(m_text, 0, 1);
    fields->addWidget(m_replacementLabel, 1, 0);
    fields->addWidget(m_replacement, 1, 1);

    m_wholeWord = new QCheckBox(QStringLiteral("Только слово целиком"), this);
    m_wholeWord->setObjectName(QStringLiteral("WholeWord"));
    m_matchCase = new QCheckBox(QStringLiteral("С учетом регистра"), this);
    m_matchCase->setObjectName(QStringLiteral("MatchCase"));
    auto *direction = new QGroupBox(QStringLiteral("Направление"), this);
    // The group is kept as a plain widget so that start() can hide the whole direction box at
    // once.
    m_direction = direction;
    m_up = new QRadioButton(QStringLiteral("Вверх"), direction);
    m_up->setObjectName(QStringLiteral("Up"));
    m_down = new QRadioButton(QStringLiteral("Вниз"), direction);
    m_down->setObjectName(QStringLiteral("Down"));
    auto *directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(m_up);
    directionLayout->addWidget(m_down);

    auto *options = new QHBoxLayout;
    auto *checks = new QVBoxLayout;
    checks->addWidget(m_wholeWord);
    checks->addWidget(m_matchCase);
    checks->addStretch();
    options->addLayout(checks);
    options->addWidget(direction);

    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(options);
    auto *right = new QVBoxLayout;
    m_findNext = addButton(right, QStringLiteral("FindNextButton"), QStringLiteral("Найти далее"));
    // Enter anywhere in the dialog activates Find Next.
    m_findNext->setDefault(true);
    m_replace = addButton(right, QStringLiteral("ReplaceButton"), QStringLiteral("Заменить"));
    m_replaceAll = addButton(right, QStringLiteral("ReplaceAllButton"), QStringLiteral("Заменить все"));
    QPushButton *cancel = addButton(right, QStringLiteral("CancelButton"), QStringLiteral("Отмена"));
    right->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);

    connect(m_findNext, &QPushButton::clicked, this, [this] { press(FindAction::FindNext); });
    connect(m_replace, &QPushButton::clicked, this, [this] { press(FindAction::Replace); });
    connect(m_replaceAll, &QPushButton::clicked, this, [this] { press(FindAction::ReplaceAll); });
    // Cancel only closes the dialog. The handler stays stored until the next start() replaces it.
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_text, &QLineEdit::textChanged, this, &FindReplaceDialog::updateButtons);
}

// The dialog may already be open, so this resets everything in it: the handler, the mode, and
// every field and option from `initial`.
void FindReplaceDialog::start(bool replace, const FindOptions &initial, FindHandler handler)
{
    m_handler = std::move(handler);
    setWindowTitle(replace ? QStringLiteral("Заменить") : QStringLiteral("Найти"));
    m_replacementLabel->setVisible(replace);
    m_replacement->setVisible(replace);
    m_replace->setVisible(replace);
    m_replaceAll->setVisible(replace);
    // The replace dialog of the common kind always searches down.
    m_direction->setVisible(!replace);
    m_text->setText(initial.text);
    m_replacement->setText(initial.replacement);
    m_wholeWord->setChecked(initial.wholeWord);
    m_matchCase->setChecked(initial.matchCase);
    (initial.down ? m_down : m_up)->setChecked(true);
    // Called directly, so the action buttons match the preset text before the dialog appears.
    updateButtons();
    // Fits the dialog to the rows that are now visible, shrinking it for the find mode and growing
    // it for the replace mode.
    adjustSize();
    show();
    // raise() and activateWindow() bring an already open dialog to the front. Selecting the text
    // lets typing replace the previous search.
    raise();
    activateWindow();
    m_text->setFocus();
    m_text->selectAll();
}

FindOptions FindReplaceDialog::options() const
{
    FindOptions o;
    o.text = m_text->text();
    o.replacement = m_replacement->text();
    // While the dialog is shown in replace mode, the direction is always down, whatever the hidden
    // radio buttons hold. When options() is read with the dialog hidden, the direction comes from
    // the radio buttons.
    o.down = m_replacement->isVisible() || m_down->isChecked();
    o.wholeWord = m_wholeWord->isChecked();
    o.matchCase = m_matchCase->isChecked();
    return o;
}

void FindReplaceDialog::press(FindAction action)
{
    // Nothing is sent while there is no handler or the search text is empty.
    if (m_handler && !m_text->text().isEmpty())
        m_handler(action, options());
}

void FindReplaceDialog::updateButtons()
{
    // Hidden replace buttons are set too, so they are already right if the dialog is switched to
    // replace mode.
    const bool any = !m_text->text().isEmpty();
    m_findNext->setEnabled(any);
    m_replace->setEnabled(any);
    m_replaceAll->setEnabled(any);
}
