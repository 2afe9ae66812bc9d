/*
 * Edits a menu style: nine colour swatches, two flags and six text fields, tied to MenuStyle and
 * StyleInfo members through the Swatches and Fields tables. menuStyle() and styleInfo() read the
 * widgets back through those tables, and showStyle() fills the widgets the same way, so each index
 * names the same member in both directions. preview() applies the edited colours to the window's
 * own sample menu bar through m_context.menuStyles. save, saveAs, open and clear work through
 * write(), setFile() and StyleFile. Together, m_fileName and m_modified decide when Save is
 * enabled and when open and close ask before discarding changes.
 */
#include "tools/StyleEditorWindow.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "base/LiveOptions.h"
#include "config/IniFile.h"
#include "config/StyleFile.h"
#include "config/WinColor.h"
#include "documents/FileIo.h"
#include "tools/ToolWindowOpening.h"
#include "ui/RegionalFormats.h"
#include "ui/WindowLook.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

// A colour swatch (`Shape1`..`Shape9`): shows one style colour, and any
// mouse button on it asks for another.
class ColourSwatch : public QFrame
{
    Q_OBJECT
public:
    // The swatch fills its background from the palette's Window colour, which setCode() replaces.
    explicit ColourSwatch(QWidget *parent) : QFrame(parent)
    {
        setFrameShape(QFrame::Box);
        setFixedSize(48, 20);
        setAutoFillBackground(true);
        setCursor(Qt::PointingHandCursor);
    }

    int code() const { return m_code; }
    // menuStyle() reads m_code back, not the painted colour, so the swatch's colour only displays
    // the stored code.
    void setCode(int code)
    {
        m_code = code;
        QPalette shown = palette();
        shown.setColor(QPalette::Window, WinColor::toQColor(code, QApplication::palette()));
        setPalette(shown);
    }

Q_SIGNALS:
    void clicked();

protected:
    // Any mouse button reacts on press, not on release. Accepting the event keeps it from reaching
    // the parent.
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        Q_EMIT clicked();
    }

private:
    int m_code = MenuStyle::White;
};

namespace {

const QString Caption = QStringLiteral("Редактор стилей меню");
const QString CaptionSuffix = QStringLiteral(" - Редактор стилей меню");
// Index into Swatches; pickColour() asks for confirmation before changing this one colour.
constexpr int MenuBarSwatch = 4; // `Shape5`, "Цвет меню:"

struct SwatchRow
{
    const char16_t *label;
    int MenuStyle::*member;
};
// Row k gives the label and MenuStyle member for swatch Shape(k+1). The constructor, menuStyle()
// and showStyle() all loop over exactly nine rows.
const SwatchRow Swatches[] = {
    {u"Цвет флажков:", &MenuStyle::checkedColor},
    {u"Основной цвет:", &MenuStyle::color},
    {u"Цвет неактивного пункта меню:", &MenuStyle::disabledColor},
    {u"Цвет под картинками:", &MenuStyle::iconBackColor},
    {u"Цвет меню:", &MenuStyle::menuBarColor},
    {u"Бордюр выделенного пункта меню:", &MenuStyle::selectBorderColor},
    {u"Цвет выделенного пункта меню:", &MenuStyle::selectColor},
    {u"Цвет шрифта выделенного пункта:", &MenuStyle::selectFontColor},
    {u"Цвет разделителя:", &MenuStyle::separatorColor},
};

struct FieldRow
{
    const char16_t *label;
    const char16_t *hint;
    QString StyleInfo::*member;
};
// The order is fixed by index: 0 is the name (also the default file name in saveAs), 2 the author,
// 3 the date and 4 the password. The constructor and open() address fields by these numbers.
const FieldRow Fields[] = {
    {u"Название стиля:", u"Введите название текущего стиля", &StyleInfo::name},
    {u"Версия стиля:", u"Введите версию текущего стиля", &StyleInfo::version},
    {u"Автор стиля:", u"Введите Ваши данные", &StyleInfo::author},
    {u"Дата создания:", u"Введите дату создания стиля", &StyleInfo::date},
    {u"Пароль на открытие стиля:", u"Введите пароль на открытие стиля (защита от нежелательного открытия)",
     &StyleInfo::password},
    {u"Описание стиля:", u"Введите краткое описание стиля", &StyleInfo::about},
};

// The editor's start: every swatch white but the menu bar's, which is the
// desktop's menu-bar colour; flags off; no texts.
MenuStyle startStyle()
{
    // The loop whitens all nine colours, and menuBarColor is then overwritten, so only that swatch
    // differs.
    MenuStyle style;
    for (const SwatchRow &row : Swatches)
        style.*row.member = MenuStyle::White;
    style.menuBarColor = MenuStyle::SystemMenuBar;
    style.gradient = false;
    style.flatMenu = false;
    return style;
}

} // namespace

