#pragma once

#include <cstdint>

namespace KYTSDK::Graph {

// Graphics back ends, named by the GStreamer element that serves each.
enum KytGraphicsAPI : std::int32_t {
    KYT_GRAPHICS_API_VULKAN = 1,    // kytvulkanmixer
    KYT_GRAPHICS_API_D3D11 = 2,     // d3d11compositor
    KYT_GRAPHICS_API_NVIDIA = 3,    // nvvidconv
    KYT_GRAPHICS_API_QUALCOMM = 4,  // qtivtransform
};

}  // namespace KYTSDK::Graph
