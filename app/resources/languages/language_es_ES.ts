<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommonSettingManager</name>
    <message>
        <source>LAB_SETTINGS_INCOMPLETE</source>
        <translation>no se puede escribir completo; puede que el disco esté lleno</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_LOCKED</source>
        <translation>otro programa lo tiene bloqueado</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_NOT_A_FILE</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_UNREADABLE</source>
        <translation>no se puede leer</translation>
    </message>
</context>
<context>
    <name>DlgCustomEDIDMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE</source>
        <translation>¿Está de acuerdo?</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE_INFO</source>
        <translation>Al activar la resolución de móvil/tableta, el sistema cambiará automáticamente a 「Modo interno」 y 「HDMI 2.0」.</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Esperando...</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_2</source>
        <translation>Cambiando a la resolución de móvil/tableta (unos 25–30 segundos)</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Comprobando..</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO</source>
        <translation>Comprobando la resolución de móvil/tableta (unos 1–2 minutos)

Si con &quot;Automático&quot; no se detecta ninguna resolución compatible, cambie al modo &quot;Manual&quot;.
</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_1</source>
        <translation>Importante: evite que su móvil/tableta entre en modo de suspensión.</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_3</source>
        <translation>Compruebe si la pantalla del teléfono/tableta está encendida o vuelva a desbloquear el dispositivo.</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL</source>
        <translation>Error de activación</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL_INFO</source>
        <translation>Cierre esta página y restablezca</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>LAB_DEFAULT_RES</source>
        <translation>No se encontró ninguna resolución compatible. Restaurando la predeterminada.</translation>
    </message>
</context>
<context>
    <name>DlgDebugMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Espere, por favor</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRename</name>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_RENAME</source>
        <translation>Editar nombre</translation>
    </message>
    <message>
        <source>LAB_UP_TO_CHARACTERS</source>
        <translation>Hasta 4 caracteres</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRenameTutorial</name>
    <message>
        <source>LAB_ALREADY_REMOVE_DEVICE</source>
        <translation>Confirme si el dispositivo se ha desconectado.</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_INSERT_DEVICE</source>
        <translation>Vuelva a conectar el dispositivo para completar el cambio de nombre.</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>LAB_REMOVE_DEVICE</source>
        <translation>Después de desconectar el dispositivo, espere unos 10–15 segundos antes de hacer clic en «Siguiente».</translation>
    </message>
    <message>
        <source>LAB_TUTORIAL</source>
        <translation>Asistente de configuración</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE</source>
        <translation>Haga clic en «Desinstalar dispositivo» abajo y permita que el «Control de cuentas de usuario» continúe.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_BTN</source>
        <translation>Desinstalar dispositivo</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_FAIL</source>
        <translation>No se pudo desinstalar el dispositivo</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_SUCCESS</source>
        <translation>El dispositivo se desinstaló correctamente</translation>
    </message>
</context>
<context>
    <name>DlgDownloadMessageBox</name>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_BTN_INSTALL</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_COMPLETELY_AND_INSTALL_AUTO_CLOSED</source>
        <translation>Una vez completada la descarga, el sistema cerrará Torvane Ordwell automáticamente para continuar con la instalación.</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>Error en la descarga</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FIN</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>LAB_FILELOCATION</source>
        <translation>Ubicación de guardado</translation>
    </message>
    <message>
        <source>LAB_FW_DOWNLOADING</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>LAB_PLUGIN_TITLE</source>
        <translation>Nombre de archivo</translation>
    </message>
</context>
<context>
    <name>DlgEDIDMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_RESTORE_VALUE</source>
        <translation>Restaurar valores</translation>
    </message>
    <message>
        <source>LAB_SURE_RESTORE</source>
        <translation>¿Desea restaurar los ajustes predeterminados del dispositivo?</translation>
    </message>
    <message>
        <source>LAB_LOAD</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>LAB_LOAD_SUCCESS</source>
        <translation>Resolución cargada correctamente.</translation>
    </message>
    <message>
        <source>LAB_LOAD_FAIL</source>
        <translation>No se pudo cargar por un error desconocido.</translation>
    </message>
    <message>
        <source>LAB_LOAD_FAIL_SHORT</source>
        <translation>El archivo tiene %1 bytes; un EDID necesita %2.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>LAB_EXPORT_FAIL</source>
        <translation>No se pudo guardar el EDID.</translation>
    </message>
