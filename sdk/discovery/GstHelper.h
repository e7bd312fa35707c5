#pragma once

#include <gst/gst.h>

#include <string>

namespace KYTSDK {

// Small GStreamer helpers of discovery.
class GstHelper {
public:
    // A new element of the factory (the caller owns it), named name or GStreamer's default
    // when name is null; null with "Failed to create %s plugin" when the factory is missing.
    static GstElement* createElement(const char* factoryName, const char* name);
    // The field's text when the structure has a text field of that name; out is unchanged otherwise.
    static bool getStructureString(const GstStructure* structure, const char* field, std::string& out);
};

}  // namespace KYTSDK