StyleEditorWindow::StyleEditorWindow(AppContext &context) : ToolWindow(context, QStringLiteral("Form17"), Caption)
{
    // Its menus show the style being edited, not the program's.
    keepOwnMenuStyle();
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    buildPreviewMenus(bar);
    layout->setMenuBar(bar);

    auto *body = new QHBoxLayout;
    auto *colours = new QGridLayout;
    for (int k = 0; k < 9; ++k) {
        m_swatches[k] = new ColourSwatch(this);
        m_swatches[k]->setObjectName(QStringLiteral("Shape%1").arg(k + 1));
        colours->addWidget(new QLabel(QString::fromUtf16(Swatches[k].label), this), k, 0);
        colours->addWidget(m_swatches[k], k, 1);
        // k is captured by value, so each swatch opens the picker for its own index.
        connect(m_swatches[k], &ColourSwatch::clicked, this, [this, k] { pickColour(k); });
    }
    m_gradient = new QCheckBox(QStringLiteral("Использовать градиент..."), this);
    m_gradient->setObjectName(QStringLiteral("CheckBox1"));
    m_gradient->setToolTip(QStringLiteral("Использовать градиент в стиле по умолчанию"));
    m_flat = new QCheckBox(QStringLiteral("Использовать плоское меню..."), this);
    m_flat->setObjectName(QStringLiteral("CheckBox2"));
    m_flat->setToolTip(QStringLiteral("Использовать плоское меню в стиле по умолчанию"));
    colours->addWidget(m_gradient, 9, 0, 1, 2);
    colours->addWidget(m_flat, 10, 0, 1, 2);

    auto *texts = new QFormLayout;
    for (int k = 0; k < 6; ++k) {
        m_fields[k] = new QLineEdit(this);
        m_fields[k]->setObjectName(QStringLiteral("Edit%1").arg(k + 1));
        m_fields[k]->setToolTip(QString::fromUtf16(Fields[k].hint));
        // textEdited fires only on typing, not on setText(). As a result, showStyle() and
        // takeStyle() do not mark the style modified.
        connect(m_fields[k], &QLineEdit::textEdited, this, &StyleEditorWindow::edited);
        QWidget *field = m_fields[k];
        if (k == 2 || k == 3) {
            // The author and date fields each have a button that fills them.
            auto *row = new QWidget(this);
            auto *rowLayout = new QHBoxLayout(row);
            rowLayout->setContentsMargins(0, 0, 0, 0);
            rowLayout->addWidget(m_fields[k], 1);
            QPushButton *fill = k == 3 ? addButton(QString(), QStringLiteral("Получить текущую дату"), "SpeedButton6")
                                       : addButton(QString(), QStringLiteral("Получить автора стиля"), "SpeedButton7");
            fill->setIcon(
                QIcon::fromTheme(k == 3 ? QStringLiteral("x-office-calendar") : QStringLiteral("avatar-default")));
            rowLayout->addWidget(fill);
            field = row;
            // setText() here does not emit textEdited, so edited() is called by hand. The date
            // comes from the context clock in the short regional format, and the author is the
            // system user name.
            connect(fill, &QPushButton::clicked, this, [this, k] {
                m_fields[k]->setText(k == 3 ? RegionalFormats::shortDate(m_context.clock().date())
                                            : m_context.platform.system.userName());
                edited();
            });
        }
        texts->addRow(QString::fromUtf16(Fields[k].label), field);
    }
    m_hidePassword = new QCheckBox(QStringLiteral("Прятать пароль при вводе..."), this);
    m_hidePassword->setObjectName(QStringLiteral("CheckBox3"));
    m_hidePassword->setToolTip(QStringLiteral("Прятать пароль при вводе в соответствующее окошко"));
    connect(m_hidePassword, &QCheckBox::toggled, this,
            [this](bool on) { m_fields[4]->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal); });
    texts->addRow(m_hidePassword);

    auto *side = new QVBoxLayout;
    QPushButton *check = addButton(QStringLiteral("Проверить"), QStringLiteral("Проверить стиль"), "SpeedButton5");
    m_save = addButton(QStringLiteral("Сохранить"), QStringLiteral("Сохранить текущий стиль"), "SpeedButton4");
    QPushButton *saveAsButton =
        addButton(QStringLiteral("Сохранить как..."), QStringLiteral("Сохранить стиль как..."), "SpeedButton8");
    QPushButton *openButton =
        addButton(QStringLiteral("Открыть"), QStringLiteral("Открыть стиль меню (несохранённый стиль будет потерян!)"),
                  "SpeedButton3");
    QPushButton *clearButton = addButton(QStringLiteral("Очистить"), QStringLiteral("Очистить шаблон"), "SpeedButton1");
    QPushButton *back =
        addButton(QStringLiteral("Вернуться"), QStringLiteral("Вернуться к главному окну программы"), "SpeedButton2");
    for (QPushButton *b : {check, m_save, saveAsButton, openButton, clearButton, back})
        side->addWidget(b);
    side->addStretch();
    // Save starts disabled. edited() and pickColour() enable it only once a file name is set, and
    // open() enables it after loading a file.
    m_save->setEnabled(false);
    connect(check, &QPushButton::clicked, this, &StyleEditorWindow::preview);
    connect(m_save, &QPushButton::clicked, this, &StyleEditorWindow::save);
    connect(saveAsButton, &QPushButton::clicked, this, &StyleEditorWindow::saveAs);
    connect(openButton, &QPushButton::clicked, this, &StyleEditorWindow::open);
    connect(clearButton, &QPushButton::clicked, this, &StyleEditorWindow::clear);
    // Closing goes through closeEvent(), so unsaved changes are still offered for saving.
    connect(back, &QPushButton::clicked, this, &QWidget::close);

    body->addLayout(colours);
    body->addLayout(texts, 1);
    body->addLayout(side);
    layout->addLayout(body);

    showStyle(startStyle(), StyleInfo{});
    // The desktop's own menus until the first preview.
    MenuStyle standard = startStyle();
    standard.active = false;
    m_context.menuStyles.setWindowStyle(this, standard);
    // The hide-password choice is read from the key that runExitSteps() writes.
    m_hidePassword->setChecked(m_context.settings.open().read(Keys::Form::StyleVisible));
    m_context.styleEditor = this;
    if (CommandRegistry *commands = m_context.commands) {
        commands->bind("N220", this, [this] {
            ToolWindowOpening::show(m_context, this, QStringLiteral("Запуск редактора стилей меню"));
        });
    }
}

