#pragma once

#include <QByteArrayView>

class QTextCursor;

// True when the bytes are RTF: after optional whitespace they start "{\rtf".
bool isRtf(QByteArrayView bytes);

// Inserts the RTF document at the cursor (replacing its selection) as one undo
// step, so it serves both to load a whole document into an empty one and to
// paste RTF into text. Returns false only when the bytes are not RTF; damaged
// RTF loads as much as it holds. The stream's last \par closes the last
// paragraph without opening an empty one after it.
bool readRtf(QByteArrayView rtf, QTextCursor &cursor);
