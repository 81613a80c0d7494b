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
    <name>CabinetNamePanel</name>
    <message>
        <source>This Cabinet&apos;s Name</source>
        <translation>Название этого шкафа</translation>
    </message>
    <message>
        <source>Reserve Cabinet</source>
        <translation>Резервный шкаф</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet</source>
        <translation>Раздаточный шкаф</translation>
    </message>
    <message>
        <source>This Cabinet&apos;s Index</source>
        <translation>Номер этого шкафа</translation>
    </message>
    <message>
        <source>All Cabinet Names</source>
        <translation>Названия всех шкафов</translation>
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
    <message>
        <source>Cleaning Mode</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Очистить экран</translation>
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
        <source>Serial &amp; Model Numbers configured. 

Serial#: %1
Model#: %2</source>
        <translation>Серийный номер и номер модели заданы.

Серийный №: %1
Модель №: %2</translation>
    </message>
    <message>
        <source>All service panels unlocked!</source>
        <translation>Все сервисные панели разблокированы!</translation>
    </message>
    <message>
        <source>All update panels unlocked!</source>
        <translation>Все панели обновления разблокированы!</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was reset.</source>
        <translation>PIN-код менеджера сброшен.</translation>
    </message>
    <message>
        <source>Reserve Cabinet #%1</source>
        <translation>Резервный шкаф № %1</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>Раздаточный шкаф № %1</translation>
    </message>
    <message>
        <source>Too many failed attempts.
Call service.</source>
        <translation>Слишком много неудачных попыток.
Вызовите сервисную службу.</translation>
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
    <message>
        <source>The clock could not be set.
Date and time are unchanged.</source>
        <translation>Не удалось установить часы.
Дата и время не изменены.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;Untick &quot;Use NTP&quot; to set the date and time by hand.</source>
        <translation>Часы устанавливает сервер времени.&lt;br&gt;Снимите флажок «Использовать NTP», чтобы задать дату и время вручную.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;The date and time cannot be set by hand on this cabinet.</source>
        <translation>Часы устанавливает сервер времени.&lt;br&gt;На этом шкафу дату и время нельзя задать вручную.</translation>
    </message>
</context>
<context>
    <name>DayPartEditAssignItem</name>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>Время хранения:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>Время предупреждения:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Темп. хранения</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>Верхняя температура</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Темп. продукта</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>Нижняя температура</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>Скорость вентилятора:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>Время сброса:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Тип крышки:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Сплошная</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>С отверстиями</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Тип дна:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Ложное</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Деление зоны:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Позиции:</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Зона</translation>
    </message>
