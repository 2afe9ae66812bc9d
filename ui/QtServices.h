#pragma once

#include "ui/Clipboard.h"
#include "ui/Desktop.h"
#include "ui/InstanceLock.h"
#include "ui/KeyboardLocks.h"
#include "ui/SoundPlayer.h"
#include "ui/SystemInfo.h"

#include <memory>

class QSoundEffect;

class QtClipboard final : public Clipboard
{
public:
    QString text() const override;
    void setText(const QString &text) override;
    QString html() const override;
    void setRichText(const QString &text, const QString &html) override;
    void watch(QObject *receiver, std::function<void()> onChange) override;
};

class QtSoundPlayer final : public SoundPlayer
{
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(const QString &wavPath) override;
    void waitForEnd(int maxMsecs) override;
    void beep() override;

private:
    std::unique_ptr<QSoundEffect> m_effect; // made at the first sound: no audio set-up at start
    // A sound was started and has neither ended nor failed yet (it may still
    // be loading: the effect loads its file in the background).
    bool m_pending = false;
};

class QtDesktop final : public Desktop
{
public:
    bool openUrl(const QUrl &url) override;
};

// Xkb indicator state and XTest presses on X11; off elsewhere.
class X11KeyboardLocks final : public KeyboardLocks
{
public:
    bool isOn(LockKey key) const override;
    void toggle(LockKey key) override;
    bool canToggle() const override;
};

class LinuxSystemInfo final : public SystemInfo
{
public:
    QString userName() const override;
    OsVersion osVersion() const override;
    MemoryStatus memory() const override;
    QString configFolder() const override;
};

// An exclusive flock on a file named after the signal, in $LETTRIX_LOCK_DIR,
// else $XDG_RUNTIME_DIR, else the temporary folder. The kernel drops the lock
// when the process dies, so a crash never leaves a stale lock behind.
class FileInstanceLock final : public InstanceLock
{
public:
    ~FileInstanceLock() override;
    bool tryAcquire(const QString &name) override;
    static QString lockFolder();

private:
    int m_fd = -1;
};
