#pragma once

#include "sim/DeviceDescription.h"
#include "sim/ModelCatalog.h"

#include <gtest/gtest.h>

#include <string>

namespace SimTest {

// A device of a catalogue model with only its serial set.
inline Sim::DeviceDescription deviceOf(const std::string& modelName, const std::string& serial)
{
    Sim::DeviceDescription spec;
    const Sim::ModelInfo* model = Sim::ModelCatalog::findByName(modelName);
    EXPECT_NE(model, nullptr) << modelName;
    if (model)
        spec.model = *model;
    spec.serial = serial;
    return spec;
}

}  // namespace SimTest
