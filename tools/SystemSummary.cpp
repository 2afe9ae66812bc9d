/*
 * Turns raw memory figures, an OS version and a user name into the display strings and bar numbers
 * of the system-information window; captions gives the labels that pair with memoryLines by
 * position.
 */
#include "tools/SystemSummary.h"

#include <limits>

namespace {

QString kilobytes(quint64 bytes)
{
    // Integer division truncates, so 1536 bytes shows as "1 KB".
    return QString::number(bytes / 1024) + QStringLiteral(" KB");
}

int clampedKilobytes(quint64 bytes)
{
    // Capped at INT_MAX kilobytes so the cast to int cannot overflow for the progress bar.
    return int(qMin<quint64>(bytes / 1024, quint64(std::numeric_limits<int>::max())));
}

} // namespace

QStringList SystemSummary::captions()
{
    return {QStringLiteral("Всего физической:"),  QStringLiteral("Свободно физической:"),
            QStringLiteral("Всего страничной:"),  QStringLiteral("Свободно страничной:"),
            QStringLiteral("Всего виртуальной:"), QStringLiteral("Свободно виртуальной:"),
            QStringLiteral("Загруженность:")};
}

SystemSummary SystemSummary::of(const MemoryStatus &memory, const OsVersion &version, const QString &user)
{
    SystemSummary s;
    s.memoryLines = {kilobytes(memory.totalPhysical),
                     kilobytes(memory.availablePhysical),
                     kilobytes(memory.totalSwap),
                     kilobytes(memory.availableSwap),
                     kilobytes(memory.totalVirtual),
                     kilobytes(memory.availableVirtual),
                     QString::number(memory.loadPercent) + QStringLiteral(" %")};
    s.barMaximum = clampedKilobytes(memory.totalPhysical);
    // Used memory is total minus available, with available capped at total so the unsigned
    // subtraction cannot wrap; for example, 8 GiB total and 3 GiB free give 5242880 KB.
    s.barValue = clampedKilobytes(memory.totalPhysical - qMin(memory.availablePhysical, memory.totalPhysical));
    s.user = user.left(49);
    // A version of all zeros with no service pack counts as unread and leaves os empty; otherwise
    // only the low 16 bits of build are shown.
    const bool known = version.major != 0 || version.minor != 0 || version.build != 0 || !version.servicePack.isEmpty();
    if (known) {
        s.os = QStringLiteral("%1.%2 (%3.%4)")
                   .arg(version.major)
                   .arg(version.minor)
                   .arg(version.build & 0xFFFF)
                   .arg(version.servicePack);
    }
    return s;
}
