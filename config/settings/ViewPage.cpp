/*
 * Builds the general view page: a transparency slider with a progress bar and label that mirror
 * it, and one check box per kSwitches row, each passed with its item name to shareSwitchWith and
 * bound to its key. Moving the slider applies the value at once to the main window and to every
 * top-level FormWindow except Form11, and marks the page changed. The tool-bar box enables or
 * disables the four panel boxes below it. Transparency is loaded apart from the other keys,
 * through loadTransparency.
 */
#include "config/settings/ViewPage.h"

#include "base/AppContext.h"
#include "base/FormWindow.h"
#include "base/MainWindowControls.h"
#include "config/IniFile.h"
#include "config/settings/SettingsNodes.h"
#include "config/settings/SettingsRules.h"
#include "documents/Document.h"
#include "ui/WindowLook.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// The main window's check item behind each box and the key it is stored
// under, in the order "Принять" writes them.
struct Switch
{
    const char *item;
    const Keys::Bool *key;
    const char16_t *caption;
};

constexpr Switch kSwitches[] = {
    {"N51", &Keys::Form::StayOnTop, u"Главное окно поверх остальных окон"},
    {"N19", &Keys::Form::Hint, u"Показывать строку подсказок"},
    {"N226", &Keys::Form::Info, u"Показывать строку состояния"},
    {"N229", &Keys::ToolBar::Visible, u"Показывать панель инструментов"},
    {"N231", &Keys::ToolBar::VisibleFile, u"Панель \"Файл\""},
    {"N232", &Keys::ToolBar::VisibleEdit, u"Панель \"Правка\""},
    {"N233", &Keys::ToolBar::VisibleFormat, u"Панель \"Формат\""},
    {"N234", &Keys::ToolBar::VisibleView, u"Панель \"Вид, Утилиты, Справка\""},
};
constexpr int kToolBarsBox = 3; // "Показывать панель инструментов"; the four after it depend on it

} // namespace

ViewPage::ViewPage(AppContext &context) : SettingsPage(context, SettingsNodes::ViewGeneral)
{
    auto *layout = new QVBoxLayout(this);

    QGroupBox *transparency = group(QStringLiteral("Настройка прозрачности:"));
    auto *transparencyLayout = new QVBoxLayout(transparency);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(Keys::Form::AlphaBlend.name);
    const Keys::Integer &alpha = Keys::Form::AlphaBlend;
    m_slider->setRange(alpha.min, alpha.max);
    // Ticks and page steps of 5 over the key's min..max range; the bar gets the same range, so its
    // fill matches the slider position.
    m_slider->setTickInterval(5);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setPageStep(5);
    m_slider->setValue(alpha.pageDef);
    m_slider->setToolTip(QStringLiteral("Прозрачность окон программы"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("AlphaBlendBar"));
    m_bar->setRange(alpha.min, alpha.max);
    m_bar->setValue(alpha.pageDef);
    m_bar->setTextVisible(false);
    m_bar->setToolTip(QStringLiteral("Прозрачность"));
    m_label = new QLabel(SettingsRules::transparencyLabel(alpha.pageDef), this);
    m_label->setObjectName(QStringLiteral("AlphaBlendLabel"));
    transparencyLayout->addWidget(m_slider);
    transparencyLayout->addWidget(m_bar);
    transparencyLayout->addWidget(m_label);
    connect(m_slider, &QSlider::valueChanged, this, [this](int alpha) {
        applyTransparency(alpha);
        markChanged();
    });
    // Pressing the handle marks the page changed even when the value ends where it was, a case in
    // which valueChanged does not fire.
    connect(m_slider, &QSlider::sliderPressed, this, &ViewPage::markChanged);
    layout->addWidget(transparency);

    QGroupBox *look = group(QStringLiteral("Внешний вид:"));
    auto *lookLayout = new QVBoxLayout(look);
    for (int k = 0; k < int(std::size(kSwitches)); ++k) {
        const Switch &s = kSwitches[k];
        QCheckBox *b = check(s.key->name, QString::fromUtf16(s.caption));
        b->setChecked(s.key->pageDef);
        // Rows after kToolBarsBox, the four panel boxes, are indented 20 px to show that they
        // belong under it.
        if (k > kToolBarsBox)
            b->setContentsMargins(20, 0, 0, 0);
        lookLayout->addWidget(b);
        m_boxes << b;
        shareSwitchWith(b, s.item);
        if (k == kToolBarsBox)
            connect(b, &QCheckBox::toggled, this, &ViewPage::updateToolBarBoxes);
    }
    layout->addWidget(look);
    layout->addStretch();
    addAcceptButton(layout);

    // The window itself loads the transparency, once every window exists.
    bind(m_slider, Keys::Form::AlphaBlend, Load::Apart);
    // m_boxes was filled in kSwitches order, so index k pairs each box with its own key.
    for (int k = 0; k < int(std::size(kSwitches)); ++k)
        bind(m_boxes[k], *kSwitches[k].key);
}

void ViewPage::loadTransparency(const IniFile &ini)
{
    QWidget *settingsWindow = window();
    // With no stored value, the settings window's current opacity is used as the default.
    const int alpha = ini.read(Keys::Form::AlphaBlend, windowAlpha(settingsWindow));
    setWindowAlpha(settingsWindow, alpha);
    m_slider->setValue(alpha);
    // setValue emits nothing when alpha already equals the slider's value, so the bar and label
    // are set here in every case. They take the slider's value, which is alpha clamped to the
    // slider's range: a stored value above alpha.max shows as alpha.max.
    m_bar->setValue(m_slider->value());
    m_label->setText(SettingsRules::transparencyLabel(m_slider->value()));
}

int ViewPage::transparency() const
{
    return m_slider->value();
}

void ViewPage::syncSliderFromBar()
{
    // Goes through setValue, so a bar value that differs from the slider also reaches
    // applyTransparency via valueChanged.
    m_slider->setValue(m_bar->value());
}

void ViewPage::applyTransparency(int alpha)
{
    m_bar->setValue(alpha);
    m_label->setText(SettingsRules::transparencyLabel(alpha));
    if (MainWindowControls *main = mainWindow())
        main->setAlpha(alpha);
    // Every window but the floating one, which keeps an opacity of its own.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<FormWindow *>(w); form && form->objectName() != QLatin1String("Form11"))
            setWindowAlpha(form, alpha);
    }
}

void ViewPage::updateToolBarBoxes()
{
    // Unticking index 3 disables indices 4..7, the four panel boxes, and ticking it enables them
    // again; their own check states are left as they are.
    const bool on = m_boxes[kToolBarsBox]->isChecked();
    for (int k = kToolBarsBox + 1; k < m_boxes.size(); ++k)
        m_boxes[k]->setEnabled(on);
}
