#pragma once

#include <QString>

// Hosts that the program reaches: the maker's web site (pages opened in the browser),
// the maker's version service (a reachability probe) and a well-known public site
// (the other probe), the maker's short-link host that page texts link through, and the
// maker's software web service (versions and downloads) with its test server, the maker's
// support service (feedback) and the Flowdesk product page. Every address but the page and
// the support e-mail address is a scheme and host without a trailing slash.
struct NetworkEndpoints {
    QString makerSite;
    QString versionService;
    QString publicSite;
    QString shortLinkSite;
    QString softwareService;
    QString softwareTestService;
    QString supportService;
    QString supportEmail;
    QString flowdeskPage;

    static const NetworkEndpoints& current();
    // Tests point the program at a server on 127.0.0.1.
    static void setCurrent(const NetworkEndpoints& endpoints);
    static NetworkEndpoints defaults();
    // Every service on a closed port of this machine: for tests and benchmarks whose pages
    // check the network, so that they find it offline at once and send nothing outside.
    static NetworkEndpoints closedLoopback();
};
