#pragma once

#include "platform/ChipLibrary.h"

#include "sim/Bytes.h"
#include "sim/CallResult.h"

#include <memory>
#include <mutex>
#include <string>

namespace Sim {
class Bench;
class BenchDevice;
}  // namespace Sim

namespace KYTSDK::Platform {

// The chip libraries answered by the bench. setDevice finds the bench device behind a
// Windows-shaped device path (vendor, product and the serial as its instance field); every
// call then goes to it through Bench::call as "chip.<function>", with the arguments as the
// request bytes and the outputs as the reply bytes (16- and 32-bit values little-endian):
// the call log holds each call with its time. Calls without an open port, and library calls
// that concern no device, are logged with an empty serial.
class SimChipLibrary final : public ChipLibrary {
public:
    explicit SimChipLibrary(Sim::Bench& bench);

    int initialize() override;
    int setDevice(const char* path, int reserved, std::uint32_t vendorId, std::uint32_t productId) override;
    int openPort() override;
    int closePort() override;

    int AT_Audio_Get_HdmiDPRX_VolumeGain(std::int16_t* gain) override;
    int AT_Audio_Set_HdmiDPRX_VolumeGain(std::int32_t gain) override;
    int AT_Get_Aux_In_Volume(std::int16_t* volume) override;
    int AT_Set_Aux_In_Volume(std::uint32_t volume) override;
    int AT_Audio_Get_ADC_VolumeGain(std::int16_t* gain) override;
    int AT_Audio_Set_ADC_VolumeGain(std::int32_t gain) override;
    int AT_Audio_Get_HPOUTgain(std::int16_t* gain) override;
    int AT_Audio_Set_HPOUTgain(const std::int16_t* gain) override;

    int AT_Audio_Get_UacOut2_MixerSource(std::int16_t* mask) override;
    int AT_Audio_Set_UacOut2_MixerSource(const std::int16_t* mask) override;
    int AT_Audio_Get_I2SOut_MixerSource(std::int16_t* mask) override;
    int AT_Audio_Set_I2SOut_MixerSource(const std::int16_t* mask) override;
    int AT_Audio_Get_DACHP_MixerSource(std::int16_t* mask) override;
    int AT_Audio_Set_DACHP_MixerSource(const std::int16_t* mask) override;
    int AT_Audio_Get_DACHP_Mute(std::uint8_t* muted) override;
    int AT_Audio_Set_DACHP_Mute(std::uint8_t muted) override;

    int AT_Audio_Get_HdmiRX_AudioSamplingRate(std::uint8_t* rate) override;
    int AT_Audio_Get_HdmiRX_AudioFormat(std::uint8_t* format) override;
    int AT_Audio_CSR_Get_Send_Non_Pcm_Data_On_off(std::uint8_t* on) override;
    int AT_Audio_Send_Non_Pcm_Data(std::uint8_t on) override;

    int AT_HdmiRX_Get_Cable_Connect(std::int32_t* connected) override;
    int AT_HdmiRX_Get_VideoStable(std::int32_t* stable) override;
    int AT_HdmiRX_GetRawTimingInfo(std::uint8_t* block) override;
    int AT_GPIO_Get_Param(std::int32_t group, std::int32_t pin, std::uint8_t* value) override;
    int AT_Hdmi_Get_HDCP_Mode(std::uint8_t* on) override;
    int AT_SetHDMI_HDCP_OnOff(std::uint8_t on) override;
    int AT_HDR2SDR_Status(std::int32_t* on) override;
    int AT_HDR2SDR_OnOff(std::uint8_t on) override;
    int AT_System_Get_HDRmetadata_cmd(std::uint8_t* block) override;
    int AT_Get_VRR_follow_mode(std::uint8_t* on) override;
    int AT_Set_VRR_follow_mode(std::uint8_t on) override;

    int AT_EDID_Flash_Get_Default_table(std::uint8_t* index) override;
    int AT_EDID_Flash_Set_Default_table(std::uint8_t index) override;
    int AT_EDID_Flash_Get_table(std::uint8_t index, std::uint8_t* buffer, std::uint16_t length) override;
    int AT_EDID_Flash_Set_table(std::uint8_t index, const std::uint8_t* buffer, std::uint16_t length) override;
    int AT_EDID_Get_EDID_mode(std::uint8_t* mode) override;
    int AT_EDID_Set_EDID_mode(std::uint8_t mode) override;

    int AT_Get_System_Info(std::uint8_t* buffer, std::int32_t length) override;
    int AT_Get_Customer_Ver(std::uint8_t* buffer) override;
    int AT_Set_System_Reboot() override;
    int AT_Flash_Get_CustomerProprietary(std::uint8_t* block) override;
    int AT_Flash_Set_CustomerProprietary(const std::uint8_t* block) override;
    int AT_System_Get_ExternalMCU_cmd(std::uint8_t bus, std::uint8_t address, std::int32_t writeLength,
                                      const std::uint8_t* write, std::int32_t readLength,
                                      std::uint8_t* result) override;
    int AT_System_Send_ExternalMCU_cmd(std::uint8_t bus, std::uint8_t address, std::int32_t length,
                                       const std::uint8_t* data) override;

    int AT_USB_Get_CDC_OnOff(std::int32_t* on) override;
    int AT_USB_CDC_OnOff(std::uint8_t on) override;
    int AT_Get_USB_decription_Index(std::int32_t* index) override;
    int AT_Set_USB_decription_Index(std::uint8_t index) override;
    int AT_USB_Get_Force_Speed(std::int32_t* speed) override;
    int AT_USB_Set_Force_Speed(std::int32_t speed) override;
    int burnUSBDesription(const char* text, std::int32_t kind, std::int32_t value) override;

    int rtk_isOpen() override;
    int rtk_sendATCommand(std::int32_t command, const std::uint8_t* input, std::uint8_t* reply,
                          std::int32_t inputLength, std::int32_t mode) override;

private:
    std::shared_ptr<Sim::BenchDevice> openDevice() const;
    // A call that reaches no device: counted by the fault plan and logged, with an empty serial.
    Sim::CallResult callWithoutDevice(const std::string& function, const Sim::Bytes& request,
                                      Sim::CallStatus status);
    Sim::CallResult callOpenPort(const std::string& function, const Sim::Bytes& request);
    // Sends and copies up to length reply bytes to output; a short reply leaves the rest untouched.
    int call(const std::string& function, const Sim::Bytes& request, void* output = nullptr,
             std::size_t length = 0);

    Sim::Bench& m_bench;
    mutable std::mutex m_mutex;
    std::shared_ptr<Sim::BenchDevice> m_selected;
    bool m_portOpen = false;
};

}  // namespace KYTSDK::Platform
