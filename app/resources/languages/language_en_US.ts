<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CommonSettingManager</name>
    <message>
        <source>LAB_SETTINGS_INCOMPLETE</source>
        <translation>it cannot be written whole; the disk may be full</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_LOCKED</source>
        <translation>another program holds its lock</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_NOT_A_FILE</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_UNREADABLE</source>
        <translation>it cannot be read</translation>
    </message>
</context>
<context>
    <name>DlgCustomEDIDMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE</source>
        <translation>Do you agree?</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE_INFO</source>
        <translation>When the mobile/tablet resolution is enabled, the system will automatically switch to 「Internal Mode」 and 「HDMI 2.0」.</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Waiting...</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_2</source>
        <translation>Switching to mobile/tablet resolution (about 25–30 seconds)</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Checking..</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO</source>
        <translation>Checking mobile / tablet resolution (about 1–2 minutes)

When &quot;Auto&quot; is selected, if no matching resolution is detected, please switch to &quot;Manual&quot; mode.
</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_1</source>
        <translation>Important:Please keep your mobile / tablet from entering sleep mode.</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_3</source>
        <translation>Please check whether your phone / tablet screen is on, or unlock your device again.</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL</source>
        <translation>Activation Failed</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL_INFO</source>
        <translation>Close this page and reset</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_DEFAULT_RES</source>
        <translation>No matching resolution found. Restoring default.</translation>
    </message>
</context>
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
    <name>DlgDeviceRenameTutorial</name>
    <message>
        <source>LAB_ALREADY_REMOVE_DEVICE</source>
        <translation>Please confirm if the device has been removed.</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_INSERT_DEVICE</source>
        <translation>Reconnect the device to complete renaming.</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>LAB_REMOVE_DEVICE</source>
        <translation>After removing the device, please wait about 10–15 seconds before clicking “Next”.</translation>
    </message>
    <message>
        <source>LAB_TUTORIAL</source>
        <translation>Setup Wizard</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE</source>
        <translation>Click “Uninstall Device” below and allow “User Account Control” to proceed.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_BTN</source>
        <translation>Uninstall Device</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_FAIL</source>
        <translation>Device uninstallation failed</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_SUCCESS</source>
        <translation>Device uninstalled successfully</translation>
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
    <name>DlgEDIDMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_RESTORE_VALUE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_SURE_RESTORE</source>
        <translation>Do you want to restore the device&apos;s default settings?</translation>
    </message>
    <message>
        <source>LAB_LOAD</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>LAB_LOAD_SUCCESS</source>
        <translation>Resolution loaded successfully.</translation>
    </message>
    <message>
        <source>LAB_LOAD_FAIL</source>
        <translation>Sorry, failed to load due to an unknown error.</translation>
    </message>
    <message>
        <source>LAB_LOAD_FAIL_SHORT</source>
        <translation>The file holds %1 bytes; an EDID needs %2.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>LAB_EXPORT_FAIL</source>
        <translation>The EDID could not be saved.</translation>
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
    <name>DlgNQ24G2Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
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
    <name>DlgVX29Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
    <message>
        <source>LAB_VX29_INTERNAL_INFO</source>
        <translation>Firmware version 1.0.1.16 or above is required</translation>
    </message>
</context>
<context>
    <name>DlgVX46G2Hdmi</name>
    <message>
        <source>LAB_LOCAL_MODE_INFO_1</source>
        <translation>Based on capture card settings only. Display specifications are ignored.</translation>
    </message>
    <message>
        <source>LAB_VX46G2_INTERNAL_INFO</source>
        <translation>Firmware version 1.2.6.1 or above is required</translation>
    </message>
</context>
<context>
    <name>DlgVX48G2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID Mode</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Merge Mode (Default)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Copy Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Internal Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Based on capture card settings only. Display specifications are ignored.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Based on TV or monitor settings; capture card settings are ignored.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Active Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Extended Resolution</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Screen Size</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 inch</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 inch</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 inch</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 inch</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 inch</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 inch</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 inch</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 inch</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 inch</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 inch</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 inch</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 inch</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 inch</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 inch</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 inch</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI Version</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Change Resolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>The HDMI output resolution can be adjusted to suit your monitor.
If a resolution you need is missing, put it in place of an extended resolution with the steps below.</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Add %1 Resolution and Refresh Rate:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Step 1: Select an unused resolution on the left and choose the desired resolution on the right to add.</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Step 2: Click [Swap] to replace and then [Apply] to confirm the new resolution.</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Preferred Resolution</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Replaceable Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>DlgVX48Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
</context>
<context>
    <name>DlgVX48ProHdmi</name>
    <message>
        <source>LAB_PHONE_TABLET_RES</source>
        <translation>Mobile / Tablet Resolution</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES_INFO</source>
        <translation>Only available in Internal Mode and HDMI 2.0