</context>
<context>
    <name>DlgFeedback</name>
    <message>
        <source>LAB_BUG_REPORT_ATTACHED</source>
        <translation>Archivo de informe de errores adjunto</translation>
    </message>
    <message>
        <source>LAB_BUG_REPORT_IS_IN_FOLDER</source>
        <translation>Adjuntando el informe de errores… %1%</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_EMAIL</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST</source>
        <translation>Sugerencia de función</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST_TIP</source>
        <translation>Nos encantaría conocer sus sugerencias para mejorar las funciones u otros comentarios.</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_NAME</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS</source>
        <translation>Detalles del problema</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS_TIP</source>
        <translation>¿Qué problema encontró y qué pasos siguió en ese momento?</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_REPORT</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PRODUCT_NAME</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_QUESTION_CATEGORY</source>
        <translation>Categoría del problema</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_DEBUG_LOG_INFO</source>
        <translation>Enviar información del sistema e informe de errores (sin datos personales)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_INFO</source>
        <translation>Enviar información del sistema (sin datos personales)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK__SUBMIT</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Comentarios</translation>
    </message>
</context>
<context>
    <name>DlgFeedbackMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_DEAL_WITH_PROBLEM</source>
        <translation>Gracias por sus comentarios.</translation>
    </message>
    <message>
        <source>LAB_FEEDBACK_OFFICIAL_WEBSITE</source>
        <translation>sitio web oficial</translation>
    </message>
    <message>
        <source>LAB_HINT</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_POPUP_CLOSE_CLEAR</source>
        <translation>Todos los datos se borrarán al salir.</translation>
    </message>
    <message>
        <source>LAB_SENDING_DATA</source>
        <translation>Enviando datos...</translation>
    </message>
    <message>
        <source>LAB_SEND_DATABASE</source>
        <translation>Enviar datos</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Error en el envío</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_BY_UNKNOWN</source>
        <translation>El envío de datos falló debido a un error desconocido.</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCESS</source>
        <translation>Envío completado</translation>
    </message>
</context>
<context>
    <name>DlgHdmiInfo</name>
    <message>
        <source>LAB_HDMI_INFO</source>
        <translation>Ajuste de compatibilidad:</translation>
    </message>
    <message>
        <source>LAB_HDMI_INFO_DISCRIPTION</source>
        <translation>Si el ajuste HDMI predeterminado no se muestra correctamente, pruebe a cambiar de versión para mejorar la compatibilidad.</translation>
    </message>
    <message>
        <source>LAB_HDMI_RESOLUTION_SUPPORTED_TABLE</source>
        <translation>Resolución máxima admitida por cada versión de HDMI:</translation>
    </message>
</context>
<context>
    <name>DlgMultiDeviceMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_VX92_ONLY_ONE</source>
        <translation>El VX92 solo puede conectarse a un dispositivo a la vez. Retire el dispositivo antes de continuar.</translation>
    </message>
</context>
<context>
    <name>DlgNQ24G2Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución :

Puede ajustar la resolución de vídeo de la salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar no está
en la lista de resoluciones en uso, puede seguir
los pasos siguientes para sustituir la resolución extendida
que necesita y evitar que la imagen se distorsione.</translation>
    </message>
</context>
<context>
    <name>DlgNetworkMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_LASTEST_VER_MSG</source>
        <translation>Ya tiene la versión más reciente.</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR</source>
        <translation>Error de conexión de red</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR_MSG</source>
        <translation>Compruebe la conexión del cable de red o la configuración de red.</translation>
    </message>
    <message>
        <source>LAB_NO_UPDATE_REQUIRED</source>
        <translation>No se requiere actualización</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Esperando...</translation>
    </message>
</context>
<context>
    <name>DlgNewVersionMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRMATION</source>
        <translation>Confirmación de actualización</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRMATION_MSG</source>
        <translation>Hay una nueva versión disponible. ¿Desea actualizar?</translation>
    </message>
    <message>
        <source>LAB_VERSION</source>
        <translation>Versión:</translation>
    </message>
</context>
<context>
    <name>DlgNoDeviceMessageBox</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_DETECT</source>
        <translation>Detectar</translation>
    </message>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Asegúrese de que el dispositivo esté conectado y haga clic en [Detectar], o elija [Cerrar] para salir del programa.</translation>
    </message>
    <message>
        <source>LAB_NO_DETECT_DEVICE</source>
        <translation>No se detectó ningún dispositivo</translation>
    </message>
