#pragma once

#include "AppBench.h"
#include "ManualProgramTime.h"
#include "ScriptedHttpServer.h"
#include "SettingsFolder.h"

#include "pages/settings/SettingsPage.h"
#include "services/TorvDeviceType.h"
#include "shell/LanguageCatalogues.h"

#include <QStringList>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <memory>
#include <utility>

namespace Sim {
class Bench;
}

// One settings page at a time on bench devices, in virtual time, with the maker's services on
// a local server (the public site answers, no release is newer).
class SettingsPageFixture {
public:
    // Model code and serial of each bench device.
    using Devices = std::initializer_list<std::pair<const char*, const char*>>;

    // Before the SDK starts: a device of every group A model.
    void setUp();
    // Before the SDK starts: the devices given.
    void setUp(Devices devices);
    // Before each test: fresh time, server, queue and controllers.
    void reset();
    void tearDown();

    Sim::Bench& bench() const;
    ManualProgramTime& time() const { return *m_time; }
    // Moves the program's time and the bench's on by ms; a box that left the bus on a
    // troubleshooting switch is listed again before the program's waits that end meanwhile run.
    [[nodiscard]] bool advance(int ms);
    ScriptedHttpServer& server() const { return *m_server; }

    static const char* serialOf(TORV_DEVICE_TYPE type);
    static QString idOf(TORV_DEVICE_TYPE type);
    // The id of the model's bench device with the serial; empty while the program lists none.
    static QString idOf(TORV_DEVICE_TYPE type, const char* serial);
    // Builds the model's page for its bench device, as the main window does.
    SettingsPage* open(TORV_DEVICE_TYPE type);
    SettingsPage* openFor(TORV_DEVICE_TYPE type, const QString& deviceId);
    // Builds the page of that class through the page factory, as the main window does.
    QWidget* openPage(const QString& pageClass, const QString& deviceId);
    SettingsPage* page() const { return qobject_cast<SettingsPage*>(m_page.get()); }
    QWidget* widget() const { return m_page.get(); }
    void closePage() { m_page.reset(); }

    // The firmware query's answer: one release of that version, or none.
    void offerFirmware(const QByteArray& version) const;
    // Writes the card's PCIe link facts (speed codes, lane counts) where discovery reads them.
    void writePCIeLink(TORV_DEVICE_TYPE type, int currentSpeed, int maximumSpeed, int currentWidth,
                       int maximumWidth) const;
    // A USB box's link read then fails: its USB device's version is gone.
    void failPCIeLinkRead(TORV_DEVICE_TYPE type) const;

    // Plugs one more Realtek box of the model whose AP (customer) firmware version is the text,
    // and returns its id once the program lists it. A controller reads a device's versions once
    // for the whole run, so another version takes another device.
    QString plugWithApVersion(TORV_DEVICE_TYPE type, const char* serial, const char* apVersion) const;
    // Plugs one more bench device of the model (a channel of the dual-input card as its channel)
    // with the state that differs from the model's defaults, and returns its id once the
    // program lists it.
    QString plug(TORV_DEVICE_TYPE type, const char* serial, const nlohmann::json& state) const;
    // Overwrites bytes of a UVC box's version block (selector 12 of its extension unit) from the
    // first one on: the AP version is bytes 22 to 25, one decimal part each. A controller reads
    // the block once for the whole run, so only a device nothing has read yet shows it.
    void setVersionBytes(const char* serial, int first, const QList<int>& bytes) const;
    // Closes the page first.
    void unplug(const char* serial);

    static int eventMark();
    // "name=Result" of every usage event queued since the mark.
    static QStringList eventsSince(int mark);

    template <class Widget>
    Widget* part(const char* name) const
    {
        auto* widget = m_page->findChild<Widget*>(QLatin1String(name));
        if (!widget)
            qFatal("no %s on the page", name);
        return widget;
    }

private:
    SettingsFolder m_folder;
    // The application-data folder, where a recording keeps its logs.
    QTemporaryDir m_data;
    LanguageCatalogues m_catalogues;
    std::unique_ptr<AppBench> m_bench;
    std::unique_ptr<ManualProgramTime> m_time;
    std::unique_ptr<ScriptedHttpServer> m_server;
    std::unique_ptr<QWidget> m_page;
};
