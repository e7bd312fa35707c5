<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommonSettingManager</name>
    <message>
        <source>LAB_SETTINGS_INCOMPLETE</source>
        <translation>nicht vollständig schreibbar, Datenträger evtl. voll</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_LOCKED</source>
        <translation>ein anderes Programm hält ihre Sperre</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_NOT_A_FILE</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_UNREADABLE</source>
        <translation>sie kann nicht gelesen werden</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE</source>
        <translation>Sind Sie einverstanden?</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE_INFO</source>
        <translation>Wenn die Smartphone-/Tablet-Auflösung aktiviert ist, wechselt das System automatisch in den 「internen Modus」 und zu 「HDMI 2.0」.</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_2</source>
        <translation>Wechsel zur Smartphone-/Tablet-Auflösung (etwa 25–30 Sekunden)</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Wird geprüft..</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO</source>
        <translation>Smartphone-/Tablet-Auflösung wird geprüft (etwa 1–2 Minuten)

Wird bei „Automatisch“ keine passende Auflösung erkannt, wechseln Sie bitte in den Modus „Manuell“.
</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_1</source>
        <translation>Wichtig: Bitte verhindern Sie, dass Ihr Smartphone/Tablet in den Ruhezustand wechselt.</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_3</source>
        <translation>Bitte prüfen Sie, ob der Bildschirm Ihres Smartphones/Tablets eingeschaltet ist, oder entsperren Sie das Gerät erneut.</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL</source>
        <translation>Aktivierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL_INFO</source>
        <translation>Schließen Sie diese Seite und setzen Sie zurück</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_DEFAULT_RES</source>
        <translation>Keine passende Auflösung gefunden. Der Standard wird wiederhergestellt.</translation>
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
    <name>DlgDeviceRenameTutorial</name>
    <message>
        <source>LAB_ALREADY_REMOVE_DEVICE</source>
        <translation>Bitte prüfen Sie, ob das Gerät entfernt wurde.</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_INSERT_DEVICE</source>
        <translation>Schließen Sie das Gerät wieder an, um die Umbenennung abzuschließen.</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>LAB_REMOVE_DEVICE</source>
        <translation>Warten Sie nach dem Entfernen des Geräts etwa 10–15 Sekunden, bevor Sie auf „Weiter“ klicken.</translation>
    </message>
    <message>
        <source>LAB_TUTORIAL</source>
        <translation>Einrichtungsassistent</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE</source>
        <translation>Klicken Sie unten auf „Gerät deinstallieren“ und erlauben Sie der „Benutzerkontensteuerung“ fortzufahren.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_BTN</source>
        <translation>Gerät deinstallieren</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_FAIL</source>
        <translation>Deinstallation des Geräts fehlgeschlagen</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_SUCCESS</source>
        <translation>Gerät erfolgreich deinstalliert</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_RESTORE_VALUE</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_SURE_RESTORE</source>
        <translation>Möchten Sie die Standardeinstellungen des Geräts wiederherstellen?</translation>
    </message>
    <message>
        <source>LAB_LOAD</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>LAB_LOAD_SUCCESS</source>
        <translation>Auflösung erfolgreich geladen.</translation>
    </message>
    <message>
        <source>LAB_LOAD_FAIL</source>
        <translation>Laden wegen eines unbekannten Fehlers fehlgeschlagen.</translation>
    </message>
    <message>
        <source>LAB_LOAD_FAIL_SHORT</source>
        <translation>Die Datei hat %1 Byte; ein EDID braucht %2.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>LAB_EXPORT_FAIL</source>
        <translation>Das EDID konnte nicht gespeichert werden.</translation>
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
    <name>DlgNQ24G2Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern :

Sie können die Videoauflösung des HDMI-Ausgangs auf
die optimale Auflösung Ihres Monitors einstellen.
Steht die Auflösung des gewünschten Monitors nicht
in der aktuell verwendeten Auflösungsliste, können Sie
mit den folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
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
    <name>DlgVX29Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern :

Sie können die Videoauflösung des HDMI-Ausgangs auf
die optimale Auflösung Ihres Monitors einstellen.
Steht die Auflösung des gewünschten Monitors nicht
in der aktuell verwendeten Auflösungsliste, können Sie
mit den folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
    <message>
        <source>LAB_VX29_INTERNAL_INFO</source>
        <translation>Firmware-Version 1.0.1.16 oder höher erforderlich</translation>
    </message>
</context>
<context>
    <name>DlgVX46G2Hdmi</name>
    <message>
        <source>LAB_LOCAL_MODE_INFO_1</source>
        <translation>Nur die Einstellungen der Capture-Karte zählen. Die Angaben des Bildschirms werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_VX46G2_INTERNAL_INFO</source>
        <translation>Firmware-Version 1.2.6.1 oder höher erforderlich</translation>
    </message>
</context>
<context>
    <name>DlgVX48G2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID-Modus</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Kombimodus (Standard)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Kopiermodus</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Interner Modus</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Nur die Einstellungen der Capture-Karte zählen. Die Angaben des Bildschirms werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Die Einstellungen des Fernsehers oder Monitors zählen; die der Capture-Karte werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Aktive erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Erweiterte Auflösung</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 Zoll</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 Zoll</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 Zoll</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 Zoll</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 Zoll</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 Zoll</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 Zoll</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 Zoll</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 Zoll</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 Zoll</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 Zoll</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 Zoll</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 Zoll</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 Zoll</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 Zoll</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI-Version</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Auflösung ändern</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Die HDMI-Ausgabeauflösung lässt sich an Ihren Monitor anpassen.
Fehlt eine benötigte Auflösung, setzen Sie sie mit den folgenden Schritten an die Stelle einer erweiterten Auflösung.</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1-Auflösung und Bildwiederholrate hinzufügen:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Schritt 1: Wählen Sie links eine nicht benötigte Auflösung und rechts die gewünschte Auflösung.</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Schritt 2: Klicken Sie auf [Tauschen] und dann auf [Übernehmen], um die neue Auflösung zu bestätigen.</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Bevorzugte Auflösung</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Austauschbare erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>DlgVX48Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern :

Sie können die Videoauflösung des HDMI-Ausgangs auf
die optimale Auflösung Ihres Monitors einstellen.
Steht die Auflösung des gewünschten Monitors nicht
in der aktuell verwendeten Auflösungsliste, können Sie
mit den folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
</context>
<context>
    <name>DlgVX48ProHdmi</name>
    <message>
        <source>LAB_PHONE_TABLET_RES</source>
        <translation>Smartphone-/Tablet-Auflösung</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES_INFO</source>
        <translation>Nur im internen Modus und mit HDMI 2.0 verfügbar

Diese Funktion kann aktiviert werden, wenn die Videoquelle ein Smartphone oder Tablet ist</translation>
    </message>
    <message>
        <source>LAB_AUTO_DETECT</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_MANUAL</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>LAB_APPLE_INFO</source>
        <translation>Für Apple-Geräte wird 1080P@120Hz empfohlen. Wird die Auflösung nicht unterstützt, kann das Gerät neu starten.</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Wird geprüft..</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern :

Sie können die Videoauflösung des HDMI-Ausgangs auf
die optimale Auflösung Ihres Monitors einstellen.
Steht die Auflösung des gewünschten Monitors nicht
in der aktuell verwendeten Auflösungsliste, können Sie
mit den folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
</context>
<context>
    <name>DlgVX62G2Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern :

Sie können die Videoauflösung des HDMI-Ausgangs auf
die optimale Auflösung Ihres Monitors einstellen.
Steht die Auflösung des gewünschten Monitors nicht
in der aktuell verwendeten Auflösungsliste, können Sie
mit den folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
</context>
<context>
    <name>DlgVX83Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern :

Sie können die Videoauflösung des HDMI-Ausgangs auf
die optimale Auflösung Ihres Monitors einstellen.
Steht die Auflösung des gewünschten Monitors nicht
in der aktuell verwendeten Auflösungsliste, können Sie
mit den folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
</context>
<context>
    <name>DlgVX83V2Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern :

Sie können die Videoauflösung des HDMI-Ausgangs auf
die optimale Auflösung Ihres Monitors einstellen.
Steht die Auflösung des gewünschten Monitors nicht
in der aktuell verwendeten Auflösungsliste, können Sie
mit den folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
</context>
<context>
    <name>DlgVX92Hdmi</name>
    <message>
        <source>LAB_MERGE_MODE_GENERAL</source>
        <translation>Kombimodus</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_DEFAULT</source>
        <translation>Interner Modus (Standard)</translation>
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
        <source>LAB_SETTINGS_NOT_SAVED</source>
        <translation>Speichern in %1 nicht möglich (%2). Änderungen gehen beim Beenden von Ordwell verloren.</translation>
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
    <message>
        <source>LAB_LOCK_BLOCKED</source>
        <translation>Die Anwendung kann ihre Sperre nicht setzen.
Unter %1 liegt %2.
Wenn keine andere Instanz der Anwendung läuft, entfernen Sie es und starten Sie die Anwendung erneut.</translation>
    </message>
</context>
<context>
    <name>LockFileEntry</name>
    <message>
        <source>LAB_LOCK_FOLDER</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>LAB_LOCK_SYMBOLIC_LINK</source>
        <translation>ein symbolischer Link</translation>
    </message>
    <message>
        <source>LAB_LOCK_NAMED_PIPE</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>LAB_LOCK_SPECIAL_FILE</source>
        <translation>eine Geräte- oder Socket-Datei</translation>
    </message>
    <message>
        <source>LAB_LOCK_ANOTHER_ACCOUNTS_FILE</source>
        <translation>eine Datei eines anderen Kontos</translation>
    </message>
    <message>
        <source>LAB_LOCK_FILE_OTHERS_CAN_OPEN</source>
        <translation>eine Datei, die andere Konten öffnen können</translation>
    </message>
    <message>
        <source>LAB_LOCK_FILE_CANNOT_BE_OPENED</source>
        <translation>eine Datei, die nicht geöffnet werden kann</translation>
    </message>
    <message>
        <source>LAB_LOCK_LEFT_LOCK</source>
        <translation>eine Sperre eines beendeten Laufs, die nicht entfernt werden kann</translation>
    </message>
    <message>
        <source>LAB_LOCK_UNCHECKED_LOCK</source>
        <translation>eine Sperre, deren Inhaber nicht geprüft werden kann</translation>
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
    <name>WidgetKM87Settings</name>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Ich stimme zu, anonyme Nutzungsdaten zu teilen, um Ordwell zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Torvane. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware-Informationen</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Hilfe und Vorschläge</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzerfreundlichkeit</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Wenn Probleme auftreten, finden Sie Lösungen in den häufig gestellten Fragen.</translation>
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
        <translation>Gegenlichtausgleich</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Flimmerschutz</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>KI-Bildausschnitt</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Nach dem Aktivieren ist das Sichtfeld gesperrt und die Rauschunterdrückung ausgeschaltet</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>KI-Hinweissymbol</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Audio-Rauschminderung</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Belichtungseffekt</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Automatische Belichtung :
Passt die Belichtung des Videos automatisch an das Umgebungslicht an.

Manuelle Belichtung :
Belichtung und Verstärkung des Videos von Hand einstellen.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_KM89_INFO</source>
        <translation>Automatische Belichtung :
Passt die Belichtung des Videos automatisch an das Umgebungslicht an.

Manuelle Belichtung :
Belichtung und Verstärkung des Videos von Hand einstellen.

Gesichtsbelichtung :
Verbessert die Belichtung des Gesichts.

Hoher Dynamikumfang :
Erhöht den Kontrast automatisch passend zum Umgebungslicht für die beste Videoqualität.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Wenn aktiviert, werden die besten Einstellungen gewählt.</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Gesichtsbelichtung</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Sichtfeld</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Diese Funktion ist bei aktivem KI-Bildausschnitt nicht verfügbar</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Hoher Dynamikumfang</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Wenn aktiviert, werden KI-Bildausschnitt und Sichtfeld ausgeschaltet.</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Manuelle Belichtung</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Manueller Fokus</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Reduktionsstufe</translation>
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
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Erkennung anhalten</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Erkennung starten</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Bildeinstellung (Erweitert)</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Bildeinstellung (Basis)</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Wenn aktiviert, wird der KI-Bildausschnitt ausgeschaltet</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Video-Rauschunterdrückung</translation>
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
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Fester Fokus</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Neu fokussieren</translation>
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
    <name>WidgetVX16DUO1Rgb</name>
    <message>
        <source>LAB_ADD_COLOR</source>
        <translation>Farbe hinzufügen</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_BRIGHTNESS</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_SPEED</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_BLINKING</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_BLINKING_RGB</source>
        <translation>Spektrum-
blinken</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_PULSING</source>
        <translation>Atmen</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_PULSING_RGB</source>
        <translation>Spektrum-
atmen</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_SCROLLING_RGB</source>
        <translation>Lauflicht</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_SOLID</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>LAB_CUSTOM_COLOR</source>
        <translation>Eigene Farbe</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>LAB_LIGHT_CONTROL</source>
        <translation>Beleuchtungssteuerung</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_OFF</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>WidgetVX18Rgb</name>
    <message>
        <source>LAB_BTN_EFFECT_DREAMY</source>
        <translation>Sanfter
Traum</translation>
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
        <translation>10Gbps (ab macOS 15)</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5Gbps (Standard)</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>USB-Übertragungsrate</translation>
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
    <message>
        <source>LAB_LINK_MODE</source>
        <translation>Video-Ein- und Ausgabemodus des Geräts</translation>
    </message>
    <message>
        <source>LAB_RELINK_SCALER_INFO</source>
        <translation>Firmware-Version 1.1.3.0 oder höher erforderlich</translation>
    </message>
    <message>
        <source>LAB_RELINK_MODE</source>
        <translation>Relink-Modus (Standard)</translation>
    </message>
    <message>
        <source>LAB_RELINK_MODE_INFO</source>
        <translation>Die ursprüngliche Eingangsauflösung und Bildrate verwenden (empfohlen für Spiegelreflexkameras).</translation>
    </message>
    <message>
        <source>LAB_SCALING_MODE</source>
        <translation>Skalierungsmodus</translation>
    </message>
    <message>
        <source>LAB_SCALING_MODE_INFO</source>
        <translation>Das Eingangsvideo in eine unterstützte Auflösung und Bildrate umwandeln (empfohlen für Konsolenspiele).</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>SD-Karten-Einstellungen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTINGS</source>
        <translation>Anzeigeeinstellungen</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_COMPRESS_FORMAT</source>
        <translation>Komprimierungsformat</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>Diese Einstellungen gelten auch für die Bildqualität in Torvane Flowdesk.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_3</source>
        <translation>Firmware-Version 1.1.2.0 oder höher erforderlich</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_4</source>
        <translation>Firmware-Version 1.161.2.0 oder höher erforderlich</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Rgb</name>
    <message>
        <source>LAB_ADD_COLOR</source>
        <translation>Farbe hinzufügen</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_BRIGHTNESS</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_SPEED</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_BREATH</source>
        <translation>Atmen</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_COMET</source>
        <translation>Komet</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_COMET_RAINBOW</source>
        <translation>Spektrum-
komet</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_CYCLE</source>
        <translation>Zyklus</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_DANCE_FLASH</source>
        <translation>Tanzender
Blitz</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_FAST_FLASH</source>
        <translation>Blitzen</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_GLOWING_YOYO</source>
        <translation>Leucht-
Jo-Jo</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW_BREATH</source>
        <translation>Spektrum-
atmen</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW_FLASH</source>
        <translation>Spektrum-
blitz</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW_WAVE</source>
        <translation>Spektrum-
welle</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_STARRY</source>
        <translation>Sternen-
