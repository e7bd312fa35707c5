/*
 * Reads and writes the volume gains, mutes and non-PCM output switch of the audio chip through
 * Platform::ChipLibrary. Gains and mixer masks pass through CachedValue members, so a repeated
 * read can be answered without the chip, while the headphone mute and the non-PCM switch have no
 * cache here. Muting one source clears its bit in two output mixers; setMaskMute treats the two
 * writes as a pair and undoes the first when the second fails. readMixer and writeMixer neither
 * lock nor select the port, so their callers take the chip lock, select the port and then call
 * them.
 */
#include "channels/realtek/RTKDeviceController.h"

#include "channels/realtek/RTKCommon.h"

namespace KYTSDK {

using namespace RTK;

namespace {

// Source bits of a mixer mask; a set bit mixes the source in.
constexpr std::uint16_t kMicrophoneSource = 0x1;
constexpr std::uint16_t kLineInSource = 0x2;
constexpr std::uint16_t kHdmiSource = 0x4;

// The chip reports this when it leaves the line-in gain unwritten.
constexpr std::int16_t kLineInUnset = -10000;

void setRange(int& min, int& max, int& step, int low, int high)
{
    min = low;
    max = high;
    step = 1;
}

}  // namespace

// Ties the cache of a mask to the chip calls that read and write that same mask, so one mixer's
// value cannot land in another's cache. It refers to a member of the controller and must not
// outlive it.
struct RTKDeviceController::Mixer {
    CachedValue& cache;
    int (Platform::ChipLibrary::*read)(std::int16_t* mask);
    int (Platform::ChipLibrary::*write)(const std::int16_t* mask);
};

// One mixer of a mute: its source bit is cleared (muted) or set, a failed write gives failure.
struct RTKDeviceController::MuteStep {
    Mixer mixer;
    std::uint16_t sourceBit;
    bool clearBit;
    // Returned when the write is refused; a failed read gives kTransferFailed whatever stands
    // here.
    KytResult failure;

