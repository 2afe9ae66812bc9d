/*
 * Drives the autotext commands by their command ids and checks what each one leaves in the
 * document. Fixed phrases insert a known string at the caret or over the selection. Header items
 * insert the document path, the user name or a formatted system version. User phrases take their
 * captions and content from the settings window. Templates replace the whole document with a
 * markup skeleton after the usual save question, and each applied template raises the "New"
 * counter in the "Form" settings section.
 */
#include "support/DocumentFixture.h"

#include "base/CommandRegistry.h"
#include "config/settings/SettingsWindow.h"
#include "editing/AutotextTexts.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

class AutotextTest : public DocumentFixture
{
protected:
    // Counters are stored as strings under the "Form" section, so callers convert them with toInt
    // before doing arithmetic.
    QString counter(const char *key) const { return setting(QStringLiteral("Form"), QLatin1String(key)); }
};

// Every fixed phrase with the exact text it types: the trailing space where
// typing goes on, none after a mailing instruction, and the greeting whose
// text has always differed from its caption.
TEST_F(AutotextTest, EachPhraseTypesItsExactText)
{
    const std::pair<const char *, const char16_t *> expected[] = {
        {"N73", u"Внимание: "},
        {"Ujcgjlf1", u"Господа, "},
        {"N127", u"Господин "},
        {"N74", u"Дорогие "},
        {"N104", u"Дорогой "},
        {"N105", u"Дорогая "},
        {"N75", u"Получателю сего, "},
        {"N76", u"Уважаемые гопода, "},
        {"N77", u"Привет, "},
        {"Hello1", u"Hello "},
        {"Hi1", u"Hi "},
        {"Dear1", u"Dear "},
        {"N78", u"Берегите себя, "},
        {"N79", u"Большое спасибо "},
        {"N80", u"Спасибо за помощь, "},
        {"N81", u"Спасибо, "},
        {"N82", u"Ваш покорный слуга, "},
        {"N83", u"До свидания, "},
        {"N84", u"Заранее благодарю, "},
        {"N85", u"Искренне Ваш, "},
        {"N86", u"Мои наилучшие пожелания, "},
        {"N87", u"Пиши, "},
        {"N88", u"С уважением, "},
        {"N89", u"Твой навеки, "},
        {"N90", u"Целую, "},
        {"N91", u"В ответ на: "},
        {"N92", u"НА: "},
        {"N93", u"Ответ: "},
        {"N94", u"Тема: "},
        {"N95", u"АВИАПОЧТОЙ"},
        {"N96", u"ЗАКАЗНОЕ"},
        {"N97", u"КУРЬЕРОМ"},
        {"N98", u"ЛИЧНОЕ"},
        {"N99", u"ПО ФАКСУ"},
        {"N100", u"СЛУЖЕБНОЕ"},
        {"N101", u"СРОЧНОЙ АВИАПОЧТОЙ"},
        {"N102", u"ЦЕННОЕ"},
    };
    // Ties the table to the shipped phrase list: a phrase added or removed without updating this
    // table fails here even if every listed id still types correctly.
    EXPECT_EQ(AutotextTexts::phrases().size(), std::size(expected));
    for (const auto &[id, phrase] : expected) {
        // Clearing before each id makes text() equal to the phrase alone rather than to everything
        // typed so far, so the caret check compares against the phrase length.
        doc().clear();
        run(id);
        EXPECT_EQ(text(), QString::fromUtf16(phrase)) << id;
        EXPECT_EQ(caret(), text().size()) << id;
    }
}

TEST_F(AutotextTest, APhraseReplacesTheSelectionAsOneUndoStep)
{
    type(QStringLiteral("xabcx"));
    // Positions 1 to 4 select "abc", leaving one "x" on each side.
    QTextCursor cursor = doc().richEdit()->textCursor();
    cursor.setPosition(1);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    doc().richEdit()->setTextCursor(cursor);
    // The six-character phrase replaces three characters, so the text becomes eight long and the
    // caret lands at 1 + 6 = 7.
    run("N94");
    EXPECT_EQ(text(), QStringLiteral("xТема: x"));
    EXPECT_EQ(caret(), 7);
    // A single undo must bring back the original text, so deleting the selection and inserting the
    // phrase have to form one edit block.
    doc().richEdit()->undo();
    EXPECT_EQ(text(), QStringLiteral("xabcx"));
}

