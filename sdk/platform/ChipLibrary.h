#pragma once

#include <cstdint>

namespace KYTSDK::Platform {

// The capture chip's vendor libraries (the chip SDK and its serial-command companion), one
// function per library entry. Only the Realtek controller calls them, always with its
// cross-process lock held. The library keeps one current device per process: setDevice
// names it and openPort opens the port on it; every AT_ call goes to that port.
// Every function returns 0 on success and nonzero on failure (rtk_sendATCommand: negative);
// outputs go through the caller's pointers, with the widths the controller gives them.
class ChipLibrary {
public:
    virtual ~ChipLibrary() = default;

    // Port.
    virtual int initialize() = 0;
    virtual int setDevice(const char* path, int reserved, std::uint32_t vendorId, std::uint32_t productId) = 0;
    virtual int openPort() = 0;
    virtual int closePort() = 0;

    // Audio gains.
    virtual int AT_Audio_Get_HdmiDPRX_VolumeGain(std::int16_t* gain) = 0;
    virtual int AT_Audio_Set_HdmiDPRX_VolumeGain(std::int32_t gain) = 0;
    virtual int AT_Get_Aux_In_Volume(std::int16_t* volume) = 0;
    virtual int AT_Set_Aux_In_Volume(std::uint32_t volume) = 0;
    virtual int AT_Audio_Get_ADC_VolumeGain(std::int16_t* gain) = 0;
    virtual int AT_Audio_Set_ADC_VolumeGain(std::int32_t gain) = 0;
    virtual int AT_Audio_Get_HPOUTgain(std::int16_t* gain) = 0;
    virtual int AT_Audio_Set_HPOUTgain(const std::int16_t* gain) = 0;

    // Audio mixers: source masks, bit 0 microphone, bit 1 line-in, bit 2 HDMI.
    virtual int AT_Audio_Get_UacOut2_MixerSource(std::int16_t* mask) = 0;
    virtual int AT_Audio_Set_UacOut2_MixerSource(const std::int16_t* mask) = 0;
    virtual int AT_Audio_Get_I2SOut_MixerSource(std::int16_t* mask) = 0;
    virtual int AT_Audio_Set_I2SOut_MixerSource(const std::int16_t* mask) = 0;
    virtual int AT_Audio_Get_DACHP_MixerSource(std::int16_t* mask) = 0;
    virtual int AT_Audio_Set_DACHP_MixerSource(const std::int16_t* mask) = 0;
    virtual int AT_Audio_Get_DACHP_Mute(std::uint8_t* muted) = 0;
    virtual int AT_Audio_Set_DACHP_Mute(std::uint8_t muted) = 0;

    // Audio input.
    virtual int AT_Audio_Get_HdmiRX_AudioSamplingRate(std::uint8_t* rate) = 0;
    virtual int AT_Audio_Get_HdmiRX_AudioFormat(std::uint8_t* format) = 0;
    virtual int AT_Audio_CSR_Get_Send_Non_Pcm_Data_On_off(std::uint8_t* on) = 0;
    virtual int AT_Audio_Send_Non_Pcm_Data(std::uint8_t on) = 0;

    // HDMI input.
    virtual int AT_HdmiRX_Get_Cable_Connect(std::int32_t* connected) = 0;
    virtual int AT_HdmiRX_Get_VideoStable(std::int32_t* stable) = 0;
    // block: 40 bytes.
    virtual int AT_HdmiRX_GetRawTimingInfo(std::uint8_t* block) = 0;
    virtual int AT_GPIO_Get_Param(std::int32_t group, std::int32_t pin, std::uint8_t* value) = 0;
    virtual int AT_Hdmi_Get_HDCP_Mode(std::uint8_t* on) = 0;
    virtual int AT_SetHDMI_HDCP_OnOff(std::uint8_t on) = 0;
    virtual int AT_HDR2SDR_Status(std::int32_t* on) = 0;
    virtual int AT_HDR2SDR_OnOff(std::uint8_t on) = 0;
    // block: 32 bytes.
    virtual int AT_System_Get_HDRmetadata_cmd(std::uint8_t* block) = 0;
    virtual int AT_Get_VRR_follow_mode(std::uint8_t* on) = 0;
    virtual int AT_Set_VRR_follow_mode(std::uint8_t on) = 0;

    // EDID: default table index 0-6, tables of 256 or 384 bytes, EDID mode 0, 1 or 4.
    virtual int AT_EDID_Flash_Get_Default_table(std::uint8_t* index) = 0;
    virtual int AT_EDID_Flash_Set_Default_table(std::uint8_t index) = 0;
    virtual int AT_EDID_Flash_Get_table(std::uint8_t index, std::uint8_t* buffer, std::uint16_t length) = 0;
    virtual int AT_EDID_Flash_Set_table(std::uint8_t index, const std::uint8_t* buffer, std::uint16_t length) = 0;
    virtual int AT_EDID_Get_EDID_mode(std::uint8_t* mode) = 0;
    virtual int AT_EDID_Set_EDID_mode(std::uint8_t mode) = 0;

    // System.
    virtual int AT_Get_System_Info(std::uint8_t* buffer, std::int32_t length) = 0;
    // buffer: 128 bytes.
    virtual int AT_Get_Customer_Ver(std::uint8_t* buffer) = 0;
    virtual int AT_Set_System_Reboot() = 0;
    // block: 32 bytes.
    virtual int AT_Flash_Get_CustomerProprietary(std::uint8_t* block) = 0;
    virtual int AT_Flash_Set_CustomerProprietary(const std::uint8_t* block) = 0;
    // Writes writeLength bytes (the register number) to the microcontroller, then reads readLength bytes.
    virtual int AT_System_Get_ExternalMCU_cmd(std::uint8_t bus, std::uint8_t address, std::int32_t writeLength,
                                              const std::uint8_t* write, std::int32_t readLength,
                                              std::uint8_t* result) = 0;
    virtual int AT_System_Send_ExternalMCU_cmd(std::uint8_t bus, std::uint8_t address, std::int32_t length,
                                               const std::uint8_t* data) = 0;

    // USB.
    virtual int AT_USB_Get_CDC_OnOff(std::int32_t* on) = 0;
    virtual int AT_USB_CDC_OnOff(std::uint8_t on) = 0;
    virtual int AT_Get_USB_decription_Index(std::int32_t* index) = 0;
    virtual int AT_Set_USB_decription_Index(std::uint8_t index) = 0;
    virtual int AT_USB_Get_Force_Speed(std::int32_t* speed) = 0;
    virtual int AT_USB_Set_Force_Speed(std::int32_t speed) = 0;
    virtual int burnUSBDesription(const char* text, std::int32_t kind, std::int32_t value) = 0;

    // Serial commands. rtk_isOpen: 0 when the port is open; nonzero means openPort is needed first.
    virtual int rtk_isOpen() = 0;
    // reply: 512 bytes; mode is always 2. Negative on failure.
    virtual int rtk_sendATCommand(std::int32_t command, const std::uint8_t* input, std::uint8_t* reply,
                                  std::int32_t inputLength, std::int32_t mode) = 0;
};

}  // namespace KYTSDK::Platform