</context>
<context>
    <name>DayPartEditPanel</name>
    <message>
        <source>Breakfast</source>
        <translation>Завтрак</translation>
    </message>
    <message>
        <source>Lunch/Dinner</source>
        <translation>Обед/Ужин</translation>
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
    <message>
        <source>RFID ACCS. TESTING</source>
        <translation>ТЕСТ АКСЕСС. RFID</translation>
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
    <name>ErrorLogPanel</name>
    <message>
        <source>Clearing All Error Logs</source>
        <translation>Очистка всех журналов ошибок</translation>
    </message>
    <message>
        <source>Continue or Cancel</source>
        <translation>Продолжить или отменить</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ИД</translation>
    </message>
    <message>
        <source>Error name</source>
        <translation>Название ошибки</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>Число записей: </translation>
    </message>
    <message>
        <source>First record: </source>
        <translation>Первая запись: </translation>
    </message>
    <message>
        <source>Last record: </source>
        <translation>Последняя запись: </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить все</translation>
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
    <message>
        <source>Menu files not exported.&lt;br&gt;Check the flash drive.</source>
        <translation>Файлы меню не экспортированы.&lt;br&gt;Проверьте USB-накопитель.</translation>
    </message>
    <message>
        <source>No menu file imported.&lt;br&gt;The cabinet&apos;s menu is unchanged.</source>
        <translation>Файлы меню не импортированы.&lt;br&gt;Меню шкафа не изменилось.</translation>
    </message>
    <message>
        <source>Flash drive found.</source>
        <translation>USB-накопитель найден.</translation>
    </message>
    <message>
        <source>No flash drive found.</source>
        <translation>USB-накопитель не найден.</translation>
    </message>
    <message>
        <source>Holding Log export failed!</source>
        <translation>Не удалось экспортировать журнал хранения!</translation>
    </message>
    <message>
        <source>Wifi logs exported: %1</source>
        <translation>Журналы Wi-Fi экспортированы: %1</translation>
    </message>
    <message>
        <source>Wifi logs: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Журналы Wi-Fi: экспортировано %1, %2 оставлено в шкафу.&lt;br&gt;Проверьте флеш-накопитель.</translation>
    </message>
    <message>
        <source>No screen-shots to export!</source>
        <translation>Нет снимков экрана для экспорта!</translation>
    </message>
    <message>
        <source>Screen-shots exported to flash drive!</source>
        <translation>Снимки экрана экспортированы на USB-накопитель!</translation>
    </message>
    <message>
        <source>Screen-shots: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Снимки экрана: экспортировано %1, %2 оставлено в шкафу.&lt;br&gt;Проверьте USB-накопитель.</translation>
    </message>
    <message>
        <source>Kernel log exported!</source>
        <translation>Журнал ядра экспортирован!</translation>
    </message>
    <message>
        <source>IoT logs exported: %1</source>
        <translation>Журналы IoT экспортированы: %1</translation>
    </message>
    <message>
        <source>No IoT log to export.</source>
        <translation>Нет журнала IoT для экспорта.</translation>
    </message>
    <message>
        <source>Export failed.&lt;br&gt;Check the flash drive.</source>
        <translation>Ошибка экспорта.&lt;br&gt;Проверьте USB-накопитель.</translation>
    </message>
    <message>
        <source>Error log exported!</source>
        <translation>Журнал ошибок экспортирован!</translation>
    </message>
    <message>
        <source>The kernel log is empty: nothing to export.</source>
        <translation>Журнал ядра пуст: нечего экспортировать.</translation>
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
    <message>
        <source>Wifi Monitor</source>
        <translation>Монитор Wi-Fi</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>нет данных</translation>
    </message>
</context>
<context>
    <name>GroupItemEditPanel</name>
    <message>
        <source>No products added to the group!</source>
        <translation>В группу не добавлены продукты!</translation>
    </message>
    <message>
        <source>Group has invalid name!</source>
        <translation>Недопустимое имя группы!</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>Изменить группу</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Отменить?</translation>
    </message>
</context>
<context>
    <name>HaccpController</name>
    <message>
        <source>Holding log not written: %1</source>
        <translation>Журнал хранения не записан: %1</translation>
    </message>
    <message>
        <source>Holding log cannot be used: %1</source>
        <translation>Журнал хранения недоступен: %1</translation>
    </message>
</context>
<context>
    <name>HaccpLogPanel</name>
    <message>
        <source>Records could not be stored: those shown may be lost at the next start.</source>
        <translation>Записи не удалось сохранить: показанные записи могут быть утеряны при следующем запуске.</translation>
    </message>
    <message>
        <source>The holding log cannot be read or written: new records are not stored.</source>
        <translation>Журнал хранения нельзя прочитать или записать: новые записи не сохраняются.</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Название продукта</translation>
    </message>
    <message>
        <source>Shelf Number</source>
        <translation>Номер полки</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>Утилизировано</translation>
    </message>
    <message>
        <source>Holding Duration</source>
        <translation>Длительность хранения</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>Нет записей</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>Количество записей: </translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>HeaterDiagnosticBox</name>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>Zone </source>
        <translation>Зона </translation>
    </message>
    <message>
        <source>U: </source>
        <comment>upper probe</comment>
        <translation>В: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>lower probe</comment>
        <translation>Н: </translation>
    </message>
    <message>
        <source>F: </source>
        <comment>front probe</comment>
        <translation>Пд: </translation>
    </message>
    <message>
        <source>B: </source>
        <comment>back probe</comment>
        <translation>Зд: </translation>
    </message>
    <message>
        <source>R: </source>
        <comment>right probe</comment>
        <translation>П: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>left probe</comment>
        <translation>Л: </translation>
    </message>
    <message>
        <source>S:</source>
        <comment>fan speed set</comment>
        <translation>Зад:</translation>
    </message>
    <message>
        <source>A:</source>
        <comment>fan speed measured</comment>
        <translation>Факт:</translation>
    </message>
