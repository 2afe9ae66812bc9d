// Reads an RTF file into a document as the editor does and writes it back as
// Lettrix writes RTF: the middle step of bench/libreoffice_roundtrip.sh.
#include "documents/rtf/RtfReader.h"
#include "documents/rtf/RtfWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: rtf_roundtrip IN.rtf OUT.rtf\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return 1;
    QTextDocument document;
    QTextCursor cursor(&document);
    if (!readRtf(in.readAll(), cursor))
        return 1;
    return out.write(writeRtf(document)) > 0 ? 0 : 1;
}
