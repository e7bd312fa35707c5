<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommonSettingManager</name>
    <message>
        <source>LAB_SETTINGS_INCOMPLETE</source>
        <translation>écriture incomplète, disque peut-être plein</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_LOCKED</source>
        <translation>un autre programme le verrouille</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_NOT_A_FILE</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_UNREADABLE</source>
        <translation>il ne peut pas être lu</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE</source>
        <translation>Êtes-vous d&apos;accord ?</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE_INFO</source>
        <translation>Lorsque la résolution mobile/tablette est activée, le système passe automatiquement en 「Mode interne」 et en 「HDMI 2.0」.</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>En attente...</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_2</source>
        <translation>Passage à la résolution mobile/tablette (environ 25 à 30 secondes)</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Vérification..</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO</source>
        <translation>Vérification de la résolution mobile / tablette (environ 1 à 2 minutes)

Si aucune résolution adaptée n&apos;est détectée en « Auto », passez en mode « Manuel ».
</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_1</source>
        <translation>Important : empêchez votre mobile / tablette de passer en veille.</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_3</source>
        <translation>Vérifiez que l&apos;écran de votre téléphone / tablette est allumé, ou déverrouillez à nouveau l&apos;appareil.</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL</source>
        <translation>Échec de l&apos;activation</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL_INFO</source>
        <translation>Fermez cette page et réinitialisez</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>LAB_DEFAULT_RES</source>
        <translation>Aucune résolution adaptée trouvée. Rétablissement de la valeur par défaut.</translation>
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
        <translation>Veuillez patienter</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRename</name>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_RENAME</source>
        <translation>Modifier le nom</translation>
    </message>
    <message>
        <source>LAB_UP_TO_CHARACTERS</source>
        <translation>4 caractères maximum</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRenameTutorial</name>
    <message>
        <source>LAB_ALREADY_REMOVE_DEVICE</source>
        <translation>Veuillez vérifier que l’appareil a bien été retiré.</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_INSERT_DEVICE</source>
        <translation>Reconnectez l’appareil pour terminer le changement de nom.</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>LAB_REMOVE_DEVICE</source>
        <translation>Après avoir retiré l’appareil, patientez environ 10 à 15 secondes avant de cliquer sur « Suivant ».</translation>
    </message>
    <message>
        <source>LAB_TUTORIAL</source>
        <translation>Assistant de configuration</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE</source>
        <translation>Cliquez sur « Désinstaller l’appareil » ci-dessous et autorisez le « Contrôle de compte d’utilisateur » à continuer.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_BTN</source>
        <translation>Désinstaller l’appareil</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_FAIL</source>
        <translation>Échec de la désinstallation de l’appareil</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_SUCCESS</source>
        <translation>Appareil désinstallé avec succès</translation>
    </message>
</context>
<context>
    <name>DlgDownloadMessageBox</name>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_BTN_INSTALL</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_COMPLETELY_AND_INSTALL_AUTO_CLOSED</source>
        <translation>Une fois le téléchargement terminé, Torvane Ordwell se fermera automatiquement pour procéder à l'installation.</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FIN</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>LAB_FILELOCATION</source>
        <translation>Emplacement d'enregistrement</translation>
    </message>
    <message>
        <source>LAB_FW_DOWNLOADING</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>LAB_PLUGIN_TITLE</source>
        <translation>Nom du fichier</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_RESTORE_VALUE</source>
        <translation>Rétablir les valeurs</translation>
    </message>
    <message>
        <source>LAB_SURE_RESTORE</source>
        <translation>Voulez-vous rétablir les réglages par défaut de l&apos;appareil ?</translation>
    </message>
    <message>
        <source>LAB_LOAD</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>LAB_LOAD_SUCCESS</source>
        <translation>Résolution chargée.</translation>
    </message>
    <message>
        <source>LAB_LOAD_FAIL</source>
        <translation>Échec du chargement : erreur inconnue.</translation>
    </message>
    <message>
        <source>LAB_LOAD_FAIL_SHORT</source>
        <translation>Le fichier fait %1 octets ; un EDID en demande %2.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>LAB_EXPORT_FAIL</source>
        <translation>Impossible d&apos;enregistrer l&apos;EDID.</translation>
    </message>
