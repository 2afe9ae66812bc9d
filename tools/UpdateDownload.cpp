#include "tools/UpdateDownload.h"

#include "config/AtomicFile.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

UpdateDownload::UpdateDownload(QObject *parent) : QObject(parent)
{
}

UpdateDownload::~UpdateDownload()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void UpdateDownload::start(const QUrl &url, const QString &target)
{
    if (isRunning())
        return;
    m_target = target;
    m_body.clear();
    m_cancelled = false;
    m_tooLarge = false;
    if (!url.isValid() || url.isRelative()) {
        // Reported like any other failure, but after the caller's own steps.
        QTimer::singleShot(0, this, [this] { finish(false); });
        return;
    }
    if (!m_network)
        m_network = new QNetworkAccessManager(this);

    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMsecs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setRawHeader("Cache-Control", "no-cache");
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateDownload::readBody);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &UpdateDownload::progress);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateDownload::complete);
}

void UpdateDownload::cancel()
{
    if (!m_reply)
        return;
    m_cancelled = true;
    m_reply->abort();
}

void UpdateDownload::readBody()
{
    // The body of a redirect or an error page is never the file.
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status >= 300) {
        m_reply->readAll();
        return;
    }
    if (m_body.size() + m_reply->bytesAvailable() > MaxBytes) {
        m_tooLarge = true;
        m_reply->abort();
        return;
    }
    m_body += m_reply->readAll();
}

void UpdateDownload::complete()
{
    QNetworkReply *reply = m_reply;
    // An aborted reply is closed and has nothing more to read.
    if (reply->isOpen())
        readBody();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool ok = reply->error() == QNetworkReply::NoError && !m_cancelled && !m_tooLarge && status >= 200 && status < 300;
    // A connection that closes early can look finished; the size the server
    // announced tells a whole body from a cut-off one.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (ok && announced.isValid() && announced.toLongLong() != m_body.size())
        ok = false;
    if (ok)
        ok = writeFileAtomically(m_target, m_body).isEmpty();
    finish(ok);
}

void UpdateDownload::finish(bool ok)
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    m_body = QByteArray();
    Q_EMIT finished(ok, m_cancelled);
}
