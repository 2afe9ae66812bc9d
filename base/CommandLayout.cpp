/*
 * Holds every menu, submenu and tool bar as constant tables of command ids, looked up by id at run
 * time. kMenus gives each menu id its ordered entries. An entry that is itself a menu id names a
 * submenu with a row of its own, so the tree is stored flat by id. kToolBars gives the four bars'
 * buttons in order. A hash from menu id to row is built once on first use. Every returned span
 * points into these static tables, so it stays valid for the whole run.
 */
#include "base/CommandLayout.h"

#include <QHash>

#include <vector>

namespace CommandLayout {

namespace {

using List = std::vector<const char *>;

// A short alias so the rows stay readable; isSeparator compares separators by content, not by this
// pointer.
constexpr const char *S = Separator;

// One row: a menu id and its entries, separators included, in display order.
struct MenuLayout
{
    const char *id;
    List entries;
};

// clang-format off
const MenuLayout kMenus[] = {
    {MenuBar, {"FileMenu", "EditMenu", "FormatMenu", "N4", "ToolsMenu", "HtmlMenu", "HelpMenu"}},

    {"FileMenu", {"N6", "N7", "N8", "N9", S, "N154", "N143", "N171", S, "N55", "N112", "N172", S, "N14", S,
                  "N50", S, "N11", "N12", S, "N16"}},
    {"N172", {"N173", "N174", "N175", "N176", "N177", "N178", "N179", "N180", "N181", "N182", S, "N184", S, "N225"}},

    {"EditMenu", {"N23", S, "N25", "CutToMenu", "N26", "CopyToMenu", "N27", "PasteFromMenu", "N28", "MoreActionsMenu", S,
                  "N60", "N61", "N62", "N63", S, "N30", S, "TextMenu", "EncodingsMenu", "AutotextMenu", "TemplatesMenu",
                  "InsertMenu"}},
    {"CutToMenu", {"N134", "N210", "N310", "N410", "N510", "N610", "N710"}},
    {"CopyToMenu", {"N135", "N211", "N311", "N411", "N511", "N611", "N711"}},
    {"PasteFromMenu", {"N136", "N212", "N312", "N412", "N512", "N612", "N712"}},
    {"MoreActionsMenu", {"N44", "N45", "N46", "N164", S, "N240", "N239", "N238"}},
    {"TextMenu", {"N149", "N150", "InvertCase", S, "N159", "N160"}},
    {"EncodingsMenu", {"ANSIOem1", "OemANSI1", S, "ANSIUTF81", "UTF8ANSI1"}},
    {"AutotextMenu", {"AttentionMenu", "FooterMenu", "GreetingMenu", "FarewellMenu", "ReferenceMenu", "SubjectMenu",
                      "NotesMenu", S, "UserTextsMenu"}},
    {"AttentionMenu", {"N73"}},
    {"FooterMenu", {"N103", "N129", "OC1"}},
    {"GreetingMenu", {"Ujcgjlf1", "N127", "N74", "N104", "N105", "N75", "N76", "N77", S, "Hello1", "Hi1", "Dear1"}},
    {"FarewellMenu", {"N78", "N79", "N80", "N81", "N82", "N83", "N84", "N85", "N86", "N87", "N88", "N89", "N90"}},
    {"ReferenceMenu", {"N91", "N92", "N93"}},
    {"SubjectMenu", {"N94"}},
    {"NotesMenu", {"N95", "N96", "N97", "N98", "N99", "N100", "N101", "N102"}},
    {"UserTextsMenu", {"N145", "N146", "N147", "N151", "N152", "N153"}},
    {"TemplatesMenu", {"HTML2", "WMLDocument1", "XHTMLDocument1", "XSLStylesheet1"}},
    {"InsertMenu", {"N107", S, "N32", "N33", "N34", "N35", "N53", "N106"}},

    {"FormatMenu", {"N116", "N117", "N119", "N118", S, "N121", S, "N122", "N123", "N124", S, "N21", "N52", "N22", S,
                    "N111", S, "N20"}},

    {"N4", {"N228", "N19", "N226", S, "N51", S, "N204", "N57", "N163", S, "N206", S, "N187", S, "N48"}},
    {"N228", {"N229", S, "N231", "N232", "N233", "N234"}},
    {"N206", {"N207", "N208", "N209", "N216"}},

    {"ToolsMenu", {"N133", "N126", "N189", "N203", "N220", "N235"}},
    {"HtmlMenu", {"HtmlEdit", "HtmlView", S, "HtmlMenuStd", "HtmlMenuOwn"}},
    {"HelpMenu", {"N59", S, "N17", "N128", "N197", S, "N114", "N113", "N188", S, "MailToAuthor", "N157", "N219"}},

    {ContextMenu, {"N36", S, "N38", "CutToPopup", "N39", "CopyToPopup", "N40", "PasteFromPopup", "N41", S, "N43", S,
                   "N156", S, "N165"}},
    {"CutToPopup", {"N140", "N213", "N313", "N413", "N513", "N613", "N713"}},
    {"CopyToPopup", {"N141", "N214", "N314", "N414", "N514", "N614", "N714"}},
    {"PasteFromPopup", {"N142", "N215", "N315", "N415", "N515", "N615", "N715"}},
    {"N165", {"N166", "N167", "N168", "N169", "N170"}},

    {TrayMenu, {"N190", "N196", S, "N192", "N193", "N218", S, "N195"}},
};

using Buttons = std::vector<ToolButton>;

// Row N-1 is tool bar N. A two-field entry such as {"InsertMenu", "N107"} is a drop-down button:
// its click runs N107 while its arrow opens InsertMenu.
const Buttons kToolBars[ToolBarCount] = {
    {{"N6"}, {"N7"}, {"N8"}, {"N9"}, {"N172"}, {S}, {"N154"}, {"N143"}, {"N171"}, {"N55"}, {"N112"}, {S}, {"N14"}, {S},
     {"N11"}, {"N12"}, {S}, {"N16"}},
    {{"N23"}, {S}, {"N25"}, {"CutToMenu"}, {"N26"}, {"CopyToMenu"}, {"N27"}, {"PasteFromMenu"}, {"N28"},
     {"MoreActionsMenu"}, {S}, {"N60"}, {"N61"}, {"N62"}, {"N63"}, {S}, {"N30"}, {"TextMenu"}, {"EncodingsMenu"},
     {"AutotextMenu"}, {"TemplatesMenu"}, {"InsertMenu", "N107"}},
    {{"N116"}, {"N117"}, {"N119"}, {"N118"}, {S}, {"N121"}, {"N122"}, {"N123"}, {"N124"}, {S}, {"N21"}, {"N52"},
     {"N22"}, {S}, {"N111"}},
    {{"N228"}, {"N204"}, {"N57"}, {"N163"}, {S}, {"N206"}, {S}, {"N48"}, {S}, {"N133"}, {"N126"}, {"N189"}, {"N220"},
     {"N235"}, {S}, {"N59"}, {"N17"}, {"N128"}, {"N197"}, {S}, {"N114"}, {"N113"}, {"N188"}, {S}, {"MailToAuthor"},
     {"N157"}, {"N219"}},
};
// clang-format on

const QHash<QString, const MenuLayout *> &index()
{
    // Built once, on the first lookup, from kMenus. A later row with the same id would replace the
    // earlier one, since insert overwrites.
    static const QHash<QString, const MenuLayout *> byId = [] {
        QHash<QString, const MenuLayout *> map;
        // Row addresses are stored; kMenus is static, so they stay valid.
        for (const MenuLayout &layout : kMenus)
            map.insert(QLatin1String(layout.id), &layout);
        return map;
    }();
    return byId;
}

} // namespace

std::span<const char *const> menu(QAnyStringView id)
{
    // An unknown id finds no row and yields an empty span, so callers iterate nothing.
    const MenuLayout *layout = index().value(id.toString());
    if (!layout)
        return {};
    return layout->entries;
}

std::span<const char *const> menuIds()
{
    // Kept in kMenus order, the menu bar first.
    static const std::vector<const char *> ids = [] {
        std::vector<const char *> list;
        for (const MenuLayout &layout : kMenus)
            list.push_back(layout.id);
        return list;
    }();
    return ids;
}

std::span<const ToolButton> toolBar(int number)
{
    // Outside 1..4 the bar is empty, for example for number 0 or 5.
    if (number < 1 || number > ToolBarCount)
        return {};
    // Number 2 reads kToolBars[1].
    const Buttons &buttons = kToolBars[number - 1];
    return buttons;
}

QString toolBarName(int number)
{
    // For example 3 gives "ToolBar3"; the number is not range-checked here.
    return QStringLiteral("ToolBar") + QString::number(number);
}

QString toolBarTitle(int number)
{
    switch (number) {
    case 1:
        return QStringLiteral("Файл");
    case 2:
        return QStringLiteral("Правка");
    case 3:
        return QStringLiteral("Формат");
    case 4:
        return QStringLiteral("Вид, Утилиты, Справка");
    }
    // Any number outside 1..4 gets an empty title.
    return QString();
}

} // namespace CommandLayout
