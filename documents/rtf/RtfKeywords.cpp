/*
 * Holds the fixed table of RTF control words the reader acts on, each with its kind and, for
 * symbol words, the character it stands for, and finds a word in it by name. The table is built on
 * first use and never changes afterwards; a hash index from name to table entry is built from it
 * on the first lookup. Several names share one kind: spellings that are handled alike, every
 * underline style, and the long run of destinations whose content is skipped. A word not in the
 * table gives a null pointer.
 */
#include "documents/rtf/RtfKeywords.h"

#include <unordered_map>
#include <vector>

namespace {

// A function-local static: C++ runs the initializer once, on the first call, even when first calls
// race, and the const vector is never resized afterwards. That is what lets findRtfKeyword keep
// pointers to its elements and views of their names for the rest of the program.
const std::vector<RtfKeyword> &keywords()
{
    // Built by a lambda so the fixed entries and the two generated runs below can all go into one
    // vector before it becomes const. Entries with a third value carry the character that the
    // symbol word inserts; the others carry only their kind, and words that share a kind are told
    // apart by nothing else, so the reader handles them the same way.
    static const std::vector<RtfKeyword> table = [] {
        // clang-format off
        std::vector<RtfKeyword> k = {
            {"fonttbl", RtfKw::FontTable}, {"colortbl", RtfKw::ColorTable},
            {"listtable", RtfKw::ListTable}, {"list", RtfKw::List}, {"listlevel", RtfKw::ListLevel},
            {"listoverridetable", RtfKw::ListOverrideTable}, {"listoverride", RtfKw::ListOverride},
            {"pn", RtfKw::Pn}, {"fname", RtfKw::FontAltName}, {"fldrslt", RtfKw::FieldResult},

            {"ansi", RtfKw::Ansi}, {"mac", RtfKw::Mac}, {"pc", RtfKw::Pc}, {"pca", RtfKw::Pca},
            {"ansicpg", RtfKw::AnsiCpg}, {"deff", RtfKw::Deff},
            {"f", RtfKw::F}, {"fcharset", RtfKw::FCharset}, {"cpg", RtfKw::Cpg}, {"fprq", RtfKw::Fprq},
            {"red", RtfKw::Red}, {"green", RtfKw::Green}, {"blue", RtfKw::Blue},
            {"listid", RtfKw::ListId}, {"levelnfc", RtfKw::LevelNfc}, {"levelnfcn", RtfKw::LevelNfc},
            {"ls", RtfKw::Ls}, {"ilvl", RtfKw::Ilvl},
            {"pnlvlblt", RtfKw::PnLvlBlt}, {"pnlvlbody", RtfKw::PnLvlBody}, {"pnlvl", RtfKw::PnLvlBody},
            {"pnlvlcont", RtfKw::PnLvlCont}, {"pndec", RtfKw::PnDec}, {"pncard", RtfKw::PnDec},
            {"pnord", RtfKw::PnDec}, {"pnordt", RtfKw::PnDec}, {"pnucltr", RtfKw::PnUcLtr},
            {"pnlcltr", RtfKw::PnLcLtr}, {"pnucrm", RtfKw::PnUcRm}, {"pnlcrm", RtfKw::PnLcRm},

            {"plain", RtfKw::Plain}, {"fs", RtfKw::Fs}, {"b", RtfKw::B}, {"i", RtfKw::I},
            {"ulnone", RtfKw::UlNone}, {"strike", RtfKw::Strike}, {"striked", RtfKw::Strike},
            {"cf", RtfKw::Cf}, {"highlight", RtfKw::Highlight}, {"cb", RtfKw::Highlight}, {"v", RtfKw::V},

            {"pard", RtfKw::Pard}, {"ql", RtfKw::Ql}, {"qc", RtfKw::Qc}, {"qr", RtfKw::Qr}, {"qj", RtfKw::Qj},
            {"qd", RtfKw::Qj}, {"fi", RtfKw::Fi}, {"li", RtfKw::Li}, {"ri", RtfKw::Ri},

            {"par", RtfKw::Par}, {"line", RtfKw::Line}, {"tab", RtfKw::Tab}, {"cell", RtfKw::Cell},
            {"nestcell", RtfKw::Cell}, {"row", RtfKw::Row}, {"nestrow", RtfKw::Row}, {"sect", RtfKw::Sect},
            {"u", RtfKw::U}, {"uc", RtfKw::Uc}, {"bin", RtfKw::Bin},

            {"emdash", RtfKw::Char, u'\u2014'}, {"endash", RtfKw::Char, u'\u2013'},
            {"lquote", RtfKw::Char, u'\u2018'}, {"rquote", RtfKw::Char, u'\u2019'},
            {"ldblquote", RtfKw::Char, u'\u201C'}, {"rdblquote", RtfKw::Char, u'\u201D'},
            {"bullet", RtfKw::Char, u'\u2022'}, {"emspace", RtfKw::Char, u'\u2003'},
            {"enspace", RtfKw::Char, u'\u2002'}, {"qmspace", RtfKw::Char, u'\u2005'},
            {"zwj", RtfKw::Char, u'\u200D'}, {"zwnj", RtfKw::Char, u'\u200C'},
            {"ltrmark", RtfKw::Char, u'\u200E'}, {"rtlmark", RtfKw::Char, u'\u200F'},
        };
        // clang-format on
        // Every kind of underline the editor shows as its one underline;
        // \ulc (the underline's colour) is not among them.
        for (std::string_view ul :
             {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhair", "ulhwave", "ulldash", "ulth", "ulthd",
              "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
            k.push_back({ul, RtfKw::Ul});
        // Destinations whose content is not document text.
        for (std::string_view d : {"aftncn",
                                   "aftnsep",
                                   "aftnsepc",
                                   "annotation",
                                   "atnauthor",
                                   "atndate",
                                   "atnicn",
                                   "atnid",
                                   "atnparent",
                                   "atnref",
                                   "atntime",
                                   "atrfend",
                                   "atrfstart",
                                   "author",
                                   "background",
                                   "bkmkend",
                                   "bkmkstart",
                                   "blipuid",
                                   "buptim",
                                   "category",
                                   "colorschememapping",
                                   "comment",
                                   "company",
                                   "creatim",
                                   "datafield",
                                   "datastore",
                                   "defchp",
                                   "defpap",
                                   "do",
                                   "doccomm",
                                   "docvar",
                                   "dptxbxtext",
                                   "falt",
                                   "ffdeftext",
                                   "ffentrymcr",
                                   "ffexitmcr",
                                   "ffformat",
                                   "ffhelptext",
                                   "ffl",
                                   "ffname",
                                   "ffstattext",
                                   "fldinst",
                                   "fldtype",
                                   "fontemb",
                                   "fontfile",
                                   "footer",
                                   "footerf",
                                   "footerl",
                                   "footerr",
                                   "footnote",
                                   "formfield",
                                   "ftncn",
                                   "ftnsep",
                                   "ftnsepc",
                                   "generator",
                                   "header",
                                   "headerf",
                                   "headerl",
                                   "headerr",
                                   "hlinkbase",
                                   "info",
                                   "keycode",
                                   "keywords",
                                   "latentstyles",
                                   "levelnumbers",
                                   "leveltext",
                                   "lfolevel",
                                   "listname",
                                   "listpicture",
                                   "listtext",
                                   "manager",
                                   "mmathPr",
                                   "nesttableprops",
                                   "nextfile",
                                   "nonshppict",
                                   "objalias",
                                   "objclass",
                                   "objdata",
                                   "objname",
                                   "objsect",
                                   "objtime",
                                   "oleclsid",
                                   "operator",
                                   "panose",
                                   "password",
                                   "passwordhash",
                                   "pgdsctbl",
                                   "pgptbl",
                                   "picprop",
                                   "pict",
                                   "pnseclvl",
                                   "pntext",
                                   "pntxta",
                                   "pntxtb",
                                   "printim",
                                   "private",
                                   "propname",
                                   "protusertbl",
                                   "revtbl",
                                   "revtim",
                                   "rsidtbl",
                                   "shpinst",
                                   "shppict",
                                   "shprslt",
                                   "stylesheet",
                                   "subject",
                                   "tc",
                                   "template",
                                   "themedata",
                                   "title",
                                   "txe",
                                   "userprops",
                                   "wgrffmtfilter",
                                   "windowcaption",
                                   "writereservation",
                                   "writereservhash",
                                   "xe",
                                   "xmlnstbl",
                                   "xmlopen",
                                   "xmlclose"})
            k.push_back({d, RtfKw::SkipDest});
        // The finished vector is moved into the static; nothing is added to it after this point,
        // so no element moves once the index holds its address.
        return k;
    }();
    return table;
}

} // namespace

// Exact, case-sensitive match of the whole word as given: a name matches only if it equals the
// word character for character, so mixed-case names such as "mmathPr" must be spelled that way in
// the document. A word that is not listed, including any spelling missing from the runs above,
// gives a null pointer.
const RtfKeyword *findRtfKeyword(std::string_view word)
{
    // A document names a few dozen words hundreds of thousands of times.
    static const std::unordered_map<std::string_view, const RtfKeyword *> index = [] {
        // The index is a second function-local static, built once from the table on the first
        // lookup; its keys view the names held by the table's entries, which stay in place because
        // that table never changes.
        std::unordered_map<std::string_view, const RtfKeyword *> map;
        for (const RtfKeyword &k : keywords())
            map.emplace(k.name, &k);
        return map;
    }();
    // One hash probe per word instead of a scan through the whole table, which matters because the
    // reader calls this for every control word in the stream.
    auto it = index.find(word);
    // The pointer refers into the static table and stays valid for the rest of the program;
    // callers must not free it.
    return it != index.end() ? it->second : nullptr;
}
