#include "ui/QtTranslations.h"

#include "ui/RegionalFormats.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt 6 asks for the file types in its file dialog ("Folder", "%1 File", ...)
// under a context that its Russian catalogue does not have yet; the same
// texts are there under the file dialog's own context.
class FileTypeNames final : public QTranslator
{
public:
    FileTypeNames(const QTranslator &catalogue, QObject *parent) : QTranslator(parent), m_catalogue(catalogue) {}

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0 && qstrcmp(context, "QFileIconProvider") != 0)
            return {};
        return m_catalogue.translate("QFileDialog", sourceText, disambiguation, n);
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator &m_catalogue;
};

QTranslator *loadCatalogue(const QString &name, QObject *owner)
{
    auto *translator = new QTranslator(owner);
    if (translator->load(QLocale(QLocale::Russian), name, QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        return translator;
    }
    delete translator;
    return nullptr;
}

} // namespace

void useRussianForQt(QObject *owner)
{
    QLocale::setDefault(RegionalFormats::locale());
    // "qt_ru" gathers the catalogues of every Qt module that has one.
    loadCatalogue(QStringLiteral("qt"), owner);
    if (const QTranslator *base = loadCatalogue(QStringLiteral("qtbase"), owner))
        QCoreApplication::installTranslator(new FileTypeNames(*base, owner));
}