</context>
<context>
    <name>DlgPCIeDetails</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>Acerca de la capturadora</translation>
    </message>
    <message>
        <source>LAB_CONDITION_AND_SPEC</source>
        <translation>Estado y especificaciones</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_GEN</source>
        <translation>Generación PCIe actual</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_LANE</source>
        <translation>Número actual de carriles PCIe</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DlgReportLog</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Informe de errores</translation>
    </message>
</context>
<context>
    <name>DlgSoftwareServiceNotice</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_END_SERVICE_INFO</source>
        <translation>Los siguientes productos de software se retirarán progresivamente. Esto se aplica a las versiones para Mac y Windows:
&lt;br&gt;● Glintmill
&lt;br&gt;● Capvault
&lt;br&gt;● Hushcraft

&lt;br&gt;&lt;br&gt;A partir de febrero de 2025, estas versiones solo recibirán actualizaciones de mantenimiento (sin nuevas funciones). Todo el soporte finalizará después de agosto de 2025.

&lt;br&gt;&lt;br&gt;Cambie a Flowdesk, nuestra solución de streaming todo en uno. Visite el sitio web de Flowdesk para obtener más información.</translation>
    </message>
    <message>
        <source>LAB_FD_OFFICIAL</source>
        <translation>Sitio web de Flowdesk</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_END_SERVICE</source>
        <translation>Aviso de fin de servicio del software</translation>
    </message>
</context>
<context>
    <name>DlgTipMessageBox</name>
    <message>
        <source>LAB_CLOSE_TRY_AGAIN</source>
        <translation>Cierre %1 e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FE_TO_LATEST_V</source>
        <translation>Actualice el firmware a la versión más reciente.</translation>
    </message>
</context>
<context>
    <name>DlgTipOldVersionMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FW_TO_LATEST</source>
        <translation>Actualice el firmware a la versión más reciente.
Hay una versión más reciente disponible. ¿Desea actualizar ahora?</translation>
    </message>
</context>
<context>
    <name>DlgUEImproveMessageBox</name>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Ordwell.</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_WELCOME_USE</source>
        <translation>Bienvenido a Ordwell</translation>
    </message>
</context>
<context>
    <name>DlgVX29Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución :

Puede ajustar la resolución de vídeo de la salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar no está
en la lista de resoluciones en uso, puede seguir
los pasos siguientes para sustituir la resolución extendida
que necesita y evitar que la imagen se distorsione.</translation>
    </message>
    <message>
        <source>LAB_VX29_INTERNAL_INFO</source>
        <translation>Se requiere la versión de firmware 1.0.1.16 o superior</translation>
    </message>
</context>
<context>
    <name>DlgVX46G2Hdmi</name>
    <message>
        <source>LAB_LOCAL_MODE_INFO_1</source>
        <translation>Solo se usan los ajustes de la capturadora. Se ignoran las especificaciones de la pantalla.</translation>
    </message>
    <message>
        <source>LAB_VX46G2_INTERNAL_INFO</source>
        <translation>Se requiere la versión de firmware 1.2.6.1 o superior</translation>
    </message>
</context>
<context>
    <name>DlgVX48G2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Modo EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Modo combinado (por defecto)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Modo copia</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Modo interno</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Solo se usan los ajustes de la capturadora. Se ignoran las especificaciones de la pantalla.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Se usan los ajustes del televisor o monitor; se ignoran los de la capturadora.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Resoluciones ampliadas activas</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Resolución ampliada</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pulgadas</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pulgadas</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pulgadas</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pulgadas</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pulgadas</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pulgadas</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pulgadas</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pulgadas</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pulgadas</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pulgadas</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pulgadas</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pulgadas</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pulgadas</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pulgadas</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pulgadas</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Versión HDMI</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Cambiar resolución</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>La resolución de salida HDMI se puede ajustar a su monitor.
Si falta una resolución que necesita, póngala en lugar de una resolución ampliada con los pasos siguientes.</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Añadir resolución y frecuencia de actualización de %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Paso 1: Seleccione a la izquierda una resolución que no use y a la derecha la resolución que desea añadir.</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Paso 2: Haga clic en [Cambiar] y luego en [Aplicar] para confirmar la nueva resolución.</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Resolución preferida</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Resoluciones ampliadas reemplazables</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>DlgVX48Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución :

