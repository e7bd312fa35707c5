<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DlgDebugMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Bitte warten</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRename</name>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_RENAME</source>
        <translation>Namen bearbeiten</translation>
    </message>
    <message>
        <source>LAB_UP_TO_CHARACTERS</source>
        <translation>Bis zu 4 Zeichen</translation>
    </message>
</context>
<context>
    <name>DlgDownloadMessageBox</name>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_BTN_INSTALL</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_COMPLETELY_AND_INSTALL_AUTO_CLOSED</source>
        <translation>Nach dem Download wird Torvane Ordwell automatisch geschlossen, damit die Installation fortgesetzt werden kann.</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FIN</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>LAB_FILELOCATION</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>LAB_FW_DOWNLOADING</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>LAB_PLUGIN_TITLE</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>DlgFeedback</name>
    <message>
        <source>LAB_BUG_REPORT_ATTACHED</source>
        <translation>Fehlerbericht angehängt</translation>
    </message>
    <message>
        <source>LAB_BUG_REPORT_IS_IN_FOLDER</source>
        <translation>Fehlerbericht wird angehängt… %1%</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_EMAIL</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST</source>
        <translation>Funktionsvorschlag</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST_TIP</source>
        <translation>Wir freuen uns über Ihre Vorschläge zur Verbesserung der Funktionen oder anderes Feedback.</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_NAME</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS_TIP</source>
        <translation>Welches Problem ist aufgetreten und was haben Sie zu diesem Zeitpunkt getan?</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_REPORT</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PRODUCT_NAME</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_QUESTION_CATEGORY</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_DEBUG_LOG_INFO</source>
        <translation>Systeminformationen und Fehlerbericht senden (ohne persönliche Daten)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_INFO</source>
        <translation>Systeminformationen senden (ohne persönliche Daten)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK__SUBMIT</source>
        <translation>Senden</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_DEAL_WITH_PROBLEM</source>
        <translation>Vielen Dank für Ihr Feedback.</translation>
    </message>
    <message>
        <source>LAB_FEEDBACK_OFFICIAL_WEBSITE</source>
        <translation>offizielle Website</translation>
    </message>
    <message>
        <source>LAB_HINT</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_POPUP_CLOSE_CLEAR</source>
        <translation>Beim Verlassen werden alle Daten gelöscht.</translation>
    </message>
    <message>
        <source>LAB_SENDING_DATA</source>
        <translation>Daten werden gesendet...</translation>
    </message>
    <message>
        <source>LAB_SEND_DATABASE</source>
        <translation>Daten senden</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Senden fehlgeschlagen</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_BY_UNKNOWN</source>
        <translation>Die Daten konnten wegen eines unbekannten Fehlers nicht gesendet werden.</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCESS</source>
        <translation>Senden abgeschlossen</translation>
    </message>
</context>
<context>
    <name>DlgHdmiInfo</name>
    <message>
        <source>LAB_HDMI_INFO</source>
        <translation>Kompatibilitätsanpassung:</translation>
    </message>
    <message>
        <source>LAB_HDMI_INFO_DISCRIPTION</source>
        <translation>Wenn die Standard-HDMI-Einstellung nicht korrekt angezeigt wird, wechseln Sie die Version, um die Kompatibilität zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_HDMI_RESOLUTION_SUPPORTED_TABLE</source>
        <translation>Maximale Auflösung je HDMI-Version:</translation>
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
        <translation>Der VX92 kann jeweils nur mit einem Gerät verbunden werden. Bitte entfernen Sie das Gerät, bevor Sie fortfahren.</translation>
    </message>
</context>
<context>
    <name>DlgNetworkMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_LASTEST_VER_MSG</source>
        <translation>Sie haben bereits die neueste Version.</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR</source>
        <translation>Netzwerkverbindungsfehler</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR_MSG</source>
        <translation>Bitte prüfen Sie das Netzwerkkabel oder die Netzwerkeinstellungen.</translation>
    </message>
    <message>
        <source>LAB_NO_UPDATE_REQUIRED</source>
        <translation>Keine Aktualisierung erforderlich</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Bitte warten...</translation>
    </message>
