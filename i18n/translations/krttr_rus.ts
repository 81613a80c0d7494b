<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>CabinetManager</name>
    <message>
        <source>The configuration file is invalid:
%1</source>
        <translation>Файл конфигурации недействителен:
%1</translation>
    </message>
    <message>
        <source>The configuration file must be version %1 or lower
%2</source>
        <translation>Файл конфигурации должен быть версии %1 или ниже
%2</translation>
    </message>
    <message>
        <source>Invalid ID connector!
%1</source>
        <translation>Неверный разъём ID!
%1</translation>
    </message>
</context>
<context>
    <name>CabinetSettingsItem</name>
    <message>
        <source>Use first</source>
        <translation>Использовать первым</translation>
    </message>
    <message>
        <source>Split view</source>
        <translation>Разделённый вид</translation>
    </message>
    <message>
        <source>Group dots</source>
        <translation>Группировать точки</translation>
    </message>
    <message>
        <source>Individual day parts</source>
        <translation>Отдельные части дня</translation>
    </message>
    <message>
        <source>Timer colors</source>
        <translation>Цвета таймеров</translation>
    </message>
    <message>
        <source>Advanced zone options</source>
        <translation>Дополнительные параметры зон</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>Демо-режим</translation>
    </message>
    <message>
        <source>Label font size</source>
        <translation>Размер шрифта этикеток</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Единица температуры</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Screen cleaning reminder</source>
        <translation>Напоминание об очистке экрана</translation>
    </message>
    <message>
        <source>Reminder after (min)</source>
        <translation>Напомнить через (мин)</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Сб</translation>
    </message>
</context>
<context>
    <name>CleaningOptionsPanel</name>
    <message>
        <source>Cannot start clean mode with active timer</source>
        <translation>Нельзя начать очистку при активном таймере</translation>
    </message>
</context>
<context>
    <name>CleaningPanel</name>
    <message>
        <source>Exit Cleaning Mode?</source>
        <translation>Выйти из режима очистки?</translation>
    </message>
    <message>
        <source>Safe to Clean</source>
        <translation>Можно чистить</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Остывание</translation>
    </message>
</context>
<context>
    <name>ConfigurationConfirmDialog</name>
    <message>
        <source>Model number</source>
        <translation>Номер модели</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Дисплеи</translation>
    </message>
    <message>
        <source>Touchscreen location</source>
        <translation>Расположение сенсорного экрана</translation>
    </message>
</context>
<context>
    <name>ConfigurationDialog</name>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Сзади</translation>
    </message>
    <message>
        <source>Cabinet Configuration</source>
        <translation>Конфигурация шкафа</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Номер модели</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Select touchscreen location</source>
        <translation>Выберите расположение сенсорного экрана</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>Reserve Cabinet #%1</source>
        <translation>Резервный шкаф № %1</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>Раздаточный шкаф № %1</translation>
    </message>
</context>
<context>
    <name>DateTimeItem</name>
    <message>
        <source>Time zone:</source>
        <translation>Часовой пояс:</translation>
    </message>
    <message>
        <source>Use NTP</source>
        <translation>Использовать NTP</translation>
    </message>
    <message>
        <source>DST enabled</source>
        <translation>Летнее время включено</translation>
    </message>
    <message>
        <source>Adjustments not allowed
while actively holding.</source>
        <translation>Изменения запрещены
во время хранения.</translation>
    </message>
</context>
<context>
    <name>DemoModeItem</name>
    <message>
        <source>Platform Info</source>
        <translation>Сведения о платформе</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>Демо-режим</translation>
    </message>
    <message>
        <source>Flash discarded products</source>
        <translation>Мигать списанными продуктами</translation>
    </message>
    <message>
        <source>Menu editing</source>
        <translation>Редактирование меню</translation>
    </message>
    <message>
        <source>Mains supply</source>
        <translation>Питание от сети</translation>
    </message>
    <message>
        <source>Cloud route VESK</source>
        <translation>Облачный маршрут VESK</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Импорт/экспорт файлов</translation>
    </message>
    <message>
        <source>Screen colors</source>
        <translation>Цвета экрана</translation>
    </message>
    <message>
        <source>Screen test</source>
        <translation>Проверка экрана</translation>
    </message>
    <message>
        <source>Sound test</source>
        <translation>Проверка звука</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Снимки экрана</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Нажмите, чтобы ввести PIN-код</translation>
    </message>
</context>
<context>
    <name>EcoModeSettingsItem</name>
    <message>
        <source>Shelf heat in eco mode</source>
        <translation>Нагрев полок в эко-режиме</translation>
    </message>
    <message>
        <source>Turn shelf heat off</source>
        <translation>Выключить нагрев полок</translation>
    </message>
    <message>
        <source>Turn shelf temperature to</source>
        <translation>Установить температуру полок на</translation>
    </message>
    <message>
        <source>Suggest eco mode</source>
        <translation>Предлагать эко-режим</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>After no holding for</source>
        <translation>Если нет хранения в течение</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
