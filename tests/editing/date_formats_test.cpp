/*
 * Tests the date and time texts. DateTimeTexts turns one moment into each numbered format and into
 * the text of each date menu item. The fixture tests drive the date-formats window, whose list
 * shows the formats of the starting moment, while the insert button and the menu items write the
 * fixture clock's current moment at the caret. The window's space-before box is shared with the
 * settings window's Probel box and stored under Form/Probel.
 */
#include "support/DocumentFixture.h"

#include "config/settings/SettingsWindow.h"
#include "editing/DateFormatsWindow.h"
#include "editing/DateTimeTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

namespace {

// A fixed moment whose hours, minutes and seconds are all non-zero and below ten, so the zero
// padding of every format shows.
const QDateTime kEighthOfDecember(QDate(2026, 12, 8), QTime(9, 5, 3));

// The seventeen formats of one moment in the Russian regional settings (the
// tests run under the C locale, which the program reads as Russian).
TEST(DateTimeTexts, TheSeventeenFormatsOfAFixedMoment)
{
    // Index k of this array is format number k.
    const char *expected[DateTimeTexts::FormatCount] = {
        "08.12.2026 09:05:03", "09:05:03",    "08.12.2026",       "декабрь, 2026",
        "декабрь, 2026 года",  "декабрь, 08", "декабрь",          "вторник",
        "вторник, 08",         "08-дек-2026", "08-дек-2026 года", "08 дек. 2026 г.",
        "08-дек-26",           "2026",        "2026 год",         "08/12/26",
        "08/12/2026",
    };
    for (int k = 0; k < DateTimeTexts::FormatCount; ++k)
        EXPECT_EQ(DateTimeTexts::format(k, kEighthOfDecember), QString::fromUtf8(expected[k])) << k;
    // At exactly midnight the date-and-time form leaves the time out.
    EXPECT_EQ(DateTimeTexts::format(0, QDateTime(QDate(2026, 12, 8), QTime(0, 0))), QStringLiteral("08.12.2026"));
}

TEST(DateTimeTexts, TheMenuItemsPutOneSpaceFirstAndTwoBetweenDateAndTime)
{
    // The time-first and date-first items differ only in order; both keep the two-space gap
    // between the parts.
    const std::pair<const char *, const char *> expected[] = {
        {"N32", " 09:05:03  08.12.2026"},
        {"N33", " 08.12.2026  09:05:03"},
        {"N34", " 08.12.2026"},
        {"N35", " 09:05:03"},
        {"N53", " 2026 год"},
        {"N106", " декабрь"},
    };
    for (const auto &[id, text] : expected)
        EXPECT_EQ(DateTimeTexts::menuText(id, kEighthOfDecember), QString::fromUtf8(text)) << id;
}

class DateFormatsTest : public DocumentFixture
{
protected:
    DateFormatsWindow &window() { return *context->forms.dateFormats; }
    QListWidget *list() { return window().findChild<QListWidget *>(QStringLiteral("FormatList")); }
    QCheckBox *spaceBefore() { return window().findChild<QCheckBox *>(QStringLiteral("SpaceBefore")); }
    QAction *insertSpaceItem() { return window().findChild<QAction *>(QStringLiteral("InsertSpaceItem")); }
    QCheckBox *settingsBox() { return context->forms.settings->findChild<QCheckBox *>(QStringLiteral("Probel")); }
    void pressInsert() { window().findChild<QPushButton *>(QStringLiteral("InsertButton"))->click(); }
};

TEST_F(DateFormatsTest, MenuItemsInsertAtTheCaretWithTheClockOfTheMoment)
{
    // The fixture clock that inserting reads; setting it picks the moment that gets written.
    now = kEighthOfDecember;
    main().action(QStringLiteral("N53"))->trigger();
    main().action(QStringLiteral("N33"))->trigger();
    // Each insertion brings its own leading space, so the two texts join with one space between
    // them and the caret ends after the second.
    EXPECT_EQ(text(), QStringLiteral(" 2026 год 08.12.2026  09:05:03"));
    EXPECT_EQ(doc().richEdit()->textCursor().position(), text().size());
}

TEST_F(DateFormatsTest, TheListKeepsTheStartingMomentWhileInsertingUsesTheClock)
{
    ASSERT_EQ(list()->count(), DateTimeTexts::FormatCount);
    // Row 2 holds the short date built from the fixture's starting clock.
    EXPECT_EQ(list()->item(2)->text(), QStringLiteral("12.12.2026"));
    now = QDateTime(QDate(2026, 12, 13), QTime(0, 0, 5)); // after midnight
    main().action(QStringLiteral("N107"))->trigger();
    EXPECT_TRUE(window().isVisible());
    // Opening the window again through N107 after the clock moves does not rebuild the list.
    EXPECT_EQ(list()->item(2)->text(), QStringLiteral("12.12.2026"));

    // Nothing chosen: nothing inserted.
    pressInsert();
    EXPECT_EQ(text(), QString());

    list()->setCurrentRow(2);
    pressInsert();
    // The inserted text comes from the moved clock, not from the row's shown text, and starts with
    // a space because the space-before box is ticked by default.
    EXPECT_EQ(text(), QStringLiteral(" 13.12.2026"));
    EXPECT_TRUE(window().isVisible());
}

TEST_F(DateFormatsTest, SpaceBeforeIsStoredAtOnceAndSharedWithTheSettingsWindow)
{
    now = kEighthOfDecember;
    // While space-before is ticked the insert-space item is disabled; clearing the box enables it.
    ASSERT_TRUE(spaceBefore()->isChecked());
    EXPECT_FALSE(insertSpaceItem()->isEnabled());
    list()->setCurrentRow(14);
    pressInsert();
    EXPECT_EQ(text(), QStringLiteral(" 2026 год"));

    spaceBefore()->setChecked(false);
    // Clearing the box stores "0" at once and unticks the settings window's box, while that
    // window's accept button stays disabled.
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Probel")), QStringLiteral("0"));
    EXPECT_TRUE(insertSpaceItem()->isEnabled());
    EXPECT_FALSE(settingsBox()->isChecked());
    EXPECT_FALSE(context->forms.settings->findChild<QPushButton *>(QStringLiteral("Accept22"))->isEnabled());
    doc().clear();
    pressInsert();
    EXPECT_EQ(text(), QStringLiteral("2026 год"));
    // The insert-space item adds one space at the caret, here after the inserted text.
    insertSpaceItem()->trigger();
    EXPECT_EQ(text(), QStringLiteral("2026 год "));

    // The settings window's box sets this one at once; its "Принять" stores it.
    settingsBox()->setChecked(true);
    EXPECT_TRUE(spaceBefore()->isChecked());
    EXPECT_FALSE(insertSpaceItem()->isEnabled());
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Probel")), QStringLiteral("0"));

    // Stored by this window, the value holds after a restart.
    spaceBefore()->setChecked(false);
    doc().setModified(false);
    closeAndExit();
    ASSERT_TRUE(startProgram());
    EXPECT_FALSE(spaceBefore()->isChecked());
    EXPECT_FALSE(settingsBox()->isChecked());
}

} // namespace