</context>
<context>
    <name>DlgFeedback</name>
    <message>
        <source>LAB_BUG_REPORT_ATTACHED</source>
        <translation>Fichier de rapport d'erreur joint</translation>
    </message>
    <message>
        <source>LAB_BUG_REPORT_IS_IN_FOLDER</source>
        <translation>Ajout du rapport d'erreur… %1%</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_EMAIL</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST</source>
        <translation>Suggestion de fonctionnalité</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST_TIP</source>
        <translation>Nous aimerions connaître vos suggestions d'amélioration des fonctions ou vos autres commentaires.</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_NAME</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS</source>
        <translation>Détails du problème</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS_TIP</source>
        <translation>Quel problème avez-vous rencontré et quelles étapes avez-vous suivies à ce moment-là ?</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_REPORT</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PRODUCT_NAME</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_QUESTION_CATEGORY</source>
        <translation>Catégorie du problème</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_DEBUG_LOG_INFO</source>
        <translation>Envoyer les informations système et le rapport d'erreur (aucune donnée personnelle)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_INFO</source>
        <translation>Envoyer les informations système (aucune donnée personnelle)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK__SUBMIT</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Commentaires</translation>
    </message>
</context>
<context>
    <name>DlgFeedbackMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_DEAL_WITH_PROBLEM</source>
        <translation>Merci pour vos commentaires.</translation>
    </message>
    <message>
        <source>LAB_FEEDBACK_OFFICIAL_WEBSITE</source>
        <translation>site officiel</translation>
    </message>
    <message>
        <source>LAB_HINT</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_POPUP_CLOSE_CLEAR</source>
        <translation>Toutes les données seront effacées lorsque vous quitterez.</translation>
    </message>
    <message>
        <source>LAB_SENDING_DATA</source>
        <translation>Envoi des données...</translation>
    </message>
    <message>
        <source>LAB_SEND_DATABASE</source>
        <translation>Envoyer les données</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Échec de l'envoi</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_BY_UNKNOWN</source>
        <translation>L'envoi des données a échoué en raison d'une erreur inconnue.</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCESS</source>
        <translation>Envoi terminé</translation>
    </message>
</context>
<context>
    <name>DlgHdmiInfo</name>
    <message>
        <source>LAB_HDMI_INFO</source>
        <translation>Réglage de compatibilité :</translation>
    </message>
    <message>
        <source>LAB_HDMI_INFO_DISCRIPTION</source>
        <translation>Si le réglage HDMI par défaut ne s'affiche pas correctement, essayez de changer de version pour une meilleure compatibilité.</translation>
    </message>
    <message>
        <source>LAB_HDMI_RESOLUTION_SUPPORTED_TABLE</source>
        <translation>Résolution maximale prise en charge par chaque version HDMI :</translation>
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
        <translation>Le VX92 ne peut se connecter qu'à un seul appareil à la fois. Veuillez retirer l'appareil avant de continuer.</translation>
    </message>
</context>
<context>
    <name>DlgNQ24G2Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Modifier la résolution :

Vous pouvez régler la résolution vidéo de la sortie HDMI sur
la résolution optimale de votre moniteur.
Si la résolution du moniteur que vous voulez utiliser
ne figure pas dans la liste des résolutions en usage,
suivez les étapes ci-dessous pour mettre en place la résolution
étendue dont vous avez besoin et éviter que l&apos;image soit déformée.</translation>
    </message>
</context>
<context>
    <name>DlgNetworkMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_LASTEST_VER_MSG</source>
        <translation>Vous disposez déjà de la dernière version.</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR</source>
        <translation>Erreur de connexion réseau</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR_MSG</source>
        <translation>Veuillez vérifier la connexion du câble réseau ou les paramètres réseau.</translation>
    </message>
    <message>
        <source>LAB_NO_UPDATE_REQUIRED</source>
        <translation>Aucune mise à jour requise</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>DlgNewVersionMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>Description :</translation>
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
        <translation>Confirmation de mise à jour</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRMATION_MSG</source>
        <translation>Une nouvelle version est disponible. Voulez-vous mettre à jour ?</translation>
    </message>
    <message>
        <source>LAB_VERSION</source>
        <translation>Version :</translation>
    </message>