This feature can be enabled when the video source is a mobile phone or tablet</translation>
    </message>
    <message>
        <source>LAB_AUTO_DETECT</source>
        <translation>Auto Detect</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_MANUAL</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>LAB_APPLE_INFO</source>
        <translation>Apple devices recommend 1080P@120Hz. If the resolution is not supported, it may cause the device to restart.</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Checking..</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
</context>
<context>
    <name>DlgVX62G2Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
</context>
<context>
    <name>DlgVX83Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
</context>
<context>
    <name>DlgVX83V2Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
</context>
<context>
    <name>DlgVX92Hdmi</name>
    <message>
        <source>LAB_MERGE_MODE_GENERAL</source>
        <translation>Merge Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_DEFAULT</source>
        <translation>Internal Mode (Default)</translation>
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
        <source>LAB_SETTINGS_NOT_SAVED</source>
        <translation>Settings cannot be saved in %1 (%2). Changes made now will be lost when Ordwell closes.</translation>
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
    <message>
        <source>LAB_LOCK_BLOCKED</source>
        <translation>The application cannot take its lock.
What lies at %1 is %2.
If no other instance of the application is running, remove it and start the application again.</translation>
    </message>
</context>
<context>
    <name>LockFileEntry</name>
    <message>
        <source>LAB_LOCK_FOLDER</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>LAB_LOCK_SYMBOLIC_LINK</source>
        <translation>a symbolic link</translation>
    </message>
    <message>
        <source>LAB_LOCK_NAMED_PIPE</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>LAB_LOCK_SPECIAL_FILE</source>
        <translation>a device or socket file</translation>
    </message>
    <message>
        <source>LAB_LOCK_ANOTHER_ACCOUNTS_FILE</source>
        <translation>a file of another account</translation>
    </message>
    <message>
        <source>LAB_LOCK_FILE_OTHERS_CAN_OPEN</source>
        <translation>a file that other accounts can open</translation>
    </message>
    <message>
        <source>LAB_LOCK_FILE_CANNOT_BE_OPENED</source>
        <translation>a file that cannot be opened</translation>
    </message>
    <message>
        <source>LAB_LOCK_LEFT_LOCK</source>
        <translation>a lock left by a run that has ended, which cannot be removed</translation>
    </message>
    <message>
        <source>LAB_LOCK_UNCHECKED_LOCK</source>
        <translation>a lock whose holder cannot be checked</translation>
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
    <name>WidgetKM87Settings</name>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Ordwell.</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Torvane. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
</context>
<context>
    <name>WidgetKM89DevInfo</name>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Backlight Compensation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Anti-Flicker</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>White Balance</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>AI Framing</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Once enabled, the field of view function will be disabled and noise reduction will be turned off</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>AI Reminder Icon</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Audio Noise Reduction</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Auto Exposure</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Auto Focus</translation>
    </message>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Exposure Effect</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Auto Exposure :
Automatically adjust the exposure value of the video according to the ambient light.

Manual Exposure :
Manually adjust the video exposure and gain.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_KM89_INFO</source>
        <translation>Auto Exposure :
Automatically adjust the exposure value of the video according to the ambient light.

Manual Exposure :
Manually adjust the video exposure and gain.

Face Exposure :
Enhance the exposure effect for the face.

High Dynamic Range :
Automatically enhance the contrast according to the ambient light to obtain the best video quality.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>When enabled, the best settings will be optimized.</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Face Exposure</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Field of View</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>This function is unavailable when AI Framing is enabled</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Focus Mode</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>High Dynamic Range</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>When enabled, AI Framing and Field of View will be turned off.</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>High</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Manual Exposure</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Manual Focus</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Reduction Level</translation>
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
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Pause Detection</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Start Detection</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Image Adjustment (Advanced)</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Image Adjustment (Basic)</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>When enabled, AI Framing will be turned off</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Video Noise Reduction</translation>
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
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Fixed Focus</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Refocus</translation>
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
    <name>WidgetVX16DUO1Rgb</name>
    <message>
        <source>LAB_ADD_COLOR</source>
        <translation>Add Color</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_BRIGHTNESS</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_SPEED</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_BLINKING</source>
        <translation>Blinking</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_BLINKING_RGB</source>
        <translation>Rainbow
Blinking</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_PULSING</source>
        <translation>Breathing</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_PULSING_RGB</source>
        <translation>Rainbow