</context>
<context>
    <name>HeatersDiagnosticsItem</name>
    <message>
        <source>Fan speed %</source>
        <translation>Скорость вентилятора, %</translation>
    </message>
    <message>
        <source>Fan speed must be&lt;br&gt;0 to 100%</source>
        <translation>Скорость вентилятора должна быть&lt;br&gt;от 0 до 100%</translation>
    </message>
    <message>
        <source>Set-point</source>
        <translation>Уставка</translation>
    </message>
    <message>
        <source>Temperature test disabled
while actively holding.</source>
        <translation>Тест температуры недоступен
во время активного хранения.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control Temperature:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Температура регулирования:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cancel
Test</source>
        <translation>Отменить
тест</translation>
    </message>
    <message>
        <source>Service
Test</source>
        <translation>Сервисный
тест</translation>
    </message>
    <message>
        <source>Raw
Registers</source>
        <translation>Сырые
регистры</translation>
    </message>
    <message>
        <source>Cancel All
Holding</source>
        <translation>Отменить всё
хранение</translation>
    </message>
</context>
<context>
    <name>HiddenTagsView</name>
    <message>
        <source>Tags Not Found In Bins</source>
        <translation>Метки не найдены в ячейках</translation>
    </message>
    <message>
        <source>Tag #</source>
        <translation>№ метки</translation>
    </message>
    <message>
        <source>Bin #</source>
        <translation>№ ячейки</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <source>De-Register Tag</source>
        <translation>Снять метку с учёта</translation>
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
    <name>KrtErrorController</name>
    <message>
        <source>Error log not written: %1</source>
        <translation>Журнал ошибок не записан: %1</translation>
    </message>
    <message>
        <source>Master I/O communication loss.</source>
        <translation>Потеря связи с главной платой ввода-вывода.</translation>
    </message>
    <message>
        <source>Master I/O sys config timeout.</source>
        <translation>Тайм-аут системной настройки главной платы ввода-вывода.</translation>
    </message>
    <message>
        <source>Master I/O sys config error.</source>
        <translation>Ошибка системной настройки главной платы ввода-вывода.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 shorted.</source>
        <translation>Короткое замыкание датчика температуры \3.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 open.</source>
        <translation>Обрыв датчика температуры \3.</translation>
    </message>
    <message>
        <source>Heater \3 low temp error.</source>
        <translation>Нагреватель \3: ошибка низкой температуры.</translation>
    </message>
    <message>
        <source>Heater \3 high temp error.</source>
        <translation>Нагреватель \3: ошибка высокой температуры.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 reference error.</source>
        <translation>Ошибка опорного сигнала датчика температуры \3.</translation>
    </message>
    <message>
        <source>Cold junction \3 error.</source>
        <translation>Ошибка холодного спая \3.</translation>
    </message>
    <message>
        <source>System over temperature error.</source>
        <translation>Ошибка перегрева системы.</translation>
    </message>
    <message>
        <source>Heater \3 over temperature error.</source>
        <translation>Ошибка перегрева нагревателя \3.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too low.</source>
        <translation>Зона \3 отключена. Слишком низкая температура.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too high.</source>
        <translation>Зона \3 отключена. Слишком высокая температура.</translation>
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
        <source>I/O board \3 communication loss.</source>
        <translation>Потеря связи с платой ввода-вывода \3.</translation>
    </message>
    <message>
        <source>NFC board \2 communication loss.</source>
        <translation>Потеря связи с платой NFC \2.</translation>
    </message>
    <message>
        <source>Connection refused error. \3</source>
        <translation>Ошибка: в соединении отказано. \3</translation>
    </message>
    <message>
        <source>Remote host closed error. \3</source>
        <translation>Ошибка: удалённый узел закрыл соединение. \3</translation>
    </message>
    <message>
        <source>Host not found error. \3</source>
        <translation>Ошибка: узел не найден. \3</translation>
    </message>
    <message>
        <source>Socket access error. \3</source>
        <translation>Ошибка доступа к сокету. \3</translation>
    </message>
    <message>
        <source>Socket resource error. \3</source>
        <translation>Ошибка ресурсов сокета. \3</translation>
    </message>
    <message>
        <source>Socket timeout error.</source>
        <translation>Ошибка: тайм-аут сокета.</translation>
    </message>
    <message>
        <source>Datagram too large error. \3</source>
        <translation>Ошибка: слишком большая датаграмма. \3</translation>
    </message>
    <message>
        <source>Network error. \3</source>
        <translation>Ошибка сети. \3</translation>
    </message>
    <message>
        <source>Address in use error. \3</source>
        <translation>Ошибка: адрес уже используется. \3</translation>
    </message>
    <message>
        <source>Socket address not available error. \3</source>
        <translation>Ошибка: адрес сокета недоступен. \3</translation>
    </message>
    <message>
        <source>Unsupported socket operation error. \3</source>
        <translation>Ошибка: операция с сокетом не поддерживается. \3</translation>
    </message>
    <message>
        <source>Proxy authentication required error. \3</source>
        <translation>Ошибка: требуется аутентификация прокси. \3</translation>
    </message>
    <message>
        <source>Ssl handshake failed error. \3</source>
        <translation>Ошибка: сбой согласования SSL. \3</translation>
    </message>
    <message>
        <source>Unfinished socket operation error. \3</source>
        <translation>Ошибка: операция с сокетом не завершена. \3</translation>
    </message>
    <message>
        <source>Proxy connection refused error. \3</source>
        <translation>Ошибка: прокси отказал в соединении. \3</translation>
    </message>
    <message>
        <source>Proxy connection closed error. \3</source>
        <translation>Ошибка: прокси закрыл соединение. \3</translation>
    </message>
    <message>
        <source>Proxy connection timeout error. \3</source>
        <translation>Ошибка: тайм-аут соединения с прокси. \3</translation>
    </message>
    <message>
        <source>Proxy not found error. \3</source>
        <translation>Ошибка: прокси не найден. \3</translation>
    </message>
    <message>
        <source>Proxy protocol error. \3</source>
        <translation>Ошибка протокола прокси. \3</translation>
    </message>
    <message>
        <source>Operation error. \3</source>
        <translation>Ошибка операции. \3</translation>
    </message>
    <message>
        <source>Ssl internal error. \3</source>
        <translation>Внутренняя ошибка SSL. \3</translation>
    </message>
    <message>
        <source>Ssl invalid user data error. \3</source>
        <translation>Ошибка: неверные данные пользователя SSL. \3</translation>
    </message>
    <message>
        <source>Temporary error. \3</source>
        <translation>Временная ошибка. \3</translation>
    </message>
    <message>
        <source>VESK SDK Error.</source>
        <translation>Ошибка VESK SDK.</translation>
    </message>
    <message>
        <source>Event handler is not set.</source>
        <translation>Обработчик событий не задан.</translation>
    </message>
    <message>
        <source>Domain name is not set.</source>
        <translation>Имя домена не задано.</translation>
    </message>
    <message>
        <source>Root CA file is  null.</source>
        <translation>Файл корневого сертификата отсутствует.</translation>
    </message>
    <message>
        <source>Manufacturer name is missing.</source>
        <translation>Отсутствует название производителя.</translation>
    </message>
    <message>
        <source>Model number is missing.</source>
        <translation>Отсутствует номер модели.</translation>
    </message>
    <message>
        <source>Serial number is missing.</source>
        <translation>Отсутствует серийный номер.</translation>
    </message>
    <message>
        <source>Device descriptor is missing.</source>
        <translation>Отсутствует дескриптор устройства.</translation>
    </message>
    <message>
        <source>Location number is missing.</source>
        <translation>Отсутствует номер точки.</translation>
    </message>
    <message>
        <source>Serial number is not alpha-numeric.</source>
        <translation>Серийный номер содержит недопустимые символы.</translation>
    </message>
    <message>
        <source>Device descriptor format is incorrect.</source>
        <translation>Неверный формат дескриптора устройства.</translation>
    </message>
    <message>
        <source>Device software Id is missing.</source>
        <translation>Отсутствует программный ИД устройства.</translation>
    </message>
    <message>
        <source>Failed to initialize Vesk.</source>
        <translation>Не удалось инициализировать Vesk.</translation>
    </message>
    <message>
        <source>Failed to publish due to unauthorized topic.</source>
        <translation>Не удалось опубликовать: тема не разрешена.</translation>
    </message>
    <message>
        <source>Failed to subscribe due to unauthorized topic.</source>
        <translation>Не удалось подписаться: тема не разрешена.</translation>
    </message>
    <message>
        <source>Client ID and client secret key is expired or revoked.</source>
        <translation>Срок действия ИД клиента и секретного ключа истёк или они отозваны.</translation>
    </message>
    <message>
        <source>Refresh token is expired or revoked.</source>
        <translation>Срок действия токена обновления истёк или он отозван.</translation>
    </message>
    <message>
        <source>Unexpected unclassified error.</source>
        <translation>Непредвиденная неклассифицированная ошибка.</translation>
    </message>
    <message>
        <source>General underlying TCP/IP error.</source>
        <translation>Общая ошибка TCP/IP.</translation>
    </message>
    <message>
        <source>Error connecting to TCP/IP socket.</source>
        <translation>Ошибка подключения к сокету TCP/IP.</translation>
    </message>
    <message>
        <source>Error reading from TCP/IP socket.</source>
        <translation>Ошибка чтения из сокета TCP/IP.</translation>
    </message>
    <message>
        <source>Error writing to TCP/IP socket.</source>
        <translation>Ошибка записи в сокет TCP/IP.</translation>
    </message>
    <message>
        <source>General underlying HTTP error.</source>
        <translation>Общая ошибка HTTP.</translation>
    </message>
    <message>
        <source>Error on HTTP GET.</source>
        <translation>Ошибка запроса HTTP GET.</translation>
    </message>
    <message>
        <source>Error on HTTP POST.</source>
        <translation>Ошибка запроса HTTP POST.</translation>
    </message>
    <message>
        <source>MQTT connect failed due to SSL hostname error.</source>
        <translation>Не удалось подключиться к MQTT: ошибка имени узла SSL.</translation>
    </message>
    <message>
        <source>Checksum of the downloaded file does not match with the specified checksum.</source>
        <translation>Контрольная сумма загруженного файла не совпадает с указанной.</translation>
    </message>
    <message>
        <source>Signature of the checksum cannot be validated.</source>
        <translation>Не удаётся проверить подпись контрольной суммы.</translation>
    </message>
    <message>
        <source>Error is returned when the kid does not reference.</source>
        <translation>Ошибка: идентификатор ключа (kid) не ссылается на ключ.</translation>
    </message>
    <message>
        <source>Publish or subscribe failed due ping request failure.</source>
        <translation>Не удалось опубликовать или подписаться: сбой ping-запроса.</translation>
    </message>
    <message>
        <source>Device init return failed.</source>
        <translation>Сбой инициализации устройства.</translation>
    </message>
    <message>
        <source>Trying to connect to MQTT when there is already a connection.</source>
        <translation>Попытка подключиться к MQTT при уже существующем подключении.</translation>
    </message>
    <message>
        <source>MQTT publish/subscribe failed due to disconnection or failure to connect.</source>
        <translation>Сбой публикации/подписки MQTT: соединение разорвано или не установлено.</translation>
    </message>
    <message>
        <source>Unknown underlying MQTT error.</source>
        <translation>Неизвестная ошибка MQTT.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Неизвестная ошибка.</translation>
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
    <name>MasterIoManager</name>
    <message>
        <source>I/O Configuration set timed out</source>
        <translation>Тайм-аут установки конфигурации ввода-вывода</translation>
    </message>
    <message>
        <source>I/O Configuration set error</source>
        <translation>Ошибка установки конфигурации ввода-вывода</translation>
    </message>
    <message>
        <source>&lt;b&gt;NFC ERROR!&lt;/b&gt;&lt;br&gt;Auto tray detection disabled!</source>
        <translation>&lt;b&gt;ОШИБКА NFC!&lt;/b&gt;&lt;br&gt;Автоопределение лотков отключено!</translation>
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
    <name>MbRawRegistersView</name>
    <message>
        <source>I/O Board Registers</source>
        <translation>Регистры платы ввода-вывода</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>MenuEditNameField</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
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
    <name>NetworkSettingsItem</name>
    <message>
        <source>Wi-Fi settings applied.</source>
        <translation>Настройки Wi-Fi применены.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied.&lt;br&gt;The network in use is unchanged.</source>
        <translation>Настройки Wi-Fi не применены.&lt;br&gt;Используемая сеть не изменилась.</translation>
    </message>
    <message>
        <source>Wi-Fi settings saved.&lt;br&gt;Wi-Fi is off.</source>
        <translation>Настройки Wi-Fi сохранены.&lt;br&gt;Wi-Fi выключен.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied:&lt;br&gt;no network chosen.</source>
        <translation>Настройки Wi-Fi не применены:&lt;br&gt;сеть не выбрана.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Маска сети</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>Основной шлюз</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Нажмите, чтобы ввести PIN-код</translation>
    </message>
    <message>
        <source>Checking the link</source>
        <translation>Проверка связи</translation>
    </message>
    <message>
        <source>Link good</source>
        <translation>Связь в порядке</translation>
    </message>
    <message>
        <source>No access point</source>
        <translation>Нет точки доступа</translation>
    </message>
    <message>
        <source>No IP address</source>
        <translation>Нет IP-адреса</translation>
    </message>
    <message>
        <source>Gateway not answering</source>
        <translation>Шлюз не отвечает</translation>
    </message>
    <message>
        <source>Restarting Wi-Fi</source>
        <translation>Перезапуск Wi-Fi</translation>
    </message>
    <message>
        <source>No network configured</source>
        <translation>Сеть не настроена</translation>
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
        <source>Manager&apos;s PIN# was changed.</source>
        <translation>PIN-код менеджера изменён.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>PIN-код содержит от 4 до 8 цифр.</translation>
    </message>
    <message>
        <source>Change Manager&apos;s PIN#</source>
        <translation>Изменить PIN-код менеджера</translation>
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
    <name>ProductItemEditPanel</name>
    <message>
        <source>Product will be removed from group(s)&lt;br&gt;products list</source>
        <translation>Продукт будет удалён из&lt;br&gt;списка продуктов групп</translation>
    </message>
    <message>
        <source>Invalid hold time value!</source>
        <translation>Недопустимое время хранения!</translation>
    </message>
    <message>
        <source>Invalid warning time value!</source>
        <translation>Недопустимое время предупреждения!</translation>
    </message>
    <message>
        <source>Invalid product name!</source>
        <translation>Недопустимое название продукта!</translation>
    </message>
    <message>
        <source>Invalid reset time value!</source>
        <translation>Недопустимое время сброса!</translation>
    </message>
    <message>
        <source>Invalid hold temperature!</source>
        <translation>Недопустимая температура хранения!</translation>
    </message>
    <message>
        <source>Invalid fan speed!</source>
        <translation>Недопустимая скорость вентилятора!</translation>
    </message>
    <message>
        <source>New product</source>
        <translation>Новый продукт</translation>
    </message>
    <message>
        <source>Edit product</source>
        <translation>Изменить продукт</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Темп. хранения</translation>
    </message>
    <message>
        <source>Upper temperature</source>
        <translation>Верхняя температура</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Темп. продукта</translation>
    </message>
    <message>
        <source>Lower temperature</source>
        <translation>Нижняя температура</translation>
    </message>
    <message>
        <source>Holding time</source>
        <translation>Время хранения</translation>
    </message>
    <message>
        <source>Cook more alert time</source>
        <translation>Время сигнала «готовить ещё»</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>Время сброса</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Скорость вентилятора</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Деление зоны:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Тип крышки:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Сплошная</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>С отверстиями</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Тип дна:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Ложное</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
