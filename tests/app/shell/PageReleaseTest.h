#pragma once

#include "AppBench.h"
#include "PageReleaseCase.h"
#include "SettingsFolder.h"

#include <QObject>
#include <QTemporaryDir>

#include <vector>

class ManualProgramTime;
class WidgetDeviceList;

// The device a page shows leaves the bench while a modal box of the page, or of a dialog the
// page opened, is open: the window releases the page inside that box's loop. The page leaves
// the screen at once, outlives the box's loop, and is deleted once control is back in the
// window's loop; the code after the box sends nothing more for it, to the window or the device.
// Each test class runs the cases of one area, as rows of this test.
class PageReleaseTest : public QObject {
    Q_OBJECT

public:
    PageReleaseTest();

protected:
    // The area's cases, each a row under its name.
    virtual const std::vector<PageReleaseCase>& cases() const = 0;

private slots:
    void initTestCase();
    void cleanupTestCase();
    // The window stopped the SDK when it closed: the lists follow the bench again while it runs.
    void cleanup();

    void thePageOutlivesTheBoxAndSendsNothingAfterIt_data();
    void thePageOutlivesTheBoxAndSendsNothingAfterIt();

private:
    void run(const PageReleaseCase& shown);
    const PageReleaseCase& caseNamed(const QString& name) const;
    // The stand-in arrives while the window shows the case's device, which stays shown.
    void arrive(ManualProgramTime& timers, const WidgetDeviceList& list);
    // A write the dialog announced keeps the list deaf to the bus for a while: the device
    // leaves once that window is over.
    void leave(ManualProgramTime& timers, const WidgetDeviceList& list, const char* serial);

    SettingsFolder m_settings;
    QTemporaryDir m_data;
    const char* m_caseSerial = nullptr;
    AppBench m_bench;
};