Breathing</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_SCROLLING_RGB</source>
        <translation>Marquee</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_SOLID</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>LAB_CUSTOM_COLOR</source>
        <translation>Custom Color</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>LAB_LIGHT_CONTROL</source>
        <translation>Lighting Control</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_OFF</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>WidgetVX18Rgb</name>
    <message>
        <source>LAB_BTN_EFFECT_DREAMY</source>
        <translation>Soft Dream</translation>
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
    <message>
        <source>LAB_LINK_MODE</source>
        <translation>Device video input and output mode</translation>
    </message>
    <message>
        <source>LAB_RELINK_SCALER_INFO</source>
        <translation>Firmware version 1.1.3.0 or above is required</translation>
    </message>
    <message>
        <source>LAB_RELINK_MODE</source>
        <translation>Relink Mode (Default)</translation>
    </message>
    <message>
        <source>LAB_RELINK_MODE_INFO</source>
        <translation>Use the original input resolution and frame rate (recommended for DSLR usage).</translation>
    </message>
    <message>
        <source>LAB_SCALING_MODE</source>
        <translation>Scaling Mode</translation>
    </message>
    <message>
        <source>LAB_SCALING_MODE_INFO</source>
        <translation>Convert the input video to match a supported resolution and frame rate (Recommended for console gaming).</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>SD Card Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTINGS</source>
        <translation>Display Settings</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Image Quality</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_COMPRESS_FORMAT</source>
        <translation>Compression Format</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>These settings will also be applied to the image quality in Torvane Flowdesk.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_3</source>
        <translation>Firmware version 1.1.2.0 or above required</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_4</source>
        <translation>Firmware version 1.161.2.0 or above required</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Rgb</name>
    <message>
        <source>LAB_ADD_COLOR</source>
        <translation>Add Color</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_BRIGHTNESS</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_SPEED</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_BREATH</source>
        <translation>Breathing</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_COMET</source>
        <translation>Comet</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_COMET_RAINBOW</source>
        <translation>Rainbow
Comet</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_CYCLE</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_DANCE_FLASH</source>
        <translation>Dancing
Flash</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_FAST_FLASH</source>
        <translation>Flashing</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_GLOWING_YOYO</source>
        <translation>Glowing
YoYo</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW_BREATH</source>
        <translation>Rainbow
Breath</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW_FLASH</source>
        <translation>Rainbow
Flash</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW_WAVE</source>
        <translation>Rainbow
Wave</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_STARRY</source>
        <translation>Starry
Night</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_STATIC</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_STROBING</source>
        <translation>Blinking</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_WAVE</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>LAB_BTN_FILTER_RESET_TO_DEFAULT</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_BTN_GO_TO_SETTING</source>
        <translation>Go to Settings</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>LAB_CUSTOM_COLOR</source>
        <translation>Custom Color</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>LAB_EFFECTS_LIGHT</source>
        <translation>Lighting Effect</translation>
    </message>
    <message>
        <source>LAB_LIGHT_CONTROL</source>
        <translation>Lighting Control</translation>
    </message>
    <message>
        <source>LAB_MAIN_LIGHT_CONTROL</source>
        <translation>Lighting Control</translation>
    </message>
    <message>
        <source>LAB_PLZ_GO_WINDOWS_LIGHT_SETTING</source>
        <translation>The lighting is currently controlled by Windows. To adjust the lighting, please go to the Windows Dynamic Lighting settings.</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_AUTO</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_OFF</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_THIRD</source>
        <translation>Third-Party Lighting Control Software</translation>
    </message>
    <message>
        <source>LAB_THIRD_PARTY_SW_IFO</source>
        <translation>Selecting the Third-party light control software option will forgot 
this device&apos;s lighting controls to an authorized, 3rd party lighting
control software.When the lighting control is turned on, if your 
computer is equipped with a third-party light control software, 
it may happen that the lighting effect will be controlled, resulting
in a change in the effect. When the lighting control is turned off, 
the device will not show lights.</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Settings</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>About Capture Card</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Ordwell.</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_CLOSE_FD_AND_OBS</source>
        <translation>Please close all apps, then start recording, and reopen the apps to reproduce the issue.</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Torvane. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>This action helps you record any errors that occur.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>Device Information</translation>
    </message>
    <message>
        <source>LAB_DEVICE_MORE_DETAILS</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>Driver Version</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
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
        <source>LAB_PERF</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Error Report</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Ordwell</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Recording has started... After reproducing the issue, please go to Feedback below to fill out the form and submit.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Record My Reproduced Error</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Resolution Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Settings</translation>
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
<context>
    <name>WidgetVX92PerformanceTest</name>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C1_RESULT</source>
        <translation>Test results of USB C1-1 and C1-2 conducted simultaneously</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C2_RESULT</source>
        <translation>Test results of USB C2-1 and C2-2 conducted simultaneously</translation>
    </message>
    <message>
        <source>LAB_PERF_CLOSE_OCCUPIED_REF</source>
        <translation>Please close the occupying source before proceeding.</translation>
    </message>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_PERF_SUGGESTION</source>
        <translation>Recommendations:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_ENCODER_TITLE</source>
        <translation>Supported Formats</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_2_1</source>
        <translation>2. Make sure the firmware version is up to date.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_3</source>
        <translation>3. If performance is still poor, please upgrade your computer hardware.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_VX48G2</source>
        <translation>1. Make sure the device is connected to USB 3.2 Gen2 ≥ 10 Gbps.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_TITLE</source>
        <translation>If you have doubts about the test speed, please check the following methods to improve performance:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_RESULT_TITLE</source>
        <translation>The table below shows which video resolutions can be recorded: circles indicate supported, dashes indicate unsupported, and X means bandwidth insufficient.</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video in Use</translation>
    </message>
</context>
</TS>