</context>
<context>
    <name>DlgNewVersionMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>Beschreibung:</translation>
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
        <translation>Aktualisierung bestätigen</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRMATION_MSG</source>
        <translation>Eine neue Version ist verfügbar. Möchten Sie aktualisieren?</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_DETECT</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Stellen Sie sicher, dass das Gerät angeschlossen ist, und klicken Sie dann auf [Erkennen], oder wählen Sie [Schließen], um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>LAB_NO_DETECT_DEVICE</source>
        <translation>Kein Gerät erkannt</translation>
    </message>
</context>
<context>
    <name>DlgPCIeDetails</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>Über die Capture-Karte</translation>
    </message>
    <message>
        <source>LAB_CONDITION_AND_SPEC</source>
        <translation>Status und Spezifikationen</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_GEN</source>
        <translation>Aktuelle PCIe-Generation</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_LANE</source>
        <translation>Aktuelle Anzahl der PCIe-Lanes</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Fehlerbericht</translation>
    </message>
</context>
<context>
    <name>DlgSoftwareServiceNotice</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_END_SERVICE_INFO</source>
        <translation>Die folgenden Softwareprodukte werden eingestellt. Dies gilt für die Mac- und die Windows-Version:
&lt;br&gt;● Glintmill
&lt;br&gt;● Capvault
&lt;br&gt;● Hushcraft

&lt;br&gt;&lt;br&gt;Ab Februar 2025 erhalten diese Versionen nur noch Wartungsupdates (keine neuen Funktionen). Nach August 2025 endet jeder Support.

&lt;br&gt;&lt;br&gt;Bitte wechseln Sie zu Flowdesk, unserer All-in-one-Streaminglösung. Weitere Informationen finden Sie auf der Flowdesk-Website.</translation>
    </message>
    <message>
        <source>LAB_FD_OFFICIAL</source>
        <translation>Flowdesk-Website</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_END_SERVICE</source>
        <translation>Hinweis zum Ende des Software-Supports</translation>
    </message>
</context>
<context>
    <name>DlgTipMessageBox</name>
    <message>
        <source>LAB_CLOSE_TRY_AGAIN</source>
        <translation>Bitte schließen Sie %1 und versuchen Sie es erneut.</translation>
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
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FE_TO_LATEST_V</source>
        <translation>Bitte aktualisieren Sie die Firmware auf die neueste Version.</translation>
    </message>
</context>
<context>
    <name>DlgTipOldVersionMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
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
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FW_TO_LATEST</source>
        <translation>Bitte aktualisieren Sie die Firmware auf die neueste Version.
Es ist eine neuere Version verfügbar. Möchten Sie jetzt aktualisieren?</translation>
    </message>
</context>
<context>
    <name>DlgUEImproveMessageBox</name>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Ich stimme zu, anonyme Nutzungsdaten zu teilen, um Ordwell zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzerfreundlichkeit</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_WELCOME_USE</source>
        <translation>Willkommen bei Ordwell</translation>
    </message>
</context>
<context>
    <name>DlgWaitingMessageBox</name>
    <message>
        <source>LAB_HDMI_EDID_APPLY</source>
        <translation>Zum Übernehmen dieser Einstellung muss das Gerät oder Torvane Ordwell neu gestartet werden.</translation>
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
        <translation>Verbleibend:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>Abgeschlossen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Stellen Sie sicher, dass das Gerät angeschlossen ist, und klicken Sie dann auf [Erkennen], oder wählen Sie [Schließen], um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>LAB_SDK_START_FAILED</source>
        <translation>Der Gerätedienst konnte nicht gestartet werden, daher kann kein Gerät angezeigt werden. Bitte starten Sie Ordwell neu.</translation>
    </message>
    <message>
        <source>LAB_VX92_ONLY_PLUGIN_C2</source>
        <translation>Bitte verbinden Sie den USB-C1-Anschluss des VX92 mit dem Computer und starten Sie die Erkennung erneut.</translation>
    </message>
    <message>
        <source>TORVANE_OFFICIAL_WEBSITE</source>
        <translation>Offizielle Torvane-Website</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>LAB_ALREADY_RUNNING</source>
        <translation>Die Anwendung wird bereits ausgeführt.
Es darf nur eine Instanz der Anwendung laufen.</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListCell</name>
    <message>
        <source>LAB_DELETE_CACHED</source>
        <translation>Alle Geräte mit alten Namen deinstallieren</translation>
    </message>
    <message>
        <source>LAB_RENAME</source>
        <translation>Namen bearbeiten</translation>
    </message>
