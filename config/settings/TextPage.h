#pragma once

#include "config/settings/SettingsPage.h"

// A page that only shows a text: the logo page, the "choose a tab" pages of
// the tree's branches, the pages still in development, and the pages whose
// own controls are built elsewhere until they are.
class TextPage : public SettingsPage
{
    Q_OBJECT
public:
    TextPage(AppContext &context, int node, const QString &text);
};
