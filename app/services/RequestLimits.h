#pragma once

#include <QtGlobal>

class QNetworkReply;

// The bounds that end a request whatever its server does: never answers, stops half way or
// trickles. A bound ends its reply as an abort does, with an error, so that its owner takes the
// end as any failed request's. The waits run in the program's time (ProgramTime).
namespace RequestLimits {

// The time every request of the program's has for its answer once it has gone out whole.
constexpr int kAnswerLimitMs = 30000;
// A long body, sent or received, keeps moving: each span brings at least kSpanMinBytes.
constexpr int kSpanMs = 30000;
constexpr qint64 kSpanMinBytes = 32 * 1024;

// Ends the reply unless it has finished ms after its request went out: the wait starts now and
// again at each part of the request's body sent, so that an upload is not counted in it.
void limitAnswer(QNetworkReply* reply, int ms = kAnswerLimitMs);
// Ends the reply when a span passes in which the body it sends has moved less than
// kSpanMinBytes; the watch ends once the body is out.
void keepSending(QNetworkReply* reply);
// Ends the reply when a span passes in which the body it receives has moved less than
// kSpanMinBytes; the first span counts from now, so a server that never answers ends in it.
void keepReceiving(QNetworkReply* reply);

}  // namespace RequestLimits
