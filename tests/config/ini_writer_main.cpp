// A second copy of the program, as far as Settings.ini is concerned: writes
// its own keys through IniFile, one group per round, and counts a counter
// that every writer shares.
//
//   ini_writer <file> <key prefix> <rounds>
//
// Round r writes "<prefix><r mod 8>" = r and "<prefix>Last" = r in [Form]
// through one object, then adds one to [Form] Count.
#include "config/IniFile.h"

#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: ini_writer <file> <key prefix> <rounds>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int rounds = QString::fromLocal8Bit(argv[3]).toInt();
    const QString form = QStringLiteral("Form");
    int failures = 0;
    for (int r = 1; r <= rounds; ++r) {
        IniFile ini(path);
        ini.writeInteger(form, prefix + QString::number(r % 8), r);
        ini.writeInteger(form, prefix + QStringLiteral("Last"), r);
        if (!ini.commit())
            ++failures;
        IniFile(path).incrementCounter(form, QStringLiteral("Count"));
    }
    return failures == 0 ? 0 : 1;
}
