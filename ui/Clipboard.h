#pragma once

#include <QString>

#include <functional>

class QObject;

class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    // The rich form of the content as HTML; empty when it offers none.
    virtual QString html() const = 0;
    // The text together with its rich form, for programs that take either.
    virtual void setRichText(const QString &text, const QString &html) = 0;
    // `onChange` runs after every change of the content, by this program or
    // another, for as long as `receiver` lives.
    virtual void watch(QObject *receiver, std::function<void()> onChange) = 0;
};
