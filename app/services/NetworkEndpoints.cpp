/*
 * Keeps one set of addresses for the whole program, the public ones until setCurrent copies
 * another over them, so a reference got earlier from current shows the new values.
 */
#include "services/NetworkEndpoints.h"

namespace {

NetworkEndpoints& currentEndpoints()
{
    static NetworkEndpoints endpoints = NetworkEndpoints::defaults();
    return endpoints;
}

} // namespace

// The values fill the fields by position: each field is a QString, so two swapped lines would
// still compile.
NetworkEndpoints NetworkEndpoints::defaults()
{
    // The version-service probe host is not the host of the software web service.
    return {QStringLiteral("https://www.torvane.com"), QStringLiteral("https://version.torvane.com"),
            QStringLiteral("https://www.wikipedia.org"), QStringLiteral("https://go.torvane.com"),
            QStringLiteral("https://software.torvane.com"), QStringLiteral("https://software-test.torvane.com"),
            QStringLiteral("https://software.torvane.com"), QStringLiteral("support@torvane.com"),
            QStringLiteral("https://www.torvane.com/product-detail/Flowdesk")};
}

NetworkEndpoints NetworkEndpoints::closedLoopback()
{
    const QString closed = QStringLiteral("http://127.0.0.1:9");
    // Starting from the defaults leaves supportEmail and flowdeskPage, which the loop does not
    // list, at their public values.
    NetworkEndpoints endpoints = defaults();
    for (QString* address : {&endpoints.makerSite, &endpoints.versionService, &endpoints.publicSite,
                             &endpoints.shortLinkSite, &endpoints.softwareService, &endpoints.softwareTestService,
                             &endpoints.supportService})
        *address = closed;
    return endpoints;
}

const NetworkEndpoints& NetworkEndpoints::current()
{
    return currentEndpoints();
}

void NetworkEndpoints::setCurrent(const NetworkEndpoints& endpoints)
{
    currentEndpoints() = endpoints;
}