</context>
<context>
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>Продукты</translation>
    </message>
    <message>
        <source>DayPart Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Редактирование частей дня недоступно,&lt;br&gt;пока работают таймеры!</translation>
    </message>
    <message>
        <source>Product Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Редактирование продуктов недоступно,&lt;br&gt;пока работают таймеры!</translation>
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
        <source>Max products/groups reached. Can&apos;t add new products/groups!</source>
        <translation>Достигнут предел продуктов/групп. Добавить новые нельзя!</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete product</source>
        <translation>Удалить продукт</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <source>Empty groups are deleted</source>
        <translation>Пустые группы удалены</translation>
    </message>
    <message>
        <source>Product will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>Продукт будет удалён из&lt;br&gt;назначений частей дня</translation>
    </message>
    <message>
        <source>Group will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>Группа будет удалена из&lt;br&gt;назначений частей дня</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Changes could not be saved!</source>
        <translation>Не удалось сохранить изменения!</translation>
    </message>
    <message>
        <source>Products Editing Cancelled&lt;br&gt;due to active timers.</source>
        <translation>Редактирование продуктов отменено&lt;br&gt;из-за работающих таймеров.</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Темп. хранения</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>Верхняя температура</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Темп. продукта</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>Нижняя температура</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>Время хранения:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>Время предупреждения:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>Время сброса:</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Тип дна:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Ложное</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>Скорость вентилятора:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Тип крышки:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Сплошная</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>С отверстиями</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Деление зоны:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Позиции:</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>Части дня</translation>
    </message>
    <message>
        <source>No products</source>
        <translation>Нет продуктов</translation>
    </message>
    <message>
        <source>No groups</source>
        <translation>Нет групп</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Remove Bins day-part assignments?</source>
        <translation>Убрать назначения частей дня для ячеек?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Сохранение...</translation>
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
    <message>
        <source>Time without power unknown</source>
        <translation>Время без питания неизвестно</translation>
    </message>
