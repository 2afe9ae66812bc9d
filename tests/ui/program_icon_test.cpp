#include "ui/ProgramIcon.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// A tray icon without a picture is never shown: the icon must exist also on a
// desktop whose theme has no text-editor icon.
TEST(ProgramIcon, IsNeverEmpty)
{
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 22, 48})
        EXPECT_FALSE(icon.pixmap(size, size).isNull()) << size;
}

} // namespace
