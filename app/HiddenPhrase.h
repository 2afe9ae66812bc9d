#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QTextEdit;
class TypeText;

// The hidden phrase: a document whose whole text is "Lettrix forever on"
// answers with a typed greeting and shows the user line in the settings
// window; "Lettrix forever off" types a farewell and hides it again.
class HiddenPhrase : public QObject
{
    Q_OBJECT
public:
    static inline const QString On = QStringLiteral("Lettrix forever on");
    static inline const QString Off = QStringLiteral("Lettrix forever off");
    static inline const QString Greeting =
        QStringLiteral("The Easter Egg!!!\rIt is the big easter egg!..\rHappy day...");
    static inline const QString Farewell = QStringLiteral("The Easter Egg is latent!");

    HiddenPhrase(QTextEdit *editor, std::function<void(bool)> showUserLine);

    // `Timer1`'s step: looks at the text only when it changed since the last look.
    void check();
    bool isTyping() const;
    TypeText &typer() { return *m_typer; }

private:
    QTextEdit *m_editor;
    std::function<void(bool)> m_showUserLine;
    TypeText *m_typer;
    bool m_changed = true;
};
