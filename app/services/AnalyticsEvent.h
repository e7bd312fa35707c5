#pragma once

#include <QMap>
#include <QString>

// A usage event's parameters: name to text, ordered by name.
using EventParams = QMap<QString, QString>;

// One queued usage event.
struct AnalyticsEvent {
    QString name;
    EventParams params;
};
