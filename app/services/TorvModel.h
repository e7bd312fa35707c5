#pragma once

#include "services/FirmwareProduct.h"
#include "services/TorvDeviceType.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Which page set a model's pages belong to.
enum class TorvPageFamily {
    CaptureGroupA,
    CaptureGroupB,
    Webcam,
    Microphone
};

// The page the main window puts between a model's device-information and settings pages.
enum class TorvExtraPage {
    None,
    Lighting,
    PerformanceTest
};

// A signal a model's device-information page raises to the device list.
enum class TorvInfoPageSignal {
    ExitApp,
    UsbSpeed,
    MultiChannel,
    Hdcp,
    LinkMode
};

// The SDK list in which a model's devices appear.
enum class TorvDeviceList {
    Video,   // by a fragment of the source's path (and, for twin channels, of its display name)
    Audio,   // microphones, by fragments of the audio name
    Serial   // the VX64's console port
};

// How the program tells a model's devices apart from every other model's. Every device key,
// product id and name fragment the program matches is written here and nowhere else.
struct TorvIdentity {
    TorvDeviceList list = TorvDeviceList::Video;
    QStringList pathKeys;            // a video source whose path holds any of them is the model's
    QString nameFragment;            // what the display name holds to tell twin channels apart; empty for none
    QStringList audioNameFragments;  // microphones: the audio name holds every one
    QString controllerKey;           // the path fragment the controller cache matches a device by at first; a
                                     // microphone's: what its audio source's name holds
    QString productId;               // the USB product id ("b109"), the console port's for the VX64; empty for cards and microphones
    QStringList outputKeys;          // the VX92's four USB outputs, first to fourth
    QString pageKey;                 // the key the model's pages first look their device up by; empty: controllerKey

    // Whether a path or key names the maker's vendor id and this model's product id.
    bool namedBy(const QString& text) const;
    // "PID_b109": the form the rename and clean-up wizards take.
    QString wizardProductId() const { return QStringLiteral("PID_") + productId; }
    QString pageLookupKey() const { return pageKey.isEmpty() ? controllerKey : pageKey; }
    // The ids as numbers, as the serial ports and the chip library take them.
    static quint16 usbVendorId();
    quint16 usbProductId() const;
};

// One row of the program's model table: everything in which the models differ
// for the shell (tab bar, page stack) and the model's identity. Pages add their columns
// here or in a table keyed by the model, never compare ids.
struct TorvModel {
    TORV_DEVICE_TYPE type;
    QLatin1StringView key;          // the model code as it appears in class and object names
    TorvPageFamily pageFamily;
    TorvExtraPage extraPage = TorvExtraPage::None;
    // The model code the program shows and records the model under; unset: the key.
    QLatin1StringView code = {};
    // The device-information tab's model label, never translated; unset: the code.
    QLatin1StringView tabLabel = {};
    QLatin1StringView productName = {};  // the product as the device list names it; empty where it shows the device's own name
    TorvIdentity identity;
    // The model's place in the order in which its list's devices are tested against the
    // identities, 1 first: the first that holds decides, so a composite device carrying two
    // product ids is taken by the earlier model. Unset (0) for the VX64's console ports.
    int recognitionRule = 0;
    // The product the maker's software service keeps the model's firmware under; the settings
    // page checks it for updates. None: the service has no firmware of the model.
    std::optional<FirmwareProduct> firmwareProduct = {};
    // Whether a recognised device enters the device map; false leaves it out and ends its
    // search (the VX27 has no pages).
    bool listed = true;
    // The signals the device-information page raises to the device list.
    QList<TorvInfoPageSignal> infoPageSignals = {};
    // Whether the extra page's notifyCdcState reaches the window.
    bool extraPageCdcState = false;

    // Tabs of the model's tab bar: device information, the extra page if any, settings.
    int tabCount() const { return extraPage == TorvExtraPage::None ? 2 : 3; }

    // The classes of the model's members in the page and dialog families, named after the key;
    // each name is also the context of its member's own texts.
    QByteArray deviceInfoPageClass() const { return className("Widget", "DevInfo"); }
    QByteArray lightingPageClass() const { return className("Widget", "Rgb"); }
    QByteArray performanceTestPageClass() const { return className("Widget", "PerformanceTest"); }
    // The lighting or performance-test page's class; empty for a model without an extra page.
    QByteArray extraPageClass() const;
    QByteArray settingsPageClass() const { return className("Widget", "Settings"); }
    QByteArray hdmiDialogClass() const { return className("Dlg", "Hdmi"); }
    QByteArray taskbarClass() const { return className("Widget", "Taskbar"); }

private:
    QByteArray className(const char* prefix, const char* suffix) const;
};
