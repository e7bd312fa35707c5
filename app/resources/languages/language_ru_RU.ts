<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DlgDebugMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Пожалуйста, подождите</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRename</name>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_RENAME</source>
        <translation>Изменить имя</translation>
    </message>
    <message>
        <source>LAB_UP_TO_CHARACTERS</source>
        <translation>Не более 4 символов</translation>
    </message>
</context>
<context>
    <name>DlgDownloadMessageBox</name>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_BTN_INSTALL</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_COMPLETELY_AND_INSTALL_AUTO_CLOSED</source>
        <translation>После завершения загрузки Torvane Ordwell будет автоматически закрыт для продолжения установки.</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FIN</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>LAB_FILELOCATION</source>
        <translation>Место сохранения</translation>
    </message>
    <message>
        <source>LAB_FW_DOWNLOADING</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>LAB_PLUGIN_TITLE</source>
        <translation>Имя файла</translation>
    </message>
</context>
<context>
    <name>DlgFeedback</name>
    <message>
        <source>LAB_BUG_REPORT_ATTACHED</source>
        <translation>Файл отчёта об ошибках прикреплён</translation>
    </message>
    <message>
        <source>LAB_BUG_REPORT_IS_IN_FOLDER</source>
        <translation>Прикрепление отчёта об ошибках… %1%</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_EMAIL</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST</source>
        <translation>Предложение функции</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST_TIP</source>
        <translation>Мы будем рады вашим предложениям по улучшению функций и другим отзывам.</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_NAME</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS_TIP</source>
        <translation>С какой проблемой вы столкнулись и что вы делали в тот момент?</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_REPORT</source>
        <translation>Сообщить о проблеме</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PRODUCT_NAME</source>
        <translation>Название продукта</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_QUESTION_CATEGORY</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_DEBUG_LOG_INFO</source>
        <translation>Отправить сведения о системе и отчёт об ошибках (без личных данных)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_INFO</source>
        <translation>Отправить сведения о системе (без личных данных)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK__SUBMIT</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Отзыв</translation>
    </message>
</context>
<context>
    <name>DlgFeedbackMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_DEAL_WITH_PROBLEM</source>
        <translation>Спасибо за отзыв.</translation>
    </message>
    <message>
        <source>LAB_FEEDBACK_OFFICIAL_WEBSITE</source>
        <translation>официальный сайт</translation>
    </message>
    <message>
        <source>LAB_HINT</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_POPUP_CLOSE_CLEAR</source>
        <translation>После выхода все данные будут удалены.</translation>
    </message>
    <message>
        <source>LAB_SENDING_DATA</source>
        <translation>Отправка данных...</translation>
    </message>
    <message>
        <source>LAB_SEND_DATABASE</source>
        <translation>Отправка данных</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Ошибка отправки</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_BY_UNKNOWN</source>
        <translation>Не удалось отправить данные из-за неизвестной ошибки.</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCESS</source>
        <translation>Отправка завершена</translation>
    </message>
</context>
<context>
    <name>DlgHdmiInfo</name>
    <message>
        <source>LAB_HDMI_INFO</source>
        <translation>Настройка совместимости:</translation>
    </message>
    <message>
        <source>LAB_HDMI_INFO_DISCRIPTION</source>
        <translation>Если изображение с настройкой HDMI по умолчанию отображается неправильно, попробуйте переключить версию для лучшей совместимости.</translation>
    </message>
    <message>
        <source>LAB_HDMI_RESOLUTION_SUPPORTED_TABLE</source>
        <translation>Максимальное разрешение для каждой версии HDMI:</translation>
    </message>
</context>
<context>
    <name>DlgMultiDeviceMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_VX92_ONLY_ONE</source>
        <translation>VX92 может одновременно подключаться только к одному устройству. Отключите устройство, прежде чем продолжить.</translation>
    </message>
</context>
<context>
    <name>DlgNetworkMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_LASTEST_VER_MSG</source>
        <translation>У вас уже установлена последняя версия.</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR</source>
        <translation>Ошибка сетевого подключения</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR_MSG</source>
        <translation>Проверьте подключение сетевого кабеля или настройки сети.</translation>
    </message>
    <message>
        <source>LAB_NO_UPDATE_REQUIRED</source>
        <translation>Обновление не требуется</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Ожидание...</translation>
    </message>
