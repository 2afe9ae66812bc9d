#include "documents/commands/DocumentPrinting.h"

#include "base/CommandRegistry.h"
#include "documents/Document.h"
#include "ui/Dialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>

QString printJobName(const QString &plainText)
{
    return plainText.section(QLatin1Char('\n'), 0, 0).left(255);
}

DocumentPrinting::DocumentPrinting(CommandRegistry &registry, Document &document, Dialogs &dialogs)
    : QObject(&registry), m_document(document), m_dialogs(dialogs)
{
    registry.bind("N11", this, &DocumentPrinting::setUpPage);
    registry.bind("N12", this, &DocumentPrinting::print);
}

DocumentPrinting::~DocumentPrinting() = default;

QPrinter &DocumentPrinting::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void DocumentPrinting::setUpPage()
{
    m_dialogs.setUpPrinter(printer(), PrintDialogKind::PageSetup);
}

void DocumentPrinting::print()
{
    QPrinter &target = printer();
    if (!m_dialogs.setUpPrinter(target, PrintDialogKind::Print))
        return;
    target.setDocName(printJobName(m_document.plainText()));
    // Laid out for the printer's page: a document that is already paged is
    // printed as it is, without the page numbers Qt adds to one that is not.
    const std::unique_ptr<QTextDocument> copy(m_document.richEdit()->document()->clone());
    copy->documentLayout()->setPaintDevice(&target);
    copy->setPageSize(target.pageLayout().paintRectPixels(target.resolution()).size());
    copy->print(&target);
    // A printer that went wrong (a PDF file that cannot be written) must not
    // pass for a printed document.
    if (target.printerState() == QPrinter::Error)
        m_dialogs.notify(MessageKind::Error, QStringLiteral("Не удалось напечатать документ."));
}
