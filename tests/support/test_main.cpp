#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// One QApplication for the whole run: widget tests need it, and the offscreen
// platform keeps them headless.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the program writes for the desktop (file associations, the
    // password file) goes to a folder of the run, never the tester's own.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
