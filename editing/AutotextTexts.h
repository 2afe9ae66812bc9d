#pragma once

#include <QString>
#include <QStringList>

#include <span>

struct OsVersion;

// The fixed texts of the "Автотекст" and "Шаблоны" submenus.
namespace AutotextTexts {

struct Phrase
{
    const char *commandId;
    const char16_t *text; // inserted exactly, trailing space included
};

// Attention, greetings, closings, reference and subject lines end with a
// space so typing can go on at once; the mailing instructions do not.
std::span<const Phrase> phrases();

// "Имя файла": the document's full path, "Новый" for a new document.
QString fileNameText(const QString &documentPath);
// "OC": major "." minor " (" build's low 16 bits "." service pack ")";
// empty when the system gave no version at all.
QString osVersionText(const OsVersion &version);

enum class Template { Html, Wml, Xhtml, Xsl };
struct TemplateCommand
{
    const char *commandId;
    Template kind;
};
std::span<const TemplateCommand> templateCommands();
// The skeleton's lines, each a line of the document.
QStringList templateLines(Template kind);

} // namespace AutotextTexts
