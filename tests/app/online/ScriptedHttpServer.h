#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

// A web server on 127.0.0.1 that answers each path with the exact bytes a test scripts, so a
// test can serve what a well-behaved server never would: a body cut short, a missing length,
// a reply that never ends. Keeps every request as it arrived.
class ScriptedHttpServer : public QObject {
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QByteArray path;  // as sent, query included
        QMap<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
    };
    struct Response {
        QByteArray bytes;  // status line, headers and body, as sent
        bool keepOpen = false;  // leave the connection open after the bytes
    };

    ScriptedHttpServer();

    // Base address "http://127.0.0.1:<port>".
    QByteArray base() const;
    // Replaces the path's answers (paths compare percent-decoded): a path with several answers gives them in turn, the last
    // one from then on.
    void answer(const QByteArray& path, const Response& response);
    void answerInTurn(const QByteArray& path, const QList<Response>& responses);
    // A complete reply with a length header.
    static Response reply(int status, const QByteArray& body, const QByteArray& extraHeaders = {});
    QList<Request> requests;

    // Sends more to every connection left open, then closes them when asked.
    void continueOpen(const QByteArray& bytes, bool close);
    // The same on the connection of requests[index] alone, which must still be open.
    void continueRequest(qsizetype index, const QByteArray& bytes, bool close);
    // Closes every connection left open at once, mid-reply: the client has what was sent so far.
    void dropConnections();
    // Connections that neither side has closed yet.
    int openConnections() const;

private:
    void serve(QTcpSocket* socket);
    static void continueOn(QTcpSocket& socket, const QByteArray& bytes, bool close);

    QTcpServer m_server;
    QHash<QByteArray, QList<Response>> m_answers;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    // The connection of each request, in the order of requests.
    QList<QPointer<QTcpSocket>> m_requestSockets;
};
