/*
 * Update window that shows what the local information file says and runs one network job at a time
 * with a single UpdateDownload. A check fetches the information file from the configured server
 * over the same local path, then reads it again. A download fetches the setup program into a file
 * named after the published version. m_job records which job is running, so the progress and
 * finished handlers know what they are reporting; setBusy saves the download button's state before
 * a job, and transferFinished restores it or sets it.
 */
#include "tools/UpdateWindow.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "base/MainWindowControls.h"
#include "config/IniFile.h"
#include "config/ProductInfo.h"
#include "config/SettingsKeys.h"
#include "documents/FileIo.h"
#include "documents/PlainText.h"
#include "tools/TextFileSaving.h"
#include "tools/ToolWindowOpening.h"
#include "tools/UpdateDownload.h"
#include "ui/WindowLook.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace {

// Relative to the program folder; it is read when the window is shown and is the target of a
// check.
const QString kInformationFile = QStringLiteral("Files/New.lxd");

// The design's colours, 0x00BBGGRR there.
const QColor kBlack(0, 0, 0);
const QColor kGreen(0, 0x80, 0);
const QColor kOlive(0x80, 0x80, 0);
const QColor kRed(0xFF, 0, 0);

// Sets the object name as well, so labels can be found by name.
QLabel *addLabel(QWidget *parent, const char *objectName, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    return label;
}

} // namespace

UpdateWindow::UpdateWindow(AppContext &context)
    : ToolWindow(context, QStringLiteral("Form16"), QStringLiteral("Обновление..."))
{
    resize(460, 420);
    m_transfer = new UpdateDownload(this);
    connect(m_transfer, &UpdateDownload::finished, this, &UpdateWindow::transferFinished);
    connect(m_transfer, &UpdateDownload::progress, this, [this](qint64 received, qint64 total) {
        // Check transfers move no progress bar.
        if (m_job != Job::Download)
            return;
        // An unknown size shows as a busy bar.
        m_progress->setRange(0, total > 0 ? 1000 : 0);
        // Worked example: 250000 of 1000000 bytes sets 250 of 1000. The product is formed in
        // qint64 before dividing.
        if (total > 0)
            m_progress->setValue(int(received * 1000 / total));
    });

    QLabel *heading =
        addLabel(this, "CurrentVersionLabel", QStringLiteral("Текущая версия: ") + ProductInfo::version());
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignCenter);

    auto *facts = new QGridLayout;
    facts->addWidget(addLabel(this, "PublishedCaption", QStringLiteral("Версия на сайте:")), 0, 0);
    m_published = addLabel(this, "PublishedVersionLabel", QString());
    facts->addWidget(m_published, 0, 1);
    m_date = addLabel(this, "DateLabel", QStringLiteral("Дата выхода: "));
    facts->addWidget(m_date, 1, 0, 1, 2);
    m_size = addLabel(this, "SizeLabel", QStringLiteral("Размер установочного модуля: "));
    facts->addWidget(m_size, 2, 0, 1, 2);
    facts->setColumnStretch(1, 1);

    m_news = new QPlainTextEdit(this);
    m_news->setObjectName(QStringLiteral("Memo1"));
    m_news->setReadOnly(true);
    m_status = addLabel(this, "StatusLabel", QString());
    setStatus(QStringLiteral("Статус: Не активна..."), kBlack);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setTextVisible(false);
    // The bar and the cancel button appear only while a download runs.
    m_progress->hide();
    m_cancel = addButton(QStringLiteral("Отмена"), QStringLiteral("Прервать закачку"), "CancelButton");
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, &UpdateWindow::cancelDownload);

    m_check = addButton(QStringLiteral("Проверить..."), QStringLiteral("Проверить наличие обновлений"), "BitBtn1");
    m_download = addButton(QStringLiteral("Закачать..."), QStringLiteral("Закачать обновление"), "BitBtn2");
    // Stays off until readInformation finds a published version that differs from this one.
    m_download->setEnabled(false);
    QPushButton *back =
        addButton(QStringLiteral("Вернуться"), QStringLiteral("Вернуться к главному окну программы"), "BitBtn3");
    connect(m_check, &QPushButton::clicked, this, &UpdateWindow::check);
    connect(m_download, &QPushButton::clicked, this, &UpdateWindow::download);
    connect(back, &QPushButton::clicked, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(facts);
    layout->addWidget(addLabel(this, "NewsCaption", QStringLiteral("Информация о новой версии:")));
    layout->addWidget(m_news, 1);
    layout->addWidget(m_status);
    auto *progressRow = new QHBoxLayout;
    progressRow->addWidget(m_progress, 1);
    progressRow->addWidget(m_cancel);
    layout->addLayout(progressRow);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_check);
    buttons->addWidget(m_download);
    buttons->addStretch();
    buttons->addWidget(back);
    layout->addLayout(buttons);

    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    connect(addItem(menu, "SaveItem", QStringLiteral("Сохранить"), QStringLiteral("Сохранить нововведения в файл")),
            &QAction::triggered, this, &UpdateWindow::saveNews);
    menu->addSeparator();
    addCopyItems(menu, m_news, QStringLiteral("Копировать выделенный фрагмент текста"),
                 QStringLiteral("Копировать весь текст"));
    connect(addItem(menu, "SelectAllItem", QStringLiteral("Выделить всё"), QStringLiteral("Выделить весь текст")),
            &QAction::triggered, m_news, &QPlainTextEdit::selectAll);
    menu->addSeparator();
    connect(
        addItem(menu, "ReturnItem", QStringLiteral("Вернуться"), QStringLiteral("Вернуться к главному окну программы")),
        &QAction::triggered, this, &QWidget::close);
    // Right-clicking the news pane opens this menu.
    openOnRightClick(menu, m_news);

    if (CommandRegistry *commands = m_context.commands) {
        commands->bind("N219", this, [this] {
            ToolWindowOpening::show(m_context, this, QStringLiteral("Запуск модуля обновления"));
            // Unlike the other tool windows it takes the main window's opacity
            // as it is now, not the settings slider's.
            if (auto *main = dynamic_cast<QWidget *>(m_context.mainWindow))
                setWindowAlpha(this, windowAlpha(main));
        });
    }
}