nacht</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_STATIC</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_STROBING</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_WAVE</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>LAB_BTN_FILTER_RESET_TO_DEFAULT</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>LAB_BTN_GO_TO_SETTING</source>
        <translation>Zu den Einstellungen</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>LAB_CUSTOM_COLOR</source>
        <translation>Eigene Farbe</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>LAB_EFFECTS_LIGHT</source>
        <translation>Lichteffekt</translation>
    </message>
    <message>
        <source>LAB_LIGHT_CONTROL</source>
        <translation>Beleuchtungssteuerung</translation>
    </message>
    <message>
        <source>LAB_MAIN_LIGHT_CONTROL</source>
        <translation>Beleuchtungssteuerung</translation>
    </message>
    <message>
        <source>LAB_PLZ_GO_WINDOWS_LIGHT_SETTING</source>
        <translation>Die Beleuchtung wird derzeit von Windows gesteuert. Um sie anzupassen, öffnen Sie die Windows-Einstellungen für dynamische Beleuchtung.</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_AUTO</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_THIRD</source>
        <translation>Beleuchtungssoftware von Drittanbietern</translation>
    </message>
    <message>
        <source>LAB_THIRD_PARTY_SW_IFO</source>
        <translation>Mit der Option für Beleuchtungssoftware von Drittanbietern übernimmt
eine autorisierte Software eines Drittanbieters die Beleuchtung dieses Geräts.
Ist die Beleuchtungssteuerung eingeschaltet und auf dem Computer eine solche
Software installiert, kann sie den Effekt steuern und ändern.
Ist die Beleuchtungssteuerung ausgeschaltet, leuchtet das Gerät nicht.</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Settings</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>Über die Capture-Karte</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Ich stimme zu, anonyme Nutzungsdaten zu teilen, um Ordwell zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>LAB_CLOSE_FD_AND_OBS</source>
        <translation>Schließen Sie alle Apps, starten Sie dann die Aufzeichnung und öffnen Sie die Apps erneut, um das Problem zu reproduzieren.</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Torvane. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Mit dieser Aktion können Sie auftretende Fehler aufzeichnen.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>LAB_DEVICE_MORE_DETAILS</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>Treiberversion</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware-Informationen</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Hilfe und Vorschläge</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzerfreundlichkeit</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Wenn Probleme auftreten, finden Sie Lösungen in den häufig gestellten Fragen.</translation>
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
        <source>LAB_PERF</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Stopp</translation>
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
        <translation>Die Aufzeichnung läuft … Wenn Sie das Problem reproduziert haben, füllen Sie unten unter Feedback das Formular aus und senden Sie es ab.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Reproduzierten Fehler aufzeichnen</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Auflösungseinstellungen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Einstellungen</translation>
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
<context>
    <name>WidgetVX92PerformanceTest</name>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C1_RESULT</source>
        <translation>Testergebnisse von USB C1-1 und C1-2, gleichzeitig durchgeführt</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C2_RESULT</source>
        <translation>Testergebnisse von USB C2-1 und C2-2, gleichzeitig durchgeführt</translation>
    </message>
    <message>
        <source>LAB_PERF_CLOSE_OCCUPIED_REF</source>
        <translation>Bitte schließen Sie die belegende Quelle, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <source>LAB_PERF_SUGGESTION</source>
        <translation>Empfehlungen:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_ENCODER_TITLE</source>
        <translation>Unterstützte Formate</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_2_1</source>
        <translation>2. Stellen Sie sicher, dass die Firmware auf dem neuesten Stand ist.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_3</source>
        <translation>3. Ist die Leistung weiterhin schlecht, rüsten Sie die Hardware Ihres Computers auf.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_VX48G2</source>
        <translation>1. Stellen Sie sicher, dass das Gerät an USB 3.2 Gen2 ≥ 10 Gbit/s angeschlossen ist.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_TITLE</source>
        <translation>Wenn Sie Zweifel an der gemessenen Geschwindigkeit haben, prüfen Sie die folgenden Maßnahmen zur Leistungsverbesserung:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_RESULT_TITLE</source>
        <translation>Die Tabelle zeigt, welche Videoauflösungen aufgenommen werden können: Kreise bedeuten unterstützt, Striche nicht unterstützt und X unzureichende Bandbreite.</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video in Verwendung</translation>
    </message>
</context>
</TS>