Puede ajustar la resolución de vídeo de la salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar no está
en la lista de resoluciones en uso, puede seguir
los pasos siguientes para sustituir la resolución extendida
que necesita y evitar que la imagen se distorsione.</translation>
    </message>
</context>
<context>
    <name>DlgVX48ProHdmi</name>
    <message>
        <source>LAB_PHONE_TABLET_RES</source>
        <translation>Resolución de móvil/tableta</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES_INFO</source>
        <translation>Solo disponible en modo interno y HDMI 2.0

Esta función se puede activar cuando la fuente de vídeo es un teléfono móvil o una tableta</translation>
    </message>
    <message>
        <source>LAB_AUTO_DETECT</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_MANUAL</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>LAB_APPLE_INFO</source>
        <translation>Para dispositivos Apple se recomienda 1080P@120Hz. Si la resolución no es compatible, el dispositivo puede reiniciarse.</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Comprobando..</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución :

Puede ajustar la resolución de vídeo de la salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar no está
en la lista de resoluciones en uso, puede seguir
los pasos siguientes para sustituir la resolución extendida
que necesita y evitar que la imagen se distorsione.</translation>
    </message>
</context>
<context>
    <name>DlgVX62G2Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución :

Puede ajustar la resolución de vídeo de la salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar no está
en la lista de resoluciones en uso, puede seguir
los pasos siguientes para sustituir la resolución extendida
que necesita y evitar que la imagen se distorsione.</translation>
    </message>
</context>
<context>
    <name>DlgVX83Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución :

Puede ajustar la resolución de vídeo de la salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar no está
en la lista de resoluciones en uso, puede seguir
los pasos siguientes para sustituir la resolución extendida
que necesita y evitar que la imagen se distorsione.</translation>
    </message>
</context>
<context>
    <name>DlgVX83V2Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución :

Puede ajustar la resolución de vídeo de la salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar no está
en la lista de resoluciones en uso, puede seguir
los pasos siguientes para sustituir la resolución extendida
que necesita y evitar que la imagen se distorsione.</translation>
    </message>
</context>
<context>
    <name>DlgVX92Hdmi</name>
    <message>
        <source>LAB_MERGE_MODE_GENERAL</source>
        <translation>Modo combinado</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_DEFAULT</source>
        <translation>Modo interno (por defecto)</translation>
    </message>
</context>
<context>
    <name>DlgWaitingMessageBox</name>
    <message>
        <source>LAB_HDMI_EDID_APPLY</source>
        <translation>Para aplicar este ajuste es necesario reiniciar el dispositivo o Torvane Ordwell.</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>Restante:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>Completado</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Asegúrese de que el dispositivo esté conectado y haga clic en [Detectar], o elija [Cerrar] para salir del programa.</translation>
    </message>
    <message>
        <source>LAB_SDK_START_FAILED</source>
        <translation>No se pudo iniciar el servicio de dispositivos, por lo que no se puede mostrar ningún dispositivo. Reinicie Ordwell.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_NOT_SAVED</source>
        <translation>No se pueden guardar los ajustes en %1 (%2). Los cambios se perderán al cerrar Ordwell.</translation>
    </message>
    <message>
        <source>LAB_VX92_ONLY_PLUGIN_C2</source>
        <translation>Conecte el puerto USB-C1 del VX92 al ordenador y vuelva a detectar.</translation>
    </message>
    <message>
        <source>TORVANE_OFFICIAL_WEBSITE</source>
        <translation>Sitio web oficial de Torvane</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>LAB_ALREADY_RUNNING</source>
        <translation>La aplicación ya se está ejecutando.
Solo se permite ejecutar una instancia de la aplicación.</translation>
    </message>
    <message>
        <source>LAB_LOCK_BLOCKED</source>
        <translation>La aplicación no puede obtener su bloqueo.
En %1 hay %2.
Si no se está ejecutando ninguna otra instancia de la aplicación, elimínelo y vuelva a iniciar la aplicación.</translation>
    </message>
