#pragma once

// What the software service's firmware query names: the product, by the service's product
// number, and the list of releases it is kept in.
struct FirmwareProduct {
    enum class Category {
        General,   // "20": the boxes', webcams' and microphones' firmware
        PcieCards  // "10": the PCIe cards' releases, compared with their driver version
    };

    const char* productId;  // the product number as decimal text ("43")
    Category category = Category::General;
};
