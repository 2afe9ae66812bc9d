#include "ui/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Acts on the real modal dialog once it is open: the call under test blocks
// in the dialog's own event loop until then.
template <typename DialogType> void whenOpen(const std::function<void(DialogType &)> &act)
{
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, poll] {
        if (auto *dialog = qobject_cast<DialogType *>(QApplication::activeModalWidget()))
            act(*dialog);
        else
            QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
}

// The font and colour the user picks in the desktop's dialogs come back to
// the caller; a cancelled dialog gives nothing, never the initial value.
TEST(ChoiceDialogs, TheFontChosenInTheRealDialogComesBack)
{
    QtDialogs dialogs;
    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPointSize(17);
    chosen.setBold(true);
    whenOpen<QFontDialog>([chosen](QFontDialog &dialog) {
        dialog.setCurrentFont(chosen);
        dialog.accept();
    });
    const std::optional<QFont> font = dialogs.chooseFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->family(), chosen.family());
    EXPECT_EQ(font->pointSize(), 17);
    EXPECT_TRUE(font->bold());

    whenOpen<QFontDialog>([](QFontDialog &dialog) { dialog.reject(); });
    EXPECT_FALSE(dialogs.chooseFont(QFont(QStringLiteral("DejaVu Sans"), 9)).has_value());
}

TEST(ChoiceDialogs, TheColourChosenInTheRealDialogComesBack)
{
    QtDialogs dialogs;
    whenOpen<QColorDialog>([](QColorDialog &dialog) {
        dialog.setCurrentColor(QColor(0x12, 0x80, 0xc0));
        dialog.accept();
    });
    const std::optional<QColor> color = dialogs.chooseColor(Qt::black);
    ASSERT_TRUE(color.has_value());
    EXPECT_EQ(color->rgb(), QColor(0x12, 0x80, 0xc0).rgb());

    whenOpen<QColorDialog>([](QColorDialog &dialog) { dialog.reject(); });
    EXPECT_FALSE(dialogs.chooseColor(Qt::black).has_value());
}

// The print dialog's choice of a PDF file reaches the printer the document
// is printed on: with no printer installed, that is how a user prints.
TEST(ChoiceDialogs, APdfFileChosenInTheRealPrintDialogIsWhereThePrinterWrites)
{
    QtDialogs dialogs;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("письмо.pdf"));
    whenOpen<QPrintDialog>([pdf](QPrintDialog &dialog) {
        auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        const int toFile = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
        ASSERT_GE(toFile, 0);
        printers->setCurrentIndex(toFile);
        dialog.findChild<QLineEdit *>(QStringLiteral("filename"))->setText(pdf);
        dialog.accept();
    });
    QPrinter printer;
    ASSERT_TRUE(dialogs.setUpPrinter(printer, PrintDialogKind::Print));
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), pdf);

    whenOpen<QPrintDialog>([](QPrintDialog &dialog) { dialog.reject(); });
    EXPECT_FALSE(dialogs.setUpPrinter(printer, PrintDialogKind::Print));
}

} // namespace
