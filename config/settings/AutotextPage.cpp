/*
 * Builds six autotext slots, each a one-line name field above a multi-line text field, laid out
 * two slots to a row. The names pass to and from the ini file through load and writeNames. The
 * texts pass to and from Files/TextN.lxd through loadTexts and saveTexts. Each slot keeps the
 * encoding its file was read in, so saving writes the text back in that encoding. Slots are
 * numbered from 1 in file names, keys and the public getters, and indexed from 0 in the arrays.
 */
#include "config/settings/AutotextPage.h"

#include "base/AppContext.h"
#include "config/IniFile.h"
#include "config/settings/SettingsNodes.h"
#include "documents/FileIo.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// What the content fields hold before any file is loaded.
constexpr const char16_t *kDesignCells[AutotextPage::Slots] = {
    u"Первая ячейка", u"Вторая ячейка", u"Третья ячейка", u"Четвёртая ячейка", u"Пятая ячейка", u"Шестая ячейка",
};

} // namespace

AutotextPage::AutotextPage(AppContext &context) : SettingsPage(context, SettingsNodes::DocumentAutotext)
{
    auto *layout = new QVBoxLayout(this);
    QGroupBox *phrases = group(QStringLiteral("Пользовательские шаблоны автотекста:"));
    auto *grid = new QGridLayout(phrases);
    // Slot k goes in column k % 2, with its name on grid row (k / 2) * 2 and its text on the row
    // below. For example, k = 3 gives column 1, rows 2 and 3, so six slots fill rows 0 to 5.
    for (int k = 0; k < Slots; ++k) {
        m_names[k] = new QLineEdit(QStringLiteral("Короткое имя..."), this);
        m_names[k]->setObjectName(Keys::Form::autoText(k + 1).name);
        m_names[k]->setToolTip(QStringLiteral("Короткое имя шаблона (название пункта меню)"));
        m_texts[k] = new QPlainTextEdit(QStringLiteral("Содержание...\n") + QString::fromUtf16(kDesignCells[k]), this);
        m_texts[k]->setObjectName(QStringLiteral("AutoTextContent%1").arg(k + 1));
        m_texts[k]->setToolTip(QStringLiteral("Текст шаблона"));
        m_texts[k]->setMaximumHeight(70);
        grid->addWidget(m_names[k], (k / 2) * 2, k % 2);
        grid->addWidget(m_texts[k], (k / 2) * 2 + 1, k % 2);
    }
    layout->addWidget(phrases);
    layout->addStretch();
}

QString AutotextPage::textFile(int slot) const
{
    return m_context.folder.path(QStringLiteral("Files/Text%1.lxd").arg(slot));
}

void AutotextPage::load(const IniFile &ini)
{
    // When a key is absent, the field keeps what it already shows, which is the placeholder on
    // first load.
    for (int k = 0; k < Slots; ++k)
        m_names[k]->setText(ini.read(Keys::Form::autoText(k + 1), m_names[k]->text()));
}

void AutotextPage::loadTexts()
{
    for (int k = 0; k < Slots; ++k) {
        QByteArray bytes;
        // A missing or unreadable file leaves the field's design text and the slot's remembered
        // encoding as they were, and the loop moves on to the next slot.
        if (!QFileInfo::exists(textFile(k + 1)) || !readWholeFile(textFile(k + 1), bytes).ok)
            continue;
        DecodedText decoded = decodePlainText(bytes);
        // Kept so that saveTexts re-encodes the slot the way its file came in.
        m_encodings[k] = decoded.encoding;
        // The field holds lines: the break that ends the last one is the file's.
        if (decoded.text.endsWith(QLatin1Char('\n')))
            decoded.text.chop(1);
        m_texts[k]->setPlainText(decoded.text);
    }
}

void AutotextPage::writeNames(IniFile &ini) const
{
    for (int k = 0; k < Slots; ++k)
        ini.write(Keys::Form::autoText(k + 1), m_names[k]->text());
}

bool AutotextPage::saveTexts(QStringList *errors)
{
    bool ok = true;
    for (int k = 0; k < Slots; ++k) {
        // This reverses the chop in loadTexts. For example, "a\nb" is written as "a\nb\n", and an
        // empty field writes an empty file. Every slot is written, including slots whose file was
        // never loaded.
        QString lines = m_texts[k]->toPlainText();
        if (!lines.isEmpty())
            lines += QLatin1Char('\n');
        const FileResult result = writeWholeFile(textFile(k + 1), encodePlainText(lines, m_encodings[k]));
        // A failed write only clears the result and adds its message; the remaining slots are
        // still written.
        if (!result.ok) {
            ok = false;
            if (errors)
                *errors << result.error;
        }
    }
    return ok;
}

QString AutotextPage::name(int slot) const
{
    // Slots 0 and 7 fall outside 1..6 and give an empty string, so the arrays are never indexed
    // out of range.
    return slot >= 1 && slot <= Slots ? m_names[slot - 1]->text() : QString();
}

QString AutotextPage::content(int slot) const
{
    return slot >= 1 && slot <= Slots ? m_texts[slot - 1]->toPlainText() : QString();
}
