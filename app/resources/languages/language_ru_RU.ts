<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CommonSettingManager</name>
    <message>
        <source>LAB_SETTINGS_INCOMPLETE</source>
        <translation>файл не удаётся записать целиком; возможно, диск заполнен</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_LOCKED</source>
        <translation>файл заблокирован другой программой</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_NOT_A_FILE</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_UNREADABLE</source>
        <translation>файл не удаётся прочитать</translation>
    </message>
</context>
<context>
    <name>DlgCustomEDIDMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Пожалуйста, подождите</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE</source>
        <translation>Вы согласны?</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE_INFO</source>
        <translation>При включении разрешения для телефона/планшета система автоматически переключится во 「Внутренний режим」 и на 「HDMI 2.0」.</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Ожидание...</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_2</source>
        <translation>Переключение на разрешение для телефона/планшета (около 25–30 секунд)</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Проверка..</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO</source>
        <translation>Проверка разрешения для телефона/планшета (около 1–2 минут)

Если в режиме «Авто» подходящее разрешение не найдено, переключитесь в режим «Вручную».
</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_1</source>
        <translation>Важно: не допускайте перехода телефона/планшета в спящий режим.</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_3</source>
        <translation>Проверьте, включён ли экран телефона/планшета, или снова разблокируйте устройство.</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL</source>
        <translation>Не удалось включить</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL_INFO</source>
        <translation>Закройте эту страницу и выполните сброс</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>LAB_DEFAULT_RES</source>
        <translation>Подходящее разрешение не найдено. Восстанавливаются значения по умолчанию.</translation>
    </message>
</context>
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
    <name>DlgDeviceRenameTutorial</name>
    <message>
        <source>LAB_ALREADY_REMOVE_DEVICE</source>
        <translation>Убедитесь, что устройство отключено.</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_INSERT_DEVICE</source>
        <translation>Подключите устройство снова, чтобы завершить переименование.</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Пожалуйста, подождите</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>LAB_REMOVE_DEVICE</source>
        <translation>После отключения устройства подождите около 10–15 секунд, прежде чем нажать «Далее».</translation>
    </message>
    <message>
        <source>LAB_TUTORIAL</source>
        <translation>Мастер настройки</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE</source>
        <translation>Нажмите «Удалить устройство» ниже и разрешите продолжение в окне «Контроль учётных записей».</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_BTN</source>
        <translation>Удалить устройство</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_FAIL</source>
        <translation>Не удалось удалить устройство</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_SUCCESS</source>
        <translation>Устройство успешно удалено</translation>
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
    <name>DlgEDIDMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_RESTORE_VALUE</source>
        <translation>Сброс настроек</translation>
    </message>
    <message>
        <source>LAB_SURE_RESTORE</source>
        <translation>Восстановить настройки устройства по умолчанию?</translation>
    </message>
    <message>
        <source>LAB_LOAD</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>LAB_LOAD_SUCCESS</source>
        <translation>Разрешение успешно загружено.</translation>
    </message>
    <message>
        <source>LAB_LOAD_FAIL</source>
        <translation>Не удалось загрузить: неизвестная ошибка.</translation>
    </message>
    <message>
        <source>LAB_LOAD_FAIL_SHORT</source>
        <translation>В файле %1 байт; для EDID нужно %2.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>LAB_EXPORT_FAIL</source>
        <translation>Не удалось сохранить EDID.</translation>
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
    <name>DlgNQ24G2Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения :

Вы можете настроить разрешение видео на выходе HDMI
на оптимальное для вашего монитора.
Если разрешения нужного монитора нет
в используемом сейчас списке разрешений,
выполните шаги ниже, чтобы поставить нужное расширенное
разрешение и избежать искажения изображения.</translation>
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
    <name>DlgVX29Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения :

Вы можете настроить разрешение видео на выходе HDMI
на оптимальное для вашего монитора.
Если разрешения нужного монитора нет
в используемом сейчас списке разрешений,
выполните шаги ниже, чтобы поставить нужное расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
    <message>
        <source>LAB_VX29_INTERNAL_INFO</source>
        <translation>Требуется прошивка версии 1.0.1.16 или выше</translation>
    </message>
</context>
<context>
    <name>DlgVX46G2Hdmi</name>
    <message>
        <source>LAB_LOCAL_MODE_INFO_1</source>
        <translation>Используются только настройки карты захвата. Характеристики дисплея не учитываются.</translation>
    </message>
    <message>
        <source>LAB_VX46G2_INTERNAL_INFO</source>
        <translation>Требуется прошивка версии 1.2.6.1 или выше</translation>
    </message>