</context>
<context>
    <name>WidgetPlaceholderPage</name>
    <message>
        <source>LAB_PAGE_NOT_IN_BUILD</source>
        <translation>Diese Seite ist in dieser Version von Ordwell nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>WidgetReportLogCell</name>
    <message>
        <source>LAB_BTN_CHECK</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>WidgetSoftwareUpgrade</name>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Nach Updates suchen</translation>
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
        <translation>(OBS-Studio-Plug-in)</translation>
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
        <translation>Automatisches VRR</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Doppeltes Audio entfernen</translation>
    </message>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Audioeinstellungen des Geräts</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>Aktueller Audiostatus des Geräts</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>Wenn Sie bei Mehrkanal und Party-Chat doppeltes Audio hören, aktivieren Sie diese Option, um es zu entfernen.</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>Anpassung der USB-Übertragungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>„HDCP-Erkennung (Handshake)“ ist ein Authentifizierungsverfahren, das beim Verbinden zweier digitaler Geräte (z. B. eines Players und eines Displays) abläuft. Es stellt sicher, dass die übertragenen digitalen Inhalte geschützt sind und nur zwischen autorisierten Geräten übertragen werden, und verhindert so unbefugtes Kopieren und Missbrauch.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>HDMI-/Controller-Eingangslautstärke</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Kopfhörer</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Kopfhörertyp</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>Mehrkanalquelle: Die Lautstärke ist nicht einstellbar.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den folgenden HDCP-Erkennungsschalter auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird das Video nicht angezeigt. Wenn das Problem weiterhin besteht, lesen Sie bitte %1.</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_1</source>
        <translation>Firmware-Version 1.0.8.0 oder höher erforderlich</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_2</source>
        <translation>HDMI-Version 2.1/2.0 erforderlich</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>Mehrkanal</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>Mehrkanal-Einstellung</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird das Video nicht angezeigt. Weitere Informationen finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte deaktivieren Sie HDCP in den Einstellungen Ihrer PS5/PS4. Wenn das Problem weiterhin besteht, lesen Sie bitte %1.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10Gbps (erfordert macOS 15 oder höher)</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5Gbps (Standard)</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>USB-Übertragungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Bei folgendem Quellgerät</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video in Verwendung</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>VRR-Anpassung</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, alle urheberrechtlich geschützten Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, dann neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Wenn das Problem weiterhin besteht, lesen Sie bitte %1.</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Weitere Informationen finden Sie in den %1</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>HDMI-Audio verbunden</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>HDMI-Audio nicht erkannt</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Headset verbunden</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Headset nicht erkannt</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Controller verbunden</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Controller nicht erkannt</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>Controller-Eingangslautstärke</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>HDMI-Eingangslautstärke</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Taskbar</name>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <source>LAB_SETTINGS</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LAB_TAB_RGB_CONTROL</source>
        <translation>Lichtsteuerung</translation>
    </message>
</context>
<context>
    <name>WidgetVX92DevInfo</name>
    <message>
        <source>LAB_AA_MODE_INFO</source>
        <translation>Alle USB-Ausgänge geben HDMI-A aus</translation>
    </message>
    <message>
        <source>LAB_AB_MODE_INFO</source>
        <translation>Ausgang USB C1-1 / C2-1 gibt HDMI-A aus
Ausgang USB C1-2 / C2-2 gibt HDMI-B aus</translation>
    </message>
    <message>
        <source>LAB_BB_MODE_INFO</source>
        <translation>Alle USB-Ausgänge geben HDMI-B aus</translation>
    </message>
    <message>
        <source>LAB_FROZEN_FRAME</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>LAB_FROZEN_FRAME_INFO</source>
        <translation>Schließen Sie USB-C1 und USB-C2 an denselben PC an, um die Einstellungen vorzunehmen.</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME</source>
        <translation>Letztes Bild</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_INFO</source>
        <translation>Legt fest, ob nach einer Unterbrechung der Übertragung das letzte Bild der Signalquelle angezeigt wird.</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_NO</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_YES</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE</source>
        <translation>Quellmodus-Einstellungen</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE_SETTING</source>
        <translation>Quellmodus</translation>
    </message>
</context>
</TS>
