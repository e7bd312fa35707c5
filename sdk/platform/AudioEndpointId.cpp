/*
 * Builds Windows-style audio endpoint ids by putting a prefix for the flow before a GUID cut from
 * a hash of flow and name.
 */
#include "platform/AudioEndpointId.h"

#include <glib.h>

namespace KYTSDK::Platform {

namespace {

constexpr char kCapturePrefix[] = "{0.0.1.00000000}.";
constexpr char kRenderPrefix[] = "{0.0.0.00000000}.";

}  // namespace

std::string endpointGuidOf(AudioFlow flow, const std::string& serverName)
{
    // The flow is hashed too, so a capture and a render device sharing one name get different
    // GUIDs.
    const std::string key = (flow == AudioFlow::Capture ? "capture:" : "render:") + serverName;
    gchar* const digest = g_compute_checksum_for_string(G_CHECKSUM_SHA1, key.c_str(), -1);
    // SHA-1 gives 40 hex digits; the 8-4-4-4-12 groups use the first 32.
    const std::string hex(digest, 32);
    g_free(digest);
    return "{" + hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20, 12) + "}";
}

std::string endpointIdOf(AudioFlow flow, const std::string& serverName)
{
    return (flow == AudioFlow::Capture ? kCapturePrefix : kRenderPrefix) + endpointGuidOf(flow, serverName);
}

}  // namespace KYTSDK::Platform
