#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

// A small HTTP server on 127.0.0.1 for the tests of network code: each path
// answers as set up, any other path with 404. It runs on the test's own
// event loop, so a test waits for the client with QTest::qWaitFor or a signal spy.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Response
    {
        int status = 200;
        QByteArray body;
        QByteArray location; // for a redirect
        bool cutOff = false; // announces the whole body, sends half, closes
        bool silent = false; // reads the request and never answers
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer() override;

    // "http://127.0.0.1:<port>".
    QString base() const;
    void answer(const QByteArray &path, const Response &response) { m_routes.insert(path, response); }
    // The paths asked for, in order.
    const QList<QByteArray> &requests() const { return m_requests; }

private:
    void serve(QTcpSocket *socket);

    QTcpServer *m_server = nullptr;
    QHash<QByteArray, Response> m_routes;
    QList<QByteArray> m_requests;
};
