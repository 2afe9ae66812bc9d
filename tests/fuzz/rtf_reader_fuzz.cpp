#include "documents/rtf/RtfReader.h"
#include "documents/rtf/RtfWriter.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

// Any byte sequence must load without crashing or hanging, and what was
// loaded must write and read back to the same text. Inputs that lack the
// "{\rtf" header get one, so the fuzzer spends its time inside the reader.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "rtf_reader_fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

namespace {

QString blocksText(const QTextDocument &doc)
{
    QString text;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b != doc.begin())
            text += u'\n';
        text += b.text();
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!isRtf(input))
        input.prepend("{\\rtf1 ");

    QTextDocument doc;
    QTextCursor cursor(&doc);
    if (!readRtf(input, cursor))
        abort();

    // Pasting into the middle of text takes other paths than a load.
    QTextDocument target;
    QTextCursor paste(&target);
    paste.insertText(QStringLiteral("AB\nCD"));
    paste.setPosition(4);
    readRtf(input, paste);

    const QString text = blocksText(doc);
    QTextDocument again;
    QTextCursor reread(&again);
    readRtf(writeRtf(doc), reread);
    if (blocksText(again) != text)
        abort();
    return 0;
}