</context>
<context>
    <name>DlgNoDeviceMessageBox</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_DETECT</source>
        <translation>Détecter</translation>
    </message>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Vérifiez que l'appareil est connecté, puis cliquez sur [Détecter], ou choisissez [Fermer] pour quitter le programme.</translation>
    </message>
    <message>
        <source>LAB_NO_DETECT_DEVICE</source>
        <translation>Aucun appareil détecté</translation>
    </message>
</context>
<context>
    <name>DlgPCIeDetails</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>À propos de la carte d'acquisition</translation>
    </message>
    <message>
        <source>LAB_CONDITION_AND_SPEC</source>
        <translation>État et caractéristiques</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_GEN</source>
        <translation>Génération PCIe actuelle</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_LANE</source>
        <translation>Nombre actuel de lignes PCIe</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Rapport d'erreur</translation>
    </message>
</context>
<context>
    <name>DlgSoftwareServiceNotice</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_END_SERVICE_INFO</source>
        <translation>Les logiciels suivants seront progressivement retirés. Cela concerne les versions Mac et Windows :
&lt;br&gt;● Glintmill
&lt;br&gt;● Capvault
&lt;br&gt;● Hushcraft

&lt;br&gt;&lt;br&gt;À partir de février 2025, ces versions ne recevront plus que des mises à jour de maintenance (aucune nouvelle fonction). Toute assistance cessera après août 2025.

&lt;br&gt;&lt;br&gt;Veuillez passer à Flowdesk, notre solution de streaming tout-en-un. Consultez le site web de Flowdesk pour plus de détails.</translation>
    </message>
    <message>
        <source>LAB_FD_OFFICIAL</source>
        <translation>Site web de Flowdesk</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_END_SERVICE</source>
        <translation>Avis de fin de service des logiciels</translation>
    </message>
</context>
<context>
    <name>DlgTipMessageBox</name>
    <message>
        <source>LAB_CLOSE_TRY_AGAIN</source>
        <translation>Veuillez fermer %1 et réessayer.</translation>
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
        <translation>Rappel</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FE_TO_LATEST_V</source>
        <translation>Veuillez mettre à jour le micrologiciel vers la dernière version.</translation>
    </message>
</context>
<context>
    <name>DlgTipOldVersionMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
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
        <translation>Rappel</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FW_TO_LATEST</source>
        <translation>Veuillez mettre à jour le micrologiciel vers la dernière version.
Une version plus récente est disponible. Voulez-vous effectuer la mise à jour maintenant ?</translation>
    </message>
</context>
<context>
    <name>DlgUEImproveMessageBox</name>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J'accepte de partager des données d'utilisation anonymes pour aider à améliorer Ordwell.</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d'amélioration de l'expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_WELCOME_USE</source>
        <translation>Bienvenue dans Ordwell</translation>
    </message>
</context>
<context>
    <name>DlgVX29Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Modifier la résolution :

Vous pouvez régler la résolution vidéo de la sortie HDMI sur
la résolution optimale de votre moniteur.
Si la résolution du moniteur que vous voulez utiliser
ne figure pas dans la liste des résolutions en usage,
suivez les étapes ci-dessous pour mettre en place la résolution
étendue dont vous avez besoin et éviter que l&apos;image soit déformée.</translation>
    </message>
    <message>
        <source>LAB_VX29_INTERNAL_INFO</source>
        <translation>La version de firmware 1.0.1.16 ou ultérieure est requise</translation>
    </message>
</context>
<context>
    <name>DlgVX46G2Hdmi</name>
    <message>
        <source>LAB_LOCAL_MODE_INFO_1</source>
        <translation>Seuls les réglages de la carte d&apos;acquisition comptent. Les caractéristiques de l&apos;écran sont ignorées.</translation>
    </message>
    <message>
        <source>LAB_VX46G2_INTERNAL_INFO</source>
        <translation>La version de firmware 1.2.6.1 ou ultérieure est requise</translation>
    </message>
