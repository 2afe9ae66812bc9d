/*
 * Builds the paragraph page: a switch and three indent rows, each a digits-only text field paired
 * with a 0..150 spinner that mirror each other. The texts are what is bound to the [Form] keys,
 * and the spinners only follow them. On accept, applyIndents turns the values, through
 * SettingsRules::paragraphIndents, into a block format merged into the main document's rich editor
 * at its cursor. A mouse press on any field or spinner marks the page changed.
 */
#include "config/settings/ParagraphPage.h"

#include "base/AppContext.h"
#include "base/MainWindowControls.h"
#include "config/IniFile.h"
#include "config/settings/SettingsNodes.h"
#include "documents/Document.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

ParagraphPage::ParagraphPage(AppContext &context) : SettingsPage(context, SettingsNodes::DocumentParagraph)
{
    auto *layout = new QVBoxLayout(this);
    QGroupBox *paragraph = group(QStringLiteral("Настройка абзаца:"));
    auto *grid = new QGridLayout(paragraph);
    m_use = check(Keys::Form::Abzac, QStringLiteral("Использовать абзац..."),
                  QStringLiteral("Применять отступы к абзацам документа"));
    grid->addWidget(m_use, 0, 0, 1, 3);
    // The first-line spinner is created disabled, so that value is entered by typing.
    m_red = addField(Keys::Form::Red, QStringLiteral("Отступ красной строки (в пикселях):"), false, grid, 1);
    m_left = addField(Keys::Form::LeftA, QStringLiteral("Отступ слева (в пикселях):"), true, grid, 2);
    m_right = addField(Keys::Form::Right, QStringLiteral("Отступ справа (в пикселях):"), true, grid, 3);
    QPushButton *reset =
        button(QStringLiteral("ParagraphReset"), QStringLiteral("Сбросить"), QStringLiteral("Обнулить все отступы"));
    connect(reset, &QPushButton::clicked, this, &ParagraphPage::resetFields);
    grid->addWidget(reset, 4, 0);
    grid->setColumnStretch(3, 1);
    layout->addWidget(paragraph);
    layout->addStretch();
    addAcceptButton(layout);

    bind(m_use, Keys::Form::Abzac);
    // The texts, and with them the spinner positions; what the field would
    // not let through counts by its digits.
    const TextRules digits{.loaded = [this](const QString &stored) {
        // m_red's validator stands in for all three fields, since they share the same pattern. An
        // empty text is Acceptable for [0-9]* and is kept empty.
        QString text = stored.trimmed();
        int pos = 0;
        return m_red.edit->validator()->validate(text, pos) == QValidator::Acceptable
                   ? text
                   : QString::number(SettingsRules::digitsValue(text));
    }};
    bind(m_red.edit, Keys::Form::Red, digits);
    bind(m_left.edit, Keys::Form::LeftA, digits);
    bind(m_right.edit, Keys::Form::Right, digits);
}

ParagraphPage::Field ParagraphPage::addField(const Keys::Text &key, const QString &caption, bool spinnerEnabled,
                                             QGridLayout *grid, int row)
{
    Field field;
    field.edit = edit(key, caption);
    // Only the digits 0-9 can be typed; signs, spaces and other characters are rejected.
    field.edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field.edit));
    field.edit->installEventFilter(this);
    // The range is 0..150, starting at 0. For example, typed text "200" puts the spinner at 150
    // while the text stays "200", and the text is what indents() reads.
    field.spinner = spin(key.name + QStringLiteral("Spin"), 0, 150, 0);
    field.spinner->setEnabled(spinnerEnabled);
    // Wide enough for its largest value: a narrower box cuts the number off.
    field.spinner->setMinimumWidth(field.spinner->sizeHint().width());
    field.spinner->installEventFilter(this);
    // The spinner writes its position into the field; typing moves it.
    connect(field.spinner, &QSpinBox::valueChanged, field.edit,
            [edit = field.edit](int value) { edit->setText(QString::number(value)); });
    connect(field.edit, &QLineEdit::textChanged, field.spinner, [spinner = field.spinner](const QString &text) {
        // setText on the field re-enters here, and the blocker keeps the clamped spinner from
        // rewriting the text, which also breaks the loop.
        const QSignalBlocker quiet(spinner);
        spinner->setValue(SettingsRules::digitsValue(text));
    });
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(field.edit, row, 1);
    grid->addWidget(field.spinner, row, 2);
    return field;
}

bool ParagraphPage::eventFilter(QObject *watched, QEvent *event)
{
    // Clicking a field or a spinner already counts as a change.
    if (event->type() == QEvent::MouseButtonPress)
        markChanged();
    // The event is passed on to the base filter rather than consumed here.
    return SettingsPage::eventFilter(watched, event);
}

void ParagraphPage::applyAccepted()
{
    applyIndents();
}

bool ParagraphPage::useIndents() const
{
    return m_use->isChecked();
}

SettingsRules::ParagraphIndents ParagraphPage::indents() const
{
    // The values come from the texts, not the spinners, so values above 150 survive.
    return SettingsRules::paragraphIndents(useIndents(), SettingsRules::digitsValue(m_red.edit->text()),
                                           SettingsRules::digitsValue(m_left.edit->text()),
                                           SettingsRules::digitsValue(m_right.edit->text()));
}

void ParagraphPage::applyIndents()
{
    MainWindowControls *main = mainWindow();
    if (!main)
        return;
    const SettingsRules::ParagraphIndents in = indents();
    // The rich-text control counts the other lines from the first one; Qt
    // counts the first line from the other ones.
    QTextBlockFormat format;
    // For example, first 20 and left 10 give a margin of 30 and an indent of -10, so the first
    // line starts at 20 and the others at 30.
    format.setLeftMargin(qreal(in.first) + in.left);
    format.setTextIndent(-qreal(in.left));
    format.setRightMargin(in.right);
    QTextEdit *editor = main->document().richEdit();
    QTextCursor cursor = editor->textCursor();
    // Only the block under the cursor, or the blocks its selection spans, take the format; other
    // paragraphs stay as they are.
    cursor.mergeBlockFormat(format);
}

void ParagraphPage::resetFields()
{
    for (const Field &field : {m_red, m_left, m_right})
        field.edit->setText(QStringLiteral("0"));
}