StyleEditorWindow::~StyleEditorWindow()
{
    // The pointer is cleared only if it still names this window, so another editor registered
    // later is not erased.
    if (m_context.styleEditor == this)
        m_context.styleEditor = nullptr;
}

// Builds three identical sample menus that show each menu state the style colours. Each holds a
// radio pair with the first item checked, a checked item, an unchecked checkable item, a disabled
// item, separators, two icon items and a submenu of three radios with the second checked. Icons
// rotate per menu: menu m uses entries m and m+1 mod 5, so menu 2 shows save and copy.
void StyleEditorWindow::buildPreviewMenus(QMenuBar *bar)
{
    const QString sample = QStringLiteral("Пример");
    const char *const icons[] = {"document-new", "document-open", "document-save", "edit-copy", "edit-paste"};
    for (int m = 0; m < 3; ++m) {
        QMenu *menu = bar->addMenu(sample);
        menu->setObjectName(QStringLiteral("Preview%1").arg(m + 1));
        auto *radios = new QActionGroup(menu);
        for (int k = 0; k < 2; ++k) {
            QAction *radio = menu->addAction(sample);
            radio->setCheckable(true);
            radio->setChecked(k == 0);
            radios->addAction(radio);
        }
        menu->addSeparator();
        QAction *checked = menu->addAction(sample);
        checked->setCheckable(true);
        checked->setChecked(true);
        menu->addAction(sample)->setCheckable(true);
        menu->addAction(sample)->setEnabled(false);
        menu->addSeparator();
        for (int k = 0; k < 2; ++k)
            menu->addAction(QIcon::fromTheme(QLatin1String(icons[(m + k) % 5])), sample);
        QMenu *sub = menu->addMenu(sample);
        auto *subRadios = new QActionGroup(sub);
        for (int k = 0; k < 3; ++k) {
            if (k == 2)
                sub->addSeparator();
            QAction *radio = sub->addAction(sample);
            radio->setCheckable(true);
            radio->setChecked(k == 1);
            subRadios->addAction(radio);
        }
    }
}

MenuStyle StyleEditorWindow::menuStyle() const
{
    // Only the nine colours and two flags are filled. Any other member, such as active or
    // useSystemColors, keeps its default-constructed value, and preview() sets those two itself.
    MenuStyle style;
    for (int k = 0; k < 9; ++k)
        style.*Swatches[k].member = m_swatches[k]->code();
    style.gradient = m_gradient->isChecked();
    style.flatMenu = m_flat->isChecked();
    return style;
}