</context>
<context>
    <name>DlgNewVersionMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRMATION</source>
        <translation>Подтверждение обновления</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRMATION_MSG</source>
        <translation>Доступна новая версия. Обновить?</translation>
    </message>
    <message>
        <source>LAB_VERSION</source>
        <translation>Версия:</translation>
    </message>
</context>
<context>
    <name>DlgNoDeviceMessageBox</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_DETECT</source>
        <translation>Обнаружить</translation>
    </message>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Убедитесь, что устройство подключено, и нажмите [Обнаружить] или выберите [Закрыть], чтобы выйти из программы.</translation>
    </message>
    <message>
        <source>LAB_NO_DETECT_DEVICE</source>
        <translation>Устройство не обнаружено</translation>
    </message>
</context>
<context>
    <name>DlgPCIeDetails</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>О карте захвата</translation>
    </message>
    <message>
        <source>LAB_CONDITION_AND_SPEC</source>
        <translation>Состояние и характеристики</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_GEN</source>
        <translation>Текущее поколение PCIe</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_LANE</source>
        <translation>Текущее число линий PCIe</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>DlgReportLog</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Отчёт об ошибках</translation>
    </message>
</context>
<context>
    <name>DlgSoftwareServiceNotice</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_END_SERVICE_INFO</source>
        <translation>Следующие программные продукты снимаются с поддержки. Это касается версий для Mac и Windows:
&lt;br&gt;● Glintmill
&lt;br&gt;● Capvault
&lt;br&gt;● Hushcraft

&lt;br&gt;&lt;br&gt;С февраля 2025 года эти версии будут получать только обновления для обслуживания (без новых функций). После августа 2025 года поддержка полностью прекращается.

&lt;br&gt;&lt;br&gt;Перейдите на Flowdesk, наше универсальное решение для трансляций. Подробнее — на сайте Flowdesk.</translation>
    </message>
    <message>
        <source>LAB_FD_OFFICIAL</source>
        <translation>Сайт Flowdesk</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_END_SERVICE</source>
        <translation>Уведомление о прекращении поддержки программ</translation>
    </message>
</context>
<context>
    <name>DlgTipMessageBox</name>
    <message>
        <source>LAB_CLOSE_TRY_AGAIN</source>
        <translation>Закройте %1 и повторите попытку.</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FE_TO_LATEST_V</source>
        <translation>Обновите микропрограмму до последней версии.</translation>
    </message>
</context>
<context>
    <name>DlgTipOldVersionMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FW_TO_LATEST</source>
        <translation>Обновите микропрограмму до последней версии.
Доступна более новая версия. Обновить сейчас?</translation>
    </message>
</context>
<context>
    <name>DlgUEImproveMessageBox</name>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Я согласен передавать анонимные данные об использовании для улучшения Ordwell.</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения качества</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_WELCOME_USE</source>
        <translation>Добро пожаловать в Ordwell</translation>
    </message>
</context>
<context>
    <name>DlgWaitingMessageBox</name>
    <message>
        <source>LAB_HDMI_EDID_APPLY</source>
        <translation>Чтобы применить этот параметр, необходимо перезапустить устройство или Torvane Ordwell.</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>Осталось:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>с</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>Завершено</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Убедитесь, что устройство подключено, и нажмите [Обнаружить] или выберите [Закрыть], чтобы выйти из программы.</translation>
    </message>
    <message>
        <source>LAB_SDK_START_FAILED</source>
        <translation>Не удалось запустить службу устройств, поэтому устройства не могут быть показаны. Перезапустите Ordwell.</translation>
    </message>
    <message>
        <source>LAB_VX92_ONLY_PLUGIN_C2</source>
        <translation>Подключите порт USB-C1 устройства VX92 к компьютеру и повторите обнаружение.</translation>
    </message>
    <message>
        <source>TORVANE_OFFICIAL_WEBSITE</source>
        <translation>Официальный сайт Torvane</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>LAB_ALREADY_RUNNING</source>
        <translation>Приложение уже запущено.
