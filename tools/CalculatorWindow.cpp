/*
 * Builds the calculator window around one CalculatorEngine: an editable display, operand and
 * accumulator read-outs, and a grid of buttons. Every button, typed key and Enter goes through
 * press(). It runs the engine key, copies the engine's display back into the field, refreshes the
 * read-outs and the highlighted pending operator, and then reports any error. Text the user edits
 * in the display is copied into the engine as it changes.
 */
#include "tools/CalculatorWindow.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "tools/ToolWindowOpening.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Key = CalculatorEngine::Key;

QLineEdit *readOut(const char *name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setFixedWidth(60);
    return field;
}

} // namespace

CalculatorWindow::CalculatorWindow(AppContext &context)
    : ToolWindow(context, QStringLiteral("Form15"), QStringLiteral("Калькулятор"))
{
    // CustomizeWindowHint drops the default title-bar buttons, so only the ones listed appear and
    // there is no maximize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    m_display = new QLineEdit(m_engine.display(), this);
    m_display->setObjectName(QStringLiteral("Edit1"));
    m_display->setToolTip(QStringLiteral("Число"));
    m_display->setAlignment(Qt::AlignRight);
    // Typed into only when the user clicks it; the keys go to the window.
    m_display->setFocusPolicy(Qt::ClickFocus);
    // The filter routes keys typed into the field through pressTyped.
    m_display->installEventFilter(this);
    // textEdited fires only for user edits, not for setText, so press() updating the field does
    // not feed back into the engine.
    connect(m_display, &QLineEdit::textEdited, this, [this](const QString &text) { m_engine.setDisplay(text); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_display);

    auto *top = new QHBoxLayout;
    m_operandField = readOut("Edit2", this);
    top->addWidget(m_operandField);
    top->addWidget(readOut("Edit3", this));
    m_accumulatorField = readOut("Edit4", this);
    top->addWidget(m_accumulatorField);
    top->addStretch();
    layout->addLayout(top);

    auto *keys = new QGridLayout;
    // Keys never take focus, so typed keys keep reaching the window; the object name is set after
    // addButton.
    const auto key = [this](int number, const QString &caption, const QString &hint) {
        QPushButton *b = addButton(caption, hint, "");
        b->setObjectName(QStringLiteral("SpeedButton") + QString::number(number));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    // Memory keys are shown as designed but hold no memory.
    const char *memory[] = {"MC", "MR", "MS", "M+"};
    for (int row = 0; row < 4; ++row) {
        QPushButton *m = addButton(QLatin1String(memory[row]), QString(), "");
        m->setObjectName(QStringLiteral("Memory") + QString::number(row + 1));
        m->setFocusPolicy(Qt::NoFocus);
        keys->addWidget(m, row, 0);
    }
    // Digits 7 8 9 / 4 5 6 * / 1 2 3 - / 0 +/- , +
    const int digitAt[4][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}, {0, -1, -2}};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            // -1 stands for +/- and -2 for the comma; digit d becomes SpeedButton d+1, so "0" is
            // SpeedButton1 and "9" is SpeedButton10.
            const int d = digitAt[row][column];
            QPushButton *b = nullptr;
            Key pressed = Key::Digit0;
            if (d >= 0) {
                b = key(d + 1, QString::number(d), QString());
                pressed = Key(int(Key::Digit0) + d);
            } else if (d == -1) {
                b = key(11, QStringLiteral("+/-"), QStringLiteral("Поставить/убрать минус перед числом"));
                pressed = Key::Sign;
            } else {
                b = key(12, QStringLiteral(","), QStringLiteral("Поставить разделительную запятую"));
                pressed = Key::Comma;
            }
            connect(b, &QPushButton::clicked, this, [this, pressed] { press(pressed); });
            // Column 0 holds the memory keys, hence column + 1.
            keys->addWidget(b, row, column + 1);
        }
    }
    const struct
    {
        int number;
        const char *caption;
        Key key;
    } operators[] = {{16, "+", Key::Add}, {15, "-", Key::Subtract}, {14, "*", Key::Multiply}, {13, "/", Key::Divide}};
    for (int k = 0; k < 4; ++k) {
        QPushButton *b = key(operators[k].number, QLatin1String(operators[k].caption), QString());
        const Key pressed = operators[k].key;
        connect(b, &QPushButton::clicked, this, [this, pressed] { press(pressed); });
        // m_operators follows Add, Subtract, Multiply, Divide, which is the order of Operation's
        // values after None; refresh() relies on this order.
        m_operators[k] = b;
        // Row 3 - k puts / at the top and + at the bottom, beside the digit rows.
        keys->addWidget(b, 3 - k, 4);
    }
    QPushButton *equals = key(17, QStringLiteral("="), QString());
    connect(equals, &QPushButton::clicked, this, [this] { press(Key::Equals); });
    // Row 4 holds C, CE, Вернуться and =, which leaves column 0 empty.
    keys->addWidget(equals, 4, 4);
    QPushButton *clear = key(18, QStringLiteral("C"), QStringLiteral("Начать работу заново"));
    connect(clear, &QPushButton::clicked, this, [this] { press(Key::Clear); });
    keys->addWidget(clear, 4, 1);
    QPushButton *clearEntry = key(19, QStringLiteral("CE"), QStringLiteral("Стереть последнее число"));
    connect(clearEntry, &QPushButton::clicked, this, [this] { press(Key::ClearEntry); });
    keys->addWidget(clearEntry, 4, 2);
    QPushButton *back = key(20, QStringLiteral("Вернуться"), QStringLiteral("Вернуться к главному окну программы"));
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    keys->addWidget(back, 4, 3);
    layout->addLayout(keys);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    refresh();
    if (CommandRegistry *commands = m_context.commands) {
        commands->bind("N203", this,
                       [this] { ToolWindowOpening::show(m_context, this, QStringLiteral("Запуск калькулятора")); });
    }
}

