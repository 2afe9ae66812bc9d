#include "config/settings/ViewPage.h"

#include "base/AppContext.h"
#include "base/FormWindow.h"
#include "base/MainWindowControls.h"
#include "documents/Document.h"
#include "config/IniFile.h"
#include "config/settings/SettingsNodes.h"
#include "config/settings/SettingsRules.h"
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
    const char *section;
    const char *key;
    const char16_t *caption;
};

constexpr Switch kSwitches[] = {
    {"N51", "Form", "StayOnTop", u"Главное окно поверх остальных окон"},
    {"N19", "Form", "Hint", u"Показывать строку подсказок"},
    {"N226", "Form", "Info", u"Показывать строку состояния"},
    {"N229", "Tool Bar", "Visible", u"Показывать панель инструментов"},
    {"N231", "Tool Bar", "VisibleFile", u"Панель \"Файл\""},
    {"N232", "Tool Bar", "VisibleEdit", u"Панель \"Правка\""},
    {"N233", "Tool Bar", "VisibleFormat", u"Панель \"Формат\""},
    {"N234", "Tool Bar", "VisibleView", u"Панель \"Вид, Утилиты, Справка\""},
};
constexpr bool kDesignState[] = {false, true, true, true, true, true, true, true};
constexpr int kToolBarsBox = 3; // "Показывать панель инструментов"; the four after it depend on it

const QString kForm = QStringLiteral("Form");

} // namespace

ViewPage::ViewPage(AppContext &context) : SettingsPage(context, SettingsNodes::ViewGeneral)
{
    auto *layout = new QVBoxLayout(this);

    QGroupBox *transparency = group(QStringLiteral("Настройка прозрачности:"));
    auto *transparencyLayout = new QVBoxLayout(transparency);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("AlphaBlend"));
    m_slider->setRange(55, 255);
    m_slider->setTickInterval(5);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setPageStep(5);
    m_slider->setValue(255);
    m_slider->setToolTip(QStringLiteral("Прозрачность окон программы"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("AlphaBlendBar"));
    m_bar->setRange(55, 255);
    m_bar->setValue(255);
    m_bar->setTextVisible(false);
    m_bar->setToolTip(QStringLiteral("Прозрачность"));
    m_label = new QLabel(SettingsRules::transparencyLabel(255), this);
    m_label->setObjectName(QStringLiteral("AlphaBlendLabel"));
    transparencyLayout->addWidget(m_slider);
    transparencyLayout->addWidget(m_bar);
    transparencyLayout->addWidget(m_label);
    connect(m_slider, &QSlider::valueChanged, this, [this](int alpha) {
        applyTransparency(alpha);
        markChanged();
    });
    connect(m_slider, &QSlider::sliderPressed, this, &ViewPage::markChanged);
    layout->addWidget(transparency);

    QGroupBox *look = group(QStringLiteral("Внешний вид:"));
    auto *lookLayout = new QVBoxLayout(look);
    for (int k = 0; k < int(std::size(kSwitches)); ++k) {
        const Switch &s = kSwitches[k];
        QCheckBox *b = check(QLatin1String(s.key), QString::fromUtf16(s.caption));
        b->setChecked(kDesignState[k]);
        if (k > kToolBarsBox)
            b->setContentsMargins(20, 0, 0, 0);
        lookLayout->addWidget(b);
        m_boxes << b;
        connect(b, &QCheckBox::toggled, this, [this, item = s.item, k](bool on) {
            if (MainWindowControls *main = mainWindow())
                main->setViewSwitch(QLatin1String(item), on);
            if (k == kToolBarsBox)
                updateToolBarBoxes();
        });
    }
    layout->addWidget(look);
    layout->addStretch();
    addAcceptButton(layout);
}

void ViewPage::load(const IniFile &ini)
{
    for (int k = 0; k < int(std::size(kSwitches)); ++k) {
        const Switch &s = kSwitches[k];
        m_boxes[k]->setChecked(ini.readBool(QLatin1String(s.section), QLatin1String(s.key), m_boxes[k]->isChecked()));
    }
}

void ViewPage::loadTransparency(const IniFile &ini)
{
    QWidget *settingsWindow = window();
    const int alpha = ini.readInteger(kForm, QStringLiteral("AlphaBlend"), windowAlpha(settingsWindow));
    setWindowAlpha(settingsWindow, alpha);
    m_slider->setValue(alpha);
    m_bar->setValue(m_slider->value());
    m_label->setText(SettingsRules::transparencyLabel(m_slider->value()));
}

void ViewPage::accept()
{
    {
        IniFile ini = m_context.settings.open();
        ini.writeInteger(kForm, QStringLiteral("AlphaBlend"), transparency());
        for (int k = 0; k < int(std::size(kSwitches)); ++k) {
            const Switch &s = kSwitches[k];
            ini.writeBool(QLatin1String(s.section), QLatin1String(s.key), m_boxes[k]->isChecked());
        }
    }
    setAcceptEnabled(false);
}

int ViewPage::transparency() const { return m_slider->value(); }

void ViewPage::syncSliderFromBar() { m_slider->setValue(m_bar->value()); }

bool ViewPage::followMenuItem(const QString &item, bool on)
{
    for (int k = 0; k < int(std::size(kSwitches)); ++k) {
        if (item == QLatin1String(kSwitches[k].item)) {
            followElsewhere(m_boxes[k], on);
            return true;
        }
    }
    return false;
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
    const bool on = m_boxes[kToolBarsBox]->isChecked();
    for (int k = kToolBarsBox + 1; k < m_boxes.size(); ++k)
        m_boxes[k]->setEnabled(on);
}
