/*
 * Checks that useRussianForQt installs Qt's Russian catalogue and makes the program's locale the
 * default, and that prepareFileDialogLook sizes the file dialog's detail columns to their
 * contents. The test makes a folder holding one subfolder and one 3000-byte file, then compares
 * what the dialog's model shows with values formatted in the default locale. Once the owner is
 * destroyed and the locale restored, the English texts come back.
 */
#include "ui/FileDialogLook.h"
#include "ui/QtTranslations.h"
#include "ui/RegionalFormats.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// Qt's own file dialog speaks Russian: file types from Qt's catalogue, sizes
// and dates in the program's locale (Russian under C or POSIX, as in the
// test run), columns sized to their contents.
TEST(QtInRussian, TheFileDialogShowsRussianTypesSizesAndDates)
{
    // Saves the default locale, which useRussianForQt replaces, so it can be put back at the end.
    const QLocale before;
    {
        QObject owner; // the translators go with it
        useRussianForQt(&owner);
        EXPECT_EQ(QLocale(), RegionalFormats::locale());
        EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QStringLiteral("Папка"));
        EXPECT_EQ(QCoreApplication::translate("QFileSystemModel", "Date Modified"), QStringLiteral("Дата изменения"));

        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("письма")));
        QFile file(dir.filePath(QStringLiteral("a.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, 'x'));
        file.close();

        QFileDialog dialog(nullptr, QString(), dir.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        prepareFileDialogLook(dialog);
        auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        QAbstractItemModel *model = view->model();
        // The file-system model fills in asynchronously, so the test waits until both entries are
        // listed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) == 2; }));
        for (int row = 0; row < 2; ++row) {
            const QModelIndex name = model->index(row, 0, view->rootIndex());
            const QFileInfo info(dir.filePath(name.data().toString()));
            // The detail view's columns are name, size, type and date modified, in that order.
            const QString modified = model->index(row, 3, view->rootIndex()).data().toString();
            EXPECT_EQ(modified, QLocale().toString(info.lastModified(), QLocale::ShortFormat));
            const QString type = model->index(row, 2, view->rootIndex()).data().toString();
            const QString size = model->index(row, 1, view->rootIndex()).data().toString();
            if (info.isDir()) {
                EXPECT_EQ(type, QStringLiteral("Папка"));
            } else {
                // 3000 bytes shown in kilobytes: 3000 / 1024 = 2.93 with two decimals, the
                // separator taken from the locale.
                EXPECT_EQ(size, QLocale().toString(2.93, 'f', 2) + QStringLiteral(" КБ"));
                EXPECT_FALSE(type.contains(QStringLiteral("File"))) << type.toStdString();
            }
        }
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(view->header()->sectionResizeMode(column), QHeaderView::ResizeToContents);
    }
    // With the owner gone at the end of the block and the locale restored, English texts return.
    QLocale::setDefault(before);
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QStringLiteral("Folder"));
}

} // namespace
