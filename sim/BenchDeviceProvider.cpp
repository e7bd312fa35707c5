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

std::mutex& installedMutex()
{
    static std::mutex mutex;
    return mutex;
}

Sim::BenchDiscovery*& installedDiscovery()
{
    static Sim::BenchDiscovery* discovery = nullptr;
    return discovery;
}

Sim::BenchDiscovery* currentDiscovery()
{
    std::lock_guard<std::mutex> lock(installedMutex());
    return installedDiscovery();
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
    GList* list = nullptr;
    if (Sim::BenchDiscovery* const discovery = currentDiscovery()) {
        for (GstDevice* device : discovery->devices())
            list = g_list_append(list, device);
    }
    return list;
}

gboolean benchProviderStart(GstDeviceProvider* gstProvider)
{
    auto* const provider = reinterpret_cast<BenchGstDeviceProvider*>(gstProvider);
    provider->discovery = currentDiscovery();
    if (provider->discovery == nullptr)
        return TRUE;
    provider->subscription = provider->discovery->deviceListeners().add([gstProvider](GstDevice* device, bool added) {
        if (added)
            gst_device_provider_device_add(gstProvider, device);
        else
            gst_device_provider_device_remove(gstProvider, device);
    });
    for (GstDevice* device : provider->discovery->devices()) {
        gst_device_provider_device_add(gstProvider, device);
        gst_object_unref(device);
    }
    return TRUE;
}

void benchProviderStop(GstDeviceProvider* gstProvider)
{
    auto* const provider = reinterpret_cast<BenchGstDeviceProvider*>(gstProvider);
    if (provider->discovery != nullptr)
        provider->discovery->deviceListeners().remove(provider->subscription);
    provider->discovery = nullptr;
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

void BenchDeviceProvider::install(BenchDiscovery& discovery)
{
    registerPluginOnce();
    std::lock_guard<std::mutex> lock(installedMutex());
    installedDiscovery() = &discovery;
}

void BenchDeviceProvider::uninstall(BenchDiscovery& discovery)
{
    std::lock_guard<std::mutex> lock(installedMutex());
    if (installedDiscovery() == &discovery)
        installedDiscovery() = nullptr;
}

}  // namespace Sim
