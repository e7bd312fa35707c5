/*
 * Pins down what a refused operation returns and logs when the model lacks its feature. A table
 * pairs each operation with a model id, a call and the exact records expected. One loop plugs that
 * model into a fresh bench, opens a controller, runs the call and compares. Both logs start empty
 * after the opening, so only the refused call is judged.
 */
#include "ControllerBench.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using KYTSDK::KYTDeviceControllerImpl;
using KYTSDK::KytResult;
using KYTSDK::KytString;
using Record = LogCapture::Record;

// Every expected record carries this tag, including those logged from inside the block read.
constexpr char kTag[] = "KYTDeviceControllerImpl";

// An operation on a model whose row lacks its feature. Operations gated through the block read
// leave the refusal to the read ("Not supported." under getExtension) and then log their own
// failed read; explicitly gated ones log only "Not supported." under their own name.
struct GateCase {
    // Used for the failure trace only; the call itself is in the lambda.
    const char* operation;
    int modelId;
    std::function<KytResult(KYTDeviceControllerImpl&)> call;
    // Compared as a whole and in order, so an additional record fails the case just as a missing
    // one does.
    std::vector<Record> expected;
};

// The function name tells the two ways of gating apart: "getExtension" when the block read
// refuses, the operation's own name when it checks by itself.
Record notSupported(const char* function)
{
    return {"DEBUG", kTag, function, "Not supported."};
}

// The level is a parameter because operations differ: getVideoInfo reports its failed read as
// WARNING, getAPControl as DEBUG.
Record failedRead(const char* level, const char* function)
{
    return {level, kTag, function, "Failed to get extension."};
}

TEST(ControllerGateLogsTest, ClearFlagLogsByHowTheOperationIsGated)
{
    namespace C = KYTSDK::Device::Controller;
    // The lambdas supply throwaway outputs that are not inspected. getDeviceState is the exception
    // among the read-gated entries: it passes the refusal on without a record of its own.
    const GateCase cases[] = {
        {"getVideoInfo", 7,
         [](KYTDeviceControllerImpl& c) {
             KYTSDK::KytVideoFormat format{};
             KYTSDK::KytResolution resolution;
             KYTSDK::KytFrameRate rate;
             return c.getVideoInfo(format, resolution, rate);
         },
         {notSupported("getExtension"), failedRead("WARNING", "getVideoInfo")}},
        {"getPreviewState", 7,
         [](KYTDeviceControllerImpl& c) {
             bool previewing = false;
             return c.getPreviewState(previewing);
         },
         {notSupported("getExtension"), failedRead("WARNING", "getPreviewState")}},
        {"getDeviceState", 25,
         [](KYTDeviceControllerImpl& c) {
             C::KytDeviceStateInfo state;
             return c.getDeviceState(state);
         },
         {notSupported("getExtension")}},
        {"getRTCDateTime", 12,
         [](KYTDeviceControllerImpl& c) {
             C::KytRTCDateTime clock{};
             return c.getRTCDateTime(clock);
         },
         {notSupported("getExtension"), failedRead("WARNING", "getRTCDateTime")}},
        {"getAPControl", 12,
         [](KYTDeviceControllerImpl& c) {
             bool enabled = false;
             return c.getAPControl(enabled);
         },
         {notSupported("getExtension"), failedRead("DEBUG", "getAPControl")}},
        {"getDebugConnect", 7,
         [](KYTDeviceControllerImpl& c) {
             bool connected = false;
             return c.getDebugConnect(connected);
         },
         {notSupported("getExtension"), failedRead("DEBUG", "getDebugConnect")}},
        {"getDebugLevel", 7,
         [](KYTDeviceControllerImpl& c) {
             C::KytDebugLevel level{};
             return c.getDebugLevel(level);
         },
         {notSupported("getExtension"), failedRead("DEBUG", "getDebugLevel")}},
        {"factoryReset", 7, [](KYTDeviceControllerImpl& c) { return c.factoryReset(); },
         {notSupported("getExtension"), failedRead("WARNING", "factoryReset")}},
        {"getDebugState", 7,
         [](KYTDeviceControllerImpl& c) {
             bool enabled = false;
             return c.getDebugState(enabled);
         },
         {notSupported("getDebugState")}},
        {"getLinkMode", 7,
         [](KYTDeviceControllerImpl& c) {
             C::KytLinkMode mode{};
             return c.getLinkMode(mode);
         },
         {notSupported("getLinkMode")}},
        {"getMainVersion", 15,
         [](KYTDeviceControllerImpl& c) {
             KytString version;
             return c.getMainVersion(version);
         },
         {notSupported("getMainVersion")}},
        {"getFourthVersion", 7,
         [](KYTDeviceControllerImpl& c) {
             KytString version;
             return c.getFourthVersion(version);
         },
         {notSupported("getFourthVersion")}},
    };
    for (const GateCase& testCase : cases) {
        SCOPED_TRACE(testCase.operation);
        // A new bench per case lets the serial G1 be reused. Locals are destroyed in reverse
        // order, so the log capture goes first, then the controller, and the device and bench it
        // works on last.
        ControllerBench bench;
        const auto device = bench.plugModel(testCase.modelId, "G1");
        KYTDeviceControllerImpl controller(ControllerBench::recordOf(*device));
        ASSERT_EQ(controller.openDevice(), 0);
        // Opening may itself read from the device; clearing here keeps those calls out of the
        // check for "xu.get" below.
        bench.m_bench->callLog().clear();
        // Created after openDevice(), because records from opening would break the exact
        // comparison.
        LogCapture log;
        // Not fatal, so that the log is still compared when the code is wrong.
        EXPECT_EQ(testCase.call(controller), -2);
        EXPECT_EQ(log.records(), testCase.expected);
        EXPECT_TRUE(bench.calls("xu.get").empty()) << "a refused feature reads nothing";
    }
}

}  // namespace
