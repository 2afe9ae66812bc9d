// A call the settings-key check must refuse: the key is spelled here instead
// of coming from its declaration.
void remember(IniFile &ini, bool on)
{
    ini.writeBool(section,
                  QStringLiteral("Expert"), on);
}