</context>
<context>
    <name>FilesImportExportItem</name>
    <message>
        <source>Holding Log files exported!</source>
        <translation>Журналы хранения экспортированы!</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Импорт/экспорт файлов</translation>
    </message>
    <message>
        <source>Export Menu Files</source>
        <translation>Экспорт файлов меню</translation>
    </message>
    <message>
        <source>Import Menu Files</source>
        <translation>Импорт файлов меню</translation>
    </message>
    <message>
        <source>Export Screen-shots</source>
        <translation>Экспорт снимков экрана</translation>
    </message>
    <message>
        <source>Export Wifi Logs</source>
        <translation>Экспорт журналов Wi-Fi</translation>
    </message>
    <message>
        <source>Export Kernel Log</source>
        <translation>Экспорт журнала ядра</translation>
    </message>
    <message>
        <source>Export Error Log</source>
        <translation>Экспорт журнала ошибок</translation>
    </message>
    <message>
        <source>Export Holding Log</source>
        <translation>Экспорт журнала хранения</translation>
    </message>
    <message>
        <source>Export IoT Log</source>
        <translation>Экспорт журнала IoT</translation>
    </message>
    <message>
        <source>Check Flash Drive</source>
        <translation>Проверить USB-накопитель</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Menu files exported!</source>
        <translation>Файлы меню экспортированы!</translation>
    </message>
    <message>
        <source>Menu files imported!</source>
        <translation>Файлы меню импортированы!</translation>
    </message>
</context>
<context>
    <name>FwVersionsItem</name>
    <message>
        <source>UI software</source>
        <translation>ПО панели</translation>
    </message>
    <message>
        <source>Other UI software</source>
        <translation>ПО второй панели</translation>
    </message>
    <message>
        <source>I/O board</source>
        <translation>Плата ввода-вывода</translation>
    </message>
    <message>
        <source>I/O board #1</source>
        <translation>Плата ввода-вывода № 1</translation>
    </message>
    <message>
        <source>I/O board #2</source>
        <translation>Плата ввода-вывода № 2</translation>
    </message>
    <message>
        <source>I/O board #3</source>
        <translation>Плата ввода-вывода № 3</translation>
    </message>
    <message>
        <source>I/O board #4</source>
        <translation>Плата ввода-вывода № 4</translation>
    </message>
    <message>
        <source>NFC reader #1</source>
        <translation>NFC-считыватель № 1</translation>
    </message>
    <message>
        <source>NFC reader #2</source>
        <translation>NFC-считыватель № 2</translation>
    </message>
    <message>
        <source>IoT software</source>
        <translation>ПО IoT</translation>
    </message>
    <message>
        <source>IoT SDK</source>
        <translation>IoT SDK</translation>
    </message>
    <message>
        <source>IoT route</source>
        <translation>Маршрут IoT</translation>
    </message>
    <message>
        <source>Products hash</source>
        <translation>Хеш продуктов</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Номер модели</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>Номер ресторана</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Carteva Import Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Импорт Carteva недоступен,&lt;br&gt;пока работают таймеры!</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Хранение</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Продукты</translation>
    </message>
    <message>
        <source>Menu Import</source>
        <translation>Импорт меню</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>LanguagesPanel</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>MasterSync</name>
    <message>
        <source>Communicating with Secondary UI</source>
        <translation>Связь со второй панелью</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Системная ошибка&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Потеря связи со второй панелью.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Потеря связи с главной панелью.</translation>
    </message>
    <message>
        <source>Checking for Carteva import</source>
        <translation>Проверка импорта Carteva</translation>
    </message>
    <message>
        <source>Default Day-Part loading</source>
        <translation>Загрузка части дня по умолчанию</translation>
    </message>
    <message>
        <source>Checking for Holding Restoration</source>
        <translation>Проверка восстановления хранения</translation>
    </message>
    <message>
        <source>Waiting for Primary UI.</source>
        <translation>Ожидание главной панели.</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;Secondary UI NOT FOUND!</source>
        <translation>&lt;b&gt;Системная ошибка&lt;/b&gt;&lt;br&gt;Вторая панель НЕ НАЙДЕНА!</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Silence Alarm</source>
        <translation>Отключить сигнал</translation>
    </message>
</context>
<context>
    <name>NumericInputEdit</name>
    <message>
        <source>Invalid time value</source>
        <translation>Неверное значение времени</translation>
    </message>
</context>
<context>
    <name>OrientationDialog</name>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Which way is up on the touchscreen?</source>
        <translation>Какая сторона сенсорного экрана вверху?</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
    </message>
</context>
<context>
    <name>PasswordsServiceItem</name>
    <message>
        <source>New PIN #</source>
        <translation>Новый PIN-код</translation>
    </message>
    <message>
        <source>Confirm PIN #</source>
        <translation>Подтвердите PIN-код</translation>
    </message>
    <message>
        <source>PIN numbers do not match.</source>
        <translation>PIN-коды не совпадают.</translation>
    </message>
    <message>
        <source>Manager's PIN# was changed.</source>
        <translation>PIN-код менеджера изменён.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>PIN-код содержит от 4 до 8 цифр.</translation>
    </message>
    <message>
        <source>Change Manager's PIN#</source>
        <translation>Изменить PIN-код менеджера</translation>
    </message>
</context>
<context>
    <name>PlaceholderSettingsItem</name>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Нажмите, чтобы ввести PIN-код</translation>
    </message>
</context>
<context>
    <name>PressAndGoView</name>
    <message>
        <source>Select Timer To Transfer:</source>
        <translation>Выберите таймер для переноса:</translation>
    </message>
</context>
<context>
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>Продукты</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ResetConfigurationConfirmation</name>
    <message>
        <source>Reset the cabinet configuration?</source>
        <translation>Сбросить конфигурацию шкафа?</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ОШИБКА</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>Сервисный PIN-код</translation>
    </message>
</context>
<context>
    <name>RestoreHoldingDialog</name>
    <message>
        <source>Power Interrupted</source>
        <translation>Перебой питания</translation>
    </message>
    <message>
        <source>Keep active timers</source>
        <translation>Сохранить активные таймеры</translation>
    </message>
    <message>
        <source>Clear active timers</source>
        <translation>Сбросить активные таймеры</translation>
    </message>
</context>
<context>
    <name>SerialModelNumbersDialog</name>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Номер модели</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>Номер ресторана</translation>
    </message>
</context>
<context>
    <name>ServiceListView</name>
    <message>
        <source>Preferences</source>
        <translation>Предпочтения</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>Части дня</translation>
    </message>
    <message>
        <source>Cabinet Names</source>
        <translation>Названия шкафов</translation>
    </message>
    <message>
        <source>Wi-Fi Networking</source>
        <translation>Сеть Wi-Fi</translation>
    </message>
    <message>
        <source>Zone Diagnostics</source>
        <translation>Диагностика зон</translation>
    </message>
    <message>
        <source>Errors Log</source>
        <translation>Журнал ошибок</translation>
    </message>
    <message>
        <source>Holding Log</source>
        <translation>Журнал хранения</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Сведения о системе</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Eco Mode Options</source>
        <translation>Параметры эко-режима</translation>
    </message>
    <message>
        <source>Heater test unavailable&lt;br&gt;while timers are active!</source>
        <translation>Проверка нагревателей недоступна,&lt;br&gt;пока работают таймеры!</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ОШИБКА</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>Сервисный PIN-код</translation>
    </message>
    <message>
        <source>Changes pending. Please accept or cancel before re-locking.</source>
        <translation>Есть несохранённые изменения. Примите или отмените их перед блокировкой.</translation>
    </message>
</context>
<context>
    <name>TrayBar</name>
    <message>
        <source>Waiting</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>DISCARD!</source>
        <translation>СПИСАТЬ!</translation>
    </message>
    <message>
        <source>Cannot start timers until preheat is complete</source>
        <translation>Таймеры можно запустить только после разогрева</translation>
    </message>
    <message>
        <source>Product Mismatch</source>
        <translation>Несоответствие продукта</translation>
    </message>
    <message>
        <source>Menu Mismatch</source>
        <translation>Несоответствие меню</translation>
    </message>
    <message>
        <source>Invalid product definition</source>
        <translation>Неверное описание продукта</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>Сбросить?</translation>
    </message>
</context>
<context>
    <name>UiSkinItem</name>
    <message>
        <source>Dock-area background color</source>
        <translation>Цвет фона панели дока</translation>
    </message>
    <message>
        <source>Page-dots border color</source>
        <translation>Цвет рамки точек страниц</translation>
    </message>
    <message>
        <source>Page-dots fill color</source>
        <translation>Цвет заливки точек страниц</translation>
    </message>
    <message>
        <source>Service Title font color</source>
        <translation>Цвет шрифта сервисного заголовка</translation>
    </message>
    <message>
        <source>Service Title font size</source>
        <translation>Размер шрифта сервисного заголовка</translation>
    </message>
    <message>
        <source>General Panel background color</source>
        <translation>Цвет фона общей панели</translation>
    </message>
    <message>
        <source>Keyboard Button color</source>
        <translation>Цвет кнопок клавиатуры</translation>
    </message>
    <message>
        <source>Keyboard Button text color</source>
        <translation>Цвет текста кнопок клавиатуры</translation>
    </message>
    <message>
        <source>Dialog background color</source>
        <translation>Цвет фона диалогов</translation>
    </message>
    <message>
        <source>General font color</source>
        <translation>Общий цвет шрифта</translation>
    </message>
    <message>
        <source>UI customization</source>
        <translation>Настройка интерфейса</translation>
    </message>
