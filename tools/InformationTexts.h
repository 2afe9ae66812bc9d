#pragma once

#include <QString>

// The fixed texts of the information windows.
namespace InformationTexts {

// The changelog, newest version first: "<date> года (<version>):" headings,
// each followed by lines that start with "- ".
QString versionHistory();
// The licence agreement in Russian.
QString licence();

} // namespace InformationTexts
