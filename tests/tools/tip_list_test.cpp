/*
 * Tests TipList, which walks a list of tips from an index stored as text, and its loader, which
 * reads a CP1251 tips file line by line. Navigation wraps forward but stops at the first tip going
 * back, an out-of-range index shows no tip, and an index that is not a number is given back
 * exactly as it was stored.
 */
#include "tools/TipList.h"

#include "config/TextCodec.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QStringList kThree = {QStringLiteral("первая"), QStringLiteral("вторая"), QStringLiteral("третья")};

TEST(TipList, NextWrapsAroundAndPreviousStopsAtTheFirst)
{
    // The stored index is zero-based, so "2" selects the third tip, and next() from the last tip
    // wraps to the first.
    TipList tips(kThree, QStringLiteral("2"));
    EXPECT_EQ(tips.current(), QStringLiteral("третья"));
    tips.next();
    EXPECT_EQ(tips.current(), QStringLiteral("первая"));
    // previous() on the first tip stays there instead of wrapping.
    tips.previous();
    EXPECT_EQ(tips.current(), QStringLiteral("первая"));
    tips.next();
    // After one more next() the index is 1 and is stored back as the text "1".
    EXPECT_EQ(tips.storedIndex(), QStringLiteral("1"));
}

TEST(TipList, AStoredIndexBeyondTheLastShowsNothingAndNextGoesToTheFirst)
{
    // Index 7 is past the three tips, so no tip shows until next() starts again at the first.
    TipList tips(kThree, QStringLiteral("7"));
    EXPECT_EQ(tips.current(), QString());
    tips.next();
    EXPECT_EQ(tips.current(), QStringLiteral("первая"));
}

TEST(TipList, AStoredIndexThatIsNoNumberIsKeptAsItWas)
{
    TipList tips(kThree, QStringLiteral("abc"));
    EXPECT_FALSE(tips.index().has_value());
    EXPECT_EQ(tips.storedIndex(), QStringLiteral("abc"));
}

TEST(TipList, TheFileGivesOneTipPerLineAndAMissingFileOneErrorLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Hints.lxd"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(TextCodec::toCp1251(u"Совет один\r\nСовет два\r\n"));
    file.close();
    // The trailing CRLF gives no empty third tip.
    EXPECT_EQ(TipList::load(path), QStringList({QStringLiteral("Совет один"), QStringLiteral("Совет два")}));

    const QStringList missing = TipList::load(dir.filePath(QStringLiteral("absent.lxd")));
    ASSERT_EQ(missing.size(), 1);
    // A missing file still gives a one-line list, whose line begins with the access error text.
    EXPECT_TRUE(missing.first().startsWith(QStringLiteral("Ошибка доступа к файлу! Возможно файл был удалён!")));
}

} // namespace