QString UpdateWindow::status() const
{
    return m_status->text();
}

QColor UpdateWindow::statusColor() const
{
    return m_status->palette().color(QPalette::WindowText);
}

void UpdateWindow::showEvent(QShowEvent *event)
{
    ToolWindow::showEvent(event);
    // Only shows the program makes are counted; a spontaneous show from the window system does not
    // re-read the file.
    if (!event->spontaneous())
        readInformation(false);
}

// Fills the labels and news from the local information file. On a read error it shows a message,
// returns false and leaves the old values in place.
bool UpdateWindow::readInformation(bool versionTestAlways)
{
    QByteArray bytes;
    const FileResult read = readWholeFile(m_context.folder.path(kInformationFile), bytes);
    if (!read.ok) {
        m_context.platform.dialogs.message(MessageKind::Error, read.error, MessageButtons::Ok);
        return false;
    }
    m_info = UpdateInfo::fromText(decodePlainText(bytes).text);
    m_published->setText(m_info.version);
    m_date->setText(QStringLiteral("Дата выхода: ") + m_info.date);
    m_size->setText(QStringLiteral("Размер установочного модуля: ") + m_info.size);
    m_news->setPlainText(m_info.news);
    // After a check the button is always re-evaluated; on a show, only when the file has news.
    // During a job the button is left for transferFinished to set.
    if ((versionTestAlways || !m_info.news.isEmpty()) && m_job == Job::None)
        m_download->setEnabled(m_info.offersNewVersion());
    return true;
}

