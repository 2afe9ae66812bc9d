#pragma once

#include "documents/rtf/RtfPieces.h"

#include <QByteArrayView>

#include <functional>

using RtfSink = std::function<void(RtfBatch &&)>;

// Reads an RTF stream that starts at its "{\rtf" and hands what it holds to
// the sink in batches, in document order, the last batch ending with an End
// piece (none when the stream ends inside something other than text). It
// never touches a document, so it may run on any thread. Damaged RTF yields
// as much as it holds; no input makes it crash, hang or grow without bound.
void parseRtf(QByteArrayView rtf, const RtfSink &sink);
