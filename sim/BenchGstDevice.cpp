/*
 * Defines a GstDevice subclass that carries one more text, the property "internal-name", and a
 * factory that builds it. The factory passes all values to g_object_new, which sets up the class
 * on first use and gives the name to the setter. Afterwards the name can only be read, until
 * finalize frees it.
 */
#include "BenchGstDevice.h"

namespace {

// The parent must stay first, since GObject reaches both structs through the same address.
struct BenchGstDevice {
    GstDevice parent;
    gchar* internalName;
};

struct BenchGstDeviceClass {
    GstDeviceClass parentClass;
};

enum { PropertyInternalName = 1 };

G_DEFINE_TYPE(BenchGstDevice, bench_gst_device, GST_TYPE_DEVICE)

void bench_gst_device_init(BenchGstDevice*) {}

void benchGstDeviceFinalize(GObject* object)
{
    // The own field goes first; the parent's finalize then releases what GstDevice holds.
    g_free(reinterpret_cast<BenchGstDevice*>(object)->internalName);
    G_OBJECT_CLASS(bench_gst_device_parent_class)->finalize(object);
}

void benchGstDeviceSetProperty(GObject* object, guint id, const GValue* value, GParamSpec* spec)
{
    auto* const device = reinterpret_cast<BenchGstDevice*>(object);
    if (id != PropertyInternalName) {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, spec);
        return;
    }
    g_free(device->internalName);
    device->internalName = g_value_dup_string(value);
}

void benchGstDeviceGetProperty(GObject* object, guint id, GValue* value, GParamSpec* spec)
{
    if (id != PropertyInternalName) {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, spec);
        return;
    }
    g_value_set_string(value, reinterpret_cast<BenchGstDevice*>(object)->internalName);
}

void bench_gst_device_class_init(BenchGstDeviceClass* deviceClass)
{
    GObjectClass* const objectClass = G_OBJECT_CLASS(deviceClass);
    objectClass->finalize = benchGstDeviceFinalize;
    // Both accessors must be set before the property is installed, because GObject refuses a
    // readable or writable property without them.
    objectClass->set_property = benchGstDeviceSetProperty;
    objectClass->get_property = benchGstDeviceGetProperty;
    g_object_class_install_property(
        objectClass, PropertyInternalName,
        g_param_spec_string("internal-name", "Internal name", "The sound server's name of the device", "",
                            static_cast<GParamFlags>(G_PARAM_READWRITE | G_PARAM_CONSTRUCT_ONLY |
                                                     G_PARAM_STATIC_STRINGS)));
}

}  // namespace

namespace Sim {

GstDevice* newBenchGstDevice(const std::string& displayName, const std::string& deviceClass, const GstCaps* caps,
                             const GstStructure* properties, const std::string& internalName)
{
    auto* const device = static_cast<GstDevice*>(g_object_new(
        bench_gst_device_get_type(), "display-name", displayName.c_str(), "device-class", deviceClass.c_str(), "caps",
        caps, "properties", properties, "internal-name", internalName.c_str(), nullptr));
    // A new GstDevice has a floating reference; sinking it makes that reference the caller's
    // without raising the count.
    return GST_DEVICE(gst_object_ref_sink(device));
}

}  // namespace Sim
