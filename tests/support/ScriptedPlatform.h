#pragma once

#include "ui/Platform.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>

struct ShownMessage
{
    MessageKind kind;
    QString text;
    MessageButtons buttons;
};

// Answers every question from a script and records what was shown, so a
// test never waits on a window. A question nobody scripted fails the test.
class ScriptedDialogs final : public Dialogs
{
public:
    QList<MessageAnswer> answers;
    QList<ShownMessage> messages;
    QList<FileDialogResult> openResults;
    QList<FileDialogResult> saveResults;
    QList<FileDialogRequest> openRequests;
    QList<FileDialogRequest> saveRequests;
    QList<QString> modalWindows;     // object names of windows shown modally
    QList<int> modalResults;         // answers for them; QDialog::Rejected when none
    std::function<void()> onMessage; // runs while a message is "shown"
    // When set, answers the save dialog instead of saveResults (a test that
    // drives the real dialog puts it here).
    std::function<FileDialogResult(const FileDialogRequest &)> saveDialog;

    QStringList texts() const;

    MessageAnswer message(MessageKind kind, const QString &text, MessageButtons buttons) override;
    FileDialogResult openFile(const FileDialogRequest &request) override;
    FileDialogResult saveFile(const FileDialogRequest &request) override;
    std::optional<QFont> chooseFont(const QFont &initial) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    bool setUpPrinter(QPrinter &printer, PrintDialogKind kind) override;
    int execModal(QDialog &dialog) override;
    void showFind(bool replace, const FindOptions &initial, FindHandler handler) override;

    // The find or replace dialog shown last (replace, what it was filled
    // with), and its buttons: a test presses them through findHandler.
    QList<std::pair<bool, FindOptions>> findDialogs;
    FindHandler findHandler;

    std::optional<QFont> fontAnswer;
    std::optional<QColor> colorAnswer;
    bool printerAnswer = false;
    QList<PrintDialogKind> printerDialogs; // each printer dialog shown
    // When set, answers the printer dialogs instead of printerAnswer (and may
    // set the printer up, e.g. to print to a PDF file).
    std::function<bool(QPrinter &, PrintDialogKind)> printerDialog;
};

class FakeClipboard final : public Clipboard
{
public:
    QString content;
    QString richContent; // HTML, empty when only text was put here
    QString text() const override { return content; }
    void setText(const QString &text) override
    {
        content = text;
        richContent.clear();
        changed();
    }
    QString html() const override { return richContent; }
    void setRichText(const QString &text, const QString &html) override
    {
        content = text;
        richContent = html;
        changed();
    }
    void watch(QObject *receiver, std::function<void()> onChange) override
    {
        watchers.append({receiver, std::move(onChange)});
    }
    // As another program would change it.
    void changed()
    {
        for (const auto &[receiver, onChange] : watchers)
            if (receiver)
                onChange();
    }

private:
    QList<std::pair<QPointer<QObject>, std::function<void()>>> watchers;
};

struct Balloon
{
    QString title;
    QString text;
    int msecs;
};

class FakeTray final : public TrayService
{
public:
    bool available = true;
    bool visible = false;
    QString toolTip;
    QMenu *menu = nullptr;
    std::function<void(Click)> onClick;
    QList<Balloon> balloons;
    int hides = 0;

    bool isAvailable() const override { return available; }
    void setVisible(bool v) override { visible = v && available; }
    bool isVisible() const override { return visible; }
    void setToolTip(const QString &text) override { toolTip = text; }
    void setMenu(QMenu *m) override { menu = m; }
    void setClickHandler(std::function<void(Click)> handler) override { onClick = std::move(handler); }
    void showBalloon(const QString &title, const QString &text, int msecs) override
    {
        balloons.append({title, text, msecs});
    }
    void hideBalloon() override { ++hides; }
};

class FakeSound final : public SoundPlayer
{
public:
    QStringList played;
    QList<int> waits; // the limits of each wait for the end of a sound
    int beeps = 0;
    std::function<void()> onWait; // runs as the wait is asked for
    void play(const QString &wavPath) override { played << wavPath; }
    void beep() override { ++beeps; }
    void waitForEnd(int maxMsecs) override
    {
        waits << maxMsecs;
        if (onWait)
            onWait();
    }
};

class FakeDesktop final : public Desktop
{
public:
    QList<QUrl> opened;
    bool result = true;
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return result;
    }
};

class FakeKeyboard final : public KeyboardLocks
{
public:
    bool caps = false, num = false, scroll = false;
    bool available = true;
    bool canToggle() const override { return available; }
    bool isOn(LockKey key) const override { return key == LockKey::Caps ? caps : key == LockKey::Num ? num : scroll; }
    void toggle(LockKey key) override
    {
        bool &state = key == LockKey::Caps ? caps : key == LockKey::Num ? num : scroll;
        state = !state;
    }
};

class FakeSystemInfo final : public SystemInfo
{
public:
    QString user = QStringLiteral("tester");
    QString config;
    QString userName() const override { return user; }
    OsVersion osVersion() const override { return {6, 1, 0, QStringLiteral("Debian GNU/Linux 12 (bookworm)")}; }
    MemoryStatus memoryStatus;
    MemoryStatus memory() const override { return memoryStatus; }
    QString configFolder() const override { return config; }
};

class FakeInstanceLock final : public InstanceLock
{
public:
    bool grant = true;
    QStringList asked;
    bool tryAcquire(const QString &name) override
    {
        asked << name;
        return grant;
    }
};

class ScriptedPlatform
{
public:
    ScriptedDialogs dialogs;
    FakeClipboard clipboard;
    FakeTray tray;
    FakeSound sound;
    FakeDesktop desktop;
    FakeKeyboard keyboard;
    FakeSystemInfo system;
    FakeInstanceLock instanceLock;

    Platform platform() { return Platform{dialogs, clipboard, tray, sound, desktop, keyboard, system, instanceLock}; }
};
