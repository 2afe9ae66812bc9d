#include "documents/DocumentCommands.h"
#include "ui/QtDialogs.h"

#include <QComboBox>
#include <QFileDialog>

#include <gtest/gtest.h>

namespace {

// The open dialog must show the program's file type names exactly, also those
// that carry their own "(...)" or none, while filtering by their patterns.
TEST(QtFileDialog, ShowsTheDesignsFileTypeNamesAndFiltersByTheirPatterns)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QStringList filters;
    for (const FileFilter &f : DocumentCommands::openFilters())
        filters << qtNameFilter(f);
    dialog.setNameFilters(filters);
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), DocumentCommands::openFilters().size());
    for (int i = 0; i < combo->count(); ++i)
        EXPECT_EQ(combo->itemText(i), DocumentCommands::openFilters()[i].name);

    EXPECT_EQ(qtNameFilter({QStringLiteral("Интернет-страницы (*.htm;*.html,*.php)"), QStringLiteral("*.htm;*.html;*.php")}),
              QStringLiteral("Интернет-страницы (*.htm;*.html,*.php) (*.htm *.html *.php)"));
}

} // namespace