    // Changes one bit and keeps the other sources: with source bit 0x2, clearing turns 0x7 into
    // 0x5 and setting turns 0x5 back into 0x7.
    std::int16_t applyTo(std::int16_t mask) const
    {
        // Without the unsigned step, a mask with bit 15 set would be sign-extended when it is
        // promoted to int.
        const auto bits = static_cast<std::uint16_t>(mask);
        return static_cast<std::int16_t>(clearBit ? bits & ~sourceBit : bits | sourceBit);
    }
};

RTKDeviceController::Mixer RTKDeviceController::usbOutMixer()
{
    return {m_usbOutMixerCache, &Platform::ChipLibrary::AT_Audio_Get_UacOut2_MixerSource,
            &Platform::ChipLibrary::AT_Audio_Set_UacOut2_MixerSource};
}

RTKDeviceController::Mixer RTKDeviceController::i2sOutMixer()
{
    return {m_i2sOutMixerCache, &Platform::ChipLibrary::AT_Audio_Get_I2SOut_MixerSource,
            &Platform::ChipLibrary::AT_Audio_Set_I2SOut_MixerSource};
}

// Selects what is mixed into the headphone output. setHeadphoneVolumeMute uses a separate chip
// call and leaves this mask alone.
RTKDeviceController::Mixer RTKDeviceController::headphoneMixer()
{
    return {m_headphoneMixerCache, &Platform::ChipLibrary::AT_Audio_Get_DACHP_MixerSource,
            &Platform::ChipLibrary::AT_Audio_Set_DACHP_MixerSource};
}

KytResult RTKDeviceController::getHDMIVolumeRange(int& min, int& max, int& step)
{
    setRange(min, max, step, -72, 30);
    return ResultCode::kSuccess;
}

// The lower limit equals kLineInUnset, so a gain the chip left unwritten is still reported inside
// this range.
KytResult RTKDeviceController::getLineInVolumeRange(int& min, int& max, int& step)
{
    setRange(min, max, step, -10000, 10000);
    return ResultCode::kSuccess;
}

KytResult RTKDeviceController::getMicVolumeRange(int& min, int& max, int& step)
{
    setRange(min, max, step, -18, 52);
    return ResultCode::kSuccess;
}

KytResult RTKDeviceController::getHeadphoneVolumeRange(int& min, int& max, int& step)
{
    setRange(min, max, step, -50, 12);
    return ResultCode::kSuccess;
}

// A cached gain is returned without taking the lock or selecting the port. On failure volume keeps
// the caller's value.
KytResult RTKDeviceController::cachedVolume(const char* function, CachedValue& cache, int& volume,
                                            const std::function<int(Platform::ChipLibrary&, std::int16_t*)>& read)
{
    if (const std::optional<std::int32_t> cached = cache.get()) {
        volume = *cached;
        return ResultCode::kSuccess;
    }
    // Held until the return, so port selection, read and cache fill form one step for others that
    // take the same lock.
    const ChipLock lock = lockChip();
    if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
        return selected;
    std::int16_t gain = 0;
    const KytResult result = pacedCall(function, "Failed to get volume", ResultCode::kTransferFailed, kReadGap,
                                       [&](Platform::ChipLibrary& chip) { return read(chip, &gain); });
    if (result != ResultCode::kSuccess)
        return result;
    // Reached only after a successful read; a failed one stores nothing, and the next call can ask
    // the chip again.
    cache.set(gain);
    volume = gain;
    return ResultCode::kSuccess;
}

// Caches the requested value once the write has succeeded, without reading it back. After a failed
// write the cache keeps what it held before.
KytResult RTKDeviceController::setVolume(const char* function, CachedValue& cache, int volume, const ChipCall& write)
{
    const KytResult result = chipCall(function, "Failed to set volume", ResultCode::kTransferFailed, kWriteGap, write);
    if (result == ResultCode::kSuccess)
        cache.set(volume);
    return result;
}

KytResult RTKDeviceController::getHDMIVolume(int& volume)
{
    return cachedVolume(__func__, m_hdmiVolumeCache, volume, [](Platform::ChipLibrary& chip, std::int16_t* gain) {
        return chip.AT_Audio_Get_HdmiDPRX_VolumeGain(gain);
    });
}

KytResult RTKDeviceController::setHDMIVolume(const int& volume)
{
    return setVolume(__func__, m_hdmiVolumeCache, volume,
                     [&](Platform::ChipLibrary& chip) { return chip.AT_Audio_Set_HdmiDPRX_VolumeGain(volume); });
}

KytResult RTKDeviceController::getLineInVolume(int& volume)
{
    // The preset replaces the 0 that cachedVolume starts with: if the chip succeeds without
    // writing a gain, the caller gets -10000 and not 0, which would look like a real setting in
    // the middle of the range.
    return cachedVolume(__func__, m_lineInVolumeCache, volume, [](Platform::ChipLibrary& chip, std::int16_t* gain) {
        *gain = kLineInUnset;
        return chip.AT_Get_Aux_In_Volume(gain);
    });
}

KytResult RTKDeviceController::setLineInVolume(const int& volume)
{
    return setVolume(__func__, m_lineInVolumeCache, volume, [&](Platform::ChipLibrary& chip) {
        // Passes the low 16 bits of the two's complement value: -1 becomes 0xFFFF and -10000
        // becomes 0xD8F0.
        return chip.AT_Set_Aux_In_Volume(static_cast<std::uint32_t>(volume) & 0xFFFFU);
    });
}

KytResult RTKDeviceController::getMicVolume(int& volume)
{
    return cachedVolume(__func__, m_micVolumeCache, volume, [](Platform::ChipLibrary& chip, std::int16_t* gain) {
        return chip.AT_Audio_Get_ADC_VolumeGain(gain);
    });
}

KytResult RTKDeviceController::setMicVolume(const int& volume)
{
    return setVolume(__func__, m_micVolumeCache, volume,
                     [&](Platform::ChipLibrary& chip) { return chip.AT_Audio_Set_ADC_VolumeGain(volume); });
}

KytResult RTKDeviceController::getHeadphoneVolume(int& volume)
{
    return cachedVolume(__func__, m_headphoneVolumeCache, volume, [](Platform::ChipLibrary& chip, std::int16_t* gain) {
        return chip.AT_Audio_Get_HPOUTgain(gain);
    });
}

KytResult RTKDeviceController::setHeadphoneVolume(const int& volume)
{
    return setVolume(__func__, m_headphoneVolumeCache, volume, [&](Platform::ChipLibrary& chip) {
        // The library takes the gain through a pointer to 16 bits, so it needs a local of that
        // type.
        const auto gain = static_cast<std::int16_t>(volume);
        return chip.AT_Audio_Set_HPOUTgain(&gain);
    });
}

// The caller must hold the chip lock and have selected the port. The mask is written only on
// success.
KytResult RTKDeviceController::readMixer(const char* function, const Mixer& mixer, std::int16_t& mask)
{
    if (const std::optional<std::int32_t> cached = mixer.cache.get()) {
        mask = static_cast<std::int16_t>(*cached);
        return ResultCode::kSuccess;
    }
    std::int16_t read = 0;
    const KytResult result = pacedCall(function, "Failed to get mixer source", ResultCode::kTransferFailed, kReadGap,
                                       [&](Platform::ChipLibrary& chip) { return (chip.*mixer.read)(&read); });
    if (result != ResultCode::kSuccess)
        return result;
    mixer.cache.set(read);
    mask = read;
    return ResultCode::kSuccess;
}

// Needs the same lock and selected port as readMixer. The caller picks the result for a refused
// write.
KytResult RTKDeviceController::writeMixer(const char* function, const Mixer& mixer, std::int16_t mask,
                                          KytResult failure)
{
    const KytResult result = pacedCall(function, "Failed to set mixer source", failure, kWriteGap,
                                       [&](Platform::ChipLibrary& chip) { return (chip.*mixer.write)(&mask); });
    // The cache follows the chip: only a value the chip accepted goes in.
    if (result == ResultCode::kSuccess)
        mixer.cache.set(mask);
    return result;
}

// A source is muted when its bit is clear: for source bit 0x2, mask 0x5 reads as muted and mask
// 0x6 as audible.
KytResult RTKDeviceController::getMaskMute(const char* function, const Mixer& mixer, std::uint16_t sourceBit,
                                           bool& muted)
{
    std::int16_t mask = 0;
    if (const std::optional<std::int32_t> cached = mixer.cache.get()) {
        mask = static_cast<std::int16_t>(*cached);
    } else {
        const ChipLock lock = lockChip();
        if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
            return selected;
        // readMixer looks in the cache once more, which spares the chip read if another thread
        // filled it while this one waited for the lock.
        if (const KytResult read = readMixer(function, mixer, mask); read != ResultCode::kSuccess)
            return read;
    }
    muted = (static_cast<std::uint16_t>(mask) & sourceBit) == 0;
    return ResultCode::kSuccess;
}

// Runs both read-change-write steps under one lock, so no other holder of it sees only one mixer
// changed. A failure in the first step returns before the second mixer is touched.
KytResult RTKDeviceController::setMaskMute(const char* function, const MuteStep& first, const MuteStep& second)
{
    const ChipLock lock = lockChip();
    if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
        return selected;
    // Kept unchanged after the read, because it is the value the rollback writes.
    std::int16_t firstMask = 0;
    if (const KytResult read = readMixer(function, first.mixer, firstMask); read != ResultCode::kSuccess)
        return read;
    if (const KytResult written = writeMixer(function, first.mixer, first.applyTo(firstMask), first.failure);
        written != ResultCode::kSuccess)
        return written;
    std::int16_t secondMask = 0;
    KytResult result = readMixer(function, second.mixer, secondMask);
    if (result == ResultCode::kSuccess)
        result = writeMixer(function, second.mixer, second.applyTo(secondMask), second.failure);
    if (result == ResultCode::kSuccess)
        return result;
    // Half a mute is no mute: put the first mixer back as it was. What the second mixer holds
    // after a failed write is not known, so its cache is read again next time.
    second.mixer.cache.invalidate();
    // The first step has already cached the new mask. A successful rollback replaces it with the
    // old one; after a failed rollback neither can be relied on.
    if (writeMixer(function, first.mixer, firstMask, first.failure) != ResultCode::kSuccess)
        first.mixer.cache.invalidate();
    // The caller gets the error of the second mixer, even if the rollback failed too.
    return result;
}

// One mixer is enough to ask, since setHDMIVolumeMute gives the source bit the same state in both.
KytResult RTKDeviceController::getHDMIVolumeMute(bool& mute)
{
    return getMaskMute(__func__, usbOutMixer(), kHdmiSource, mute);
}

KytResult RTKDeviceController::setHDMIVolumeMute(const bool& mute)
{
    return setMaskMute(__func__, {usbOutMixer(), kHdmiSource, mute, ResultCode::kTransferFailed},
                       {headphoneMixer(), kHdmiSource, mute, ResultCode::kTransferFailed});
}

// Asks the headphone mixer, because the bit in the USB mixer may also be clear through
// keepOutOfUsbAudio while line-in is still audible.
KytResult RTKDeviceController::getLineInVolumeMute(bool& mute)
{
    return getMaskMute(__func__, headphoneMixer(), kLineInSource, mute);
}

// With mute false and keepOutOfUsbAudio true, the USB bit is cleared and the headphone bit set, so
// getLineInVolumeMute then reports false.
KytResult RTKDeviceController::setLineInVolumeMute(const bool& mute, const bool& keepOutOfUsbAudio)
{
    return setMaskMute(__func__, {usbOutMixer(), kLineInSource, mute || keepOutOfUsbAudio, ResultCode::kTransferFailed},
                       {headphoneMixer(), kLineInSource, mute, ResultCode::kTransferFailed});
}

KytResult RTKDeviceController::getMicVolumeMute(bool& mute)
{
    return getMaskMute(__func__, usbOutMixer(), kMicrophoneSource, mute);
}

KytResult RTKDeviceController::setMicVolumeMute(const bool& mute)
{
    return setMaskMute(__func__, {usbOutMixer(), kMicrophoneSource, mute, ResultCode::kFailed},
                       {i2sOutMixer(), kMicrophoneSource, mute, ResultCode::kTransferFailed});
}

KytResult RTKDeviceController::getHeadphoneVolumeMute(bool& mute)
{
    std::uint8_t muted = 0;
    const KytResult result = chipCall(__func__, "Failed to get headphone mute", ResultCode::kFailed, kReadGap,
                                      [&](Platform::ChipLibrary& chip) { return chip.AT_Audio_Get_DACHP_Mute(&muted); });
    // Exactly 1 counts as muted, and the caller's value stays as it was on failure.
    if (result == ResultCode::kSuccess)
        mute = muted == 1;
    return result;
}

KytResult RTKDeviceController::setHeadphoneVolumeMute(const bool& mute)
{
    return chipCall(__func__, "Failed to set headphone mute", ResultCode::kFailed, kWriteGap,
                    [&](Platform::ChipLibrary& chip) { return chip.AT_Audio_Set_DACHP_Mute(mute ? 1 : 0); });
}

KytResult RTKDeviceController::getDolbyOutput(bool& enabled)
{
    std::uint8_t on = 0;
    const KytResult result =
        chipCall(__func__, "Failed to get dolby output", ResultCode::kFailed, kReadGap,
                 [&](Platform::ChipLibrary& chip) { return chip.AT_Audio_CSR_Get_Send_Non_Pcm_Data_On_off(&on); });
    // Here any nonzero answer counts as on, unlike the headphone mute.
    if (result == ResultCode::kSuccess)
        enabled = on != 0;
    return result;
}

KytResult RTKDeviceController::setDolbyOutput(const bool& enabled)
{
    return chipCall(__func__, "Failed to set dolby output", ResultCode::kFailed, kWriteGap,
                    [&](Platform::ChipLibrary& chip) { return chip.AT_Audio_Send_Non_Pcm_Data(enabled ? 1 : 0); });
}

}  // namespace KYTSDK
