#include "BenchDeviceProvider.h"

#include "BenchDiscovery.h"

#include <mutex>
#include <string>

namespace {

struct BenchGstDeviceProvider {
    GstDeviceProvider parent;
    Sim::BenchDiscovery* discovery;
    int subscription;
};

struct BenchGstDeviceProviderClass {
    GstDeviceProviderClass parentClass;
};

// GStreamer makes one provider of the factory for the whole process, shared by every monitor
// and started while any of them runs; it shows the discovery installed last.
struct Shared {
    std::mutex mutex;
    Sim::BenchDiscovery* installed = nullptr;
    BenchGstDeviceProvider* started = nullptr;
};

Shared& shared()
{
    static Shared state;
    return state;
}

G_DEFINE_TYPE(BenchGstDeviceProvider, bench_gst_device_provider, GST_TYPE_DEVICE_PROVIDER)

// Only the bench's devices may be seen while a bench serves: every other provider is hidden.
void hideOtherProviders(GstDeviceProvider* provider)
{
    GList* const factories = gst_device_provider_factory_list_get_device_providers(GST_RANK_NONE);
    for (GList* item = factories; item != nullptr; item = item->next) {
        const gchar* const name = gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(item->data));
        if (std::string(name) != Sim::BenchDeviceProvider::FactoryName)
            gst_device_provider_hide_provider(provider, name);
    }
    gst_plugin_feature_list_free(factories);
}

void bench_gst_device_provider_init(BenchGstDeviceProvider* provider)
{
    provider->discovery = nullptr;
    provider->subscription = 0;
    hideOtherProviders(GST_DEVICE_PROVIDER(provider));
}

GList* benchProviderProbe(GstDeviceProvider*)
{
    std::lock_guard<std::mutex> lock(shared().mutex);
    GList* list = nullptr;
    if (shared().installed != nullptr) {
        for (GstDevice* device : shared().installed->devices())
            list = g_list_append(list, device);
    }
    return list;
}

// Shows discovery's devices now and as they come and go. Shared's mutex is held.
void bind(BenchGstDeviceProvider* provider, Sim::BenchDiscovery* discovery)
{
    provider->discovery = discovery;
    if (discovery == nullptr)
        return;
    auto* const gstProvider = GST_DEVICE_PROVIDER(provider);
    provider->subscription = discovery->deviceListeners().add([gstProvider](GstDevice* device, bool added) {
        if (added)
            gst_device_provider_device_add(gstProvider, device);
        else
            gst_device_provider_device_remove(gstProvider, device);
    });
    for (GstDevice* device : discovery->devices()) {
        gst_device_provider_device_add(gstProvider, device);
        gst_object_unref(device);
    }
}

// Stops following the discovery; its devices go from the provider when takeDevices. Shared's
// mutex is held.
void unbind(BenchGstDeviceProvider* provider, bool takeDevices)
{
    if (provider->discovery == nullptr)
        return;
    provider->discovery->deviceListeners().remove(provider->subscription);
    provider->discovery = nullptr;
    if (!takeDevices)
        return;
    auto* const gstProvider = GST_DEVICE_PROVIDER(provider);
    GList* const devices = gst_device_provider_get_devices(gstProvider);
    for (GList* item = devices; item != nullptr; item = item->next)
        gst_device_provider_device_remove(gstProvider, GST_DEVICE(item->data));
    g_list_free_full(devices, gst_object_unref);
}

gboolean benchProviderStart(GstDeviceProvider* gstProvider)
{
    auto* const provider = reinterpret_cast<BenchGstDeviceProvider*>(gstProvider);
    std::lock_guard<std::mutex> lock(shared().mutex);
    shared().started = provider;
    bind(provider, shared().installed);
    return TRUE;
}

// GStreamer drops the provider's devices itself when the last monitor stops.
void benchProviderStop(GstDeviceProvider* gstProvider)
{
    std::lock_guard<std::mutex> lock(shared().mutex);
    unbind(reinterpret_cast<BenchGstDeviceProvider*>(gstProvider), false);
    shared().started = nullptr;
}

void bench_gst_device_provider_class_init(BenchGstDeviceProviderClass* providerClass)
{
    GstDeviceProviderClass* const base = GST_DEVICE_PROVIDER_CLASS(providerClass);
    base->probe = benchProviderProbe;
    base->start = benchProviderStart;
    base->stop = benchProviderStop;
    gst_device_provider_class_set_static_metadata(base, "Ordwell bench device provider", "Source/Video/Audio",
                                                  "Lists the devices of the simulated device bench", "Ordwell");
}

gboolean registerFeatures(GstPlugin* plugin)
{
    return gst_device_provider_register(plugin, Sim::BenchDeviceProvider::FactoryName, GST_RANK_PRIMARY,
                                        bench_gst_device_provider_get_type());
}

void registerPluginOnce()
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        gst_plugin_register_static(GST_VERSION_MAJOR, GST_VERSION_MINOR, "ordwellbench",
                                   "Simulated device bench of Ordwell", registerFeatures, "1.0", "Proprietary",
                                   "ordwell", "Ordwell", "https://ordwell.invalid");
    });
}

}  // namespace

namespace Sim {

// A provider that runs on, for a monitor that outlives a test (the process's own device
// manager), changes over to the new discovery, so that no monitor sees a bench that has gone.
void BenchDeviceProvider::install(BenchDiscovery& discovery)
{
    registerPluginOnce();
    std::lock_guard<std::mutex> lock(shared().mutex);
    shared().installed = &discovery;
    if (shared().started != nullptr) {
        unbind(shared().started, true);
        bind(shared().started, &discovery);
    }
}

void BenchDeviceProvider::uninstall(BenchDiscovery& discovery)
{
    std::lock_guard<std::mutex> lock(shared().mutex);
    if (shared().installed != &discovery)
        return;
    shared().installed = nullptr;
    if (shared().started != nullptr)
        unbind(shared().started, true);
}

}  // namespace Sim
