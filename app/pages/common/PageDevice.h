#pragma once

#include "kytsdk/KytKYTDeviceController.h"

#include <QString>

// The device a page shows and the controller it talks to it through. The controller cache
// owns the controller; a page never closes it.
class PageDevice {
public:
    using Controller = KYTSDK::Device::Controller::KytKYTDeviceController;

    // Which of the controller cache's stores holds the device's controller: the one capture
    // controller, or the VX92's outputs, which stay open side by side.
    enum class Store { Capture, VX92Outputs };
    // What the key keeps after an open: the matched path up to its interface class ("#{"),
    // which still matches that device, the whole matched path, or the key as it was given (a
    // page that asks with its model's key every time).
    enum class KeyAfterOpen { CutAtInterfaceClass, WholePath, AsGiven };

    // pidKey: the path fragment the controller cache matches at first; nameFragment: the part
    // of the display name that tells twin channels apart, empty for none.
    PageDevice(const QString& pidKey, const QString& deviceId, const QString& nameFragment,
               Store store = Store::Capture, KeyAfterOpen keyAfterOpen = KeyAfterOpen::CutAtInterfaceClass);

    // Opens the device again through the cache (null when it is not there) and keeps the key
    // the way the page asked for.
    void reopen();
    // The same, keeping the key as asked this time.
    void reopen(KeyAfterOpen keyAfterOpen);
    // The same for a device that came back under another id.
    void reopenAs(const QString& deviceId);
    // Lets go of the controller; the cache keeps it open.
    void forget() { m_controller = nullptr; }

    Controller* controller() const { return m_controller; }
    const QString& pidKey() const { return m_pidKey; }

private:
    QString m_pidKey;
    QString m_deviceId;
    QString m_nameFragment;
    Store m_store;
    KeyAfterOpen m_keyAfterOpen;
    Controller* m_controller = nullptr;
};