</context>
<context>
    <name>DlgVX48G2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Режим EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Слияние (по умолчанию)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Внутренний</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Используются только настройки карты захвата. Характеристики дисплея не учитываются.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Используются настройки телевизора или монитора; настройки карты захвата не учитываются.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Активные расширенные разрешения</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Расширенное разрешение</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 дюйма</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 дюйма</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 дюйма</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 дюймов</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 дюймов</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 дюймов</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 дюймов</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 дюйма</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 дюйма</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 дюймов</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 дюйма</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 дюймов</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 дюймов</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 дюймов</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 дюйма</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Версия HDMI</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Изменить разрешение</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Разрешение выхода HDMI можно подстроить под ваш монитор.
Если нужного разрешения нет, поставьте его на место расширенного, выполнив шаги ниже.</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Добавить разрешение и частоту обновления %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Шаг 1. Выберите слева ненужное разрешение, а справа — разрешение, которое нужно добавить.</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Шаг 2. Нажмите [Заменить], а затем [Применить], чтобы подтвердить новое разрешение.</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Предпочтительное разрешение</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Доступные расширенные разрешения</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>DlgVX48Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения :

Вы можете настроить разрешение видео на выходе HDMI
на оптимальное для вашего монитора.
Если разрешения нужного монитора нет
в используемом сейчас списке разрешений,
выполните шаги ниже, чтобы поставить нужное расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
</context>
<context>
    <name>DlgVX48ProHdmi</name>
    <message>
        <source>LAB_PHONE_TABLET_RES</source>
        <translation>Разрешение для мобильных</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES_INFO</source>
        <translation>Доступно только во внутреннем режиме и с HDMI 2.0

Функцию можно включить, если источник видео — телефон или планшет</translation>
    </message>
    <message>
        <source>LAB_AUTO_DETECT</source>
        <translation>Автоопределение</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить заново</translation>
    </message>
    <message>
        <source>LAB_MANUAL</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>LAB_APPLE_INFO</source>
        <translation>Для устройств Apple рекомендуется 1080P@120Hz. Если разрешение не поддерживается, устройство может перезагрузиться.</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Проверка..</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения :

Вы можете настроить разрешение видео на выходе HDMI
на оптимальное для вашего монитора.
Если разрешения нужного монитора нет
в используемом сейчас списке разрешений,
выполните шаги ниже, чтобы поставить нужное расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
</context>
<context>
    <name>DlgVX62G2Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения :

Вы можете настроить разрешение видео на выходе HDMI
на оптимальное для вашего монитора.
Если разрешения нужного монитора нет
в используемом сейчас списке разрешений,
выполните шаги ниже, чтобы поставить нужное расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
</context>
<context>
    <name>DlgVX83Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения :

Вы можете настроить разрешение видео на выходе HDMI
на оптимальное для вашего монитора.
Если разрешения нужного монитора нет
в используемом сейчас списке разрешений,
выполните шаги ниже, чтобы поставить нужное расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
</context>
<context>
    <name>DlgVX83V2Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения :

Вы можете настроить разрешение видео на выходе HDMI
на оптимальное для вашего монитора.
Если разрешения нужного монитора нет
в используемом сейчас списке разрешений,
выполните шаги ниже, чтобы поставить нужное расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
</context>
<context>
    <name>DlgVX92Hdmi</name>
    <message>
        <source>LAB_MERGE_MODE_GENERAL</source>
        <translation>Слияние</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_DEFAULT</source>
        <translation>Внутренний (по умолчанию)</translation>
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
        <source>LAB_SETTINGS_NOT_SAVED</source>
        <translation>Не удаётся сохранить настройки в %1 (%2). Изменения будут потеряны при закрытии Ordwell.</translation>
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
    <message>
        <source>LAB_LOCK_BLOCKED</source>
        <translation>Приложение не может установить свою блокировку.
В %1 находится %2.
Если другой экземпляр приложения не запущен, удалите это и запустите приложение снова.</translation>
    </message>
</context>
<context>
    <name>LockFileEntry</name>
    <message>
        <source>LAB_LOCK_FOLDER</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>LAB_LOCK_SYMBOLIC_LINK</source>
        <translation>символическая ссылка</translation>
    </message>
    <message>
        <source>LAB_LOCK_NAMED_PIPE</source>
        <translation>именованный канал</translation>
    </message>
    <message>
        <source>LAB_LOCK_SPECIAL_FILE</source>
        <translation>файл устройства или сокета</translation>
    </message>
    <message>
        <source>LAB_LOCK_ANOTHER_ACCOUNTS_FILE</source>
        <translation>файл другой учётной записи</translation>
    </message>
    <message>
        <source>LAB_LOCK_FILE_OTHERS_CAN_OPEN</source>
        <translation>файл, который могут открыть другие учётные записи</translation>
    </message>
    <message>
        <source>LAB_LOCK_FILE_CANNOT_BE_OPENED</source>
        <translation>файл, который нельзя открыть</translation>
    </message>
    <message>
        <source>LAB_LOCK_LEFT_LOCK</source>
        <translation>блокировка, оставленная завершённым запуском, которую нельзя удалить</translation>
    </message>
    <message>
        <source>LAB_LOCK_UNCHECKED_LOCK</source>
        <translation>блокировка, владельца которой нельзя проверить</translation>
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
    <name>WidgetKM87Settings</name>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Я согласен передавать анонимные данные об использовании для улучшения Ordwell.</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>© Torvane. Все права защищены.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Сведения об оборудовании</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Справка и предложения</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения качества</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Если возникли проблемы, решения можно найти в разделе часто задаваемых вопросов.</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Отзыв</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Программное обеспечение</translation>
    </message>