</context>
<context>
    <name>DlgVX48G2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Mode EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Mode fusion (par défaut)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Mode copie</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Mode interne</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Seuls les réglages de la carte d&apos;acquisition comptent. Les caractéristiques de l&apos;écran sont ignorées.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Les réglages du téléviseur ou du moniteur comptent ; ceux de la carte d&apos;acquisition sont ignorés.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Résolutions étendues actives</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Résolution étendue</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Taille de l&apos;écran</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pouces</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pouces</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pouces</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pouces</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pouces</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pouces</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pouces</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pouces</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pouces</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pouces</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pouces</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pouces</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pouces</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pouces</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pouces</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Version HDMI</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Modifier la résolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>La résolution de sortie HDMI peut être adaptée à votre moniteur.
S&apos;il manque une résolution, mettez-la à la place d&apos;une résolution étendue en suivant les étapes ci-dessous.</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Ajouter une résolution et une fréquence de rafraîchissement %1 :</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Étape 1 : sélectionnez à gauche une résolution inutilisée et à droite la résolution à ajouter.</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Étape 2 : cliquez sur [Échanger], puis sur [Appliquer] pour confirmer la nouvelle résolution.</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Résolution préférée</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Résolutions étendues remplaçables</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>DlgVX48Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Modifier la résolution :

Vous pouvez régler la résolution vidéo de la sortie HDMI sur
la résolution optimale de votre moniteur.
Si la résolution du moniteur que vous voulez utiliser
ne figure pas dans la liste des résolutions en usage,
suivez les étapes ci-dessous pour mettre en place la résolution
étendue dont vous avez besoin et éviter que l&apos;image soit déformée.</translation>
    </message>
</context>
<context>
    <name>DlgVX48ProHdmi</name>
    <message>
        <source>LAB_PHONE_TABLET_RES</source>
        <translation>Résolution mobile / tablette</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES_INFO</source>
        <translation>Disponible uniquement en mode interne et en HDMI 2.0

Cette fonction peut être activée lorsque la source vidéo est un téléphone mobile ou une tablette</translation>
    </message>
    <message>
        <source>LAB_AUTO_DETECT</source>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
    </message>
    <message>
        <source>LAB_MANUAL</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>LAB_APPLE_INFO</source>
        <translation>Pour les appareils Apple, 1080P@120Hz est recommandé. Si la résolution n&apos;est pas prise en charge, l&apos;appareil peut redémarrer.</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Vérification..</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Modifier la résolution :

Vous pouvez régler la résolution vidéo de la sortie HDMI sur
la résolution optimale de votre moniteur.
Si la résolution du moniteur que vous voulez utiliser
ne figure pas dans la liste des résolutions en usage,
suivez les étapes ci-dessous pour mettre en place la résolution
étendue dont vous avez besoin et éviter que l&apos;image soit déformée.</translation>
    </message>
</context>
<context>
    <name>DlgVX62G2Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Modifier la résolution :

Vous pouvez régler la résolution vidéo de la sortie HDMI sur
la résolution optimale de votre moniteur.
Si la résolution du moniteur que vous voulez utiliser
ne figure pas dans la liste des résolutions en usage,
suivez les étapes ci-dessous pour mettre en place la résolution
étendue dont vous avez besoin et éviter que l&apos;image soit déformée.</translation>
    </message>
</context>
<context>
    <name>DlgVX83Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Modifier la résolution :

Vous pouvez régler la résolution vidéo de la sortie HDMI sur
la résolution optimale de votre moniteur.
Si la résolution du moniteur que vous voulez utiliser
ne figure pas dans la liste des résolutions en usage,
suivez les étapes ci-dessous pour mettre en place la résolution
étendue dont vous avez besoin et éviter que l&apos;image soit déformée.</translation>
    </message>
</context>
<context>
    <name>DlgVX83V2Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Modifier la résolution :

Vous pouvez régler la résolution vidéo de la sortie HDMI sur
la résolution optimale de votre moniteur.
Si la résolution du moniteur que vous voulez utiliser
ne figure pas dans la liste des résolutions en usage,
suivez les étapes ci-dessous pour mettre en place la résolution
étendue dont vous avez besoin et éviter que l&apos;image soit déformée.</translation>
    </message>
</context>
<context>
    <name>DlgVX92Hdmi</name>
    <message>
        <source>LAB_MERGE_MODE_GENERAL</source>
        <translation>Mode fusion</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_DEFAULT</source>
        <translation>Mode interne (par défaut)</translation>
    </message>
