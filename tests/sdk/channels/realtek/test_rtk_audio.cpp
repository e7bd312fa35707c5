/*
 * Checks how the controller's volume and mute calls turn into chip calls, and when its caches
 * answer instead. Each test starts with an open VX48G2 box and an empty call log. Changing the
 * box's state behind the controller's back tells a cached answer from a fresh read, while the
 * logged request bytes and the mixer masks in the state show what reached the chip. Mutes are bits
 * in 16-bit mixer masks, and one mute touches two mixers, so a failure between the two writes is
 * tested as well.
 */
#include "RealtekBench.h"

namespace {

class RTKAudioTest : public RealtekBench {
protected:
    void SetUp() override
    {
        // The base SetUp has to run before openBox, which needs the model table and the lock
        // folder it prepares.
        RealtekBench::SetUp();
        m_controller = openBox("VX48G2", "G1");
    }

    // The request bytes of every write of one call kind, in order.
    std::vector<Sim::Bytes> writesOf(const std::string& kind) const
    {
        std::vector<Sim::Bytes> requests;
        for (const Sim::CallRecord& record : calls()) {
            // Failed calls are left out, so an injected fault does not count as a request the chip
            // took.
            if (record.callKind == kind && record.status == Sim::CallStatus::Ok)
                requests.push_back(record.request);
        }
        return requests;
    }

    std::unique_ptr<Controller> m_controller;
};

TEST_F(RTKAudioTest, AVolumeWrittenIsAnsweredFromTheCacheUntilTheNextOpen)
{
    ASSERT_EQ(m_controller->setHDMIVolume(5), 0);
    EXPECT_EQ(writesOf("chip.AT_Audio_Set_HdmiDPRX_VolumeGain"), (std::vector<Sim::Bytes>{{5, 0, 0, 0}}));
    m_bench->callLog().clear();
    // The box now holds -20, so the 5 read below can come only from the cache, and the empty log
    // confirms it.
    setState("G1", "hdmiVolume", -20);
    int volume = 0;
    ASSERT_EQ(m_controller->getHDMIVolume(volume), 0);
    EXPECT_EQ(volume, 5);
    EXPECT_TRUE(calls().empty());
}

TEST_F(RTKAudioTest, VolumeReadsAreSignedSixteenBitAndCached)
{
    setState("G1", "micVolume", -18);
    int volume = 0;
    ASSERT_EQ(m_controller->getMicVolume(volume), 0);
    ASSERT_EQ(m_controller->getMicVolume(volume), 0);
    EXPECT_EQ(volume, -18);
    // Two reads but one chip call: the second answer came from the cache.
    EXPECT_EQ(writesOf("chip.AT_Audio_Get_ADC_VolumeGain").size(), 1u);
}

TEST_F(RTKAudioTest, LineInVolumeLeftUnwrittenByTheChipReadsMinus10000)
{
    // The chip call gives no value back, yet the getter still answers 0, so a caller has to know
    // -10000 as a possible reading.
    m_bench->faults().failNext("G1", "chip.AT_Get_Aux_In_Volume", 1, {Sim::FaultKind::ShortReply, 0});
    int volume = 0;
    ASSERT_EQ(m_controller->getLineInVolume(volume), 0);
    EXPECT_EQ(volume, -10000);
}

TEST_F(RTKAudioTest, FailedVolumeReadsAndWritesLeaveTheCacheAlone)
{
    m_bench->faults().failNext("G1", "chip.AT_Audio_Set_HPOUTgain", 1, {});
    EXPECT_EQ(m_controller->setHeadphoneVolume(7), -13);
    // Had the failed write been cached, the read below would answer 7 instead of -3.
    setState("G1", "headphoneVolume", -3);
    int volume = 0;
    ASSERT_EQ(m_controller->getHeadphoneVolume(volume), 0);
    EXPECT_EQ(volume, -3);
}

TEST_F(RTKAudioTest, HdmiMuteClearsBitTwoInBothMixers)
{
    ASSERT_EQ(m_controller->setHDMIVolumeMute(true), 0);
    // The full mask 0x7 without bit 2 (0x4) is 0x3, sent low byte first as 03 00.
    EXPECT_EQ(writesOf("chip.AT_Audio_Set_UacOut2_MixerSource"), (std::vector<Sim::Bytes>{{0x03, 0x00}}));
    EXPECT_EQ(writesOf("chip.AT_Audio_Set_DACHP_MixerSource"), (std::vector<Sim::Bytes>{{0x03, 0x00}}));
    bool muted = false;
    ASSERT_EQ(m_controller->getHDMIVolumeMute(muted), 0);
    EXPECT_TRUE(muted);
}

TEST_F(RTKAudioTest, LineInKeptOutOfUsbAudioStaysOnTheHeadphones)
{
    ASSERT_EQ(m_controller->setLineInVolumeMute(false, true), 0);
    // 0x5 is 0x7 without bit 1, so line-in is gone from USB audio, while the untouched headphone
    // mask makes the getter report it as not muted.
    EXPECT_EQ(state("G1")["usbOutMixer"], 0x5);
    EXPECT_EQ(state("G1")["headphoneMixer"], 0x7);
    bool muted = true;
    ASSERT_EQ(m_controller->getLineInVolumeMute(muted), 0);
    EXPECT_FALSE(muted);
}

// One failing mixer write and the code setMicVolumeMute answers for it, which differs between the
// first write and the second.
struct MicMuteFailure {
    const char* name;
    const char* failingWrite;
    KYTSDK::KytResult result;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const MicMuteFailure& failure, std::ostream* stream)
{
    *stream << failure.name;
}

class RTKMicMuteFailureTest : public RTKAudioTest, public ::testing::WithParamInterface<MicMuteFailure> {};

TEST_P(RTKMicMuteFailureTest, AFailedWriteLeavesTheChipAndTheCachesAsTheyWere)
{
    m_bench->faults().failNext("G1", GetParam().failingWrite, 1, {});
    EXPECT_EQ(m_controller->setMicVolumeMute(true), GetParam().result);
    // The chip holds its masks as before: the first mixer was put back when the second failed.
    EXPECT_EQ(state("G1")["usbOutMixer"], 0x7);
    // Reading both masks from the box, and then the mute through the controller, catches a cache
    // that kept the new mask although the write failed.
    EXPECT_EQ(state("G1")["i2sOutMixer"], 0x7);
    bool muted = true;
    ASSERT_EQ(m_controller->getMicVolumeMute(muted), 0);
    EXPECT_FALSE(muted);
}

INSTANTIATE_TEST_SUITE_P(Writes, RTKMicMuteFailureTest,
                         ::testing::Values(MicMuteFailure{"UsbOutput", "chip.AT_Audio_Set_UacOut2_MixerSource", -1},
                                           MicMuteFailure{"I2SOutput", "chip.AT_Audio_Set_I2SOut_MixerSource", -13}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(RTKAudioTest, MuteWithWarmCachesCostsTwoWritesOnly)
{
    // The first mute fills the mask caches, so the unmute below needs no reads before its two
    // writes.
    ASSERT_EQ(m_controller->setHDMIVolumeMute(true), 0);
    m_bench->callLog().clear();
    ASSERT_EQ(m_controller->setHDMIVolumeMute(false), 0);
    EXPECT_EQ(callKinds(), (std::vector<std::string>{"chip.AT_Audio_Set_UacOut2_MixerSource",
                                                     "chip.AT_Audio_Set_DACHP_MixerSource"}));
    EXPECT_EQ(state("G1")["usbOutMixer"], 0x7);
}

}  // namespace
