/*
 * Drives the program's own find and replace dialog through its named child controls, as a user
 * would, and records each press that the callback given to showFind receives. showFind returns
 * with the dialog already visible, so shownDialog can find it among the top-level widgets right
 * after the call. The test keeps the pointer found after the first showFind, so it relies on the
 * second call reusing that same dialog and switching it to replace mode.
 */
#include "ui/FindReplaceDialog.h"
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Returns the first visible FindReplaceDialog among the top-level widgets, or null when none is
// shown; a hidden one is skipped.
FindReplaceDialog *shownDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<FindReplaceDialog *>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Looks up a child by object name and type; gives null when no child of that type has the name.
template <typename Control> Control *control(QWidget *dialog, const char *name)
{
    return dialog->findChild<Control *>(QLatin1String(name));
}

// What the user sets in the real dialog reaches the caller with each button,
// and the dialog stays open between searches.
TEST(FindDialog, TheOptionsSetInTheRealDialogComeWithEachButton)
{
    QtDialogs dialogs;
    QList<std::pair<FindAction, FindOptions>> pressed;
    FindOptions initial;
    initial.text = QStringLiteral("прежнее");
    // The callback only collects presses; none arrive until a button is clicked below.
    dialogs.showFind(false, initial, [&pressed](FindAction action, const FindOptions &o) {
        pressed.append({action, o});
    });
    FindReplaceDialog *dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    // The initial options fill the dialog: their text is shown, Down is the default direction, and
    // find mode hides the replace-all button.
    EXPECT_EQ(control<QLineEdit>(dialog, "FindText")->text(), QStringLiteral("прежнее"));
    EXPECT_FALSE(control<QPushButton>(dialog, "ReplaceAllButton")->isVisible());
    EXPECT_TRUE(control<QRadioButton>(dialog, "Down")->isChecked());

    control<QLineEdit>(dialog, "FindText")->setText(QStringLiteral("кот"));
    control<QCheckBox>(dialog, "WholeWord")->setChecked(true);
    control<QCheckBox>(dialog, "MatchCase")->setChecked(true);
    control<QRadioButton>(dialog, "Up")->setChecked(true);
    // Two clicks give two presses, each carrying the options as they stand then; Up checked means
    // down is false.
    control<QPushButton>(dialog, "FindNextButton")->click();
    control<QPushButton>(dialog, "FindNextButton")->click();
    ASSERT_EQ(pressed.size(), 2);
    EXPECT_EQ(pressed[0].first, FindAction::FindNext);
    EXPECT_EQ(pressed[0].second.text, QStringLiteral("кот"));
    EXPECT_TRUE(pressed[0].second.wholeWord);
    EXPECT_TRUE(pressed[0].second.matchCase);
    EXPECT_FALSE(pressed[0].second.down);
    // A search does not close the dialog.
    EXPECT_TRUE(dialog->isVisible());

    // An empty text cannot be searched for.
    control<QLineEdit>(dialog, "FindText")->clear();
    EXPECT_FALSE(control<QPushButton>(dialog, "FindNextButton")->isEnabled());

    pressed.clear();
    // Switching to replace mode passes the same initial options again, while the dialog is still
    // open.
    dialogs.showFind(true, initial, [&pressed](FindAction action, const FindOptions &o) {
        pressed.append({action, o});
    });
    control<QLineEdit>(dialog, "ReplaceText")->setText(QStringLiteral("пёс"));
    control<QPushButton>(dialog, "ReplaceButton")->click();
    control<QPushButton>(dialog, "ReplaceAllButton")->click();
    ASSERT_EQ(pressed.size(), 2);
    EXPECT_EQ(pressed[0].first, FindAction::Replace);
    EXPECT_EQ(pressed[1].first, FindAction::ReplaceAll);
    // The find text is the initial one again, not the field cleared above, and the direction is
    // back to down: reopening resets both, while the replacement typed into ReplaceText comes
    // along.
    EXPECT_EQ(pressed[1].second.text, QStringLiteral("прежнее"));
    EXPECT_EQ(pressed[1].second.replacement, QStringLiteral("пёс"));
    EXPECT_TRUE(pressed[1].second.down);

    // Cancel hides the dialog.
    control<QPushButton>(dialog, "CancelButton")->click();
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace
