<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>DlgDebugMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>โปรดรอสักครู่</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRename</name>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>LAB_RENAME</source>
        <translation>แก้ไขชื่อ</translation>
    </message>
    <message>
        <source>LAB_UP_TO_CHARACTERS</source>
        <translation>ไม่เกิน 4 อักขระ</translation>
    </message>
</context>
<context>
    <name>DlgHdmiInfo</name>
    <message>
        <source>LAB_HDMI_INFO</source>
        <translation>การปรับความเข้ากันได้:</translation>
    </message>
    <message>
        <source>LAB_HDMI_INFO_DISCRIPTION</source>
        <translation>หากการตั้งค่า HDMI เริ่มต้นแสดงผลไม่ถูกต้อง ให้ลองสลับเวอร์ชันเพื่อความเข้ากันได้ที่ดีขึ้น</translation>
    </message>
    <message>
        <source>LAB_HDMI_RESOLUTION_SUPPORTED_TABLE</source>
        <translation>ความละเอียดสูงสุดที่รองรับในแต่ละเวอร์ชัน HDMI:</translation>
    </message>
</context>
<context>
    <name>DlgMultiDeviceMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>LAB_VX92_ONLY_ONE</source>
        <translation>VX92 เชื่อมต่อได้ครั้งละหนึ่งอุปกรณ์เท่านั้น โปรดถอดอุปกรณ์ออกก่อนดำเนินการต่อ</translation>
    </message>
</context>
<context>
    <name>DlgNoDeviceMessageBox</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>LAB_DETECT</source>
        <translation>ตรวจหา</translation>
    </message>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>โปรดตรวจสอบว่าเชื่อมต่ออุปกรณ์แล้ว จากนั้นคลิก [ตรวจหา] หรือเลือก [ปิด] เพื่อออกจากโปรแกรม</translation>
    </message>
    <message>
        <source>LAB_NO_DETECT_DEVICE</source>
        <translation>ไม่พบอุปกรณ์</translation>
    </message>
</context>
<context>
    <name>DlgPCIeDetails</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>เกี่ยวกับการ์ดแคปเจอร์</translation>
    </message>
    <message>
        <source>LAB_CONDITION_AND_SPEC</source>
        <translation>สถานะและข้อมูลจำเพาะ</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_GEN</source>
        <translation>PCIe เจเนอเรชันปัจจุบัน</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_LANE</source>
        <translation>จำนวนเลน PCIe ปัจจุบัน</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>DlgTipMessageBox</name>
    <message>
        <source>LAB_CLOSE_TRY_AGAIN</source>
        <translation>โปรดปิด %1 แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FE_TO_LATEST_V</source>
        <translation>โปรดอัปเดตเฟิร์มแวร์เป็นเวอร์ชันล่าสุด</translation>
    </message>
</context>
<context>
    <name>DlgTipOldVersionMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FW_TO_LATEST</source>
        <translation>โปรดอัปเดตเฟิร์มแวร์เป็นเวอร์ชันล่าสุด
มีเวอร์ชันใหม่กว่าพร้อมใช้งาน ต้องการอัปเดตตอนนี้หรือไม่</translation>
    </message>
</context>
<context>
    <name>DlgWaitingMessageBox</name>
    <message>
        <source>LAB_HDMI_EDID_APPLY</source>
        <translation>การใช้การตั้งค่านี้ต้องรีสตาร์ทอุปกรณ์หรือ Torvane Ordwell</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>ข้อมูล</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>โปรดตรวจสอบว่าเชื่อมต่ออุปกรณ์แล้ว จากนั้นคลิก [ตรวจหา] หรือเลือก [ปิด] เพื่อออกจากโปรแกรม</translation>
    </message>
    <message>
        <source>LAB_SDK_START_FAILED</source>
        <translation>ไม่สามารถเริ่มบริการอุปกรณ์ได้ จึงไม่สามารถแสดงอุปกรณ์ใดได้ โปรดเริ่ม Ordwell ใหม่</translation>
    </message>
    <message>
        <source>LAB_VX92_ONLY_PLUGIN_C2</source>
        <translation>โปรดเชื่อมต่อพอร์ต USB-C1 ของ VX92 เข้ากับคอมพิวเตอร์ แล้วตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>TORVANE_OFFICIAL_WEBSITE</source>
        <translation>เว็บไซต์ทางการของ Torvane</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>LAB_ALREADY_RUNNING</source>
        <translation>แอปพลิเคชันกำลังทำงานอยู่แล้ว
อนุญาตให้เรียกใช้แอปพลิเคชันได้เพียงอินสแตนซ์เดียว</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListCell</name>
    <message>
        <source>LAB_DELETE_CACHED</source>
        <translation>ถอนการติดตั้งอุปกรณ์ทั้งหมดที่ใช้ชื่อเดิม</translation>
    </message>
    <message>
        <source>LAB_RENAME</source>
        <translation>แก้ไขชื่อ</translation>
    </message>
</context>
<context>
    <name>WidgetPlaceholderPage</name>
    <message>
        <source>LAB_PAGE_NOT_IN_BUILD</source>
        <translation>หน้านี้ยังไม่มีใน Ordwell เวอร์ชันนี้</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2DevInfo</name>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>VRR อัตโนมัติ</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>ลบเสียงที่ซ้ำกัน</translation>
    </message>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>การตั้งค่าเสียงของอุปกรณ์</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>สถานะเสียงปัจจุบันของอุปกรณ์</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>เมื่อใช้เสียงหลายช่องสัญญาณร่วมกับปาร์ตี้แชท หากได้ยินเสียงซ้ำ ให้เลือกตัวเลือกนี้เพื่อลบเสียงซ้ำ</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>การปรับความเร็วการถ่ายโอน USB</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>"การตรวจจับ HDCP (แฮนด์เชค)" คือกระบวนการยืนยันตัวตนด้านความปลอดภัยที่เกิดขึ้นเมื่อเชื่อมต่ออุปกรณ์ดิจิทัลสองเครื่อง (เช่น เครื่องเล่นและจอแสดงผล) เพื่อให้มั่นใจว่าเนื้อหาดิจิทัลที่ส่งได้รับการปกป้องและส่งผ่านระหว่างอุปกรณ์ที่ได้รับอนุญาตเท่านั้น ป้องกันการคัดลอกและการใช้งานในทางที่ผิดโดยไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>ระดับเสียงอินพุต HDMI/คอนโทรลเลอร์</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>หูฟัง</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>ประเภทหูฟัง</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>แหล่งสัญญาณของคุณเป็นแบบหลายช่องสัญญาณ ไม่สามารถปรับระดับเสียงได้</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>ขอแนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากแหล่งสัญญาณมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากปัญหายังคงอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>ไมโครโฟน</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_1</source>
        <translation>ต้องใช้เฟิร์มแวร์เวอร์ชัน 1.0.8.0 ขึ้นไป</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_2</source>
        <translation>ต้องตั้งค่าเวอร์ชัน HDMI เป็น 2.1/2.0 จึงจะใช้งานได้</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>หลายช่องสัญญาณ</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>การตั้งค่าหลายช่องสัญญาณ</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางของคุณมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่า PS5/PS4 ของคุณ หากปัญหายังคงอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10Gbps (ต้องใช้ macOS 15 ขึ้นไป)</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5Gbps (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>ความเร็วการถ่ายโอน USB</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>เมื่ออุปกรณ์ต้นทางคือ</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>วิดีโอที่ใช้งานอยู่</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>การปรับ VRR</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>ขอแนะนำให้ปิดแอปที่มีลิขสิทธิ์ทั้งหมด (เช่น Netflix, Hulu) บน Xbox หรือ Switch จากนั้นรีสตาร์ทและเปิดใช้งานการตรวจจับ HDCP อีกครั้ง หากปัญหายังคงอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>โปรดดูที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>เชื่อมต่อเสียง HDMI แล้ว</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>ตรวจไม่พบเสียง HDMI</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>เชื่อมต่อชุดหูฟังแล้ว</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>ตรวจไม่พบชุดหูฟัง</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>เชื่อมต่อคอนโทรลเลอร์แล้ว</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>ตรวจไม่พบคอนโทรลเลอร์</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>ระดับเสียงอินพุตคอนโทรลเลอร์</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>ระดับเสียงอินพุต HDMI</translation>
    </message>
    <message>
        <source>LAB_LINK_MODE</source>
        <translation>โหมดอินพุตและเอาต์พุตวิดีโอของอุปกรณ์</translation>
    </message>
    <message>
        <source>LAB_RELINK_SCALER_INFO</source>
        <translation>ต้องใช้เฟิร์มแวร์เวอร์ชัน 1.1.3.0 ขึ้นไป</translation>
    </message>
    <message>
        <source>LAB_RELINK_MODE</source>
        <translation>โหมดเชื่อมต่อใหม่ (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_RELINK_MODE_INFO</source>
        <translation>ใช้ความละเอียดและอัตราเฟรมเดิมของอินพุต (แนะนำสำหรับกล้อง DSLR)</translation>
    </message>
    <message>
        <source>LAB_SCALING_MODE</source>
        <translation>โหมดปรับขนาด</translation>
    </message>
    <message>
        <source>LAB_SCALING_MODE_INFO</source>
        <translation>แปลงวิดีโออินพุตให้ตรงกับความละเอียดและอัตราเฟรมที่รองรับ (แนะนำสำหรับเครื่องเล่นเกมคอนโซล)</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>การตั้งค่าการ์ด SD</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTINGS</source>
        <translation>การตั้งค่าการแสดงผล</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>คุณภาพของภาพ</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>ดีที่สุด</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>ดี</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>LAB_COMPRESS_FORMAT</source>
        <translation>รูปแบบการบีบอัด</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>การตั้งค่าเหล่านี้จะใช้กับคุณภาพของภาพใน Torvane Flowdesk ด้วย</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>เรียนรู้เพิ่มเติม</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_3</source>
        <translation>ต้องใช้เฟิร์มแวร์เวอร์ชัน 1.1.2.0 ขึ้นไป</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_4</source>
        <translation>ต้องใช้เฟิร์มแวร์เวอร์ชัน 1.161.2.0 ขึ้นไป</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Taskbar</name>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>ทดสอบประสิทธิภาพ</translation>
    </message>
    <message>
        <source>LAB_SETTINGS</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>LAB_TAB_RGB_CONTROL</source>
        <translation>ควบคุมไฟ</translation>
    </message>
</context>
<context>
    <name>WidgetVX92DevInfo</name>
    <message>
        <source>LAB_AA_MODE_INFO</source>
        <translation>เอาต์พุต USB ทั้งหมดแมปกับ HDMI-A</translation>
    </message>
    <message>
        <source>LAB_AB_MODE_INFO</source>
        <translation>เอาต์พุต USB C1-1 / C2-1 แมปกับ HDMI-A
เอาต์พุต USB C1-2 / C2-2 แมปกับ HDMI-B</translation>
    </message>
    <message>
        <source>LAB_BB_MODE_INFO</source>
        <translation>เอาต์พุต USB ทั้งหมดแมปกับ HDMI-B</translation>
    </message>
    <message>
        <source>LAB_FROZEN_FRAME</source>
        <translation>เฟรมค้าง</translation>
    </message>
    <message>
        <source>LAB_FROZEN_FRAME_INFO</source>
        <translation>เชื่อมต่อทั้ง USB-C1 และ USB-C2 เข้ากับพีซีเครื่องเดียวกันเพื่อกำหนดค่า</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME</source>
        <translation>เฟรมสุดท้าย</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_INFO</source>
        <translation>กำหนดว่าหลังการส่งสัญญาณขาดหาย จะแสดงเฟรมสุดท้ายจากแหล่งสัญญาณหรือไม่</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_NO</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_YES</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE</source>
        <translation>การตั้งค่าโหมดแหล่งสัญญาณ</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE_SETTING</source>
        <translation>โหมดแหล่งสัญญาณ</translation>
    </message>
</context>
</TS>
