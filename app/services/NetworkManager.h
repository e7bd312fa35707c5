#pragma once

#include <QObject>
#include <QString>

// Reachability probes and the maker's web pages. Stateless: callers make one on the
// stack, call one operation and drop it. The probes wait in a local event loop, so
// timers, queued calls and user input run inside them; callers must tolerate that.
class NetworkManager : public QObject {
    Q_OBJECT

public:
    explicit NetworkManager(QObject* parent = nullptr);
    ~NetworkManager() override;

    // True only when a GET of the address ended without a network error and with HTTP
    // status 200. The transfer is abandoned when it has not ended within timeoutMs.
    bool checkUrl(const QString& url, int timeoutMs);
    bool pingTorvaneServer();
    bool pingPublicSite();

    void openHomePage();
    void openFaqPage();
    void openObsOccupiedPage();
    void openPrivacyPolicy();
};
