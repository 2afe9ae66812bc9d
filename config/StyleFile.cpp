/*
 * Builds and reads the profile text of style files. The Colours and Infos tables pair each INI key
 * with the MenuStyle or StyleInfo member it fills through a pointer-to-member, so writing and
 * reading walk the same list. plainText emits the lines, and encoded wraps them in Base64. read
 * decodes a file's bytes, and passwordMatches checks the password by its line position. The read
 * functions take values from an IniFile built over the decoded text.
 */
#include "config/StyleFile.h"

#include "config/Base64.h"
#include "config/IniFile.h"

#include <QFile>

namespace StyleFile {

namespace {

// The nine colours in file order, with the member each one fills.
struct ColourKey
{
    // The key object supplies the INI name when writing and serves as the typed key passed to
    // IniFile::read.
    const Keys::Integer &key;
    int MenuStyle::*member;
};
// This order fixes the line order of plainText.
const ColourKey Colours[] = {
    {Keys::Style::CheckedColor, &MenuStyle::checkedColor},
    {Keys::Style::Color, &MenuStyle::color},
    {Keys::Style::DisabledColor, &MenuStyle::disabledColor},
    {Keys::Style::IconBackColor, &MenuStyle::iconBackColor},
    {Keys::Style::MenuBarColor, &MenuStyle::menuBarColor},
    {Keys::Style::SelectBorderColor, &MenuStyle::selectBorderColor},
    {Keys::Style::SelectColor, &MenuStyle::selectColor},
    {Keys::Style::SelectFontColor, &MenuStyle::selectFontColor},
    {Keys::Style::SeparatorColor, &MenuStyle::separatorColor},
};

struct InfoKey
{
    const Keys::Text &key;
    QString StyleInfo::*member;
};
// Lines run: [Info] 14, Name 15, Ver 16, Avtor 17, Date 18, Code 19, About 20. Moving Code moves
// the password away from the line passwordMatches checks.
const InfoKey Infos[] = {
    {Keys::Style::Name, &StyleInfo::name},     {Keys::Style::Ver, &StyleInfo::version},
    {Keys::Style::Avtor, &StyleInfo::author},  {Keys::Style::Date, &StyleInfo::date},
    {Keys::Style::Code, &StyleInfo::password}, {Keys::Style::About, &StyleInfo::about},
};

QByteArray line(const QString &key, const QByteArray &value)
{
    // The value is already bytes; only the key is converted here, as Latin-1.
    return key.toLatin1() + '=' + value + "\r\n";
}

QByteArray flag(bool on)
{
    return on ? QByteArrayLiteral("-1") : QByteArrayLiteral("0");
}

} // namespace

QByteArray plainText(const MenuStyle &style, const StyleInfo &info)
{
    QByteArray text = "[Style]\r\n";
    for (const ColourKey &c : Colours)
        text += line(c.key.name, QByteArray::number(style.*c.member));
    text += "[Settings]\r\n";
    text += line(Keys::Style::Gradient.name, flag(style.gradient));
    text += line(Keys::Style::FlatMenu.name, flag(style.flatMenu));
    text += "[Info]\r\n";
    for (const InfoKey &i : Infos)
        text += line(i.key.name, IniFile::encodeValue(info.*i.member));
    return text;
}

QByteArray encoded(const MenuStyle &style, const StyleInfo &info)
{
    return Base64::encode(plainText(style, info));
}

Read read(const QString &path)
{
    Read result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    // ok only means the file opened; undecodable content still gives ok with an empty plain.
    result.ok = true;
    result.plain = Base64::decode(file.readAll());
    return result;
}

bool passwordMatches(const QByteArray &plain, const QString &password)
{
    const QList<QByteArray> lines = plain.split('\n');
    if (lines.size() < 19)
        return false;
    QByteArray line19 = lines[18];
    if (line19.endsWith('\r'))
        line19.chop(1);
    return line19 == "Code=" + IniFile::encodeValue(password);
}

void readColoursAndFlags(const IniFile &text, MenuStyle &style)
{
    for (const ColourKey &c : Colours)
        style.*c.member = text.read(c.key, style.*c.member);
    style.gradient = text.read(Keys::Style::Gradient, style.gradient);
    style.flatMenu = text.read(Keys::Style::FlatMenu, style.flatMenu);
}

void readInfo(const IniFile &text, StyleInfo &info)
{
    for (const InfoKey &i : Infos)
        info.*i.member = text.read(i.key, info.*i.member);
}

} // namespace StyleFile
