/*
 * Answers HTTP requests on localhost from a table of routes set with answer. The constructor
 * listens on a free port and adopts each accepted socket. readyRead calls serve, which gathers the
 * bytes until the header ends, records the request path and writes that path's response. A partial
 * request is kept on the socket as the dynamic property "request" between reads.
 */
#include "support/LoopbackHttpServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

LoopbackHttpServer::LoopbackHttpServer() : m_server(new QTcpServer(this))
{
    // No port is given, so the system picks a free one, which base() reads back.
    m_server->listen(QHostAddress::LocalHost);
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            // Parenting each socket to the server object ties the sockets' lifetime to it.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

QString LoopbackHttpServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server->serverPort());
}

void LoopbackHttpServer::serve(QTcpSocket *socket)
{
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return;
    // Cleared once the header is complete, so a later request on the same socket starts from
    // nothing.
    socket->setProperty("request", QByteArray());
    // The path is the second word of the request line: "GET /a HTTP/1.1" gives "/a", and a line
    // with one word gives an empty path.
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QByteArray path = words.value(1);
    m_requests << path;

    const Response response = m_routes.value(path, Response{404, "not found", {}, false, false});
    if (response.silent)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " X\r\n";
    if (!response.location.isEmpty())
        head += "Location: " + response.location + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Content-Type: application/octet-stream\r\n";
    // With cutOff, Content-Length still announces the whole body but only half is written before
    // the close: a 10-byte body sends 5.
    head += response.cutOff ? "Connection: close\r\n\r\n" : "\r\n";
    socket->write(head);
    socket->write(response.cutOff ? response.body.left(response.body.size() / 2) : response.body);
    if (response.cutOff) {
        socket->flush();
        socket->disconnectFromHost();
    }
}