</context>
<context>
    <name>UpdatesListView</name>
    <message>
        <source>Carteva file imported: </source>
        <translation>Файл Carteva импортирован: </translation>
    </message>
    <message>
        <source>File version is not supported: </source>
        <translation>Версия файла не поддерживается: </translation>
    </message>
    <message>
        <source>Carteva file import failed: </source>
        <translation>Ошибка импорта файла Carteva: </translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ОШИБКА</translation>
    </message>
    <message>
        <source>&lt;b&gt;Carteva&lt;/b&gt; Update</source>
        <translation>Обновление &lt;b&gt;Carteva&lt;/b&gt;</translation>
    </message>
    <message>
        <source>No Carteva files found!</source>
        <translation>Файлы Carteva не найдены!</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Нажмите, чтобы ввести PIN-код</translation>
    </message>
    <message>
        <source>Not available on this display</source>
        <translation>Недоступно на этом дисплее</translation>
    </message>
</context>
<context>
    <name>VscrollMessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ZoneManager</name>
    <message>
        <source>Zone error: temperature too low.</source>
        <translation>Ошибка зоны: слишком низкая температура.</translation>
    </message>
    <message>
        <source>Zone error: temperature too high</source>
        <translation>Ошибка зоны: слишком высокая температура</translation>
    </message>
    <message>
        <source>Zone error: temp. B too low.</source>
        <translation>Ошибка зоны: темп. B слишком низкая.</translation>
    </message>
    <message>
        <source>Zone error: temp. B too high</source>
        <translation>Ошибка зоны: темп. B слишком высокая</translation>
    </message>
    <message>
        <source>I/O board comm loss.</source>
        <translation>Потеря связи с платой ввода-вывода.</translation>
    </message>
    <message>
        <source>Primary I/O board comm lost.</source>
        <translation>Потеряна связь с главной платой ввода-вывода.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Потеря связи с главной панелью.</translation>
    </message>
    <message>
        <source>Zone error: temperature sensor error</source>
        <translation>Ошибка зоны: неисправность датчика температуры</translation>
    </message>
</context>
<context>
    <name>ZoneOptionsView</name>
    <message>
        <source>Eco Mode</source>
        <translation>Эко-режим</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
</context>
<context>
    <name>ZoneView</name>
    <message>
        <source>Eco Mode</source>
        <translation>Эко-режим</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Exit Eco Mode?</source>
        <translation>Выйти из эко-режима?</translation>
    </message>
    <message>
        <source>Power On?</source>
        <translation>Включить?</translation>
    </message>
    <message>
        <source>Enter Eco Mode?</source>
        <translation>Перейти в эко-режим?</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>Перейти в режим очистки?</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>Очистить экран сейчас?</translation>
    </message>
    <message>
        <source>Power Interrupted</source>
        <translation>Перебой питания</translation>
    </message>
    <message>
        <source>Keep active timers</source>
        <translation>Сохранить активные таймеры</translation>
    </message>
    <message>
        <source>Clear active timers</source>
        <translation>Сбросить активные таймеры</translation>
    </message>
    <message>
        <source>Waiting for hold&lt;br&gt;restoration confirmation</source>
        <translation>Ожидание подтверждения&lt;br&gt;восстановления хранения</translation>
    </message>
    <message>
        <source>Unit configuration successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Устройство успешно настроено.&lt;br&gt;Перезагрузите устройство.</translation>
    </message>
    <message>
        <source>Unit configuration reset successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Конфигурация успешно сброшена.&lt;br&gt;Перезагрузите устройство.</translation>
    </message>
    <message>
        <source>Save selected configuration?</source>
        <translation>Сохранить выбранную конфигурацию?</translation>
    </message>
    <message>
        <source>Reboot the unit</source>
        <translation>Перезагрузите устройство</translation>
    </message>
    <message>
        <source>Invalid display selection</source>
        <translation>Неверный выбор дисплея</translation>
    </message>
    <message>
        <source>System backup in progress.&lt;br&gt;DO NOT unplug USB or power off the unit</source>
        <translation>Идёт резервное копирование системы.&lt;br&gt;НЕ отключайте USB и НЕ выключайте устройство</translation>
    </message>
</context>
</TS>
