#pragma once

#include <QString>

// The program's own version and web site, in one place for every window,
// file header and address that names them.
namespace ProductInfo {

// A literal, so that byte-level writers can paste it into their output; the
// build defines it from the project's version.
#ifndef LETTRIX_VERSION_TEXT
#define LETTRIX_VERSION_TEXT "1.8.0.105"
#endif

inline QString version()
{
    return QStringLiteral(LETTRIX_VERSION_TEXT);
}

// The product's site; the update check's default server is the same host.
inline QString site()
{
    return QStringLiteral("https://lettrix.example.org/");
}

} // namespace ProductInfo