</context>
<context>
    <name>RfidAccsTesting</name>
    <message>
        <source>RFID Accessory Testing</source>
        <translation>Тест аксессуаров RFID</translation>
    </message>
    <message>
        <source>Universal Tag</source>
        <translation>Универсальная метка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
    <name>SystemMonitorPanel</name>
    <message>
        <source>Wifi Monitor</source>
        <translation>Монитор Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi quality: </source>
        <translation>Качество Wi-Fi: </translation>
    </message>
    <message>
        <source>signal level: </source>
        <translation>уровень сигнала: </translation>
    </message>
    <message>
        <source>noise: </source>
        <translation>шум: </translation>
    </message>
    <message>
        <source>connected: </source>
        <translation>подключено: </translation>
    </message>
    <message>
        <source>ssid: </source>
        <translation>SSID: </translation>
    </message>
    <message>
        <source>mac addr: </source>
        <translation>MAC-адрес: </translation>
    </message>
    <message>
        <source>quality: </source>
        <translation>качество: </translation>
    </message>
    <message>
        <source>signal: </source>
        <translation>сигнал: </translation>
    </message>
    <message>
        <source>date-time: </source>
        <translation>дата-время: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Auto save</source>
        <translation>Автосохранение</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>Не сохранять</translation>
    </message>
