/*
 * Builds the always-on-top virtual keyboard window. It holds layout radio buttons, a Caps Lock
 * indicator, the 61 keys in five rows, clear and back buttons, a window menu and a menu for the
 * lock keys. Each click goes to press(), which asks KeyboardState for the key's effect, applies it
 * at the end of the main window's document or pops a menu at the mouse, and then calls showState.
 * showState redraws every caption and indicator from the state. Keys and radios never take focus,
 * so the user's own editor keeps it.
 */
#include "tools/KeyboardWindow.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "base/MainWindowControls.h"
#include "documents/Document.h"
#include "tools/ToolWindowOpening.h"

#include <QActionGroup>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

using KeyboardLayouts::KeyKind;
using KeyboardLayouts::Layout;

// The buttons of each row, first and last.
constexpr std::pair<int, int> kRows[] = {{1, 14}, {15, 28}, {29, 41}, {42, 53}, {54, 61}};

QString keyHint(int button)
{
    // Only button 55, the left Win key, and button 56, the left Alt key, get hints; 59 and 58 stay
    // blank, as do character and Ctrl keys.
    switch (KeyboardLayouts::kindOf(button)) {
    case KeyKind::Backspace:
        return QStringLiteral("Удалить один символ");
    case KeyKind::Tab:
        return QStringLiteral("Поставить табуляцию");
    case KeyKind::Caps:
        return QStringLiteral("Активировать/деактивировать Caps Lock");
    case KeyKind::Enter:
        return QStringLiteral("Перейти к следующей строчке");
    case KeyKind::LeftShift:
        return QStringLiteral("Одноразовое действие");
    case KeyKind::RightShift:
        return QStringLiteral("Заморозить клавишу...");
    case KeyKind::Space:
        return QStringLiteral("Поставить один пробел");
    case KeyKind::Menu:
        return QStringLiteral("Вызвать контекстное меню");
    case KeyKind::Win:
        return button == 55 ? QStringLiteral("Вызвать контекстное меню") : QString();
    case KeyKind::Alt:
        return button == 56 ? QStringLiteral("Нажать клавишу Alt") : QString();
    default:
        return QString();
    }
}

// How many character widths a key takes in its row.
int keyWidth(int button)
{
    // Example: a character key is 2 units, at least 28 pixels, and the space bar is 12 units, at
    // least 168 pixels; the same units serve as the row stretch factors.
    switch (KeyboardLayouts::kindOf(button)) {
    case KeyKind::Character:
        return 2;
    case KeyKind::Space:
        return 12;
    case KeyKind::Backspace:
    case KeyKind::Enter:
    case KeyKind::LeftShift:
    case KeyKind::RightShift:
        return 4;
    default:
        return 3;
    }
}

void setRedBold(QWidget *widget, bool on)
{
    // Both text roles are set because this serves a QPushButton (the right Shift) and a QLabel
    // (the Caps Lock indicator).
    QFont font = widget->font();
    font.setBold(on);
    widget->setFont(font);
    QPalette palette = widget->palette();
    const QColor color = on ? QColor(Qt::red) : QColor(Qt::black);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

} // namespace

