/*
 * Collects the bytes of each connection until a whole request is there, records it, and writes
 * back the next scripted answer for its path. Everything runs in signal handlers on the event loop
 * of the test's thread, so the client gets nothing while that thread blocks without running
 * events. Connections whose answer asks to stay open can be continued or dropped later;
 * m_requestSockets keeps them at the same index as their request.
 */
#include "ScriptedHttpServer.h"

#include <QTcpSocket>

ScriptedHttpServer::ScriptedHttpServer()
{
    // No port is given, so the system picks a free one, which base() reads back.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QByteArray ScriptedHttpServer::base() const
{
    return "http://127.0.0.1:" + QByteArray::number(m_server.serverPort());
}

void ScriptedHttpServer::answer(const QByteArray& path, const Response& response)
{
    answerInTurn(path, {response});
}

void ScriptedHttpServer::answerInTurn(const QByteArray& path, const QList<Response>& responses)
{
    // serve() decodes the requested path the same way, so "/a%20b" and "/a b" reach the same
    // answers.
    m_answers.insert(QByteArray::fromPercentEncoding(path), responses);
}

void ScriptedHttpServer::continueOpen(const QByteArray& bytes, bool close)
{
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>()) {
        if (socket->state() == QAbstractSocket::ConnectedState)
            continueOn(*socket, bytes, close);
    }
}

void ScriptedHttpServer::continueRequest(qsizetype index, const QByteArray& bytes, bool close)
{
    // An index out of range and a socket already deleted both give null here, and either ends the
    // test run.
    QTcpSocket* socket = m_requestSockets.value(index);
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        qFatal("request %lld has no open connection", static_cast<long long>(index));
    continueOn(*socket, bytes, close);
}

void ScriptedHttpServer::continueOn(QTcpSocket& socket, const QByteArray& bytes, bool close)
{
    socket.write(bytes);
    // disconnectFromHost closes after the pending bytes have gone out, unlike abort.
    if (close)
        socket.disconnectFromHost();
}

ScriptedHttpServer::Response ScriptedHttpServer::reply(int status, const QByteArray& body,
                                                       const QByteArray& extraHeaders)
{
    // reply(404, "not scripted") announces a length of 12. Extra headers must each end in a line
    // break, because just the blank line follows them.
    return {"HTTP/1.1 " + QByteArray::number(status) + " Scripted\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body,
            false};
}

void ScriptedHttpServer::dropConnections()
{
    // A socket sends what it was given only when the event loop next runs, and the abort would
    // discard it: the client would see a connection closed before any reply and ask again.
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>()) {
        socket->flush();
        socket->abort();
    }
}

int ScriptedHttpServer::openConnections() const
{
    int open = 0;
    for (const QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
        open += socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
    return open;
}

void ScriptedHttpServer::serve(QTcpSocket* socket)
{
    // A request may arrive in several pieces, each calling serve() again, so the partial bytes are
    // kept per socket.
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    Request request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    request.method = start.value(0);
    request.path = start.value(1);
    for (const QByteArray& line : lines.mid(1)) {
        const int colon = line.indexOf(':');
        request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    const int length = request.headers.value("content-length").toInt();
    // With the header end at 100 and a length of 5, 109 bytes are needed: the 4 are the blank
    // line's separator. Without a length header the body counts as empty.
    if (buffer.size() < headerEnd + 4 + length)
        return;
    request.body = buffer.mid(headerEnd + 4, length);
    // This ends the life of the buffer reference, so the body has to be copied out before it.
    m_buffers.remove(socket);
    requests << request;
    m_requestSockets << socket;
    // Of two answers the first request takes the first, and later ones all get the second, since
    // the last entry is never removed. An unscripted path gets an empty list and so the 404.
    QList<Response>& answers = m_answers[QByteArray::fromPercentEncoding(request.path)];
    const Response response = answers.isEmpty() ? reply(404, "not scripted")
                            : answers.size() > 1 ? answers.takeFirst()
                                                 : answers.first();
    socket->write(response.bytes);
    if (!response.keepOpen)
        socket->disconnectFromHost();
}