TEST_F(AutotextTest, HeaderItemsTypeThePathTheUserAndTheSystemVersion)
{
    run("N103");
    EXPECT_EQ(text(), QStringLiteral("Новый"));

    // Filter index 2 makes the save append ".rtf" to the typed name even though it already ends in
    // ".rtf", which is why the path ends in it twice.
    chooseSave(QStringLiteral("письмо.rtf"), 2);
    ASSERT_TRUE(commands().saveAs());
    doc().clear();
    run("N103");
    EXPECT_EQ(text(), doc().path());
    EXPECT_TRUE(text().endsWith(QStringLiteral("письмо.rtf.rtf")));

    doc().clear();
    // The fake system service supplies the user name, so the item types whatever that service
    // holds when it runs.
    services.system.user = QStringLiteral("Иван");
    run("N129");
    EXPECT_EQ(text(), QStringLiteral("Иван"));

    doc().clear();
    run("OC1");
    EXPECT_EQ(text(), QStringLiteral("6.1 (0.Debian GNU/Linux 12 (bookworm))"));
}

TEST_F(AutotextTest, TheSystemVersionIsFormattedAsDesigned)
{
    // Worked case: major 5, minor 1, build 2600 and the extra text give "5.1 (2600.extra)"; in the
    // second case 0x10012 masked to its low 16 bits is 0x12, that is 18.
    EXPECT_EQ(AutotextTexts::osVersionText({5, 1, 2600, QStringLiteral("Service Pack 2")}),
              QStringLiteral("5.1 (2600.Service Pack 2)"));
    // Only the low 16 bits of the build number count.
    EXPECT_EQ(AutotextTexts::osVersionText({6, 8, 0x10012, QStringLiteral("Debian")}),
              QStringLiteral("6.8 (18.Debian)"));
    // Nothing read at all: nothing typed.
    EXPECT_EQ(AutotextTexts::osVersionText({}), QString());
}

TEST_F(AutotextTest, UserPhrasesTakeTheirNamesWhenTheMenuOpensAndTypeTheirContent)
{
    // The shipped settings name no phrase yet.
    EXPECT_EQ(main().action(QStringLiteral("N145"))->text(), QStringLiteral("Создайте в настройках"));
    // The edits go straight into the settings window's controls with no save step, so the caption
    // has to come from these controls when the menu opens.
    SettingsWindow *settings = context->forms.settings;
    auto *name = settings->findChild<QLineEdit *>(QStringLiteral("AutoText2"));
    auto *content = settings->findChild<QPlainTextEdit *>(QStringLiteral("AutoTextContent2"));
    ASSERT_TRUE(name && content);
    name->setText(QStringLiteral("Подпись"));
    content->setPlainText(QStringLiteral("С уважением,\nИван\n"));
    // Changing the name alone does not rename the action; it is renamed only once the menu is
    // about to show.
    EXPECT_NE(main().action(QStringLiteral("N146"))->text(), QStringLiteral("Подпись"));
    Q_EMIT main().commandRegistry().menu(QStringLiteral("UserTextsMenu"))->aboutToShow();
    EXPECT_EQ(main().action(QStringLiteral("N146"))->text(), QStringLiteral("Подпись"));

    run("N146");
    EXPECT_EQ(text(), QStringLiteral("С уважением,\nИван\n"));
}

TEST_F(AutotextTest, UserPhraseCaptionsComeFromTheSettingsAtStart)
{
    // The program is stopped before the setting is written, so the value is on disk when start-up
    // builds the captions, and no menu has to be opened.
    closeAndExit();
    writeSetting(QStringLiteral("Form"), QStringLiteral("AutoText6"), QStringLiteral("Адрес"));
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(main().action(QStringLiteral("N153"))->text(), QStringLiteral("Адрес"));
}