KeyboardWindow::KeyboardWindow(AppContext &context)
    : ToolWindow(context, QStringLiteral("Form8"), QStringLiteral("Виртуальная клавиатура"))
{
    // Stays above other windows while keys are being clicked.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *group = new QGroupBox(QStringLiteral("Раскладка клавиатуры:"), this);
    auto *groupLayout = new QHBoxLayout(group);
    const std::tuple<const char *, const char16_t *, const char16_t *> radios[] = {
        {"RadioButton1", u"Английская", u"Перейти на английскую раскладку клавиатуры (виртуальной)"},
        {"RadioButton2", u"Русская", u"Перейти на русскую раскладку клавиатуры (виртуальной)"},
        {"RadioButton3", u"Транслит", u"Перейти на транслит"},
    };
    for (int k = 0; k < 3; ++k) {
        const auto &[name, caption, hint] = radios[k];
        auto *radio = new QRadioButton(QString::fromUtf16(caption), group);
        radio->setObjectName(QLatin1String(name));
        radio->setToolTip(QString::fromUtf16(hint));
        radio->setFocusPolicy(Qt::NoFocus);
        // Radio k selects Layout(k), so the radios follow the enum's English, Russian, Translit
        // order; showState indexes m_layoutButtons the same way.
        connect(radio, &QRadioButton::clicked, this, [this, k] { selectLayout(Layout(k)); });
        groupLayout->addWidget(radio);
        m_layoutButtons[k] = radio;
    }
    top->addWidget(group);
    top->addStretch();
    top->addWidget(new QLabel(QStringLiteral("Caps Lock:"), this));
    m_capsIndicator = new QLabel(this);
    m_capsIndicator->setObjectName(QStringLiteral("CapsLockState"));
    top->addWidget(m_capsIndicator);
    layout->addLayout(top);

    // kRows covers 1..61 without gaps, so every slot of m_keys, indexed by button - 1, is filled.
    for (const auto &[first, last] : kRows) {
        auto *row = new QHBoxLayout;
        row->setSpacing(2);
        for (int button = first; button <= last; ++button) {
            auto *key = new QPushButton(this);
            key->setObjectName(QStringLiteral("SpeedButton") + QString::number(button));
            key->setToolTip(keyHint(button));
            key->setAutoDefault(false);
            // The focus stays where the user types, never on a key.
            key->setFocusPolicy(Qt::NoFocus);
            key->setMinimumWidth(keyWidth(button) * 14);
            // Both Ctrl keys, 54 and 61, are disabled; KeyboardState gives them no effect anyway.
            key->setEnabled(KeyboardLayouts::kindOf(button) != KeyKind::Ctrl);
            connect(key, &QPushButton::clicked, this, [this, button] { press(button); });
            row->addWidget(key, keyWidth(button));
            m_keys[button - 1] = key;
        }
        layout->addLayout(row);
    }

    auto *bottom = new QHBoxLayout;
    QPushButton *clear =
        addButton(QStringLiteral("Очистить"), QStringLiteral("Полностью очистить активный документ"), "SpeedButton62");
    connect(clear, &QPushButton::clicked, this, &KeyboardWindow::clearDocument);
    QPushButton *back =
        addButton(QStringLiteral("Вернуться"), QStringLiteral("Вернуться к главному окну программы"), "BitBtn1");
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(clear);
    bottom->addStretch();
    bottom->addWidget(back);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // buildMenus must run before showState, which checks items in m_layoutItems.
    buildMenus();
    showState();
    // A right click on the window opens its menu too, as the Menu key does.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_windowMenu->popup(mapToGlobal(at)); });

    if (CommandRegistry *commands = m_context.commands) {
        commands->bind("N126", this, [this] {
            ToolWindowOpening::show(m_context, this, QStringLiteral("Запуск утилиты \"Виртуальная клавиатура\""));
        });
    }
}

void KeyboardWindow::buildMenus()
{
    m_windowMenu = new QMenu(this);
    m_windowMenu->setObjectName(QStringLiteral("PopupMenu1"));
    QMenu *layouts = m_windowMenu->addMenu(QStringLiteral("Раскладка..."));
    layouts->setObjectName(QStringLiteral("LayoutMenu"));
    layouts->menuAction()->setStatusTip(QStringLiteral("Выбрать раскладку виртуальной клавиатуры"));
    // The action group is exclusive by default, so checking one layout item unchecks the others.
    auto *exclusive = new QActionGroup(layouts);
    const std::tuple<const char *, const char16_t *, const char16_t *> items[] = {
        {"N6", u"Английская", u"Выбрать английскую раскладку клавиатуры"},
        {"N7", u"Русская", u"Выбрать русскую раскладку клавиатуры"},
        {"N8", u"Транслит", u"Выбрать транслит"},
    };
    for (int k = 0; k < 3; ++k) {
        const auto &[name, caption, hint] = items[k];
        QAction *item = addItem(layouts, name, QString::fromUtf16(caption), QString::fromUtf16(hint));
        item->setCheckable(true);
        exclusive->addAction(item);
        connect(item, &QAction::triggered, this, [this, k] { selectLayout(Layout(k)); });
        m_layoutItems[k] = item;
    }
    m_windowMenu->addSeparator();
    connect(
        addItem(m_windowMenu, "N1", QStringLiteral("Очистить"), QStringLiteral("Полностью очистить активный документ")),
        &QAction::triggered, this, &KeyboardWindow::clearDocument);
    m_windowMenu->addSeparator();
    connect(
        addItem(m_windowMenu, "N3", QStringLiteral("Вернуться"), QStringLiteral("Вернуться к главному окну программы")),
        &QAction::triggered, this, &QWidget::close);

    m_lockMenu = new QMenu(this);
    m_lockMenu->setObjectName(QStringLiteral("PopupMenu2"));
    const std::tuple<const char *, const char16_t *, LockKey> locks[] = {
        {"CapsLock1", u"Нажать Caps Lock", LockKey::Caps},
        {"NumLock1", u"Нажать Num Lock", LockKey::Num},
        {"ScrollLock1", u"Нажать Scroll Lock", LockKey::Scroll},
    };
    for (const auto &[name, caption, lock] : locks) {
        const QString text = QString::fromUtf16(caption);
        QAction *item = addItem(m_lockMenu, name, text, text);
        // Copied out of the structured binding so that the lambda can capture it.
        const LockKey key = lock;
        // Each item calls the platform keyboard's toggle with its own LockKey; whether that works
        // is checked when the menu opens.
        connect(item, &QAction::triggered, this, [this, key] { m_context.platform.keyboard.toggle(key); });
    }
    // Where the display server cannot press the keys, the items say so
    // rather than doing nothing when chosen.
    connect(m_lockMenu, &QMenu::aboutToShow, this, [this] {
        const bool available = m_context.platform.keyboard.canToggle();
        const QString unavailable = QStringLiteral("Недоступно: система не даёт программе нажимать эти клавиши");
        for (QAction *item : m_lockMenu->actions()) {
            item->setEnabled(available);
            // The caption is cut at " (" first, so "Нажать Caps Lock (недоступно)" goes back to
            // "Нажать Caps Lock" and the suffix never piles up on repeated openings.
            const QString caption = item->text().section(QStringLiteral(" ("), 0, 0);
            item->setText(available ? caption : caption + QStringLiteral(" (недоступно)"));
            item->setStatusTip(available ? caption : unavailable);
            item->setToolTip(available ? caption : unavailable);
        }
    });
}

