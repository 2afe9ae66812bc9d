/*
 * Fills the page with a single centred, word-wrapped label named PageText and binds nothing to the
 * settings itself.
 */
#include "config/settings/TextPage.h"

#include <QLabel>
#include <QVBoxLayout>

TextPage::TextPage(AppContext &context, int node, const QString &text) : SettingsPage(context, node)
{
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("PageText"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
}