</context>
<context>
    <name>WidgetKM89DevInfo</name>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Компенсация засветки</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Антимерцание</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>ИИ-кадрирование</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>После включения поле зрения недоступно, а шумоподавление отключается</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Значок ИИ-напоминания</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Шумоподавление звука</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Режим экспозиции</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Автоэкспозиция :
Экспозиция видео подстраивается под окружающее освещение автоматически.

Ручная экспозиция :
Экспозиция и усиление видео задаются вручную.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_KM89_INFO</source>
        <translation>Автоэкспозиция :
Экспозиция видео подстраивается под окружающее освещение автоматически.

Ручная экспозиция :
Экспозиция и усиление видео задаются вручную.

Экспозиция по лицу :
Улучшает экспозицию лица.

Расширенный динамический диапазон :
Контрастность автоматически повышается по окружающему освещению для лучшего качества видео.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Если включено, подбираются лучшие настройки.</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Экспозиция по лицу</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Поле зрения</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Функция недоступна, пока включено ИИ-кадрирование</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Режим фокусировки</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Расширенный динамический диапазон</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Если включено, ИИ-кадрирование и поле зрения отключаются.</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Ручная экспозиция</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Ручная фокусировка</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Уровень подавления</translation>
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
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Приостановить обнаружение</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Начать обнаружение</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Настройка изображения (расширенная)</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Настройка изображения (основная)</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Если включено, ИИ-кадрирование отключается</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Шумоподавление видео</translation>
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
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Фиксированный фокус</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Навести фокус</translation>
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
    <name>WidgetVX16DUO1Rgb</name>
    <message>
        <source>LAB_ADD_COLOR</source>
        <translation>Добавить цвет</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_BRIGHTNESS</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_SPEED</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_BLINKING</source>
        <translation>Мигание</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_BLINKING_RGB</source>
        <translation>Радужное
мигание</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_PULSING</source>
        <translation>Дыхание</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_PULSING_RGB</source>
        <translation>Радужное
дыхание</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_SCROLLING_RGB</source>
        <translation>Бегущий
огонь</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_SOLID</source>
        <translation>Статичный</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>LAB_CUSTOM_COLOR</source>
        <translation>Свой цвет</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_LIGHT_CONTROL</source>
        <translation>Управление подсветкой</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_OFF</source>
        <translation>Выкл</translation>
    </message>
</context>
<context>
    <name>WidgetVX18Rgb</name>
    <message>
        <source>LAB_BTN_EFFECT_DREAMY</source>
        <translation>Мягкий сон</translation>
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
        <translation>10Gbps (macOS 15 и новее)</translation>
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
    <message>
        <source>LAB_LINK_MODE</source>
        <translation>Режим видеовхода и видеовыхода устройства</translation>
    </message>
    <message>
        <source>LAB_RELINK_SCALER_INFO</source>
        <translation>Требуется прошивка версии 1.1.3.0 или выше</translation>
    </message>
    <message>
        <source>LAB_RELINK_MODE</source>
        <translation>Режим переподключения (по умолчанию)</translation>
    </message>
    <message>
        <source>LAB_RELINK_MODE_INFO</source>
        <translation>Использовать исходное разрешение и частоту кадров входа (рекомендуется для зеркальных камер).</translation>
    </message>
    <message>
        <source>LAB_SCALING_MODE</source>
        <translation>Режим масштабирования</translation>
    </message>
    <message>
        <source>LAB_SCALING_MODE_INFO</source>
        <translation>Преобразовать входное видео в поддерживаемые разрешение и частоту кадров (рекомендуется для игровых консолей).</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>Настройки SD-карты</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTINGS</source>
        <translation>Настройки изображения</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Качество изображения</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Наилучшее</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Хорошее</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>LAB_COMPRESS_FORMAT</source>
        <translation>Формат сжатия</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>Эти настройки также применяются к качеству изображения в Torvane Flowdesk.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_3</source>
        <translation>Требуется прошивка версии 1.1.2.0 или выше</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_4</source>
        <translation>Требуется прошивка версии 1.161.2.0 или выше</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Rgb</name>
    <message>
        <source>LAB_ADD_COLOR</source>
        <translation>Добавить цвет</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_BRIGHTNESS</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_SPEED</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_BREATH</source>
        <translation>Дыхание</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_COMET</source>
        <translation>Комета</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_COMET_RAINBOW</source>
        <translation>Радужная
