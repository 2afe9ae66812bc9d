/*
 * Tests the recent-files list at two levels. First RecentFiles alone: ten slots where adding moves
 * entries down, removing moves them up, and emptied slots may show a placeholder text. Then the
 * menu through ProgramFixture, which starts the program, writes and reads the Reopen1 to Reopen10
 * settings, and records dialog messages and plays back scripted answers. Menu tests trigger
 * actions found by object name. They then check the settings file, the menu captions and the
 * loaded document. Each menu test ends with finish(), which clears the modified flag before
 * closing.
 */
#include "support/ProgramFixture.h"

#include "config/IniFile.h"
#include "documents/Document.h"
#include "documents/RecentFiles.h"
#include "documents/commands/RecentFilesMenu.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTextEdit>

namespace {

using namespace Qt::StringLiterals;

// Settings section holding the Reopen keys.
const QString kFile = QStringLiteral("File");
// The text the list leaves in emptied slots and the menu shows for empty ones; rows compare
// against it, not an empty string, where it is expected.
const QString P = RecentFiles::Placeholder;

// Pads the given paths with empty strings to all ten slots, the shape setSlots takes and slots()
// is compared with.
QStringList slotsOf(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out << QString::fromUtf8(t);
    while (out.size() < RecentFiles::SlotCount)
        out << QString();
    return out;
}

TEST(RecentFilesListTest, AddingShiftsDownAndKeepsExactMatchesInPlace)
{
    const struct
    {
        const char *name;
        QStringList before;
        const char *added;
        bool changed;
        QStringList after;
    } cases[] = {
        {"into an empty list", slotsOf({}), "/a", true, slotsOf({"/a"})},
        {"new path goes first", slotsOf({"/a", "/b"}), "/c", true, slotsOf({"/c", "/a", "/b"})},
        {"a path already listed keeps its place", slotsOf({"/a", "/b", "/c"}), "/b", false,
         slotsOf({"/a", "/b", "/c"})},
        {"letter case makes a different entry", slotsOf({"/a/Letter.txt"}), "/a/letter.txt", true,
         slotsOf({"/a/letter.txt", "/a/Letter.txt"})},
        {"a full list drops slot 10", slotsOf({"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9", "/10"}), "/new",
         true, slotsOf({"/new", "/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9"})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecentFiles list;
        list.setSlots(c.before);
        // add returns whether the list changed. It returns false only when the exact path is
        // already present; that entry then keeps its place instead of moving to the front.
        EXPECT_EQ(list.add(QString::fromUtf8(c.added)), c.changed);
        EXPECT_EQ(list.slots(), c.after);
    }
}

TEST(RecentFilesListTest, RemovalMovesLaterSlotsUpAndLeavesThePlaceholderText)
{
    const QStringList full = slotsOf({"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9", "/10"});
    const struct
    {
        const char *name;
        QStringList before;
        int index;
        QStringList after;
    } cases[] = {
        {"first of a full list", full, 0,
         QStringList({u"/2"_s, u"/3"_s, u"/4"_s, u"/5"_s, u"/6"_s, u"/7"_s, u"/8"_s, u"/9"_s, u"/10"_s, P})},
        {"middle", slotsOf({"/1", "/2", "/3"}), 1, QStringList({u"/1"_s, u"/3"_s, {}, {}, {}, {}, {}, {}, {}, P})},
        {"slot 10 only turns into the placeholder", full, 9,
         QStringList({u"/1"_s, u"/2"_s, u"/3"_s, u"/4"_s, u"/5"_s, u"/6"_s, u"/7"_s, u"/8"_s, u"/9"_s, P})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecentFiles list;
        list.setSlots(c.before);
        // Removing index 1 of {/1, /2, /3} moves /3 up to index 1; slots 3 to 9 stay empty but
        // slot 10 gets the placeholder text.
        list.remove(c.index);
        EXPECT_EQ(list.slots(), c.after);
        // Whatever was removed, slot 10 counts as empty even when it holds the placeholder text.
        EXPECT_TRUE(list.isEmptySlot(9));
    }
}

TEST(RecentFilesListTest, CheckRemovesEveryMissingFileWhateverItsPlace)
{
    // Only paths starting with /ok count as existing, so the rows need no files on disk.
    const auto exists = [](const QString &path) { return path.startsWith(QLatin1String("/ok")); };
    const struct
    {
        const char *name;
        QStringList before;
        QStringList after;
    } cases[] = {
        {"missing entries between existing ones", slotsOf({"/gone1", "/ok1", "/gone2", "/gone3", "/ok2"}),
         // The emptied places behind them end up holding the placeholder text.
         QStringList({u"/ok1"_s, u"/ok2"_s, P, P, P, P, P, P, P, P})},
        {"every file missing", slotsOf({"/g1", "/g2", "/g3", "/g4", "/g5", "/g6", "/g7", "/g8", "/g9", "/g10"}),
         QStringList({P, P, P, P, P, P, P, P, P, P})},
        {"nothing missing", slotsOf({"/ok1", "/ok2"}), slotsOf({"/ok1", "/ok2"})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecentFiles list;
        list.setSlots(c.before);
        // The check is passed in as a function. In the first row all three missing entries go,
        // wherever they sat, and the two kept paths close up at the front.
        list.removeMissing(exists);
        EXPECT_EQ(list.slots(), c.after);
    }
}

class RecentFilesMenuTest : public ProgramFixture
{
protected:
    // Writes all ten keys, empty past the given paths (QStringList::value gives an empty string
    // out of range), so no earlier case's entry survives.
    void writeSlots(const QStringList &paths)
    {
        for (int k = 0; k < RecentFiles::SlotCount; ++k)
            writeSetting(kFile, QStringLiteral("Reopen") + QString::number(k + 1), paths.value(k));
    }
    QStringList storedSlots() const
    {
        QStringList out;
        for (int k = 1; k <= RecentFiles::SlotCount; ++k)
            out << setting(kFile, QStringLiteral("Reopen") + QString::number(k));
        return out;
    }
    // Menu captions of the ten slot actions, in slot order.
    QStringList captions()
    {
        QStringList out;
        for (int k = 0; k < RecentFiles::SlotCount; ++k)
            out << item(k)->text();
        return out;
    }
    // Slot index k's action is named N followed by 173 + k: N173 for slot 0 through N182 for slot
    // 9, as the submenu test lists them.
    QAction *item(int index) { return main().action(QStringLiteral("N") + QString::number(173 + index)); }
    // Writes a file into the test folder and returns its full path, for cases that need the file
    // to exist.
    QString file(const QString &name, const QByteArray &content = "text")
    {
        folder.write(name, content);
        return folder.path(name);
    }
    // Clearing the flag first means closing raises no save question that the case has not
    // scripted.
    void finish()
    {
        main().document().setModified(false);
        closeAndExit();
    }
};

TEST_F(RecentFilesMenuTest, TheSubmenuHoldsTenSlotsThenClearAndCheck)
{
    // Written before start, so the menu is built from the stored settings.
    writeSlots({QStringLiteral("/docs/a&b.txt"), QStringLiteral("/docs/b.txt")});
    ASSERT_TRUE(startProgram());
    auto *menu = qobject_cast<QMenu *>(main().action(QStringLiteral("N172"))->menu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("Последние файлы"));
    QStringList names, tips;
    for (QAction *a : menu->actions()) {
        names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        tips << a->statusTip();
    }
    // Ten slot actions, then Clear (N184) and Check (N225), each after a separator.
    EXPECT_EQ(names, QStringList({u"N173"_s, u"N174"_s, u"N175"_s, u"N176"_s, u"N177"_s, u"N178"_s, u"N179"_s,
                                  u"N180"_s, u"N181"_s, u"N182"_s, u"-"_s, u"N184"_s, u"-"_s, u"N225"_s}));
    EXPECT_EQ(tips.at(0), QStringLiteral("1 ячейка"));
    EXPECT_EQ(tips.at(9), QStringLiteral("10 ячейка"));
    EXPECT_EQ(tips.at(11), QStringLiteral("Очистить список"));
    EXPECT_EQ(tips.at(13), QStringLiteral("Проверить последние файлы на работоспособность"));
    EXPECT_EQ(main().action(QStringLiteral("N184"))->text(), QStringLiteral("Очистить"));
    EXPECT_EQ(main().action(QStringLiteral("N225"))->text(), QStringLiteral("Проверить..."));
    // A path is shown as it is; an empty slot shows the placeholder.
    EXPECT_EQ(captions().mid(0, 3), QStringList({u"/docs/a&&b.txt"_s, u"/docs/b.txt"_s, P}));
    finish();
}

TEST_F(RecentFilesMenuTest, AddingWritesTheSlotsAndCaptionsAtOnce)
{
    ASSERT_TRUE(startProgram());
    const QString a = file(QStringLiteral("a.txt"));
    const QString b = file(QStringLiteral("b.txt"));
    // Neither call restarts the program: the settings and captions below are read straight after
    // the three calls.
    main().addRecentFile(a);
    main().addRecentFile(b);
    main().addRecentFile(a); // already listed: stays second
    // The list now holds b first and a second.
    EXPECT_EQ(storedSlots(), QStringList({b, a, {}, {}, {}, {}, {}, {}, {}, {}}));
    EXPECT_EQ(captions().mid(0, 3), QStringList({b, a, P}));
    finish();
}

TEST_F(RecentFilesMenuTest, ReopenLoadsDirectlyAndLeavesListLogAndLastPathAlone)
{
    // Form settings that are in force while reopening; the checks below show Open.log still
    // unchanged and the .rtf file still read as RTF.
    writeSetting(QStringLiteral("Form"), QStringLiteral("Log2"), QStringLiteral("1"));
    writeSetting(QStringLiteral("Form"), QStringLiteral("OpenInR"), QStringLiteral("0")); // through Memo1 elsewhere
    const QString first = file(QStringLiteral("first.rtf"), "{\\rtf1\\ansi {\\b bold} text}");
    const QString second = file(QStringLiteral("second.txt"), "second");
    writeSlots({first, second});
    // The numberless Reopen key is separate from the slots, and reopening from the list must leave
    // it as written here.
    writeSetting(kFile, QStringLiteral("Reopen"), QStringLiteral("/last/opened.txt"));
    // Read before start, so the log can be compared after both reopenings.
    const QByteArray openLog = folder.read(QStringLiteral("Temp/Open.log"));
    ASSERT_TRUE(startProgram());

    // Slot index 1 holds second.txt; no dialog may appear for either reopening, as the check at
    // the end confirms.
    item(1)->trigger();
    EXPECT_EQ(main().document().path(), second);
    EXPECT_EQ(main().document().plainText(), QStringLiteral("second"));
    item(0)->trigger();
    EXPECT_EQ(main().document().path(), first);
    EXPECT_EQ(main().document().plainText(), QStringLiteral("bold text")); // read as RTF: loaded directly
    EXPECT_EQ(main().windowTitle(), first + QStringLiteral(" - Lettrix v1.8.0.105"));
    EXPECT_FALSE(main().document().isModified());
    EXPECT_EQ(folder.read(QStringLiteral("Files/Temp.lxd")), main().document().editorContent());
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Open")), QStringLiteral("2"));
    EXPECT_EQ(setting(kFile, QStringLiteral("Reopen")), QStringLiteral("/last/opened.txt"));
    // Reopening does not reorder the list: first stays in slot 1 although it was opened last.
    EXPECT_EQ(storedSlots().mid(0, 2), QStringList({first, second}));
    EXPECT_EQ(folder.read(QStringLiteral("Temp/Open.log")), openLog);
    EXPECT_TRUE(services.dialogs.messages.isEmpty());
    finish();
}

TEST_F(RecentFilesMenuTest, ReopenAsksWithThePathAndCancelKeepsTheDocument)
{
    const QString other = file(QStringLiteral("other.txt"), "other");
    writeSlots({other});
    ASSERT_TRUE(startProgram());
    // Typing makes the document modified, so reopening must ask whether to save first.
    main().document().richEdit()->insertPlainText(QStringLiteral("draft"));
    services.dialogs.answers = {MessageAnswer::Cancel};
    item(0)->trigger();
    // The document was never saved, so its path in the question is empty, leaving two spaces.
    EXPECT_EQ(services.dialogs.texts(),
              QStringList({QStringLiteral("Текст в файле  был изменён.\r\rСохранить изменения?")}));
    EXPECT_EQ(main().document().plainText(), QStringLiteral("draft"));

    // No discards the draft and loads the file, where Cancel above kept the draft.
    services.dialogs.answers = {MessageAnswer::No};
    item(0)->trigger();
    EXPECT_EQ(main().document().plainText(), QStringLiteral("other"));
    finish();
}

TEST_F(RecentFilesMenuTest, AnEntryThatIsNoFileIsReportedAndRemoved)
{
    QDir(folder.root()).mkdir(QStringLiteral("a folder"));
    const QString kept = file(QStringLiteral("kept.txt"));
    // A relative name counts as no file even though a file of that name exists in the test folder.
    const struct
    {
        const char *name;
        QString path;
    } cases[] = {
        {"missing file", folder.path(QStringLiteral("gone.txt"))},
        {"folder", folder.path(QStringLiteral("a folder"))},
        {"garbage", QStringLiteral("\x01 not a path")},
        {"relative name", QStringLiteral("kept.txt")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The bad entry sits between two others, so the check can show the later entry moving up.
        writeSlots({kept, c.path, kept + QStringLiteral(".2")});
        // Each case starts the program anew, so it reads the slots just written, and closes it
        // with finish().
        ASSERT_TRUE(startProgram());
        main().document().richEdit()->insertPlainText(QStringLiteral("untouched"));
        main().document().setModified(false);
        services.dialogs.messages.clear();
        // Triggering the bad slot reports it, loads nothing and removes the entry; the document
        // stays new and untouched.
        item(1)->trigger();
        EXPECT_EQ(services.dialogs.texts(),
                  QStringList({QStringLiteral("Данный файл не существует! Запись будет удалена из списка!")}));
        EXPECT_EQ(main().document().plainText(), QStringLiteral("untouched"));
        EXPECT_TRUE(main().document().isNew());
        // kept.txt.2 moves up into slot 2, slots 3 to 9 stay empty and slot 10 gets the
        // placeholder.
        const QStringList expected = QStringList({kept, kept + QStringLiteral(".2"), {}, {}, {}, {}, {}, {}, {}, P});
        EXPECT_EQ(storedSlots(), expected);
        EXPECT_EQ(captions().at(9), P);
        // The placeholder left in slot 10 does nothing when clicked.
        services.dialogs.messages.clear();
        item(9)->trigger();
        EXPECT_TRUE(services.dialogs.messages.isEmpty());
        finish();
    }
}

TEST_F(RecentFilesMenuTest, ClearInformsOnAnEmptyListAndAsksOtherwise)
{
    ASSERT_TRUE(startProgram());
    // Read before the refused Clear, to show that Clear on an empty list writes nothing to the
    // settings.
    const QByteArray before = folder.read(QStringLiteral("Settings.ini"));
    main().action(QStringLiteral("N184"))->trigger();
    EXPECT_EQ(services.dialogs.texts(),
              QStringList({QStringLiteral("Вы не можете очистить список, так как он пуст!")}));
    EXPECT_EQ(services.dialogs.messages.at(0).kind, MessageKind::Information);
    EXPECT_EQ(folder.read(QStringLiteral("Settings.ini")), before);

    // Two entries, so Clear now asks; two.txt goes first, one.txt second.
    main().addRecentFile(QStringLiteral("/x/one.txt"));
    main().addRecentFile(QStringLiteral("/x/two.txt"));
    services.dialogs.messages.clear();
    services.dialogs.answers = {MessageAnswer::Cancel};
    main().action(QStringLiteral("N184"))->trigger();
    const QString question = QStringLiteral("Вы точно хотите очистить cписок последних файлов?");
    ASSERT_EQ(services.dialogs.texts(), QStringList({question}));
    EXPECT_EQ(services.dialogs.messages.at(0).buttons, MessageButtons::OkCancel);
    EXPECT_EQ(question.at(25), QLatin1Char('c')); // the Latin letter, as the program has it
    // Cancel leaves the list as it was: one.txt is still in slot 2.
    EXPECT_EQ(storedSlots().at(1), QStringLiteral("/x/one.txt"));

    services.dialogs.answers = {MessageAnswer::Ok};
    main().action(QStringLiteral("N184"))->trigger();
    // After OK every stored slot is empty while every caption shows the placeholder.
    EXPECT_EQ(storedSlots(), QStringList(10, QString()));
    EXPECT_EQ(captions(), QStringList(10, P));
    finish();
}

TEST_F(RecentFilesMenuTest, CheckDropsMissingFilesAndSaysSo)
{
    ASSERT_TRUE(startProgram());
    // Check on an empty list only says so and changes nothing.
    main().action(QStringLiteral("N225"))->trigger();
    EXPECT_EQ(services.dialogs.texts(), QStringList({QStringLiteral("Список пуст! Действие отменено...")}));
    finish();

    const QString a = file(QStringLiteral("a.txt"));
    const QString b = file(QStringLiteral("b.txt"));
    // Missing files sit in slots 1 and 3, so both existing files must move up past them.
    writeSlots({folder.path(QStringLiteral("gone1.txt")), a, folder.path(QStringLiteral("gone2.txt")), b});
    services.dialogs.messages.clear();
    // The slots were written while the program was closed, so this second start reads them.
    ASSERT_TRUE(startProgram());
    main().action(QStringLiteral("N225"))->trigger();
    EXPECT_EQ(services.dialogs.texts(), QStringList({QStringLiteral("Очистка несуществующих документов проведена!")}));
    // The existing files close up at the front and slot 3 shows the placeholder, both stored and
    // in the menu.
    EXPECT_EQ(storedSlots().mid(0, 3), QStringList({a, b, P}));
    EXPECT_EQ(captions().mid(0, 3), QStringList({a, b, P}));
    finish();
    // Written again at exit, and read back at the next start.
    EXPECT_EQ(storedSlots().mid(0, 2), QStringList({a, b}));
}

} // namespace