</context>
<context>
    <name>LockFileEntry</name>
    <message>
        <source>LAB_LOCK_FOLDER</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>LAB_LOCK_SYMBOLIC_LINK</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>LAB_LOCK_NAMED_PIPE</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>LAB_LOCK_SPECIAL_FILE</source>
        <translation>un archivo de dispositivo o de socket</translation>
    </message>
    <message>
        <source>LAB_LOCK_ANOTHER_ACCOUNTS_FILE</source>
        <translation>un archivo de otra cuenta</translation>
    </message>
    <message>
        <source>LAB_LOCK_FILE_OTHERS_CAN_OPEN</source>
        <translation>un archivo que otras cuentas pueden abrir</translation>
    </message>
    <message>
        <source>LAB_LOCK_FILE_CANNOT_BE_OPENED</source>
        <translation>un archivo que no se puede abrir</translation>
    </message>
    <message>
        <source>LAB_LOCK_LEFT_LOCK</source>
        <translation>un bloqueo dejado por una ejecución que ya terminó, que no se puede eliminar</translation>
    </message>
    <message>
        <source>LAB_LOCK_UNCHECKED_LOCK</source>
        <translation>un bloqueo cuyo titular no se puede comprobar</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListCell</name>
    <message>
        <source>LAB_DELETE_CACHED</source>
        <translation>Desinstalar todos los dispositivos con nombres antiguos</translation>
    </message>
    <message>
        <source>LAB_RENAME</source>
        <translation>Editar nombre</translation>
    </message>
</context>
<context>
    <name>WidgetKM87Settings</name>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Ordwell.</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Torvane. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Información del hardware</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Ayuda y sugerencias</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Si tiene algún problema, consulte las preguntas frecuentes para encontrar soluciones.</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Comentarios</translation>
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
        <translation>Corrección de contraluz</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Antiparpadeo</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>Encuadre con IA</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Al activarlo, se desactivan el campo de visión y la reducción de ruido</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Icono de aviso de IA</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Reducir ruido de audio</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Efecto de exposición</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Exposición automática :
Ajusta automáticamente la exposición del vídeo según la luz ambiental.

Exposición manual :
Ajusta manualmente la exposición y la ganancia del vídeo.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_KM89_INFO</source>
        <translation>Exposición automática :
Ajusta automáticamente la exposición del vídeo según la luz ambiental.

Exposición manual :
Ajusta manualmente la exposición y la ganancia del vídeo.

Exposición facial :
Mejora la exposición del rostro.

Alto rango dinámico :
Realza automáticamente el contraste según la luz ambiental para obtener la mejor calidad de vídeo.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Al activarlo, se optimizan los mejores ajustes.</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Exposición facial</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Campo de visión</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Esta función no está disponible con el encuadre con IA activado</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Modo de enfoque</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Alto rango dinámico</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Al activarlo, se desactivan el encuadre con IA y el campo de visión.</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Exposición manual</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Enfoque manual</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Nivel de reducción</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Pausar detección</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Iniciar detección</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Ajuste de imagen (avanzado)</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Ajuste de imagen (básico)</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Al activarlo, se desactiva el encuadre con IA</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Reducción de ruido de vídeo</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Enfoque fijo</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Reenfocar</translation>
    </message>
</context>
<context>
    <name>WidgetReportLogCell</name>
    <message>
        <source>LAB_BTN_CHECK</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>WidgetSoftwareUpgrade</name>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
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
        <translation>(Complemento de OBS Studio)</translation>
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
        <translation>Añadir color</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_BRIGHTNESS</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_SPEED</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_BLINKING</source>
        <translation>Parpadeo</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_BLINKING_RGB</source>
        <translation>Parpadeo
arcoíris</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_PULSING</source>
        <translation>Respiración</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_PULSING_RGB</source>
        <translation>Respiración
arcoíris</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_SCROLLING_RGB</source>
        <translation>Marquesina</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_SOLID</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>LAB_CUSTOM_COLOR</source>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_LIGHT_CONTROL</source>
        <translation>Control de iluminación</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_OFF</source>
        <translation>Apagado</translation>
    </message>
</context>
<context>
    <name>WidgetVX18Rgb</name>
    <message>
        <source>LAB_BTN_EFFECT_DREAMY</source>
        <translation>Sueño
