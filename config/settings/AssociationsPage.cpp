/*
 * Settings page with one checkbox per rows() entry, each bound to its stored key. On accept, every
 * checked extension is associated with the program and every unchecked one dissociated. The
 * desktop is then refreshed, and all failures are shown together in one error message.
 */
#include "config/settings/AssociationsPage.h"

#include "base/AppContext.h"
#include "config/settings/SettingsNodes.h"
#include "ui/FileAssociations.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace {

const char16_t kOpenInLettrix[] = u"Открыть в Lettrix";

} // namespace

// Built once, on the first call. Index k of this table is index k of m_boxes, so both loops and
// the constructor rely on the same order.
const std::array<AssociationsPage::Row, 5> &AssociationsPage::rows()
{
    static const std::array<Row, 5> table{{
        {u"Ассоциировать программу с *.lxd", &Keys::Form::RegistryLxd, "lxd", kOpenInLettrix},
        {u"Ассоциировать программу с *.lxs", &Keys::Form::RegistryLxs, "lxs", u"Открыть в редакторе стилей"},
        // The log extension is named in the caption but never registered.
        {u"Ассоциировать программу с *.txt и *.log", &Keys::Form::RegistryTxt, "txt", kOpenInLettrix},
        {u"Ассоциировать программу с *.rtf", &Keys::Form::RegistryRtf, "rtf", kOpenInLettrix},
        {u"Ассоциировать программу с *.ini", &Keys::Form::RegistryIni, "ini", kOpenInLettrix},
    }};
    return table;
}

AssociationsPage::AssociationsPage(AppContext &context) : SettingsPage(context, SettingsNodes::Associations)
{
    auto *layout = new QVBoxLayout(this);
    QGroupBox *boxes = group(QStringLiteral("Ассоциация:"));
    auto *boxesLayout = new QVBoxLayout(boxes);
    for (std::size_t k = 0; k < rows().size(); ++k) {
        // The box is created for the row's key and stored at the row's index, which is how
        // prepareAccept finds the extension and verb.
        m_boxes[k] = check(*rows()[k].key, QString::fromUtf16(rows()[k].caption));
        boxesLayout->addWidget(m_boxes[k]);
    }
    layout->addWidget(boxes);
    auto *notice = new QLabel(
        QStringLiteral("Внимание! Программа использует безопасную ассоциацию! Подробнее читайте в справке..."), this);
    notice->setObjectName(QStringLiteral("AssociationNotice"));
    notice->setWordWrap(true);
    layout->addWidget(notice);
    layout->addStretch();
    addAcceptButton(layout);

    for (std::size_t k = 0; k < rows().size(); ++k)
        bind(m_boxes[k], *rows()[k].key);
}

void AssociationsPage::prepareAccept()
{
    // The associations are made for the user data home, pointing at the program's path taken from
    // the context's folder.
    const FileAssociations associations(FileAssociations::userDataHome(),
                                        m_context.folder.path(QStringLiteral("Lettrix")));
    QStringList failures;
    // An empty error string means the call succeeded; only non-empty ones are collected.
    auto note = [&failures](const QString &error) {
        if (!error.isEmpty())
            failures << error;
    };
    // All associations are made before any dissociation.
    for (std::size_t k = 0; k < rows().size(); ++k) {
        if (m_boxes[k]->isChecked())
            note(associations.associate(QLatin1String(rows()[k].extension), QString::fromUtf16(rows()[k].verb)));
    }
    for (std::size_t k = 0; k < rows().size(); ++k) {
        if (!m_boxes[k]->isChecked())
            note(associations.disassociate(QLatin1String(rows()[k].extension)));
    }
    // Runs even when some calls failed, so the changes that did succeed take effect.
    associations.refreshDesktop();
    // Each failure takes one line of the message.
    if (!failures.isEmpty())
        m_context.platform.dialogs.message(MessageKind::Error, failures.join(QLatin1Char('\n')), MessageButtons::Ok);
}
