/*
 * Ends slow replies by timers that call abort on them. limitAnswer keeps one timer and starts it
 * anew as the request's body goes out. keepSending and keepReceiving each hang a SpanWatch on the
 * reply, which progress signals feed and a timer checks span by span.
 */
#include "services/RequestLimits.h"

#include "platform/ProgramTime.h"

#include <QNetworkReply>
#include <QPointer>

#include <memory>

namespace RequestLimits {

namespace {

// The bytes a body has moved, checked once a span: a span that moved too few ends the reply.
// A child of its reply, so that it goes with the reply.
class SpanWatch : public QObject {
public:
    explicit SpanWatch(QNetworkReply* reply)
        : QObject(reply)
        , m_reply(reply)
    {
        startSpan();
    }

    void moved(qint64 bytes, qint64 total, bool endsAtTotal)
    {
        m_moved = bytes;
        // A total of 0 or less is no known size and must not pass for a body that is out.
        if (endsAtTotal && total > 0 && bytes >= total)
            deleteLater();
    }

private:
    void startSpan()
    {
        m_spanStart = m_moved;
        ProgramTime::current().startSingleShot(kSpanMs, this, [this] { endSpan(); });
    }

    void endSpan()
    {
        // A span begun at 100000 bytes must reach 132768; exactly that passes.
        if (m_moved - m_spanStart < kSpanMinBytes)
            return m_reply->abort();
        startSpan();
    }

    QNetworkReply* m_reply;
    qint64 m_moved = 0;
    qint64 m_spanStart = 0;
};

}  // namespace

void limitAnswer(QNetworkReply* reply, int ms)
{
    // Shared by the copies of restart, so each finds the timer started last; the QPointer is null
    // once that timer is gone, and deleting null does nothing.
    auto wait = std::make_shared<QPointer<QObject>>();
    const auto restart = [reply, ms, wait] {
        delete wait->data();
        *wait = ProgramTime::current().startSingleShot(ms, reply, [reply] { reply->abort(); });
    };
    restart();
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [restart](qint64 sent, qint64) {
        if (sent > 0)
            restart();
    });
}

void keepSending(QNetworkReply* reply)
{
    auto* watch = new SpanWatch(reply);
    QObject::connect(reply, &QNetworkReply::uploadProgress, watch,
                     [watch](qint64 sent, qint64 total) { watch->moved(sent, total, true); });
}

void keepReceiving(QNetworkReply* reply)
{
    auto* watch = new SpanWatch(reply);
    QObject::connect(reply, &QNetworkReply::downloadProgress, watch,
                     [watch](qint64 received, qint64 total) { watch->moved(received, total, false); });
}

}  // namespace RequestLimits
