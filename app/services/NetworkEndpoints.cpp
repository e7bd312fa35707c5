#include "services/NetworkEndpoints.h"

namespace {

NetworkEndpoints& currentEndpoints()
{
    static NetworkEndpoints endpoints = NetworkEndpoints::defaults();
    return endpoints;
}

} // namespace

NetworkEndpoints NetworkEndpoints::defaults()
{
    // The version-service probe host is not the host of the software web service.
    return {QStringLiteral("https://www.torvane.com"), QStringLiteral("https://version.torvane.com"),
            QStringLiteral("https://www.wikipedia.org"), QStringLiteral("https://go.torvane.com"),
            QStringLiteral("https://software.torvane.com"), QStringLiteral("https://software-test.torvane.com"),
            QStringLiteral("https://software.torvane.com"), QStringLiteral("support@torvane.com"),
            QStringLiteral("https://www.torvane.com/product-detail/Flowdesk")};
}

const NetworkEndpoints& NetworkEndpoints::current()
{
    return currentEndpoints();
}

void NetworkEndpoints::setCurrent(const NetworkEndpoints& endpoints)
{
    currentEndpoints() = endpoints;
}