StyleInfo StyleEditorWindow::styleInfo() const
{
    StyleInfo info;
    for (int k = 0; k < 6; ++k)
        info.*Fields[k].member = m_fields[k]->text();
    return info;
}

void StyleEditorWindow::showStyle(const MenuStyle &style, const StyleInfo &info)
{
    for (int k = 0; k < 9; ++k)
        m_swatches[k]->setCode(style.*Swatches[k].member);
    m_gradient->setChecked(style.gradient);
    m_flat->setChecked(style.flatMenu);
    for (int k = 0; k < 6; ++k)
        m_fields[k]->setText(info.*Fields[k].member);
}

void StyleEditorWindow::setFile(const QString &path)
{
    m_fileName = path;
    // An empty path restores the bare caption; otherwise the title becomes the path plus the
    // suffix.
    setWindowTitle(path.isEmpty() ? Caption : path + CaptionSuffix);
}

void StyleEditorWindow::preview()
{
    MenuStyle shown = menuStyle();
    // The edited style is forced active and off system colours so the sample menus show exactly
    // the swatch codes.
    shown.active = true;
    shown.useSystemColors = false;
    m_context.menuStyles.setWindowStyle(this, shown);
}

void StyleEditorWindow::edited()
{
    m_modified = true;
    // With no file yet there is nothing for Save to write into, so the button stays off.
    if (!m_fileName.isEmpty())
        m_save->setEnabled(true);
}

void StyleEditorWindow::pickColour(int swatch)
{
    Dialogs &dialogs = m_context.platform.dialogs;
    // Picking the menu-bar colour goes on only after a Yes to the warning. Any other answer
    // returns before the colour dialog opens.
    if (swatch == MenuBarSwatch &&
        dialogs.message(MessageKind::Warning,
                        QStringLiteral("Внимание!\r\rВо избежание цветовых несоответствий,\rнастоятельно не "
                                       "рекомендуется изменять текущий цвет!"),
                        MessageButtons::YesCancel) != MessageAnswer::Yes)
        return;
    const QColor initial = WinColor::toQColor(m_swatches[swatch]->code(), QApplication::palette());
    // A cancelled colour dialog leaves the code and m_modified as they were.
    if (const std::optional<QColor> chosen = dialogs.chooseColor(initial)) {
        m_swatches[swatch]->setCode(WinColor::fromRgb(*chosen));
        m_modified = true;
    }
    if (!m_fileName.isEmpty())
        m_save->setEnabled(true);
}

bool StyleEditorWindow::write(const QString &path)
{
    // The whole file is written from the widgets' current state. On failure the error is shown and
    // nothing else changes, so the caller keeps its file name and flags.
    const FileResult written = writeWholeFile(path, StyleFile::encoded(menuStyle(), styleInfo()));
    if (!written.ok) {
        m_context.platform.dialogs.notify(MessageKind::Error, written.error);
        return false;
    }
    // The callback is optional and is called only when set, after a successful write.
    if (m_context.menuStyles.styleFilesChanged)
        m_context.menuStyles.styleFilesChanged();
    return true;
}

bool StyleEditorWindow::save()
{
    // With no file yet, Save behaves as Save As.
    if (m_fileName.isEmpty())
        return saveAs();
    if (!write(m_fileName))
        return false;
    // Save is disabled and m_modified is cleared only after a successful write.
    m_save->setEnabled(false);
    m_modified = false;
    return true;
}

bool StyleEditorWindow::saveAs()
{
    Dialogs &dialogs = m_context.platform.dialogs;
    FileDialogRequest request;
    request.title = QStringLiteral("Lettrix - Сохранить стиль меню как:");
    request.filters = {{QStringLiteral("Lettrix Style (*.lxs)"), QStringLiteral("*.lxs")}};
    // The style name field suggests the file name, and the dialog starts in the Skins folder.
    request.fileName = m_fields[0]->text();
    request.directory = m_context.folder.path(QStringLiteral("Skins"));
    const FileDialogResult chosen = dialogs.saveFile(request);
    if (!chosen.accepted || chosen.fileName.isEmpty())
        return false;
    QString path = chosen.fileName;
    // The default extension, for a name typed without one.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".lxs");
        if (QFileInfo::exists(path) &&
            dialogs.message(MessageKind::Warning, path + QStringLiteral(" уже существует.\rВы хотите заменить его?"),
                            MessageButtons::YesNo) != MessageAnswer::Yes)
            return false;
    }
    if (!write(path))
        return false;
    // The window takes the new path only after the write succeeds.
    setFile(path);
    m_modified = false;
    return true;
}

