#pragma once

#include <QString>

class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // Plays a WAV file without waiting; a missing file or no sound device is
    // silent, never an error.
    virtual void play(const QString &wavPath) = 0;
    // Returns once the sound started last has played to its end, or after
    // `maxMsecs` at most; at once when nothing is playing. The process calls
    // it before it ends, so that the exit sound is heard.
    virtual void waitForEnd(int maxMsecs) { (void)maxMsecs; }
    // The desktop's warning beep.
    virtual void beep() = 0;
};
