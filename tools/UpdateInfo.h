#pragma once

#include <QString>

// What the update information file Files/New.lxd says: line 1 the published
// version, 2 its date, 3 the setup program's size, 4 the setup program's
// address, the rest what is new. Missing lines read as empty texts.
struct UpdateInfo
{
    QString version;
    QString date;
    QString size;
    QString setupUrl;
    QString news;

    static UpdateInfo fromText(const QString &text);

    // Any published version whose text differs from ours is offered, an
    // older one included: the test is equality of texts, not an ordering.
    bool offersNewVersion() const;
};