suave</translation>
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
        <translation>VRR automático</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Eliminar audio duplicado</translation>
    </message>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Ajustes de audio del dispositivo</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>Estado actual del audio del dispositivo</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>Si al usar multicanal y el chat de grupo oye audio duplicado, marque esta opción para eliminarlo.</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>Ajuste de la velocidad de transferencia USB</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Detección HDCP (negociación)» es un proceso de autenticación de seguridad que se realiza al conectar dos dispositivos digitales (como un reproductor y una pantalla). Garantiza que el contenido digital transmitido esté protegido y solo se transfiera entre dispositivos autorizados, lo que evita copias y usos indebidos no autorizados.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>Volumen de entrada HDMI/mando</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Auriculares</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Tipo de auriculares</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>Su fuente es multicanal. No se puede ajustar el volumen.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el siguiente interruptor de detección HDCP. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema persiste, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_1</source>
        <translation>Se requiere la versión de firmware 1.0.8.0 o posterior</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_2</source>
        <translation>Para usarlo, la versión HDMI debe ser 2.1/2.0</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>Multicanal</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>Ajuste multicanal</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más información, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en los ajustes de su PS5/PS4. Si el problema persiste, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección HDCP</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10Gbps (macOS 15 o posterior)</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5Gbps (predeterminado)</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>Velocidad USB</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Cuando el dispositivo de origen es</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>Ajuste de VRR</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar todas las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección HDCP. Si el problema persiste, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Consulte las %1</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>Audio HDMI conectado</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>No se detecta audio HDMI</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Auriculares conectados</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>No se detectan auriculares</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Mando conectado</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>No se detecta el mando</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>Volumen de entrada del mando</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>Volumen de entrada HDMI</translation>
    </message>
    <message>
        <source>LAB_LINK_MODE</source>
        <translation>Modo de entrada y salida de vídeo del dispositivo</translation>
    </message>
    <message>
        <source>LAB_RELINK_SCALER_INFO</source>
        <translation>Se requiere la versión de firmware 1.1.3.0 o superior</translation>
    </message>
    <message>
        <source>LAB_RELINK_MODE</source>
        <translation>Modo de reenlace (predeterminado)</translation>
    </message>
    <message>
        <source>LAB_RELINK_MODE_INFO</source>
        <translation>Usar la resolución y la velocidad de fotogramas originales de la entrada (recomendado para cámaras réflex).</translation>
    </message>
    <message>
        <source>LAB_SCALING_MODE</source>
        <translation>Modo de escalado</translation>
    </message>
    <message>
        <source>LAB_SCALING_MODE_INFO</source>
        <translation>Convertir el vídeo de entrada a una resolución y velocidad de fotogramas compatibles (recomendado para videoconsolas).</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>Ajustes de la tarjeta SD</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTINGS</source>
        <translation>Ajustes de visualización</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Calidad de imagen</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Óptima</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_COMPRESS_FORMAT</source>
        <translation>Formato de compresión</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>Estos ajustes también se aplicarán a la calidad de imagen de Torvane Flowdesk.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_3</source>
        <translation>Se requiere la versión de firmware 1.1.2.0 o superior</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_4</source>
        <translation>Se requiere la versión de firmware 1.161.2.0 o superior</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Rgb</name>
    <message>
        <source>LAB_ADD_COLOR</source>
        <translation>Añadir color</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_BRIGHTNESS</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_SPEED</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_BREATH</source>
        <translation>Respiración</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_COMET</source>
        <translation>Cometa</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_COMET_RAINBOW</source>
        <translation>Cometa
arcoíris</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_CYCLE</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_DANCE_FLASH</source>
        <translation>Destello
bailarín</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_FAST_FLASH</source>
        <translation>Destellos</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_GLOWING_YOYO</source>
        <translation>Yoyó
luminoso</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW</source>
        <translation>Arcoíris</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW_BREATH</source>
        <translation>Respiración
arcoíris</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW_FLASH</source>
        <translation>Destello
arcoíris</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW_WAVE</source>
        <translation>Onda
arcoíris</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_STARRY</source>
        <translation>Noche
estrellada</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_STATIC</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_STROBING</source>
        <translation>Parpadeo</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_WAVE</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>LAB_BTN_FILTER_RESET_TO_DEFAULT</source>
        <translation>Restaurar valores</translation>
    </message>
    <message>
        <source>LAB_BTN_GO_TO_SETTING</source>
        <translation>Ir a Configuración</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>LAB_CUSTOM_COLOR</source>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_EFFECTS_LIGHT</source>
        <translation>Efecto de iluminación</translation>
    </message>
    <message>
        <source>LAB_LIGHT_CONTROL</source>
        <translation>Control de iluminación</translation>
    </message>
    <message>
        <source>LAB_MAIN_LIGHT_CONTROL</source>
        <translation>Control de iluminación</translation>
    </message>
    <message>
        <source>LAB_PLZ_GO_WINDOWS_LIGHT_SETTING</source>
        <translation>La iluminación está controlada por Windows. Para ajustarla, vaya a la configuración de iluminación dinámica de Windows.</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_AUTO</source>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_OFF</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_THIRD</source>
        <translation>Software de iluminación de terceros</translation>
    </message>
    <message>
        <source>LAB_THIRD_PARTY_SW_IFO</source>
        <translation>Al elegir el software de iluminación de terceros, un software
