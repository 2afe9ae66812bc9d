#pragma once

#include "config/ProductInfo.h"

#include <QString>

inline const QString kProgramTitleSuffix = QStringLiteral(" - Lettrix v") + ProductInfo::version();

// "Новый - Lettrix v1.8.0.105" for a new document, else the path and the suffix.
inline QString windowTitleFor(const QString &documentPath)
{
    return (documentPath.isEmpty() ? QStringLiteral("Новый") : documentPath) + kProgramTitleSuffix;
}
