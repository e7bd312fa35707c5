/*
 * Wraps GStreamer element creation and text lookup, so that callers get a null or false result to
 * test.
 */
#include "discovery/GstHelper.h"

#include "core/LogSite.h"
#include "core/LogTags.h"

namespace KYTSDK {

GstElement* GstHelper::createElement(const char* factoryName, const char* name)
{
    GstElement* const element = gst_element_factory_make(factoryName, name);
    if (element == nullptr)
        KYT_LOG(Log::WARNING, LogTags::kGstHelper, "Failed to create %s plugin", factoryName);
    return element;
}

bool GstHelper::getStructureString(const GstStructure* structure, const char* field, std::string& out)
{
    // GStreamer returns null for a missing field and for one that is not a string. The structure
    // owns the text, so it is copied out.
    const gchar* const text = structure ? gst_structure_get_string(structure, field) : nullptr;
    if (text == nullptr)
        return false;
    out = text;
    return true;
}

}  // namespace KYTSDK