void KeyboardWindow::press(int button)
{
    const KeyboardState::Effect effect = m_state.press(button);
    using Kind = KeyboardState::Effect::Kind;
    switch (effect.kind) {
    case Kind::Type:
        typeAtEnd(effect.text);
        break;
    case Kind::Backspace:
        backspaceAtEnd();
        break;
    case Kind::NewLine:
        newLineAtEnd();
        break;
    case Kind::WinMenu:
        // Both menus open at the mouse pointer, where the key that asked for them was just
        // clicked.
        m_lockMenu->popup(QCursor::pos());
        break;
    case Kind::WindowMenu:
        m_windowMenu->popup(QCursor::pos());
        break;
    case Kind::None:
        break;
    }
    // Runs after every key, even one with no effect, because Shift, Caps and Alt change only the
    // state.
    showState();
}

void KeyboardWindow::selectLayout(KeyboardLayouts::Layout layout)
{
    m_state.selectLayout(layout);
    showState();
}

void KeyboardWindow::showState()
{
    for (int button = 1; button <= KeyboardLayouts::KeyCount; ++button) {
        // "&" would be taken for a mnemonic.
        QString caption = m_state.label(button);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        m_keys[button - 1]->setText(caption);
    }
    // The layout's enum value indexes both the radios and the menu items; checking one of each
    // unchecks its siblings.
    const int layout = int(m_state.layout());
    m_layoutButtons[layout]->setChecked(true);
    m_layoutItems[layout]->setChecked(true);
    m_capsIndicator->setText(m_state.capsLock() ? QStringLiteral("Вкл.") : QStringLiteral("Выкл."));
    setRedBold(m_capsIndicator, m_state.capsLock());
    // m_keys[52] is button 53, the right Shift, which shows the Shift lock.
    setRedBold(m_keys[52], m_state.shiftLock());
}

void KeyboardWindow::typeAtEnd(const QString &text)
{
    MainWindowControls *main = m_context.mainWindow;
    if (!main)
        return;
    // Text always goes in at the end of the document, whatever the editor's cursor; with no main
    // window, nothing happens.
    QTextCursor end(main->document().richEdit()->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

void KeyboardWindow::backspaceAtEnd()
{
    MainWindowControls *main = m_context.mainWindow;
    if (!main)
        return;
    QTextCursor end(main->document().richEdit()->document());
    end.movePosition(QTextCursor::End);
    // At the end, this removes the last character, and it does nothing on an empty document.
    end.deletePreviousChar();
}

void KeyboardWindow::newLineAtEnd()
{
    MainWindowControls *main = m_context.mainWindow;
    if (!main)
        return;
    QTextEdit *editor = main->document().richEdit();
    QTextCursor end(editor->document());
    end.movePosition(QTextCursor::End);
    // insertBlock starts a new paragraph; the editor then takes focus, which typed characters do
    // not give it.
    end.insertBlock();
    editor->setFocus();
}

void KeyboardWindow::clearDocument()
{
    // The question comes first, so a cancel leaves the document as it was; it is asked even when
    // there is no main window to clear.
    if (m_context.platform.dialogs.message(MessageKind::Information,
                                           QStringLiteral("Вы точно хотите очистить текущий документ?"),
                                           MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    MainWindowControls *main = m_context.mainWindow;
    if (!main)
        return;
    QTextEdit *editor = main->document().richEdit();
    QTextCursor all(editor->document());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
    // Focus returns to the editor after clearing, as it does after Enter.
    editor->setFocus();
}
