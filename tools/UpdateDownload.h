#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One download into a file at a time, without blocking the window: the body
// is gathered and written over the target atomically only when the server
// sent all of it, so a failed, refused or cut-off transfer leaves the old
// file as it was. Redirects to the same or a safer scheme are followed.
class UpdateDownload : public QObject
{
    Q_OBJECT
public:
    explicit UpdateDownload(QObject *parent = nullptr);
    ~UpdateDownload() override;

    // A transfer that receives nothing for this long fails.
    void setTimeout(int msecs) { m_timeoutMsecs = msecs; }
    // A larger body is refused rather than gathered.
    static constexpr qint64 MaxBytes = qint64(512) * 1024 * 1024;

    bool isRunning() const { return m_reply != nullptr; }
    // Starts fetching `url` into `target`; `finished` always follows.
    void start(const QUrl &url, const QString &target);
    // Stops the transfer; `finished` reports it as cancelled.
    void cancel();

Q_SIGNALS:
    // `total` is -1 while the server has not said the size.
    void progress(qint64 received, qint64 total);
    void finished(bool ok, bool cancelled);

private:
    void readBody();
    void complete();
    void finish(bool ok);

    QNetworkAccessManager *m_network = nullptr; // made at the first download
    QNetworkReply *m_reply = nullptr;           // the transfer running, if any
    QString m_target;
    QByteArray m_body;
    int m_timeoutMsecs = 20000;
    bool m_cancelled = false;
    bool m_tooLarge = false;
};
