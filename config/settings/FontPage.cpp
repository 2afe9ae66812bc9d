#include "config/settings/FontPage.h"

#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "config/settings/SettingsNodes.h"
#include "documents/Document.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The editor's design font: "MS Sans Serif", 8 points, no style.
QFont designFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    font.setStyleHint(QFont::AnyStyle);
    return font;
}

} // namespace

FontPage::FontPage(AppContext &context) : SettingsPage(context, SettingsNodes::ViewFont), m_dialogFont(designFont())
{
    auto *layout = new QVBoxLayout(this);
    QGroupBox *kind = group(QStringLiteral("Вид шрифта:"));
    auto *kindLayout = new QVBoxLayout(kind);
    m_sample = new QLabel(QStringLiteral("Образец..."), this);
    m_sample->setObjectName(QStringLiteral("FontSample"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumHeight(60);
    m_sample->setFont(m_dialogFont);
    kindLayout->addWidget(m_sample);
    auto *buttons = new QHBoxLayout;
    QPushButton *change = button(QStringLiteral("FontChange"), QStringLiteral("Изменить"),
                                 QStringLiteral("Выбрать шрифт"));
    QPushButton *apply = button(QStringLiteral("FontApply"), QStringLiteral("Применить"),
                                QStringLiteral("Применить шрифт к выделенному тексту (или ко всему тексту)"));
    QPushButton *reset = button(QStringLiteral("FontReset"), QStringLiteral("Сбросить"),
                                QStringLiteral("Вернуть шрифт по умолчанию"));
    connect(change, &QPushButton::clicked, this, &FontPage::chooseFont);
    connect(apply, &QPushButton::clicked, this, &FontPage::applyFont);
    connect(reset, &QPushButton::clicked, this, &FontPage::resetFont);
    buttons->addWidget(change);
    buttons->addWidget(apply);
    buttons->addWidget(reset);
    kindLayout->addLayout(buttons);
    layout->addWidget(kind);
    layout->addStretch();
}

void FontPage::chooseFont()
{
    if (const std::optional<QFont> font = m_context.platform.dialogs.chooseFont(m_dialogFont)) {
        m_dialogFont = *font;
        m_sample->setFont(m_dialogFont);
    }
}

void FontPage::applyFont()
{
    QTextCharFormat format;
    format.setFontFamilies({m_dialogFont.family()});
    if (m_dialogFont.pointSizeF() > 0)
        format.setFontPointSize(m_dialogFont.pointSizeF());
    format.setFontWeight(m_dialogFont.weight());
    format.setFontItalic(m_dialogFont.italic());
    format.setFontUnderline(m_dialogFont.underline());
    format.setFontStrikeOut(m_dialogFont.strikeOut());
    applyToSelection(format, false);
}

void FontPage::resetFont()
{
    m_dialogFont = designFont();
    QTextCharFormat format;
    format.setFont(m_dialogFont);
    // No foreground: the text takes the window-text colour of the palette.
    applyToSelection(format, true);
    m_sample->setFont(m_dialogFont);
}

void FontPage::applyToSelection(const QTextCharFormat &format, bool replace)
{
    TForm1 *main = mainWindow();
    if (!main)
        return;
    QTextEdit *editor = main->document().richEdit();
    QTextCursor cursor = editor->textCursor();
    if (!cursor.hasSelection()) {
        cursor.select(QTextCursor::Document);
        editor->setTextCursor(cursor);
    }
    if (cursor.hasSelection()) {
        if (replace)
            cursor.setCharFormat(format);
        else
            cursor.mergeCharFormat(format);
    } else if (replace) {
        // An empty document: the text typed next takes it.
        editor->setCurrentCharFormat(format);
    } else {
        editor->mergeCurrentCharFormat(format);
    }
}