// The four skeletons, line by line, with the identifiers published with
// WML 1.2, XHTML 1.0 Strict and XSLT 1.0.
TEST_F(AutotextTest, TemplatesHoldTheirLinesExactly)
{
    const std::pair<const char *, const char *> expected[] = {
        {"HTML2", R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<HTML>
  <HEAD>
    <TITLE> Untitled1.html </TITLE>
  </HEAD>
  <BODY>



  </BODY>
</HTML>)"},
        {"WMLDocument1", R"(<?xml version="1.0"?>
<!DOCTYPE wml PUBLIC "-//WAPFORUM//DTD WML 1.2//EN"
 "http://www.wapforum.org/DTD/wml12.dtd">
<wml>
  <card>



  </card>
</wml>)"},
        {"XHTMLDocument1", R"(<?xml version="1.0"?>
<!DOCTYPE html
        PUBLIC "-//W3C//DTD XHTML 1.0 Strict//EN"
        "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd">
<html xmlns="http://www.w3.org/1999/xhtml" xml:lang="en" lang="en">
  <head>
    <title> Untitled2.html </title>
  </head>
  <body>



  </body>
</html>)"},
        {"XSLStylesheet1", R"(<?xml version = "1.0"?>
<!-- reference XSL stylesheet URI -->
<xsl:stylesheet version = "1.0"
  xmlns:xsl = "http://www.w3.org/1999/XSL/Transform"
  xmlns="http://www.w3.org/TR/xhtml1/strict">
<xsl:output method = "html" omit-xml-declaration = "no"
  doctype-system = "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd"
  doctype-public = "-//W3C//DTD XHTML 1.0 STRICT//EN"/>
  <xsl:template match = "/">
    <html>
      <head>
        <title>  </title>
      </head>
      <body>



      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>)"},
    };
    // Each count equals the number of lines in the matching raw string, since no skeleton ends
    // with a newline; the blank lines inside count as blocks too.
    const int lineCounts[] = {11, 10, 14, 21};
    int k = 0;
    for (const auto &[id, lines] : expected) {
        // One No is queued per template so that, once the previous skeleton has left the document
        // modified, the save question discards it instead of saving.
        services.dialogs.answers << MessageAnswer::No;
        run(id);
        EXPECT_EQ(text(), QString::fromUtf8(lines)) << id;
        EXPECT_EQ(doc().richEdit()->document()->blockCount(), lineCounts[k++]) << id;
        // The CR LF form ends every line with CR LF, the last one included, so one more pair
        // follows the skeleton's final line.
        EXPECT_EQ(doc().plainTextWithCrLf(),
                  QString::fromUtf8(lines).replace(QLatin1Char('\n'), QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
            << id;
    }
}

TEST_F(AutotextTest, ATemplateMakesANewModifiedDocumentAndCountsIt)
{
    chooseSave(QStringLiteral("старое.txt"), 1);
    type(QStringLiteral("старое"));
    ASSERT_TRUE(commands().saveAs());
    const QString before = counter("New");
    run("HTML2");
    EXPECT_TRUE(services.dialogs.messages.isEmpty()); // not modified: no question
    // The template replaces the document instead of editing the saved file, so the path is cleared
    // and the title goes back to the new-document caption.
    EXPECT_TRUE(doc().path().isEmpty());
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Новый - Lettrix v1.8.0.105"));
    // Unlike the saved text it replaces, the skeleton counts as an unsaved change.
    EXPECT_TRUE(doc().isModified());
    EXPECT_EQ(counter("New"), QString::number(before.toInt() + 1));
    EXPECT_TRUE(text().startsWith(QStringLiteral("<!DOCTYPE HTML")));
}

TEST_F(AutotextTest, TheTemplateQuestionGuardsAModifiedDocument)
{
    type(QStringLiteral("черновик"));
    const QString before = counter("New");

    // Cancel stops the template outright, so neither the text nor the counter moves.
    services.dialogs.answers << MessageAnswer::Cancel;
    run("WMLDocument1");
    EXPECT_EQ(services.dialogs.messages.last().text,
              QStringLiteral("Текст в файле был изменён.\r\rСохранить изменения?"));
    EXPECT_EQ(services.dialogs.messages.last().kind, MessageKind::Warning);
    EXPECT_EQ(services.dialogs.messages.last().buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(text(), QStringLiteral("черновик"));
    EXPECT_EQ(counter("New"), before);

    // Yes, but the save dialog is cancelled: the unsaved text stays.
    services.dialogs.answers << MessageAnswer::Yes;
    run("WMLDocument1");
    EXPECT_EQ(text(), QStringLiteral("черновик"));
    // The counter moves only when a template is actually applied.
    EXPECT_EQ(counter("New"), before);

    // Yes and saved: the file holds the text, the document the skeleton.
    services.dialogs.answers << MessageAnswer::Yes;
    // Filter index 1 appends ".txt" to the typed name, so the file on disk is "черновик.txt.txt".
    chooseSave(QStringLiteral("черновик.txt"), 1);
    run("WMLDocument1");
    // The leading bytes are compared raw rather than decoded, so the check also pins down the
    // encoding the text was written in.
    EXPECT_TRUE(folder.read(QStringLiteral("черновик.txt.txt")).startsWith("\xf7\xe5\xf0\xed\xee\xe2\xe8\xea"));
    EXPECT_TRUE(text().startsWith(QStringLiteral("<?xml")));
    EXPECT_TRUE(doc().path().isEmpty());

    // No discards the modified skeleton without saving and applies the next template; its spaced
    // "version = " sets it apart from the other XML skeletons.
    services.dialogs.answers << MessageAnswer::No;
    run("XSLStylesheet1");
    EXPECT_TRUE(text().startsWith(QStringLiteral("<?xml version = ")));
}

} // namespace
