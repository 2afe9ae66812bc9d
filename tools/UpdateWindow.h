#pragma once

#include "tools/ToolWindow.h"
#include "tools/UpdateInfo.h"

#include <QColor>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class UpdateDownload;

// `TForm16`: tells whether another version is published, shows what is new
// in it and downloads its setup program beside the executable. Both
// transfers run in the background: the window keeps painting and answering,
// only the buttons that would start a second transfer are disabled.
class UpdateWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit UpdateWindow(AppContext &context);

    // "Проверить...": fetches <server>/New.lxd over Files/New.lxd.
    void check();
    // "Закачать...": fetches the published setup program beside the executable.
    void download();
    // Stops the running download; the old files stay as they were.
    void cancelDownload();
    void saveNews();

    UpdateDownload &transfer() const { return *m_transfer; }
    QString status() const;
    QColor statusColor() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Loads Files/New.lxd into the labels and the news; false when it could
    // not be read (the user has been told). The version test runs always, or
    // on the window's show only when there is news.
    bool readInformation(bool versionTestAlways);
    void setStatus(const QString &text, const QColor &color);
    void transferFinished(bool ok, bool cancelled);
    void setBusy(bool busy);

    enum class Job { None, Check, Download };

    UpdateInfo m_info;
    UpdateDownload *m_transfer = nullptr;
    Job m_job = Job::None;
    bool m_downloadWasEnabled = false;
    QLabel *m_published = nullptr;
    QLabel *m_date = nullptr;
    QLabel *m_size = nullptr;
    QPlainTextEdit *m_news = nullptr;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_check = nullptr;
    QPushButton *m_download = nullptr;
    QPushButton *m_cancel = nullptr;
};
