<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DlgDebugMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Please wait</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRename</name>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_RENAME</source>
        <translation>Edit Name</translation>
    </message>
    <message>
        <source>LAB_UP_TO_CHARACTERS</source>
        <translation>Up to 4 characters</translation>
    </message>
</context>
<context>
    <name>DlgDownloadMessageBox</name>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_BTN_INSTALL</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_COMPLETELY_AND_INSTALL_AUTO_CLOSED</source>
        <translation>After the download is complete, the system will automatically close Torvane Ordwell to proceed with installation.</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>Download Failed</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FIN</source>
        <translation>Download Complete</translation>
    </message>
    <message>
        <source>LAB_FILELOCATION</source>
        <translation>Save Location</translation>
    </message>
    <message>
        <source>LAB_FW_DOWNLOADING</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>LAB_PLUGIN_TITLE</source>
        <translation>File Name</translation>
    </message>
</context>
<context>
    <name>DlgFeedback</name>
    <message>
        <source>LAB_BUG_REPORT_ATTACHED</source>
        <translation>Error report file attached</translation>
    </message>
    <message>
        <source>LAB_BUG_REPORT_IS_IN_FOLDER</source>
        <translation>Attaching error report… %1%</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_EMAIL</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST</source>
        <translation>Feature Suggestion</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST_TIP</source>
        <translation>We’d love to hear your suggestions for improving functionality or other feedback.</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_NAME</source>
        <translation>Your Name</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS</source>
        <translation>Issue Details</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS_TIP</source>
        <translation>What issue did you encounter and what steps did you take at that time?</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_REPORT</source>
        <translation>Report an Issue</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PRODUCT_NAME</source>
        <translation>Product Name</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_QUESTION_CATEGORY</source>
        <translation>Issue Category</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_DEBUG_LOG_INFO</source>
        <translation>Send system information and error report (No personal data included)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_INFO</source>
        <translation>Send system information (No personal data included)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK__SUBMIT</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
</context>
<context>
    <name>DlgFeedbackMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_DEAL_WITH_PROBLEM</source>
        <translation>Thank you for your feedback.</translation>
    </message>
    <message>
        <source>LAB_FEEDBACK_OFFICIAL_WEBSITE</source>
        <translation>official website</translation>
    </message>
    <message>
        <source>LAB_HINT</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_POPUP_CLOSE_CLEAR</source>
        <translation>All data will be erased after you leave.</translation>
    </message>
    <message>
        <source>LAB_SENDING_DATA</source>
        <translation>Sending data...</translation>
    </message>
    <message>
        <source>LAB_SEND_DATABASE</source>
        <translation>Submit Data</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Submission Failed</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_BY_UNKNOWN</source>
        <translation>The data submission failed due to an unknown error.</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCESS</source>
        <translation>Submission Complete</translation>
    </message>
</context>
<context>
    <name>DlgHdmiInfo</name>
    <message>
        <source>LAB_HDMI_INFO</source>
        <translation>Compatibility Adjustment:</translation>
    </message>
    <message>
        <source>LAB_HDMI_INFO_DISCRIPTION</source>
        <translation>If the default HDMI setting does not display correctly, try switching versions for better compatibility.</translation>
    </message>
    <message>
        <source>LAB_HDMI_RESOLUTION_SUPPORTED_TABLE</source>
        <translation>Maximum Resolution Supported by Each HDMI Version:</translation>
    </message>
</context>
<context>
    <name>DlgMultiDeviceMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_VX92_ONLY_ONE</source>
        <translation>The VX92 can only connect to one device at a time. Please remove the device before proceeding.</translation>
    </message>
</context>
<context>
    <name>DlgNetworkMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_LASTEST_VER_MSG</source>
        <translation>You already have the latest version.</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR</source>
        <translation>Network connection error</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR_MSG</source>
        <translation>Please check the network cable connection or network settings.</translation>
    </message>
    <message>
        <source>LAB_NO_UPDATE_REQUIRED</source>
        <translation>No Update Required</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Waiting...</translation>
    </message>
</context>
<context>
    <name>DlgNewVersionMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRMATION</source>
        <translation>Update Confirmation</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRMATION_MSG</source>
        <translation>A new version is available. Would you like to update?</translation>
    </message>
    <message>
        <source>LAB_VERSION</source>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>DlgNoDeviceMessageBox</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_DETECT</source>
        <translation>Detect</translation>
    </message>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Please make sure the device is connected, then click [Detect], or choose [Close] to exit the program.</translation>
    </message>
    <message>
        <source>LAB_NO_DETECT_DEVICE</source>
        <translation>No Device Detected</translation>
    </message>
</context>
<context>
    <name>DlgPCIeDetails</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>About Capture Card</translation>
    </message>
    <message>
        <source>LAB_CONDITION_AND_SPEC</source>
        <translation>Status &amp; Specifications</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_GEN</source>
        <translation>Current PCIe Generation</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_LANE</source>
        <translation>Current PCIe Lane Count</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DlgReportLog</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Error Report</translation>
    </message>
</context>
<context>
    <name>DlgSoftwareServiceNotice</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_END_SERVICE_INFO</source>
        <translation>The following software products will be phased out. This applies to both Mac and Windows versions:
&lt;br&gt;● Glintmill
&lt;br&gt;● Capvault
&lt;br&gt;● Hushcraft

&lt;br&gt;&lt;br&gt;These versions will receive maintenance updates only (no new features) starting February 2025. All support will be discontinued after August 2025.