</context>
<context>
    <name>DlgWaitingMessageBox</name>
    <message>
        <source>LAB_HDMI_EDID_APPLY</source>
        <translation>L'application de ce paramètre nécessite le redémarrage de l'appareil ou de Torvane Ordwell.</translation>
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
        <translation>Restant :</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Vérifiez que l'appareil est connecté, puis cliquez sur [Détecter], ou choisissez [Fermer] pour quitter le programme.</translation>
    </message>
    <message>
        <source>LAB_SDK_START_FAILED</source>
        <translation>Le service des appareils n'a pas pu démarrer ; aucun appareil ne peut être affiché. Veuillez redémarrer Ordwell.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_NOT_SAVED</source>
        <translation>Enregistrement impossible dans %1 (%2). Les modifications seront perdues à la fermeture d&apos;Ordwell.</translation>
    </message>
    <message>
        <source>LAB_VX92_ONLY_PLUGIN_C2</source>
        <translation>Veuillez connecter le port USB-C1 du VX92 à l'ordinateur, puis relancer la détection.</translation>
    </message>
    <message>
        <source>TORVANE_OFFICIAL_WEBSITE</source>
        <translation>Site officiel de Torvane</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>LAB_ALREADY_RUNNING</source>
        <translation>L&apos;application est déjà en cours d&apos;exécution.
Une seule instance de l&apos;application peut être exécutée.</translation>
    </message>
    <message>
        <source>LAB_LOCK_BLOCKED</source>
        <translation>L&apos;application ne peut pas prendre son verrou.
À %1 se trouve %2.
Si aucune autre instance de l&apos;application n&apos;est en cours d&apos;exécution, supprimez-le et redémarrez l&apos;application.</translation>
    </message>
</context>
<context>
    <name>LockFileEntry</name>
    <message>
        <source>LAB_LOCK_FOLDER</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>LAB_LOCK_SYMBOLIC_LINK</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>LAB_LOCK_NAMED_PIPE</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>LAB_LOCK_SPECIAL_FILE</source>
        <translation>un fichier de périphérique ou de socket</translation>
    </message>
    <message>
        <source>LAB_LOCK_ANOTHER_ACCOUNTS_FILE</source>
        <translation>un fichier d&apos;un autre compte</translation>
    </message>
    <message>
        <source>LAB_LOCK_FILE_OTHERS_CAN_OPEN</source>
        <translation>un fichier que d&apos;autres comptes peuvent ouvrir</translation>
    </message>
    <message>
        <source>LAB_LOCK_FILE_CANNOT_BE_OPENED</source>
        <translation>un fichier qui ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>LAB_LOCK_LEFT_LOCK</source>
        <translation>un verrou laissé par une exécution terminée, qui ne peut pas être supprimé</translation>
    </message>
    <message>
        <source>LAB_LOCK_UNCHECKED_LOCK</source>
        <translation>un verrou dont le détenteur ne peut pas être vérifié</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListCell</name>
    <message>
        <source>LAB_DELETE_CACHED</source>
        <translation>Désinstaller tous les appareils portant d'anciens noms</translation>
    </message>
    <message>
        <source>LAB_RENAME</source>
        <translation>Modifier le nom</translation>
    </message>
</context>
<context>
    <name>WidgetKM87Settings</name>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J’accepte de partager des données d’utilisation anonymes pour aider à améliorer Ordwell.</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Vérifier les mises à jour</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Torvane. Tous droits réservés.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Informations matérielles</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Aide et suggestions</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d’amélioration de l’expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>En cas de problème, consultez la FAQ pour trouver des solutions.</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Logiciel</translation>
    </message>
</context>
<context>
    <name>WidgetKM89DevInfo</name>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Correction du contre-jour</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Anti-scintillement</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>Cadrage IA</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Une fois activé, le champ de vision est indisponible et la réduction du bruit est désactivée</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Icône de rappel IA</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Réduction du bruit audio</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Mise au point automatique</translation>
    </message>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d'entrée</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Effet d'exposition</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Exposition automatique :
Ajuste automatiquement l'exposition de la vidéo selon la lumière ambiante.