void CalculatorWindow::press(CalculatorEngine::Key key)
{
    const QString error = m_engine.press(key);
    // The field is rewritten only when it differs, so a key that leaves the text alone keeps the
    // user's cursor and undo history in it.
    if (m_display->text() != m_engine.display())
        m_display->setText(m_engine.display());
    refresh();
    // The error appears after the fields are refreshed, so they show the state the stopped key
    // left.
    if (!error.isEmpty())
        m_context.platform.dialogs.notify(MessageKind::Error, error);
}

void CalculatorWindow::refresh()
{
    // What the design refreshes on a 100 ms timer is refreshed after every
    // key instead: the same fields, without waking the program when idle.
    m_operandField->setText(CalculatorEngine::format(m_engine.operand()));
    m_accumulatorField->setText(CalculatorEngine::format(m_engine.accumulator()));
    for (int k = 0; k < 4; ++k) {
        // Operation values Add..Divide are 1..4, so k + 1 picks the operator button at
        // m_operators[k].
        const bool pending = int(m_engine.pending()) == k + 1;
        QFont font = m_operators[k]->font();
        font.setBold(pending);
        m_operators[k]->setFont(font);
        QPalette palette = m_operators[k]->palette();
        palette.setColor(QPalette::ButtonText, pending ? QColor(Qt::red) : QColor(Qt::black));
        m_operators[k]->setPalette(palette);
    }
}

bool CalculatorWindow::pressTyped(QKeyEvent *event, bool digits)
{
    const QString text = event->text();
    // Return and Enter count as "=" everywhere, even inside the display field.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        press(Key::Equals);
        return true;
    }
    // Keys without exactly one character of text, such as arrows, are left to the caller.
    if (text.size() != 1)
        return false;
    const QChar c = text.front();
    // With digits false, that is while typing in the display field, digits, comma and period pass
    // through as text; a typed "-" is still Subtract there, so a sign comes only from the +/- key.
    if (digits && c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
        press(Key(int(Key::Digit0) + c.digitValue()));
        return true;
    }
    switch (c.unicode()) {
    case u'+':
        press(Key::Add);
        return true;
    case u'-':
        press(Key::Subtract);
        return true;
    case u'*':
        press(Key::Multiply);
        return true;
    case u'/':
        press(Key::Divide);
        return true;
    case u'=':
        press(Key::Equals);
        return true;
    case u',':
    case u'.':
        if (!digits)
            return false;
        press(Key::Comma);
        return true;
    default:
        return false;
    }
}

void CalculatorWindow::keyPressEvent(QKeyEvent *event)
{
    if (pressTyped(event, true))
        return;
    if (event->key() == Qt::Key_Delete) {
        press(Key::ClearEntry);
        return;
    }
    ToolWindow::keyPressEvent(event);
}

bool CalculatorWindow::eventFilter(QObject *watched, QEvent *event)
{
    // In the display field digits and the comma are typed as text; the
    // operators and Enter still work the keys.
    if (watched == m_display && event->type() == QEvent::KeyPress && pressTyped(static_cast<QKeyEvent *>(event), false))
        return true;
    // A key that pressTyped used was swallowed above; every other key goes on to the field as
    // usual.
    return ToolWindow::eventFilter(watched, event);
}