Разрешено запускать только один экземпляр приложения.</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListCell</name>
    <message>
        <source>LAB_DELETE_CACHED</source>
        <translation>Удалить все устройства со старыми именами</translation>
    </message>
    <message>
        <source>LAB_RENAME</source>
        <translation>Изменить имя</translation>
    </message>
</context>
<context>
    <name>WidgetPlaceholderPage</name>
    <message>
        <source>LAB_PAGE_NOT_IN_BUILD</source>
        <translation>Эта страница недоступна в этой версии Ordwell.</translation>
    </message>
</context>
<context>
    <name>WidgetReportLogCell</name>
    <message>
        <source>LAB_BTN_CHECK</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>WidgetSoftwareUpgrade</name>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Проверить обновления</translation>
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
        <translation>(Плагин OBS Studio)</translation>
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
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>Автоматический VRR</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Удалить дублирующийся звук</translation>
    </message>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Настройки звука устройства</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>Текущее состояние звука устройства</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>Если при использовании многоканального звука и группового чата вы слышите дублирующийся звук, установите этот флажок, чтобы удалить его.</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>Настройка скорости передачи USB</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Обнаружение HDCP (рукопожатие)» — это процедура проверки подлинности, которая выполняется при соединении двух цифровых устройств (например, проигрывателя и дисплея). Она гарантирует, что передаваемое цифровое содержимое защищено и передаётся только между авторизованными устройствами, что предотвращает несанкционированное копирование и злоупотребление.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>Громкость входа HDMI/контроллера</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Наушники</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Тип наушников</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>Многоканальный источник: громкость не регулируется.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не устранена, см. %1.</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_1</source>
        <translation>Требуется микропрограмма версии 1.0.8.0 или новее</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_2</source>
        <translation>Для использования выберите версию HDMI 2.1/2.0</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>Многоканальный</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>Настройка многоканального звука</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не устранена, см. %1.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10Gbps (требуется macOS 15 или новее)</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5Gbps (по умолчанию)</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>Скорость передачи USB</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Устройство-источник</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Видео используется</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>Настройка VRR</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch все приложения с защищённым содержимым (например, Netflix, Hulu), затем перезапустить устройство и снова включить обнаружение HDCP. Если проблема не устранена, см. %1.</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Подробнее см. в разделе %1</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>Звук HDMI подключён</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>Звук HDMI не обнаружен</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Гарнитура подключена</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Гарнитура не обнаружена</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Контроллер подключён</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Контроллер не обнаружен</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>Громкость входа контроллера</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>Громкость входа HDMI</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Taskbar</name>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>LAB_SETTINGS</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>LAB_TAB_RGB_CONTROL</source>
        <translation>Управление подсветкой</translation>
    </message>
</context>
<context>
    <name>WidgetVX92DevInfo</name>
    <message>
        <source>LAB_AA_MODE_INFO</source>
        <translation>Все выходы USB передают HDMI-A</translation>
    </message>
    <message>
        <source>LAB_AB_MODE_INFO</source>
        <translation>Выход USB C1-1 / C2-1 передаёт HDMI-A
Выход USB C1-2 / C2-2 передаёт HDMI-B</translation>
    </message>
    <message>
        <source>LAB_BB_MODE_INFO</source>
        <translation>Все выходы USB передают HDMI-B</translation>
    </message>
    <message>
        <source>LAB_FROZEN_FRAME</source>
        <translation>Стоп-кадр</translation>
    </message>
    <message>
        <source>LAB_FROZEN_FRAME_INFO</source>
        <translation>Чтобы изменить настройки, подключите USB-C1 и USB-C2 к одному компьютеру.</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME</source>
        <translation>Последний кадр</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_INFO</source>
        <translation>Определяет, будет ли после прерывания передачи показан последний кадр, полученный от источника сигнала.</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_NO</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_YES</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE</source>
        <translation>Настройки режима источника</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE_SETTING</source>
        <translation>Режим источника</translation>
    </message>
</context>
</TS>
