#pragma once

#include "AppBench.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"

#include "pages/lighting/LightingPage.h"
#include "services/AnalyticsEvent.h"
#include "shell/LanguageCatalogues.h"

#include "sim/CallRecord.h"

#include <nlohmann/json.hpp>

#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QThread;

// The program's time for the lighting pages in virtual time, noting where in the call log each
// hold of the GUI thread came: the pacing of the pages that write on it.
class PacingTime : public ManualProgramTime {
public:
    void block(int ms) override;

    // The call log's length at each hold, and the hold.
    std::vector<std::pair<std::size_t, int>> holds;
    // Runs at each hold, before the time moves on: a test looks at the devices between writes.
    std::function<void()> atHold;
};

// One lighting page at a time on bench devices of every lighting model, with its program time,
// its settings and the usage queue.
class LightingPageFixture {
public:
    // One bench device per model; the VX48G2 has a second, and the twin card two channels.
    static constexpr const char* kVX48G2 = "LPG2A1";
    static constexpr const char* kSecondVX48G2 = "LPG2B1";
    static constexpr const char* kVX19 = "LP19A1";
    static constexpr const char* kVX18 = "LP18A1";
    static constexpr const char* kTwin1 = "LP16D1";
    static constexpr const char* kTwin2 = "LP16D2";

    // Before the SDK starts.
    void setUp();
    // Before each test: fresh time, devices, records and queue.
    void reset();
    // After each test: the page's threads end, then the page and the time go.
    void tearDown();

    Sim::Bench& bench() const;
    PacingTime& time() const { return *m_time; }
    LightingPage* page() const { return m_page.get(); }
    void closePage();

    static QString idOf(TORV_DEVICE_TYPE type, const char* serial);
    static const char* serialOf(TORV_DEVICE_TYPE type);
    // Builds the model's page for the device, as the main window does.
    LightingPage* open(TORV_DEVICE_TYPE type, const char* serial = nullptr);
    LightingPage* openFor(TORV_DEVICE_TYPE type, const QString& deviceId);
    // The page's start delay passes.
    void start();
    // Opens and starts.
    LightingPage* run(TORV_DEVICE_TYPE type, const char* serial = nullptr);

    nlohmann::json stateOf(const char* serial) const;
    void setState(const char* serial, const nlohmann::json& patch) const;
    // Who drives a Realtek box's lights: 0 other software, 1 the box, 2 nobody.
    void setControlType(const char* serial, int type) const;
    int controlTypeOf(const char* serial) const;

    // The page's write threads run until each has ended.
    void settleThreads();
    QList<QThread*> runningThreads() const;

    std::size_t logMark() const;
    std::vector<Sim::CallRecord> recordsSince(const char* serial, std::size_t mark) const;

    static int eventMark();
    static QStringList eventsSince(int mark);
    static QString recordOf(const QString& prefix);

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
    LanguageCatalogues m_catalogues;
    std::unique_ptr<AppBench> m_bench;
    std::unique_ptr<PacingTime> m_time;
    std::unique_ptr<LightingPage> m_page;
    TORV_DEVICE_TYPE m_type = TORV_DEVICE_VX48G2;
};