</context>
<context>
    <name>SoundManager</name>
    <message>
        <source>Sound files not copied to %1 (%2); the alarms play from the program.</source>
        <translation>Звуковые файлы не скопированы в %1 (%2); сигналы воспроизводятся из программы.</translation>
    </message>
    <message>
        <source>Alarm sound %1 cannot play.</source>
        <translation>Невозможно воспроизвести звуковой сигнал %1.</translation>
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
        <source>Moved out</source>
        <translation>Перемещён</translation>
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
    <name>WifiApSelectDialog</name>
    <message>
        <source>Wifi SSIDs</source>
        <translation>Сети Wi-Fi (SSID)</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>MacAddr</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Сигнал</translation>
    </message>
    <message>
        <source>Freq(GHz)</source>
        <translation>Частота (ГГц)</translation>
    </message>
    <message>
        <source>No networks found</source>
        <translation>Сети не найдены</translation>
    </message>
</context>
<context>
    <name>WifiSettingsDialog</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Настройки Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>поиск</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(без изменений)</translation>
    </message>
    <message>
        <source>WPA Enabled</source>
        <translation>WPA включено</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Удостоверение</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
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
    <name>ZonesHeatersServiceItem</name>
    <message>
        <source>Tests cancelled. Active timers.</source>
        <translation>Тесты отменены. Активные таймеры.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>&lt;b&gt;System Error:&lt;/b&gt;&lt;br&gt;Modbus Link Broken.</source>
        <translation>&lt;b&gt;Системная ошибка:&lt;/b&gt;&lt;br&gt;Связь Modbus прервана.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ambient temperature too high!&lt;/b&gt;&lt;br&gt;Move the cabinet away from heat sources and keep its vents clear.</source>
        <translation>&lt;b&gt;Слишком высокая температура окружающей среды!&lt;/b&gt;&lt;br&gt;Отодвиньте шкаф от источников тепла и не закрывайте его вентиляционные отверстия.</translation>
    </message>
    <message>
        <source>Two displays use the same role on the cabinet link.&lt;br&gt;Reset the configuration of one of them.</source>
        <translation>Два дисплея используют одну и ту же роль на линии связи шкафа.&lt;br&gt;Сбросьте конфигурацию одного из них.</translation>
    </message>
    <message>
        <source>Two PRIMARY touchscreens detected. Change configuration of the SECONDARY touchscreen.</source>
        <translation>Обнаружены два ОСНОВНЫХ сенсорных экрана. Измените конфигурацию ВТОРИЧНОГО сенсорного экрана.</translation>
    </message>
    <message>
        <source>File transfer from the other display failed.&lt;br&gt;The file was not saved.</source>
        <translation>Не удалось передать файл с другого дисплея.&lt;br&gt;Файл не сохранён.</translation>
    </message>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>Перейти в режим очистки?</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>Очистить экран сейчас?</translation>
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
    <message>
        <source>All holding timers canceled!</source>
        <translation>Все таймеры хранения отменены!</translation>
    </message>
    <message>
        <source>&lt;b&gt;EOL Address Detection Started&lt;/b&gt;</source>
        <translation>&lt;b&gt;Обнаружение адреса EOL запущено&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Идёт обновление прошивки...</translation>
    </message>
    <message>
        <source>Menu update in progress...</source>
        <translation>Идёт обновление меню...</translation>
    </message>
</context>
</TS>
