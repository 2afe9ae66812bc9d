/*
 * Builds the miscellaneous page from five check boxes, each bound to its [Form] key through the
 * base class, so load, save and reset follow the file. The getters report the boxes' current
 * state. The one-copy box also passes every toggle straight to the main window when there is one,
 * before any accept.
 */
#include "config/settings/MiscPage.h"

#include "base/AppContext.h"
#include "base/MainWindowControls.h"
#include "config/IniFile.h"
#include "config/settings/SettingsNodes.h"
#include "documents/Document.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

MiscPage::MiscPage(AppContext &context) : SettingsPage(context, SettingsNodes::Misc)
{
    auto *layout = new QVBoxLayout(this);
    // Each group gets its own vertical layout. Groups enter the page in the order addGroup is
    // called, which sets their order on screen.
    auto addGroup = [&](const QString &title, std::initializer_list<QCheckBox *> boxes) {
        QGroupBox *box = group(title);
        auto *boxLayout = new QVBoxLayout(box);
        for (QCheckBox *b : boxes)
            boxLayout->addWidget(b);
        layout->addWidget(box);
    };
    m_effects = check(Keys::Form::Effects, QStringLiteral("Использовать эффект плавного затухания окон"),
                      QStringLiteral("Окна плавно исчезают при закрытии"));
    m_probel = check(Keys::Form::Probel, QStringLiteral("Ставить пробел до вставляемого формата"),
                     QStringLiteral("Перед вставляемым форматом ставить пробел"));
    m_bufer = check(Keys::Form::Bufer, QStringLiteral("Очищать буфер обмена при выходе из программы"),
                    QStringLiteral("При выходе из программы не оставлять текст в буфере обмена"));
    m_bufer2 = check(Keys::Form::Bufer2, QStringLiteral("Автоматически копировать выделенное в буфер обмена"),
                     QStringLiteral("Всё выделенное в документе сразу попадает в буфер обмена"));
    m_one = check(Keys::Form::One, QStringLiteral("Запуск не более одной копии..."),
                  QStringLiteral("Второй экземпляр программы передаёт свой файл первому и закрывается"));
    // toggled also fires when code changes the box's state, not only on clicks, and with no main
    // window the toggle is dropped.
    connect(m_one, &QCheckBox::toggled, this, [this](bool on) {
        if (MainWindowControls *main = mainWindow())
            main->setOneCopy(on);
    });
    addGroup(QStringLiteral("Эффекты:"), {m_effects});
    addGroup(QStringLiteral("Форматы:"), {m_probel});
    addGroup(QStringLiteral("Буфер обмена:"), {m_bufer, m_bufer2});
    addGroup(QStringLiteral("Количество копий программы:"), {m_one});
    layout->addStretch();
    // The accept button goes below the stretch, at the bottom of the page.
    addAcceptButton(layout);

    bind(m_effects, Keys::Form::Effects);
    bind(m_probel, Keys::Form::Probel);
    bind(m_bufer, Keys::Form::Bufer);
    bind(m_bufer2, Keys::Form::Bufer2);
    bind(m_one, Keys::Form::One);
}

void MiscPage::followProbel(bool on)
{
    // Hands the probel box and the new state to the base's followElsewhere.
    followElsewhere(m_probel, on);
}

bool MiscPage::effects() const
{
    return m_effects->isChecked();
}
bool MiscPage::probel() const
{
    return m_probel->isChecked();
}
bool MiscPage::clearClipboardAtExit() const
{
    return m_bufer->isChecked();
}
bool MiscPage::autoCopySelection() const
{
    return m_bufer2->isChecked();
}
bool MiscPage::oneCopy() const
{
    return m_one->isChecked();
}