Exposition manuelle :
Réglez à la main l'exposition et le gain de la vidéo.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_KM89_INFO</source>
        <translation>Exposition automatique :
Ajuste automatiquement l'exposition de la vidéo selon la lumière ambiante.

Exposition manuelle :
Réglez à la main l'exposition et le gain de la vidéo.

Exposition du visage :
Améliore l'exposition du visage.

Plage dynamique étendue :
Renforce automatiquement le contraste selon la lumière ambiante pour une qualité vidéo optimale.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Une fois activé, les meilleurs réglages sont optimisés.</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Exposition du visage</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Champ de vision</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Cette fonction est indisponible lorsque le cadrage IA est activé</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Mode de mise au point</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Plage dynamique étendue</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Une fois activé, le cadrage IA et le champ de vision sont désactivés.</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Exposition manuelle</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Mise au point manuelle</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Niveau de réduction</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Suspendre la détection</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Lancer la détection</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Réglage de l'image (avancé)</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Réglage de l'image (base)</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Une fois activé, le cadrage IA est désactivé</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Réduction du bruit vidéo</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vidéo utilisée par</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Mise au point fixe</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Refocaliser</translation>
    </message>
</context>
<context>
    <name>WidgetReportLogCell</name>
    <message>
        <source>LAB_BTN_CHECK</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>WidgetSoftwareUpgrade</name>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Vérifier les mises à jour</translation>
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
        <translation>(Plug-in OBS Studio)</translation>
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
        <translation>Ajouter une couleur</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_BRIGHTNESS</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_SPEED</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_BLINKING</source>
        <translation>Clignotant</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_BLINKING_RGB</source>
        <translation>Clignotant
arc-en-ciel</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_PULSING</source>
        <translation>Respiration</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_PULSING_RGB</source>
        <translation>Respiration
