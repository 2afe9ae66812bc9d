#pragma once

#include <QString>

class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // Plays a WAV file without waiting; a missing file or no sound device is
    // silent, never an error.
    virtual void play(const QString &wavPath) = 0;
};