&lt;br&gt;&lt;br&gt;Please switch to Flowdesk, our all-in-one streaming solution. Visit the Flowdesk website for more details.</translation>
    </message>
    <message>
        <source>LAB_FD_OFFICIAL</source>
        <translation>Flowdesk Website</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_END_SERVICE</source>
        <translation>Software End of Service Notice</translation>
    </message>
</context>
<context>
    <name>DlgTipMessageBox</name>
    <message>
        <source>LAB_CLOSE_TRY_AGAIN</source>
        <translation>Please close %1 and try again.</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FE_TO_LATEST_V</source>
        <translation>Please update the firmware to the latest version.</translation>
    </message>
</context>
<context>
    <name>DlgTipOldVersionMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FW_TO_LATEST</source>
        <translation>Please update the firmware to the latest version.
There is a newer version available, do you want to update now?</translation>
    </message>
</context>
<context>
    <name>DlgUEImproveMessageBox</name>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Ordwell.</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_WELCOME_USE</source>
        <translation>Welcome to Ordwell</translation>
    </message>
</context>
<context>
    <name>DlgWaitingMessageBox</name>
    <message>
        <source>LAB_HDMI_EDID_APPLY</source>
        <translation>Applying this setting requires restarting the device or Torvane Ordwell.</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>Remaining:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>Completed</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Please make sure the device is connected, then click [Detect], or choose [Close] to exit the program.</translation>
    </message>
    <message>
        <source>LAB_SDK_START_FAILED</source>
        <translation>The device service could not be started, so no device can be shown. Please restart Ordwell.</translation>
    </message>
    <message>
        <source>LAB_VX92_ONLY_PLUGIN_C2</source>
        <translation>Please connect the VX92 USB-C1 to the computer and re-detect.</translation>
    </message>
    <message>
        <source>TORVANE_OFFICIAL_WEBSITE</source>
        <translation>Torvane Official Website</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>LAB_ALREADY_RUNNING</source>
        <translation>The application is already running.
Allowed to run only one instance of the application.</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListCell</name>
    <message>
        <source>LAB_DELETE_CACHED</source>
        <translation>Uninstall all devices with old names</translation>
    </message>
    <message>
        <source>LAB_RENAME</source>
        <translation>Edit Name</translation>
    </message>
</context>
<context>
    <name>WidgetPlaceholderPage</name>
    <message>
        <source>LAB_PAGE_NOT_IN_BUILD</source>
        <translation>This page is not available in this version of Ordwell.</translation>
    </message>
</context>
<context>
    <name>WidgetReportLogCell</name>
    <message>
        <source>LAB_BTN_CHECK</source>
        <translation>View</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>WidgetSoftwareUpgrade</name>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_FDPLUG_VER</source>
        <translation>Flowdesk PLUG</translation>
    </message>
    <message>
        <source>LAB_FD_VER</source>
        <translation>Flowdesk</translation>
    </message>
    <message>
        <source>LAB_OBS_PLUGIN_MSG</source>
        <translation>(OBS Studio Plugin)</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Ordwell</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2DevInfo</name>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>Automatic VRR</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Remove duplicate audio</translation>
    </message>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Device Audio Settings</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>Current Device Audio Status</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>When using multi-channel and party chat, if you hear duplicated audio, check this option to remove it.</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>USB Transfer Speed Adjustment</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP detection (handshake)” is a security authentication process that occurs when connecting two digital devices (such as a player and a display). It ensures that the transmitted digital content is protected and only transferred between authorized devices, preventing unauthorized copying and misuse.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>HDMI/Controller Input Volume</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Headphones</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Headphone Type</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>Your source is multi-channel. Volume cannot be adjusted.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_1</source>
        <translation>Firmware version 1.0.8.0 or above required</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_2</source>
        <translation>HDMI version must be set to 2.1/2.0 to use</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>Multi-channel</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>Multi-channel setting</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10Gbps (Requires macOS 15 or later)</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5Gbps (Default)</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>USB Transfer Speed</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>When the source device is</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video in Use</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>VRR adjustment</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Please refer to the %1</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>HDMI audio connected</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>Cannot detect HDMI audio</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Headset connected</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Cannot detect headset</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Controller connected</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Cannot detect controller</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>Controller Input Volume</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>HDMI Input Volume</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Taskbar</name>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_SETTINGS</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_TAB_RGB_CONTROL</source>
        <translation>Lighting Control</translation>
    </message>
</context>
<context>
    <name>WidgetVX92DevInfo</name>
    <message>
        <source>LAB_AA_MODE_INFO</source>
        <translation>All USB outputs map to HDMI-A</translation>
    </message>
    <message>
        <source>LAB_AB_MODE_INFO</source>
        <translation>USB C1-1 / C2-1 output maps to HDMI-A
USB C1-2 / C2-2 output maps to HDMI-B</translation>
    </message>
    <message>
        <source>LAB_BB_MODE_INFO</source>
        <translation>All USB outputs map to HDMI-B</translation>
    </message>
    <message>
        <source>LAB_FROZEN_FRAME</source>
        <translation>Frozen Frame</translation>
    </message>
    <message>
        <source>LAB_FROZEN_FRAME_INFO</source>
        <translation>Connect both USB-C1 and USB-C2 to the same PC to configure the settings.</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME</source>
        <translation>Last Frame</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_INFO</source>
        <translation>Controls whether the last frame after a transmission interruption is the final frame from the signal source.</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_YES</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE</source>
        <translation>Source Mode Settings</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE_SETTING</source>
        <translation>Source Mode</translation>
    </message>
</context>
</TS>