autorizado de otro fabricante controla la iluminación de este dispositivo.
Con el control de iluminación activado, si el equipo tiene un software
de iluminación de terceros, este puede controlar y cambiar el efecto.
Con el control de iluminación desactivado, el dispositivo no se ilumina.</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Settings</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>Acerca de la capturadora</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Ordwell.</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>LAB_CLOSE_FD_AND_OBS</source>
        <translation>Cierre todas las aplicaciones, inicie la grabación y vuelva a abrir las aplicaciones para reproducir el problema.</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Torvane. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Esta acción le ayuda a registrar los errores que se produzcan.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>LAB_DEVICE_MORE_DETAILS</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>Versión del controlador</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Información del hardware</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Ayuda y sugerencias</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Si tiene algún problema, consulte las preguntas frecuentes para encontrar soluciones.</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_GEN</source>
        <translation>Generación PCIe actual</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_LANE</source>
        <translation>Número actual de carriles PCIe</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Informe de errores</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Comentarios</translation>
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
        <translation>La grabación ha comenzado... Tras reproducir el problema, vaya a Comentarios, más abajo, para rellenar el formulario y enviarlo.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Registrar el error reproducido</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Ajustes de resolución</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Taskbar</name>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>LAB_SETTINGS</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>LAB_TAB_RGB_CONTROL</source>
        <translation>Control de iluminación</translation>
    </message>
</context>
<context>
    <name>WidgetVX92DevInfo</name>
    <message>
        <source>LAB_AA_MODE_INFO</source>
        <translation>Todas las salidas USB corresponden a HDMI-A</translation>
    </message>
    <message>
        <source>LAB_AB_MODE_INFO</source>
        <translation>La salida USB C1-1 / C2-1 corresponde a HDMI-A
La salida USB C1-2 / C2-2 corresponde a HDMI-B</translation>
    </message>
    <message>
        <source>LAB_BB_MODE_INFO</source>
        <translation>Todas las salidas USB corresponden a HDMI-B</translation>
    </message>
    <message>
        <source>LAB_FROZEN_FRAME</source>
        <translation>Fotograma congelado</translation>
    </message>
    <message>
        <source>LAB_FROZEN_FRAME_INFO</source>
        <translation>Conecte USB-C1 y USB-C2 al mismo PC para configurar los ajustes.</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME</source>
        <translation>Último fotograma</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_INFO</source>
        <translation>Controla si, tras una interrupción de la transmisión, se muestra el último fotograma recibido de la fuente de señal.</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_YES</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE</source>
        <translation>Configuración del modo de fuente</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE_SETTING</source>
        <translation>Modo de fuente</translation>
    </message>
</context>
<context>
    <name>WidgetVX92PerformanceTest</name>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C1_RESULT</source>
        <translation>Resultados de la prueba simultánea de USB C1-1 y C1-2</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C2_RESULT</source>
        <translation>Resultados de la prueba simultánea de USB C2-1 y C2-2</translation>
    </message>
    <message>
        <source>LAB_PERF_CLOSE_OCCUPIED_REF</source>
        <translation>Cierre la fuente que lo ocupa antes de continuar.</translation>
    </message>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>LAB_PERF_SUGGESTION</source>
        <translation>Recomendaciones:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_ENCODER_TITLE</source>
        <translation>Formatos compatibles</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_2_1</source>
        <translation>2. Asegúrese de que el firmware esté actualizado.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_3</source>
        <translation>3. Si el rendimiento sigue siendo bajo, actualice el hardware de su ordenador.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_VX48G2</source>
        <translation>1. Asegúrese de que el dispositivo esté conectado a USB 3.2 Gen2 ≥ 10 Gbps.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_TITLE</source>
        <translation>Si tiene dudas sobre la velocidad medida, compruebe los siguientes métodos para mejorar el rendimiento:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_RESULT_TITLE</source>
        <translation>La tabla muestra qué resoluciones de vídeo se pueden grabar: los círculos indican compatible, los guiones no compatible y la X ancho de banda insuficiente.</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso</translation>
    </message>
</context>
</TS>
