#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;
class SoftwareInfoApi;

// The application's own update row of the settings pages that have no update panel (VX64PRO,
// VX64): this program's version, its "Check for Updates" button and the badge of a newer
// release. The answers of the software service come to the page, which marks the badge.
class ApplicationUpdate {
public:
    // The button asks from now on, also on a page without its device.
    ApplicationUpdate(QWidget& page, SoftwareInfoApi& api);

    // The version of this program, which the query sends.
    static QString version();

    QLabel* badge() const { return m_badge; }
    // Shows the version and asks for a newer release at once.
    void start();
    // False when the page was released while the reachability probes waited.
    bool check();
    // The version's text again after a language change.
    void showVersion();

private:
    QWidget& m_page;
    SoftwareInfoApi& m_api;
    QLabel* m_version;
    QLabel* m_badge;
};