arc-en-ciel</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_SCROLLING_RGB</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_SOLID</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>LAB_CUSTOM_COLOR</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_LIGHT_CONTROL</source>
        <translation>Contrôle de l&apos;éclairage</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_OFF</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>WidgetVX18Rgb</name>
    <message>
        <source>LAB_BTN_EFFECT_DREAMY</source>
        <translation>Rêve doux</translation>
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
        <translation>VRR automatique</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Supprimer l'audio en double</translation>
    </message>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d'entrée</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Paramètres audio de l'appareil</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>État audio actuel de l'appareil</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>Si vous entendez l'audio en double en utilisant le multicanal et le chat de groupe, cochez cette option pour le supprimer.</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>Réglage de la vitesse de transfert USB</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>« Détection HDCP (négociation) » est un processus d'authentification de sécurité qui a lieu lors de la connexion de deux appareils numériques (comme un lecteur et un écran). Il garantit que le contenu numérique transmis est protégé et n'est transféré qu'entre des appareils autorisés, empêchant ainsi la copie et l'utilisation abusive non autorisées.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>Volume d'entrée HDMI/manette</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Casque</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Type de casque</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>Votre source est multicanal. Le volume ne peut pas être réglé.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Il est recommandé de désactiver l'interrupteur de détection HDCP ci-dessous. Si la source est protégée par des droits d'auteur, la vidéo ne s'affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_1</source>
        <translation>Version du micrologiciel 1.0.8.0 ou ultérieure requise</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_2</source>
        <translation>La version HDMI doit être réglée sur 2.1/2.0</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>Multicanal</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>Réglage multicanal</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Désactiver (recommandé)</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activer (recommandé)</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si votre signal source est protégé par des droits d'auteur, la vidéo ne s'affichera pas. Pour plus de détails, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (par défaut)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Veuillez désactiver HDCP dans les paramètres de votre PS5/PS4. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Détection HDCP</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10Gbps (macOS 15 ou ultérieur)</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5Gbps (par défaut)</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>Vitesse de transfert USB</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Lorsque l'appareil source est</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vidéo utilisée par</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>Réglage VRR</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer toutes les applications protégées par des droits d'auteur (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Veuillez consulter la %1</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>Audio HDMI connecté</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>Audio HDMI non détecté</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Casque connecté</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Casque non détecté</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Manette connectée</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Manette non détectée</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>Volume d&apos;entrée de la manette</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>Volume d&apos;entrée HDMI</translation>
    </message>
    <message>
        <source>LAB_LINK_MODE</source>
        <translation>Mode d'entrée et de sortie vidéo de l'appareil</translation>
    </message>
    <message>
        <source>LAB_RELINK_SCALER_INFO</source>
        <translation>La version de firmware 1.1.3.0 ou ultérieure est requise</translation>
    </message>
    <message>
        <source>LAB_RELINK_MODE</source>
        <translation>Mode de reliaison (par défaut)</translation>
    </message>
    <message>
        <source>LAB_RELINK_MODE_INFO</source>
        <translation>Utiliser la résolution et la fréquence d'images d'origine de l'entrée (recommandé pour les reflex).</translation>
    </message>
    <message>
        <source>LAB_SCALING_MODE</source>
        <translation>Mode de mise à l'échelle</translation>
    </message>
    <message>
        <source>LAB_SCALING_MODE_INFO</source>
        <translation>Convertir la vidéo d'entrée vers une résolution et une fréquence d'images prises en charge (recommandé pour les consoles).</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>Paramètres de la carte SD</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTINGS</source>
        <translation>Paramètres d'affichage</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Qualité d'image</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimale</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>LAB_COMPRESS_FORMAT</source>
        <translation>Format de compression</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>Ces paramètres s'appliquent aussi à la qualité d'image dans Torvane Flowdesk.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_3</source>
        <translation>Version de firmware 1.1.2.0 ou ultérieure requise</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_4</source>
        <translation>Version de firmware 1.161.2.0 ou ultérieure requise</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Rgb</name>
    <message>
        <source>LAB_ADD_COLOR</source>
        <translation>Ajouter une couleur</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_BRIGHTNESS</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_SPEED</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_BREATH</source>
        <translation>Respiration</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_COMET</source>
        <translation>Comète</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_COMET_RAINBOW</source>
        <translation>Comète
arc-en-ciel</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_CYCLE</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_DANCE_FLASH</source>
        <translation>Flash
dansant</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_FAST_FLASH</source>
        <translation>Flashs</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_GLOWING_YOYO</source>
        <translation>Yoyo
lumineux</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW_BREATH</source>
        <translation>Respiration
arc-en-ciel</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW_FLASH</source>
        <translation>Flash
arc-en-ciel</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW_WAVE</source>
        <translation>Vague
arc-en-ciel</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_STARRY</source>
        <translation>Nuit
étoilée</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_STATIC</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_STROBING</source>
        <translation>Clignotant</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_WAVE</source>
        <translation>Vague</translation>
    </message>
    <message>
        <source>LAB_BTN_FILTER_RESET_TO_DEFAULT</source>
        <translation>Rétablir les valeurs</translation>
    </message>
    <message>
        <source>LAB_BTN_GO_TO_SETTING</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>LAB_CUSTOM_COLOR</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_EFFECTS_LIGHT</source>
        <translation>Effet d&apos;éclairage</translation>
    </message>
    <message>
        <source>LAB_LIGHT_CONTROL</source>
        <translation>Contrôle de l&apos;éclairage</translation>
    </message>
    <message>
        <source>LAB_MAIN_LIGHT_CONTROL</source>
        <translation>Contrôle de l&apos;éclairage</translation>
    </message>
    <message>
        <source>LAB_PLZ_GO_WINDOWS_LIGHT_SETTING</source>
        <translation>L&apos;éclairage est actuellement contrôlé par Windows. Pour le régler, ouvrez les paramètres d&apos;éclairage dynamique de Windows.</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_AUTO</source>
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_OFF</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_THIRD</source>
        <translation>Logiciel d&apos;éclairage tiers</translation>
    </message>
    <message>
        <source>LAB_THIRD_PARTY_SW_IFO</source>
        <translation>Avec l&apos;option Logiciel d&apos;éclairage tiers, un logiciel autorisé
d&apos;un autre fabricant pilote l&apos;éclairage de cet appareil.
Si le contrôle de l&apos;éclairage est activé et qu&apos;un tel logiciel est
installé sur l&apos;ordinateur, il peut piloter et modifier l&apos;effet.
Si le contrôle de l&apos;éclairage est désactivé, l&apos;appareil ne s&apos;allume pas.</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Settings</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>À propos de la carte d’acquisition</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J’accepte de partager des données d’utilisation anonymes pour aider à améliorer Ordwell.</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Vérifier les mises à jour</translation>
    </message>
    <message>
        <source>LAB_CLOSE_FD_AND_OBS</source>
        <translation>Fermez toutes les applications, lancez l’enregistrement, puis rouvrez les applications pour reproduire le problème.</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Torvane. Tous droits réservés.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Cette action vous aide à enregistrer les erreurs qui se produisent.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>Informations sur l’appareil</translation>
    </message>
    <message>
        <source>LAB_DEVICE_MORE_DETAILS</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>Version du pilote</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Informations matérielles</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Aide et suggestions</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d’amélioration de l’expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>En cas de problème, consultez la FAQ pour trouver des solutions.</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_GEN</source>
        <translation>Génération PCIe actuelle</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_LANE</source>
        <translation>Nombre actuel de voies PCIe</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Test de performances</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Rapport d’erreur</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Ordwell</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>L’enregistrement a commencé… Après avoir reproduit le problème, ouvrez Commentaires ci-dessous pour remplir le formulaire et l’envoyer.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Enregistrer l’erreur reproduite</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Paramètres de résolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Taskbar</name>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>Test de performances</translation>
    </message>
    <message>
        <source>LAB_SETTINGS</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>LAB_TAB_RGB_CONTROL</source>
        <translation>Contrôle de l'éclairage</translation>
    </message>
</context>
<context>
    <name>WidgetVX92DevInfo</name>
    <message>
        <source>LAB_AA_MODE_INFO</source>
        <translation>Toutes les sorties USB correspondent à HDMI-A</translation>
    </message>
    <message>
        <source>LAB_AB_MODE_INFO</source>
        <translation>La sortie USB C1-1 / C2-1 correspond à HDMI-A
La sortie USB C1-2 / C2-2 correspond à HDMI-B</translation>
    </message>
    <message>
        <source>LAB_BB_MODE_INFO</source>
        <translation>Toutes les sorties USB correspondent à HDMI-B</translation>
    </message>
    <message>
        <source>LAB_FROZEN_FRAME</source>
        <translation>Image figée</translation>
    </message>
    <message>
        <source>LAB_FROZEN_FRAME_INFO</source>
        <translation>Connectez USB-C1 et USB-C2 au même PC pour configurer les paramètres.</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME</source>
        <translation>Dernière image</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_INFO</source>
        <translation>Détermine si, après une interruption de la transmission, la dernière image reçue de la source du signal reste affichée.</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_NO</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_YES</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE</source>
        <translation>Paramètres du mode source</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE_SETTING</source>
        <translation>Mode source</translation>
    </message>
</context>
<context>
    <name>WidgetVX92PerformanceTest</name>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C1_RESULT</source>
        <translation>Résultats du test simultané de USB C1-1 et C1-2</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C2_RESULT</source>
        <translation>Résultats du test simultané de USB C2-1 et C2-2</translation>
    </message>
    <message>
        <source>LAB_PERF_CLOSE_OCCUPIED_REF</source>
        <translation>Veuillez fermer la source qui l'occupe avant de continuer.</translation>
    </message>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>Test de performances</translation>
    </message>
    <message>
        <source>LAB_PERF_SUGGESTION</source>
        <translation>Recommandations :</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_ENCODER_TITLE</source>
        <translation>Formats pris en charge</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_2_1</source>
        <translation>2. Vérifiez que le micrologiciel est à jour.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_3</source>
        <translation>3. Si les performances restent faibles, améliorez le matériel de votre ordinateur.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_VX48G2</source>
        <translation>1. Vérifiez que l'appareil est branché sur un port USB 3.2 Gen2 ≥ 10 Gbit/s.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_TITLE</source>
        <translation>Si la vitesse mesurée vous semble douteuse, essayez les méthodes suivantes pour améliorer les performances :</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_RESULT_TITLE</source>
        <translation>Le tableau indique les résolutions vidéo enregistrables : un cercle signifie pris en charge, un tiret non pris en charge et X une bande passante insuffisante.</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vidéo utilisée par</translation>
    </message>
</context>
</TS>
