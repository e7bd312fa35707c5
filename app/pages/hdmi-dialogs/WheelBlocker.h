#pragma once

#include <QObject>

// Swallows wheel events on the widget it watches: a combo box that writes to the device on a
// change must not change under a stray turn of the wheel while the pointer passes over it.
class WheelBlocker : public QObject {
    Q_OBJECT

public:
    // Installs itself on watched, as its child.
    explicit WheelBlocker(QObject* watched);

    bool eventFilter(QObject* watched, QEvent* event) override;
};