void StyleEditorWindow::open()
{
    Dialogs &dialogs = m_context.platform.dialogs;
    if (m_modified) {
        const MessageAnswer answer = dialogs.message(MessageKind::Warning,
                                                     QStringLiteral("Стиль ") + m_fileName +
                                                         QStringLiteral(" был изменён!\r\rСохранить изменения?"),
                                                     MessageButtons::YesNoCancel);
        // Yes saves but goes on opening even if the save fails. No goes on without saving, and any
        // other answer stops.
        if (answer == MessageAnswer::Yes)
            save();
        else if (answer != MessageAnswer::No)
            return;
    }
    FileDialogRequest request;
    request.title = QStringLiteral("Открыть стиль меню:");
    request.filters = {{QStringLiteral("Lettrix Style (*.lxs)"), QStringLiteral("*.lxs")}};
    request.directory = m_context.folder.path(QStringLiteral("Skins"));
    const FileDialogResult chosen = dialogs.openFile(request);
    if (!chosen.accepted || chosen.fileName.isEmpty())
        return;
    // The file is decoded into plain text before the password check, which compares it against the
    // text in field 4.
    const StyleFile::Read read = StyleFile::read(chosen.fileName);
    if (!read.ok) {
        dialogs.notify(MessageKind::Error, read.error);
        return;
    }
    // A refused style leaves the style being edited, and its file, in force:
    // a later save must not write it over the refused one.
    if (!StyleFile::passwordMatches(read.plain, m_fields[4]->text())) {
        dialogs.notify(MessageKind::Warning, QStringLiteral("Пароль на открытие стиля не совпадает с введёным!"));
        return;
    }
    // takeStyle() leaves Save disabled, so it is re-enabled after that call.
    takeStyle(chosen.fileName, read.plain);
    m_save->setEnabled(true);
}

void StyleEditorWindow::takeStyle(const QString &path, const QByteArray &plain)
{
    // The style starts from the values now shown, and the StyleFile readers overwrite them from
    // the parsed text. preview() then applies the result to the sample menus.
    const IniFile text = IniFile::fromText(plain);
    MenuStyle read = menuStyle();
    StyleInfo texts = styleInfo();
    StyleFile::readColoursAndFlags(text, read);
    StyleFile::readInfo(text, texts);
    showStyle(read, texts);
    setFile(path);
    preview();
    m_save->setEnabled(false);
    m_modified = false;
}

void StyleEditorWindow::setPasswordText(const QString &password)
{
    // open() checks a file's password against this field, so filling it lets a protected style be
    // opened.
    m_fields[4]->setText(password);
}

void StyleEditorWindow::showEditor(int alpha)
{
    // The opacity is set before show(); raise() and activateWindow() then bring the editor to the
    // front.
    setWindowAlpha(this, alpha);
    show();
    raise();
    activateWindow();
}

void StyleEditorWindow::clear()
{
    if (m_context.platform.dialogs.message(
            MessageKind::Warning,
            QStringLiteral("Вы точно желаете очистить текущий шаблон стиля?\r\rНесохранённый стиль будет утерян!"),
            MessageButtons::YesCancel) != MessageAnswer::Yes)
        return;
    // Unlike the constructor, the start style is previewed here as active, so the sample menus
    // take the cleared colours at once.
    showStyle(startStyle(), StyleInfo{});
    preview();
    // Forgetting the file leaves Save disabled until Save As names a new one.
    setFile(QString());
    m_save->setEnabled(false);
    m_modified = false;
}

void StyleEditorWindow::closeEvent(QCloseEvent *event)
{
    if (m_modified) {
        const MessageAnswer answer = m_context.platform.dialogs.message(
            MessageKind::Warning,
            QStringLiteral("Стиль ") + m_fileName + QStringLiteral(" был изменён!\r\rСохранить изменения?"),
            MessageButtons::YesNoCancel);
        // Cancel, or Yes followed by a failed save, keeps the window open. No closes it and
        // discards the changes.
        if (answer == MessageAnswer::Cancel || (answer == MessageAnswer::Yes && !save())) {
            event->ignore();
            return;
        }
    }
    ToolWindow::closeEvent(event);
}

void StyleEditorWindow::runExitSteps()
{
    IniFile ini = m_context.settings.open();
    // Stores the hide-password choice under the key the constructor reads at startup.
    ini.write(Keys::Form::StyleVisible, m_hidePassword->isChecked());
}

#include "StyleEditorWindow.moc"
