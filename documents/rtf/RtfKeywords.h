#pragma once

#include <QtGlobal>

#include <string_view>

// The control words the RTF parser acts on; it ignores every other word, as
// RTF asks of its readers.
enum class RtfKw : quint8 {
    // Destinations.
    FontTable,
    ColorTable,
    ListTable,
    List,
    ListLevel,
    ListOverrideTable,
    ListOverride,
    Pn,
    FontAltName,
    FieldResult,
    SkipDest,
    // Document.
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCpg,
    Deff,
    // Font table.
    F,
    FCharset,
    Cpg,
    Fprq,
    // Colour table.
    Red,
    Green,
    Blue,
    // Lists.
    ListId,
    LevelNfc,
    Ls,
    Ilvl,
    PnLvlBlt,
    PnLvlBody,
    PnLvlCont,
    PnDec,
    PnUcLtr,
    PnLcLtr,
    PnUcRm,
    PnLcRm,
    // Character.
    Plain,
    Fs,
    B,
    I,
    Ul,
    UlNone,
    Strike,
    Cf,
    Highlight,
    V,
    // Paragraph.
    Pard,
    Ql,
    Qc,
    Qr,
    Qj,
    Fi,
    Li,
    Ri,
    // Text.
    Par,
    Line,
    Tab,
    Cell,
    Row,
    Sect,
    U,
    Uc,
    Bin,
    Char,
};

struct RtfKeyword
{
    std::string_view name;
    RtfKw kw;
    char16_t ch = 0; // the character of a RtfKw::Char word
};

// nullptr when the parser has no use for the word.
const RtfKeyword *findRtfKeyword(std::string_view word);

// Destinations come first in RtfKw.
inline bool isRtfDestination(RtfKw kw)
{
    return kw <= RtfKw::SkipDest;
}