комета</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_CYCLE</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_DANCE_FLASH</source>
        <translation>Танец
вспышек</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_FAST_FLASH</source>
        <translation>Вспышки</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_GLOWING_YOYO</source>
        <translation>Сияющее
йо-йо</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW</source>
        <translation>Радуга</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW_BREATH</source>
        <translation>Радужное
дыхание</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW_FLASH</source>
        <translation>Радужная
вспышка</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW_WAVE</source>
        <translation>Радужная
волна</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_STARRY</source>
        <translation>Звёздная
ночь</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_STATIC</source>
        <translation>Статичный</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_STROBING</source>
        <translation>Мигание</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_WAVE</source>
        <translation>Волна</translation>
    </message>
    <message>
        <source>LAB_BTN_FILTER_RESET_TO_DEFAULT</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>LAB_BTN_GO_TO_SETTING</source>
        <translation>Открыть параметры</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>LAB_CUSTOM_COLOR</source>
        <translation>Свой цвет</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_EFFECTS_LIGHT</source>
        <translation>Эффект подсветки</translation>
    </message>
    <message>
        <source>LAB_LIGHT_CONTROL</source>
        <translation>Управление подсветкой</translation>
    </message>
    <message>
        <source>LAB_MAIN_LIGHT_CONTROL</source>
        <translation>Управление подсветкой</translation>
    </message>
    <message>
        <source>LAB_PLZ_GO_WINDOWS_LIGHT_SETTING</source>
        <translation>Сейчас подсветкой управляет Windows. Чтобы настроить её, откройте параметры динамической подсветки Windows.</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_AUTO</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_OFF</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_THIRD</source>
        <translation>Стороннее ПО управления подсветкой</translation>
    </message>
    <message>
        <source>LAB_THIRD_PARTY_SW_IFO</source>
        <translation>При выборе стороннего ПО управления подсветкой подсветкой
этого устройства управляет разрешённая программа другого производителя.
Если управление подсветкой включено и на компьютере есть такая программа,
она может управлять эффектом и изменить его.
Если управление подсветкой выключено, устройство не светится.</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Settings</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>О карте захвата</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Я согласен передавать анонимные данные об использовании для улучшения Ordwell.</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>LAB_CLOSE_FD_AND_OBS</source>
        <translation>Закройте все приложения, начните запись и снова откройте приложения, чтобы воспроизвести проблему.</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>© Torvane. Все права защищены.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Это действие помогает записать возникающие ошибки.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>LAB_DEVICE_MORE_DETAILS</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>Версия драйвера</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Сведения об оборудовании</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Справка и предложения</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения качества</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Если возникли проблемы, решения можно найти в разделе часто задаваемых вопросов.</translation>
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
        <source>LAB_PERF</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Отчёт об ошибках</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Отзыв</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Ordwell</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Запись началась… Воспроизведите проблему, затем откройте раздел «Отзыв» ниже, заполните форму и отправьте её.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Записать воспроизведённую ошибку</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Настройки разрешения</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Настройки</translation>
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
<context>
    <name>WidgetVX92PerformanceTest</name>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C1_RESULT</source>
        <translation>Результаты одновременного теста USB C1-1 и C1-2</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C2_RESULT</source>
        <translation>Результаты одновременного теста USB C2-1 и C2-2</translation>
    </message>
    <message>
        <source>LAB_PERF_CLOSE_OCCUPIED_REF</source>
        <translation>Закройте источник, занимающий устройство, прежде чем продолжить.</translation>
    </message>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>LAB_PERF_SUGGESTION</source>
        <translation>Рекомендации:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_ENCODER_TITLE</source>
        <translation>Поддерживаемые форматы</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_2_1</source>
        <translation>2. Убедитесь, что установлена последняя версия прошивки.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_3</source>
        <translation>3. Если производительность по-прежнему низкая, обновите аппаратное обеспечение компьютера.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_VX48G2</source>
        <translation>1. Убедитесь, что устройство подключено к USB 3.2 Gen2 ≥ 10 Гбит/с.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_TITLE</source>
        <translation>Если измеренная скорость вызывает сомнения, попробуйте следующие способы повысить производительность:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_RESULT_TITLE</source>
        <translation>В таблице показано, какие разрешения видео можно записывать: круг — поддерживается, прочерк — не поддерживается, X — недостаточная пропускная способность.</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Видео используется</translation>
    </message>
</context>
</TS>
