/*
 * Holds the tables and text builders behind the autotext and template menus. Phrases and template
 * commands are constexpr arrays handed out as spans, so callers walk them without copying, in the
 * order the arrays list them. fileNameText and osVersionText format values that the caller reads
 * at insertion time. templateLines returns each skeleton as separate lines for the caller to join.
 * The DTD and namespace URIs are named constants, and the XHTML strict DTD is shared by the XHTML
 * and XSL skeletons.
 */
#include "editing/AutotextTexts.h"

#include "ui/SystemInfo.h"

namespace AutotextTexts {

namespace {

// clang-format off
constexpr Phrase kPhrases[] = {
    {"N73", u"Внимание: "},
    {"Ujcgjlf1", u"Господа, "},
    {"N127", u"Господин "},
    {"N74", u"Дорогие "},
    {"N104", u"Дорогой "},
    {"N105", u"Дорогая "},
    {"N75", u"Получателю сего, "},
    // The item reads "Уважаемые господа,"; the program has always typed this.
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

// Each id is bound by AutotextCommands to buildTemplate with the paired kind.
constexpr TemplateCommand kTemplates[] = {
    {"HTML2", Template::Html},
    {"WMLDocument1", Template::Wml},
    {"XHTMLDocument1", Template::Xhtml},
    {"XSLStylesheet1", Template::Xsl},
};
// clang-format on

// As published with WML 1.2, XHTML 1.0 and XSLT 1.0.
const QString kWmlDtd = QStringLiteral("http://www.wapforum.org/DTD/wml12.dtd");
// Used twice: in the XHTML doctype and in the XSL stylesheet's doctype-system attribute.
const QString kXhtmlStrictDtd = QStringLiteral("http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd");
const QString kXhtmlNamespace = QStringLiteral("http://www.w3.org/1999/xhtml");
const QString kXsltNamespace = QStringLiteral("http://www.w3.org/1999/XSL/Transform");
const QString kXhtmlStrictInXslt = QStringLiteral("http://www.w3.org/TR/xhtml1/strict");

} // namespace

// The span views a static array, so it stays valid for the program's lifetime.
std::span<const Phrase> phrases()
{
    return kPhrases;
}

std::span<const TemplateCommand> templateCommands()
{
    return kTemplates;
}

QString fileNameText(const QString &documentPath)
{
    // Any non-empty path is returned whole, not shortened to the file's name.
    return documentPath.isEmpty() ? QStringLiteral("Новый") : documentPath;
}

QString osVersionText(const OsVersion &version)
{
    // Only the all-empty version counts as "no version"; with just a service pack set, the result
    // is "0.0 (0.<pack>)".
    if (version.major == 0 && version.minor == 0 && version.build == 0 && version.servicePack.isEmpty())
        return {};
    // Example: major 6, minor 1, build 0x00011DB1, pack "Service Pack 1" gives "6.1 (7601.Service
    // Pack 1)". The mask keeps 0x1DB1 = 7601 and drops the high bits.
    return QStringLiteral("%1.%2 (%3.%4)")
        .arg(version.major)
        .arg(version.minor)
        .arg(version.build & 0xFFFF)
        .arg(version.servicePack);
}

QStringList templateLines(Template kind)
{
    // A one-character string used to wrap the URI constants in quotes when they are spliced into a
    // line.
    const QString q = QStringLiteral("\"");
    switch (kind) {
    // The three empty strings become three empty paragraphs inside the body, where the user starts
    // typing.
    case Template::Html:
        return {
            QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"),
            QStringLiteral("<HTML>"),
            QStringLiteral("  <HEAD>"),
            QStringLiteral("    <TITLE> Untitled1.html </TITLE>"),
            QStringLiteral("  </HEAD>"),
            QStringLiteral("  <BODY>"),
            QString(),
            QString(),
            QString(),
            QStringLiteral("  </BODY>"),
            QStringLiteral("</HTML>"),
        };
    // The doctype spans two lines: its public id on the first, and its system URI on the second
    // after a leading space.
    case Template::Wml:
        return {
            QStringLiteral("<?xml version=\"1.0\"?>"),
            QStringLiteral("<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\""),
            QStringLiteral(" ") + q + kWmlDtd + q + QStringLiteral(">"),
            QStringLiteral("<wml>"),
            QStringLiteral("  <card>"),
            QString(),
            QString(),
            QString(),
            QStringLiteral("  </card>"),
            QStringLiteral("</wml>"),
        };
    // Same shape as the HTML skeleton, with the DTD URI on its own indented line and the namespace
    // spliced into the html tag.
    case Template::Xhtml:
        return {
            QStringLiteral("<?xml version=\"1.0\"?>"),
            QStringLiteral("<!DOCTYPE html"),
            QStringLiteral("        PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\""),
            QStringLiteral("        ") + q + kXhtmlStrictDtd + q + QStringLiteral(">"),
            QStringLiteral("<html xmlns=\"") + kXhtmlNamespace + QStringLiteral("\" xml:lang=\"en\" lang=\"en\">"),
            QStringLiteral("  <head>"),
            QStringLiteral("    <title> Untitled2.html </title>"),
            QStringLiteral("  </head>"),
            QStringLiteral("  <body>"),
            QString(),
            QString(),
            QString(),
            QStringLiteral("  </body>"),
            QStringLiteral("</html>"),
        };
    // Here q alone closes the xmlns:xsl and doctype-system attributes, whose opening quotes are in
    // the literals.
    case Template::Xsl:
        return {
            QStringLiteral("<?xml version = \"1.0\"?>"),
            QStringLiteral("<!-- reference XSL stylesheet URI -->"),
            QStringLiteral("<xsl:stylesheet version = \"1.0\""),
            QStringLiteral("  xmlns:xsl = \"") + kXsltNamespace + q,
            QStringLiteral("  xmlns=\"") + kXhtmlStrictInXslt + QStringLiteral("\">"),
            QStringLiteral("<xsl:output method = \"html\" omit-xml-declaration = \"no\""),
            QStringLiteral("  doctype-system = \"") + kXhtmlStrictDtd + q,
            QStringLiteral("  doctype-public = \"-//W3C//DTD XHTML 1.0 STRICT//EN\"/>"),
            QStringLiteral("  <xsl:template match = \"/\">"),
            QStringLiteral("    <html>"),
            QStringLiteral("      <head>"),
            QStringLiteral("        <title>  </title>"),
            QStringLiteral("      </head>"),
            QStringLiteral("      <body>"),
            QString(),
            QString(),
            QString(),
            QStringLiteral("      </body>"),
            QStringLiteral("    </html>"),
            QStringLiteral("  </xsl:template>"),
            QStringLiteral("</xsl:stylesheet>"),
        };
    }
    // Reached only for a value outside the enum; the caller then inserts an empty text.
    return {};
}

} // namespace AutotextTexts
