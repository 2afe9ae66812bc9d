/*
 * Checks QtClipboard against the system clipboard: it writes plain and HTML forms together and
 * reads what others put there. A watcher tied to a receiver object runs on every change until that
 * receiver is destroyed.
 */
#include "ui/QtServices.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(QtClipboard, CarriesTextWithItsRichFormAndReportsEveryChange)
{
    QClipboard *system = QGuiApplication::clipboard();
    QtClipboard clipboard;
    auto receiver = std::make_unique<QObject>();
    int changes = 0;
    clipboard.watch(receiver.get(), [&changes] { ++changes; });

    clipboard.setRichText(QStringLiteral("bold word"), QStringLiteral("<b>bold</b> word"));
    EXPECT_EQ(system->text(), QStringLiteral("bold word"));
    EXPECT_TRUE(clipboard.html().contains(QStringLiteral("<b>bold</b>")));
    EXPECT_EQ(changes, 1);

    // As another program would put plain text there.
    system->setText(QStringLiteral("plain"));
    EXPECT_EQ(clipboard.text(), QStringLiteral("plain"));
    // Plain text set by someone else leaves no HTML form.
    EXPECT_TRUE(clipboard.html().isEmpty());
    EXPECT_EQ(changes, 2);

    // Nothing runs for a receiver that is gone.
    receiver.reset();
    clipboard.setText(QStringLiteral("later"));
    EXPECT_EQ(changes, 2);
    // Clearing leaves an empty clipboard for later tests.
    system->clear();
}

} // namespace
