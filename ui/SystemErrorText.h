#pragma once

#include <QString>

// The reason for a failed system call, in Russian, for the messages a user
// sees: the C library's own texts are English under C or POSIX.
QString systemErrorText(int errorNumber);
// The same as a sentence of its own: capital letter and full stop.
QString systemErrorSentence(int errorNumber);