void UpdateWindow::setStatus(const QString &text, const QColor &color)
{
    m_status->setText(text);
    QPalette palette = m_status->palette();
    palette.setColor(QPalette::WindowText, color);
    m_status->setPalette(palette);
}

// Going busy remembers whether download was enabled; going idle does not restore it, which is left
// to transferFinished.
void UpdateWindow::setBusy(bool busy)
{
    m_check->setEnabled(!busy);
    if (busy) {
        m_downloadWasEnabled = m_download->isEnabled();
        m_download->setEnabled(false);
    }
    const bool downloading = busy && m_job == Job::Download;
    m_progress->setVisible(downloading);
    m_cancel->setVisible(downloading);
    if (downloading)
        m_progress->setRange(0, 0);
}

void UpdateWindow::check()
{
    if (m_job != Job::None)
        return;
    setStatus(QStringLiteral("Статус: Загрузка информации..."), kBlack);
    QString server;
    {
        IniFile ini = m_context.settings.open();
        server = ini.read(Keys::Update::Server).trimmed();
    }
    // Trailing slashes are removed so that "/New.lxd" is appended with exactly one slash: "a/b//"
    // becomes "a/b/New.lxd".
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    // Set before setBusy, which reads m_job.
    m_job = Job::Check;
    setBusy(true);
    // The target is the local information file itself; it is replaced only when the whole body
    // arrives, so a failed check leaves it as it was.
    m_transfer->start(QUrl(server + QStringLiteral("/New.lxd")), m_context.folder.path(kInformationFile));
}

void UpdateWindow::download()
{
    if (m_job != Job::None)
        return;
    setStatus(QStringLiteral("Статус: Закачка начата..."), kBlack);
    m_job = Job::Download;
    setBusy(true);
    // The target name carries the published version; the address is taken from the information
    // file as read.
    m_transfer->start(QUrl(m_info.setupUrl.trimmed()), m_context.folder.path(QStringLiteral("Lettrix_Setup(") +
                                                                             m_info.version + QStringLiteral(").exe")));
}

void UpdateWindow::cancelDownload()
{
    // Only a download can be cancelled; transferFinished then reports it as cancelled.
    if (m_job == Job::Download)
        m_transfer->cancel();
}

void UpdateWindow::transferFinished(bool ok, bool cancelled)
{
    // The job is saved before the reset because setBusy and readInformation both test m_job.
    const Job job = m_job;
    m_job = Job::None;
    setBusy(false);
    if (job == Job::Check) {
        // With m_job already None, readInformation(true) sets the download button from the newly
        // read version.
        if (ok && readInformation(true)) {
            if (m_info.offersNewVersion())
                setStatus(QStringLiteral("Статус: Информация получена. На сайте доступна новая версия!"), kGreen);
            else
                setStatus(QStringLiteral("Статус: Информация получена. На сайте нет новых версий!"), kOlive);
        } else {
            setStatus(QStringLiteral("Статус: Информация не получена! Ошибка соединения..."), kRed);
            // A failed check, or a file that could not be read, puts the button back to its state
            // before the check.
            m_download->setEnabled(m_downloadWasEnabled);
        }
        return;
    }
    // The download: the button stays usable for another try.
    m_download->setEnabled(true);
    if (cancelled)
        setStatus(QStringLiteral("Статус: Закачка отменена..."), kBlack);
    else if (ok)
        setStatus(QStringLiteral("Статус: Закачка успешно завершена!"), kGreen);
    else
        setStatus(QStringLiteral("Статус: Произошла ошибка при закачке!"), kRed);
}

void UpdateWindow::saveNews()
{
    // Offers a default file name for saving the news pane's text.
    TextFileSaving::saveTextAs(m_context.platform.dialogs,
                               QStringLiteral("Lettrix - Сохранить список нововведений в файл:"),
                               QStringLiteral("Список нововведений"), m_news->toPlainText());
}
