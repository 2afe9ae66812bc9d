#include "ui/FileDialogLook.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QSplitter>
#include <QTreeView>

namespace {

// The file system model's columns.
enum Column { Name = 0, Size = 1, Type = 2, Modified = 3 };

// A size as Russian users read it: "3 Б", "48,8 КБ", "1,25 МБ".
QString sizeText(qint64 bytes)
{
    static const char16_t *const units[] = {u"Б", u"КБ", u"МБ", u"ГБ", u"ТБ"};
    double value = double(bytes);
    int unit = 0;
    while (value >= 1024.0 && unit < 4) {
        value /= 1024.0;
        ++unit;
    }
    const QLocale locale;
    const QString number = unit == 0 ? locale.toString(bytes)
                                     : locale.toString(value, 'f',
                                                       value < 10    ? 2
                                                       : value < 100 ? 1
                                                                     : 0);
    return number + QLatin1Char(' ') + QString::fromUtf16(units[unit]);
}

// Writes the size and the date of change in the default locale.
class LocalizedFileColumns final : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files || role != Qt::DisplayRole || (index.column() != Size && index.column() != Modified))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == Modified) {
            const QDateTime when = files->lastModified(source);
            return when.isValid() ? QLocale().toString(when, QLocale::ShortFormat) : QString();
        }
        if (files->isDir(source))
            return QIdentityProxyModel::data(index, role);
        return sizeText(files->size(source));
    }
};

} // namespace

void prepareFileDialogLook(QFileDialog &dialog)
{
    dialog.setProxyModel(new LocalizedFileColumns(&dialog));
    if (auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(Name, QHeaderView::Stretch);
        for (const int column : {Size, Type, Modified})
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // Room for a long name beside the size, type and date columns, and for
    // the places on the left ("Компьютер" and the home folder).
    dialog.resize(dialog.sizeHint().expandedTo(QSize(780, 460)));
    if (auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter")))
        splitter->setSizes({160, dialog.width() - 160});
}
