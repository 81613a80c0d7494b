<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>CabinetManager</name>
    <message>
        <source>The configuration file is invalid:
%1</source>
        <translation>Plik konfiguracji jest nieprawidłowy:
%1</translation>
    </message>
    <message>
        <source>The configuration file must be version %1 or lower
%2</source>
        <translation>Plik konfiguracji musi mieć wersję %1 lub niższą
%2</translation>
    </message>
    <message>
        <source>Invalid ID connector!
%1</source>
        <translation>Nieprawidłowe złącze ID!
%1</translation>
    </message>
</context>
<context>
    <name>CabinetNamePanel</name>
    <message>
        <source>This Cabinet&apos;s Name</source>
        <translation>Nazwa tej szafy</translation>
    </message>
    <message>
        <source>Reserve Cabinet</source>
        <translation>Szafa rezerwowa</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet</source>
        <translation>Szafa wydawcza</translation>
    </message>
    <message>
        <source>This Cabinet&apos;s Index</source>
        <translation>Numer tej szafy</translation>
    </message>
    <message>
        <source>All Cabinet Names</source>
        <translation>Nazwy wszystkich szaf</translation>
    </message>
</context>
<context>
    <name>CabinetSettingsItem</name>
    <message>
        <source>Use first</source>
        <translation>Użyj najpierw</translation>
    </message>
    <message>
        <source>Split view</source>
        <translation>Widok dzielony</translation>
    </message>
    <message>
        <source>Group dots</source>
        <translation>Grupuj kropki</translation>
    </message>
    <message>
        <source>Individual day parts</source>
        <translation>Osobne pory dnia</translation>
    </message>
    <message>
        <source>Timer colors</source>
        <translation>Kolory minutników</translation>
    </message>
    <message>
        <source>Advanced zone options</source>
        <translation>Zaawansowane opcje stref</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>Tryb demonstracyjny</translation>
    </message>
    <message>
        <source>Label font size</source>
        <translation>Rozmiar czcionki etykiet</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Screen cleaning reminder</source>
        <translation>Przypomnienie o czyszczeniu ekranu</translation>
    </message>
    <message>
        <source>Reminder after (min)</source>
        <translation>Przypomnij po (min)</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>January</source>
        <translation>Styczeń</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Luty</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzec</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Kwiecień</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Czerwiec</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Lipiec</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Sierpień</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Wrzesień</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Październik</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Listopad</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Grudzień</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Nd</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Cz</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>So</translation>
    </message>
</context>
<context>
    <name>CleaningOptionsPanel</name>
    <message>
        <source>Cannot start clean mode with active timer</source>
        <translation>Nie można rozpocząć czyszczenia przy aktywnym minutniku</translation>
    </message>
    <message>
        <source>Cleaning Mode</source>
        <translation>Czyszczenie</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Czyść ekran</translation>
    </message>
</context>
<context>
    <name>CleaningPanel</name>
    <message>
        <source>Exit Cleaning Mode?</source>
        <translation>Zakończyć tryb czyszczenia?</translation>
    </message>
    <message>
        <source>Safe to Clean</source>
        <translation>Można czyścić</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Chłodzenie</translation>
    </message>
</context>
<context>
    <name>ConfigurationConfirmDialog</name>
    <message>
        <source>Model number</source>
        <translation>Numer modelu</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Ekrany</translation>
    </message>
    <message>
        <source>Touchscreen location</source>
        <translation>Położenie ekranu dotykowego</translation>
    </message>
</context>
<context>
    <name>ConfigurationDialog</name>
    <message>
        <source>Left</source>
        <translation>Lewa</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawa</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
    <message>
        <source>Cabinet Configuration</source>
        <translation>Konfiguracja szafy</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Numer modelu</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Select touchscreen location</source>
        <translation>Wybierz położenie ekranu dotykowego</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adres IP:</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>Serial &amp; Model Numbers configured. 

Serial#: %1
Model#: %2</source>
        <translation>Skonfigurowano numer seryjny i numer modelu.

Nr seryjny: %1
Nr modelu: %2</translation>
    </message>
    <message>
        <source>All service panels unlocked!</source>
        <translation>Odblokowano wszystkie panele serwisowe!</translation>
    </message>
    <message>
        <source>All update panels unlocked!</source>
        <translation>Odblokowano wszystkie panele aktualizacji!</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was reset.</source>
        <translation>PIN kierownika został zresetowany.</translation>
    </message>
    <message>
        <source>Reserve Cabinet #%1</source>
        <translation>Szafa rezerwowa nr %1</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>Szafa wydawcza nr %1</translation>
    </message>
    <message>
        <source>Too many failed attempts.
Call service.</source>
        <translation>Zbyt wiele nieudanych prób.
Wezwij serwis.</translation>
    </message>
</context>
<context>
    <name>DateTimeItem</name>
    <message>
        <source>Time zone:</source>
        <translation>Strefa czasowa:</translation>
    </message>
    <message>
        <source>Use NTP</source>
        <translation>Użyj NTP</translation>
    </message>
    <message>
        <source>DST enabled</source>
        <translation>Czas letni włączony</translation>
    </message>
    <message>
        <source>Adjustments not allowed
while actively holding.</source>
        <translation>Zmiany niedozwolone
podczas przechowywania.</translation>
    </message>
    <message>
        <source>The clock could not be set.
Date and time are unchanged.</source>
        <translation>Nie można ustawić zegara.
Data i godzina nie zostały zmienione.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;Untick &quot;Use NTP&quot; to set the date and time by hand.</source>
        <translation>Zegar ustawia serwer czasu.&lt;br&gt;Odznacz „Użyj NTP”, aby ustawić datę i godzinę ręcznie.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;The date and time cannot be set by hand on this cabinet.</source>
        <translation>Zegar ustawia serwer czasu.&lt;br&gt;Na tej szafie nie można ręcznie ustawić daty i godziny.</translation>
    </message>
</context>
<context>
    <name>DayPartEditAssignItem</name>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>Czas utrzymania:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>Czas ostrzeżenia:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Temp. utrzymania</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>Temperatura górna</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Temp. produktu</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>Temperatura dolna</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>Prędkość wentylatora:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>Czas resetu:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Typ pokrywy:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pełna</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Wentylowana</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Typ dna:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Fałszywe</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalne</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Podział strefy:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Pozycje:</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Strefa</translation>
    </message>
</context>
<context>
    <name>DayPartEditPanel</name>
    <message>
        <source>Breakfast</source>
        <translation>Śniadanie</translation>
    </message>
    <message>
        <source>Lunch/Dinner</source>
        <translation>Obiad/Kolacja</translation>
    </message>
</context>
<context>
    <name>DemoModeItem</name>
    <message>
        <source>Platform Info</source>
        <translation>Informacje o platformie</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>Tryb demonstracyjny</translation>
    </message>
    <message>
        <source>Flash discarded products</source>
        <translation>Migaj wyrzuconymi produktami</translation>
    </message>
    <message>
        <source>Menu editing</source>
        <translation>Edycja menu</translation>
    </message>
    <message>
        <source>Mains supply</source>
        <translation>Zasilanie sieciowe</translation>
    </message>
    <message>
        <source>Cloud route VESK</source>
        <translation>Trasa chmury VESK</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Import/eksport plików</translation>
    </message>
    <message>
        <source>Screen colors</source>
        <translation>Kolory ekranu</translation>
    </message>
    <message>
        <source>Screen test</source>
        <translation>Test ekranu</translation>
    </message>
    <message>
        <source>Sound test</source>
        <translation>Test dźwięku</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Zrzuty ekranu</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Dotknij, aby wpisać PIN</translation>
    </message>
    <message>
        <source>RFID ACCS. TESTING</source>
        <translation>TEST AKCES. RFID</translation>
    </message>
</context>
<context>
    <name>EcoModeSettingsItem</name>
    <message>
        <source>Shelf heat in eco mode</source>
        <translation>Grzanie półek w trybie eko</translation>
    </message>
    <message>
        <source>Turn shelf heat off</source>
        <translation>Wyłącz grzanie półek</translation>
    </message>
    <message>
        <source>Turn shelf temperature to</source>
        <translation>Ustaw temperaturę półek na</translation>
    </message>
    <message>
        <source>Suggest eco mode</source>
        <translation>Proponuj tryb eko</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>After no holding for</source>
        <translation>Po braku przechowywania przez</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>ErrorLogPanel</name>
    <message>
        <source>Clearing All Error Logs</source>
        <translation>Usuwanie wszystkich dzienników błędów</translation>
    </message>
    <message>
        <source>Continue or Cancel</source>
        <translation>Kontynuuj lub anuluj</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/godzina</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error name</source>
        <translation>Nazwa błędu</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>Liczba wpisów: </translation>
    </message>
    <message>
        <source>First record: </source>
        <translation>Pierwszy wpis: </translation>
    </message>
    <message>
        <source>Last record: </source>
        <translation>Ostatni wpis: </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
</context>
<context>
    <name>FilesImportExportItem</name>
    <message>
        <source>Holding Log files exported!</source>
        <translation>Dzienniki przechowywania wyeksportowane!</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Import/eksport plików</translation>
    </message>
    <message>
        <source>Export Menu Files</source>
        <translation>Eksportuj pliki menu</translation>
    </message>
    <message>
        <source>Import Menu Files</source>
        <translation>Importuj pliki menu</translation>
    </message>
    <message>
        <source>Export Screen-shots</source>
        <translation>Eksportuj zrzuty ekranu</translation>
    </message>
    <message>
        <source>Export Wifi Logs</source>
        <translation>Eksportuj dzienniki Wi-Fi</translation>
    </message>
    <message>
        <source>Export Kernel Log</source>
        <translation>Eksportuj dziennik jądra</translation>
    </message>
    <message>
        <source>Export Error Log</source>
        <translation>Eksportuj dziennik błędów</translation>
    </message>
    <message>
        <source>Export Holding Log</source>
        <translation>Eksportuj dziennik przechowywania</translation>
    </message>
    <message>
        <source>Export IoT Log</source>
        <translation>Eksportuj dziennik IoT</translation>
    </message>
    <message>
        <source>Check Flash Drive</source>
        <translation>Sprawdź pamięć USB</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Menu files exported!</source>
        <translation>Pliki menu wyeksportowane!</translation>
    </message>
    <message>
        <source>Menu files imported!</source>
        <translation>Pliki menu zaimportowane!</translation>
    </message>
    <message>
        <source>Menu files not exported.&lt;br&gt;Check the flash drive.</source>
        <translation>Pliki menu nie zostały wyeksportowane.&lt;br&gt;Sprawdź pamięć USB.</translation>
    </message>
    <message>
        <source>No menu file imported.&lt;br&gt;The cabinet&apos;s menu is unchanged.</source>
        <translation>Nie zaimportowano żadnego pliku menu.&lt;br&gt;Menu szafy bez zmian.</translation>
    </message>
    <message>
        <source>Flash drive found.</source>
        <translation>Znaleziono pamięć USB.</translation>
    </message>
    <message>
        <source>No flash drive found.</source>
        <translation>Nie znaleziono pamięci USB.</translation>
    </message>
    <message>
        <source>Holding Log export failed!</source>
        <translation>Eksport dziennika przechowywania nie powiódł się!</translation>
    </message>
    <message>
        <source>Wifi logs exported: %1</source>
        <translation>Wyeksportowano dzienniki Wi-Fi: %1</translation>
    </message>
    <message>
        <source>Wifi logs: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Dzienniki Wi-Fi: wyeksportowano %1, %2 pozostało w szafie.&lt;br&gt;Sprawdź pamięć USB.</translation>
    </message>
    <message>
        <source>No screen-shots to export!</source>
        <translation>Brak zrzutów ekranu do eksportu!</translation>
    </message>
    <message>
        <source>Screen-shots exported to flash drive!</source>
        <translation>Zrzuty ekranu wyeksportowane na pamięć USB!</translation>
    </message>
    <message>
        <source>Screen-shots: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Zrzuty ekranu: wyeksportowano %1, %2 pozostało w szafie.&lt;br&gt;Sprawdź pamięć USB.</translation>
    </message>
    <message>
        <source>Kernel log exported!</source>
        <translation>Wyeksportowano dziennik jądra!</translation>
    </message>
    <message>
        <source>IoT logs exported: %1</source>
        <translation>Wyeksportowano dzienniki IoT: %1</translation>
    </message>
    <message>
        <source>No IoT log to export.</source>
        <translation>Brak dziennika IoT do eksportu.</translation>
    </message>
    <message>
        <source>Export failed.&lt;br&gt;Check the flash drive.</source>
        <translation>Eksport nie powiódł się.&lt;br&gt;Sprawdź pamięć USB.</translation>
    </message>
    <message>
        <source>Error log exported!</source>
        <translation>Wyeksportowano dziennik błędów!</translation>
    </message>
    <message>
        <source>The kernel log is empty: nothing to export.</source>
        <translation>Dziennik jądra jest pusty: nie ma czego eksportować.</translation>
    </message>
</context>
<context>
    <name>FwVersionsItem</name>
    <message>
        <source>UI software</source>
        <translation>Oprogramowanie panelu</translation>
    </message>
    <message>
        <source>Other UI software</source>
        <translation>Oprogramowanie drugiego panelu</translation>
    </message>
    <message>
        <source>I/O board</source>
        <translation>Płyta we/wy</translation>
    </message>
    <message>
        <source>I/O board #1</source>
        <translation>Płyta we/wy nr 1</translation>
    </message>
    <message>
        <source>I/O board #2</source>
        <translation>Płyta we/wy nr 2</translation>
    </message>
    <message>
        <source>I/O board #3</source>
        <translation>Płyta we/wy nr 3</translation>
    </message>
    <message>
        <source>I/O board #4</source>
        <translation>Płyta we/wy nr 4</translation>
    </message>
    <message>
        <source>NFC reader #1</source>
        <translation>Czytnik NFC nr 1</translation>
    </message>
    <message>
        <source>NFC reader #2</source>
        <translation>Czytnik NFC nr 2</translation>
    </message>
    <message>
        <source>IoT software</source>
        <translation>Oprogramowanie IoT</translation>
    </message>
    <message>
        <source>IoT SDK</source>
        <translation>SDK IoT</translation>
    </message>
    <message>
        <source>IoT route</source>
        <translation>Trasa IoT</translation>
    </message>
    <message>
        <source>Products hash</source>
        <translation>Skrót produktów</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Numer modelu</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>Numer restauracji</translation>
    </message>
    <message>
        <source>Wifi Monitor</source>
        <translation>Monitor Wi-Fi</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>nie zgłoszono</translation>
    </message>
</context>
<context>
    <name>GroupItemEditPanel</name>
    <message>
        <source>No products added to the group!</source>
        <translation>Nie dodano produktów do grupy!</translation>
    </message>
    <message>
        <source>Group has invalid name!</source>
        <translation>Grupa ma nieprawidłową nazwę!</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nowa grupa</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>Edytuj grupę</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Anulować?</translation>
    </message>
</context>
<context>
    <name>HaccpController</name>
    <message>
        <source>Holding log not written: %1</source>
        <translation>Dziennik przechowywania nie zapisany: %1</translation>
    </message>
    <message>
        <source>Holding log cannot be used: %1</source>
        <translation>Dziennika przechowywania nie można użyć: %1</translation>
    </message>
</context>
<context>
    <name>HaccpLogPanel</name>
    <message>
        <source>Records could not be stored: those shown may be lost at the next start.</source>
        <translation>Nie udało się zapisać wpisów: widoczne wpisy mogą zostać utracone przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>The holding log cannot be read or written: new records are not stored.</source>
        <translation>Dziennika przechowywania nie można odczytać ani zapisać: nowe wpisy nie są zapisywane.</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nazwa produktu</translation>
    </message>
    <message>
        <source>Shelf Number</source>
        <translation>Numer półki</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Czas rozpoczęcia</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>Wyrzucono</translation>
    </message>
    <message>
        <source>Holding Duration</source>
        <translation>Czas przechowywania</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>Brak wpisów</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>Liczba wpisów: </translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
</context>
<context>
    <name>HeaterDiagnosticBox</name>
    <message>
        <source>OFF</source>
        <translation>WYŁ.</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁ.</translation>
    </message>
    <message>
        <source>Zone </source>
        <translation>Strefa </translation>
    </message>
    <message>
        <source>U: </source>
        <comment>upper probe</comment>
        <translation>G: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>lower probe</comment>
        <translation>D: </translation>
    </message>
    <message>
        <source>F: </source>
        <comment>front probe</comment>
        <translation>P: </translation>
    </message>
    <message>
        <source>B: </source>
        <comment>back probe</comment>
        <translation>T: </translation>
    </message>
    <message>
        <source>R: </source>
        <comment>right probe</comment>
        <translation>Pr: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>left probe</comment>
        <translation>L: </translation>
    </message>
    <message>
        <source>S:</source>
        <comment>fan speed set</comment>
        <translation>Zad:</translation>
    </message>
    <message>
        <source>A:</source>
        <comment>fan speed measured</comment>
        <translation>Rz:</translation>
    </message>
</context>
<context>
    <name>HeatersDiagnosticsItem</name>
    <message>
        <source>Fan speed %</source>
        <translation>Prędkość wentylatora %</translation>
    </message>
    <message>
        <source>Fan speed must be&lt;br&gt;0 to 100%</source>
        <translation>Prędkość wentylatora musi wynosić&lt;br&gt;od 0 do 100%</translation>
    </message>
    <message>
        <source>Set-point</source>
        <translation>Wartość zadana</translation>
    </message>
    <message>
        <source>Temperature test disabled
while actively holding.</source>
        <translation>Test temperatury wyłączony
podczas aktywnego utrzymywania.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control Temperature:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Temperatura regulacji:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cancel
Test</source>
        <translation>Anuluj
test</translation>
    </message>
    <message>
        <source>Service
Test</source>
        <translation>Test
serwisowy</translation>
    </message>
    <message>
        <source>Raw
Registers</source>
        <translation>Surowe
rejestry</translation>
    </message>
    <message>
        <source>Cancel All
Holding</source>
        <translation>Anuluj całe
utrzymywanie</translation>
    </message>
</context>
<context>
    <name>HiddenTagsView</name>
    <message>
        <source>Tags Not Found In Bins</source>
        <translation>Znaczniki nieznalezione w komorach</translation>
    </message>
    <message>
        <source>Tag #</source>
        <translation>Nr znacznika</translation>
    </message>
    <message>
        <source>Bin #</source>
        <translation>Nr komory</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>De-Register Tag</source>
        <translation>Wyrejestruj znacznik</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Carteva Import Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Import Carteva niedostępny,&lt;br&gt;gdy minutniki są aktywne!</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Przechowywanie</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkty</translation>
    </message>
    <message>
        <source>Menu Import</source>
        <translation>Import menu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>KrtErrorController</name>
    <message>
        <source>Error log not written: %1</source>
        <translation>Nie zapisano dziennika błędów: %1</translation>
    </message>
    <message>
        <source>Master I/O communication loss.</source>
        <translation>Utrata komunikacji z główną płytą we/wy.</translation>
    </message>
    <message>
        <source>Master I/O sys config timeout.</source>
        <translation>Przekroczono czas konfiguracji systemu głównej płyty we/wy.</translation>
    </message>
    <message>
        <source>Master I/O sys config error.</source>
        <translation>Błąd konfiguracji systemu głównej płyty we/wy.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 shorted.</source>
        <translation>Czujnik temperatury \3 zwarty.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 open.</source>
        <translation>Przerwa w czujniku temperatury \3.</translation>
    </message>
    <message>
        <source>Heater \3 low temp error.</source>
        <translation>Grzałka \3: błąd zbyt niskiej temperatury.</translation>
    </message>
    <message>
        <source>Heater \3 high temp error.</source>
        <translation>Grzałka \3: błąd zbyt wysokiej temperatury.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 reference error.</source>
        <translation>Błąd odniesienia czujnika temperatury \3.</translation>
    </message>
    <message>
        <source>Cold junction \3 error.</source>
        <translation>Błąd zimnego złącza \3.</translation>
    </message>
    <message>
        <source>System over temperature error.</source>
        <translation>Błąd przegrzania systemu.</translation>
    </message>
    <message>
        <source>Heater \3 over temperature error.</source>
        <translation>Błąd przegrzania grzałki \3.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too low.</source>
        <translation>Strefa \3 wyłączona. Zbyt niska temperatura.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too high.</source>
        <translation>Strefa \3 wyłączona. Zbyt wysoka temperatura.</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Utrata łączności z drugim panelem.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Utrata łączności z panelem głównym.</translation>
    </message>
    <message>
        <source>I/O board \3 communication loss.</source>
        <translation>Utrata komunikacji z płytą we/wy \3.</translation>
    </message>
    <message>
        <source>NFC board \2 communication loss.</source>
        <translation>Utrata komunikacji z płytą NFC \2.</translation>
    </message>
    <message>
        <source>Connection refused error. \3</source>
        <translation>Błąd: połączenie odrzucone. \3</translation>
    </message>
    <message>
        <source>Remote host closed error. \3</source>
        <translation>Błąd: zdalny host zamknął połączenie. \3</translation>
    </message>
    <message>
        <source>Host not found error. \3</source>
        <translation>Błąd: nie znaleziono hosta. \3</translation>
    </message>
    <message>
        <source>Socket access error. \3</source>
        <translation>Błąd dostępu do gniazda. \3</translation>
    </message>
    <message>
        <source>Socket resource error. \3</source>
        <translation>Błąd zasobów gniazda. \3</translation>
    </message>
    <message>
        <source>Socket timeout error.</source>
        <translation>Błąd: przekroczono czas gniazda.</translation>
    </message>
    <message>
        <source>Datagram too large error. \3</source>
        <translation>Błąd: zbyt duży datagram. \3</translation>
    </message>
    <message>
        <source>Network error. \3</source>
        <translation>Błąd sieci. \3</translation>
    </message>
    <message>
        <source>Address in use error. \3</source>
        <translation>Błąd: adres jest już używany. \3</translation>
    </message>
    <message>
        <source>Socket address not available error. \3</source>
        <translation>Błąd: adres gniazda niedostępny. \3</translation>
    </message>
    <message>
        <source>Unsupported socket operation error. \3</source>
        <translation>Błąd: nieobsługiwana operacja gniazda. \3</translation>
    </message>
    <message>
        <source>Proxy authentication required error. \3</source>
        <translation>Błąd: wymagane uwierzytelnienie proxy. \3</translation>
    </message>
    <message>
        <source>Ssl handshake failed error. \3</source>
        <translation>Błąd: uzgadnianie SSL nie powiodło się. \3</translation>
    </message>
    <message>
        <source>Unfinished socket operation error. \3</source>
        <translation>Błąd: niezakończona operacja gniazda. \3</translation>
    </message>
    <message>
        <source>Proxy connection refused error. \3</source>
        <translation>Błąd: proxy odrzucił połączenie. \3</translation>
    </message>
    <message>
        <source>Proxy connection closed error. \3</source>
        <translation>Błąd: proxy zamknął połączenie. \3</translation>
    </message>
    <message>
        <source>Proxy connection timeout error. \3</source>
        <translation>Błąd: przekroczono czas połączenia z proxy. \3</translation>
    </message>
    <message>
        <source>Proxy not found error. \3</source>
        <translation>Błąd: nie znaleziono proxy. \3</translation>
    </message>
    <message>
        <source>Proxy protocol error. \3</source>
        <translation>Błąd protokołu proxy. \3</translation>
    </message>
    <message>
        <source>Operation error. \3</source>
        <translation>Błąd operacji. \3</translation>
    </message>
    <message>
        <source>Ssl internal error. \3</source>
        <translation>Wewnętrzny błąd SSL. \3</translation>
    </message>
    <message>
        <source>Ssl invalid user data error. \3</source>
        <translation>Błąd: nieprawidłowe dane użytkownika SSL. \3</translation>
    </message>
    <message>
        <source>Temporary error. \3</source>
        <translation>Błąd tymczasowy. \3</translation>
    </message>
    <message>
        <source>VESK SDK Error.</source>
        <translation>Błąd VESK SDK.</translation>
    </message>
    <message>
        <source>Event handler is not set.</source>
        <translation>Nie ustawiono obsługi zdarzeń.</translation>
    </message>
    <message>
        <source>Domain name is not set.</source>
        <translation>Nie ustawiono nazwy domeny.</translation>
    </message>
    <message>
        <source>Root CA file is  null.</source>
        <translation>Brak pliku głównego urzędu certyfikacji.</translation>
    </message>
    <message>
        <source>Manufacturer name is missing.</source>
        <translation>Brak nazwy producenta.</translation>
    </message>
    <message>
        <source>Model number is missing.</source>
        <translation>Brak numeru modelu.</translation>
    </message>
    <message>
        <source>Serial number is missing.</source>
        <translation>Brak numeru seryjnego.</translation>
    </message>
    <message>
        <source>Device descriptor is missing.</source>
        <translation>Brak deskryptora urządzenia.</translation>
    </message>
    <message>
        <source>Location number is missing.</source>
        <translation>Brak numeru lokalizacji.</translation>
    </message>
    <message>
        <source>Serial number is not alpha-numeric.</source>
        <translation>Numer seryjny nie jest alfanumeryczny.</translation>
    </message>
    <message>
        <source>Device descriptor format is incorrect.</source>
        <translation>Nieprawidłowy format deskryptora urządzenia.</translation>
    </message>
    <message>
        <source>Device software Id is missing.</source>
        <translation>Brak identyfikatora oprogramowania urządzenia.</translation>
    </message>
    <message>
        <source>Failed to initialize Vesk.</source>
        <translation>Nie udało się zainicjować Vesk.</translation>
    </message>
    <message>
        <source>Failed to publish due to unauthorized topic.</source>
        <translation>Publikacja nie powiodła się: nieautoryzowany temat.</translation>
    </message>
    <message>
        <source>Failed to subscribe due to unauthorized topic.</source>
        <translation>Subskrypcja nie powiodła się: nieautoryzowany temat.</translation>
    </message>
    <message>
        <source>Client ID and client secret key is expired or revoked.</source>
        <translation>Identyfikator klienta i tajny klucz klienta wygasły lub zostały unieważnione.</translation>
    </message>
    <message>
        <source>Refresh token is expired or revoked.</source>
        <translation>Token odświeżania wygasł lub został unieważniony.</translation>
    </message>
    <message>
        <source>Unexpected unclassified error.</source>
        <translation>Nieoczekiwany, niesklasyfikowany błąd.</translation>
    </message>
    <message>
        <source>General underlying TCP/IP error.</source>
        <translation>Ogólny błąd warstwy TCP/IP.</translation>
    </message>
    <message>
        <source>Error connecting to TCP/IP socket.</source>
        <translation>Błąd łączenia z gniazdem TCP/IP.</translation>
    </message>
    <message>
        <source>Error reading from TCP/IP socket.</source>
        <translation>Błąd odczytu z gniazda TCP/IP.</translation>
    </message>
    <message>
        <source>Error writing to TCP/IP socket.</source>
        <translation>Błąd zapisu do gniazda TCP/IP.</translation>
    </message>
    <message>
        <source>General underlying HTTP error.</source>
        <translation>Ogólny błąd warstwy HTTP.</translation>
    </message>
    <message>
        <source>Error on HTTP GET.</source>
        <translation>Błąd żądania HTTP GET.</translation>
    </message>
    <message>
        <source>Error on HTTP POST.</source>
        <translation>Błąd żądania HTTP POST.</translation>
    </message>
    <message>
        <source>MQTT connect failed due to SSL hostname error.</source>
        <translation>Połączenie MQTT nie powiodło się: błąd nazwy hosta SSL.</translation>
    </message>
    <message>
        <source>Checksum of the downloaded file does not match with the specified checksum.</source>
        <translation>Suma kontrolna pobranego pliku nie zgadza się z podaną sumą kontrolną.</translation>
    </message>
    <message>
        <source>Signature of the checksum cannot be validated.</source>
        <translation>Nie można zweryfikować podpisu sumy kontrolnej.</translation>
    </message>
    <message>
        <source>Error is returned when the kid does not reference.</source>
        <translation>Błąd: identyfikator klucza (kid) nie wskazuje żadnego klucza.</translation>
    </message>
    <message>
        <source>Publish or subscribe failed due ping request failure.</source>
        <translation>Publikacja lub subskrypcja nie powiodła się: błąd żądania ping.</translation>
    </message>
    <message>
        <source>Device init return failed.</source>
        <translation>Inicjalizacja urządzenia nie powiodła się.</translation>
    </message>
    <message>
        <source>Trying to connect to MQTT when there is already a connection.</source>
        <translation>Próba połączenia z MQTT, gdy połączenie już istnieje.</translation>
    </message>
    <message>
        <source>MQTT publish/subscribe failed due to disconnection or failure to connect.</source>
        <translation>Publikacja/subskrypcja MQTT nie powiodła się: rozłączenie lub brak połączenia.</translation>
    </message>
    <message>
        <source>Unknown underlying MQTT error.</source>
        <translation>Nieznany błąd warstwy MQTT.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Nieznany błąd.</translation>
    </message>
</context>
<context>
    <name>LanguagesPanel</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>MasterIoManager</name>
    <message>
        <source>I/O Configuration set timed out</source>
        <translation>Przekroczono czas ustawiania konfiguracji we/wy</translation>
    </message>
    <message>
        <source>I/O Configuration set error</source>
        <translation>Błąd ustawiania konfiguracji we/wy</translation>
    </message>
    <message>
        <source>&lt;b&gt;NFC ERROR!&lt;/b&gt;&lt;br&gt;Auto tray detection disabled!</source>
        <translation>&lt;b&gt;BŁĄD NFC!&lt;/b&gt;&lt;br&gt;Automatyczne wykrywanie tac wyłączone!</translation>
    </message>
</context>
<context>
    <name>MasterSync</name>
    <message>
        <source>Communicating with Secondary UI</source>
        <translation>Łączenie z drugim panelem</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Błąd systemu&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Utrata łączności z drugim panelem.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Utrata łączności z panelem głównym.</translation>
    </message>
    <message>
        <source>Checking for Carteva import</source>
        <translation>Sprawdzanie importu Carteva</translation>
    </message>
    <message>
        <source>Default Day-Part loading</source>
        <translation>Wczytywanie domyślnej pory dnia</translation>
    </message>
    <message>
        <source>Checking for Holding Restoration</source>
        <translation>Sprawdzanie przywracania przechowywania</translation>
    </message>
    <message>
        <source>Waiting for Primary UI.</source>
        <translation>Oczekiwanie na panel główny.</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;Secondary UI NOT FOUND!</source>
        <translation>&lt;b&gt;Błąd systemu&lt;/b&gt;&lt;br&gt;NIE ZNALEZIONO drugiego panelu!</translation>
    </message>
</context>
<context>
    <name>MbRawRegistersView</name>
    <message>
        <source>I/O Board Registers</source>
        <translation>Rejestry płyty we/wy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>MenuEditNameField</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Silence Alarm</source>
        <translation>Wycisz alarm</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsItem</name>
    <message>
        <source>Wi-Fi settings applied.</source>
        <translation>Ustawienia Wi-Fi zastosowane.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied.&lt;br&gt;The network in use is unchanged.</source>
        <translation>Ustawienia Wi-Fi nie zostały zastosowane.&lt;br&gt;Używana sieć pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Wi-Fi settings saved.&lt;br&gt;Wi-Fi is off.</source>
        <translation>Ustawienia Wi-Fi zapisane.&lt;br&gt;Wi-Fi jest wyłączone.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied:&lt;br&gt;no network chosen.</source>
        <translation>Ustawienia Wi-Fi nie zostały zastosowane:&lt;br&gt;nie wybrano sieci.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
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
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Maska sieci</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>Brama domyślna</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Dotknij, aby wpisać PIN</translation>
    </message>
    <message>
        <source>Checking the link</source>
        <translation>Sprawdzanie połączenia</translation>
    </message>
    <message>
        <source>Link good</source>
        <translation>Połączenie dobre</translation>
    </message>
    <message>
        <source>No access point</source>
        <translation>Brak punktu dostępu</translation>
    </message>
    <message>
        <source>No IP address</source>
        <translation>Brak adresu IP</translation>
    </message>
    <message>
        <source>Gateway not answering</source>
        <translation>Brama nie odpowiada</translation>
    </message>
    <message>
        <source>Restarting Wi-Fi</source>
        <translation>Ponowne uruchamianie Wi-Fi</translation>
    </message>
    <message>
        <source>No network configured</source>
        <translation>Brak skonfigurowanej sieci</translation>
    </message>
</context>
<context>
    <name>NumericInputEdit</name>
    <message>
        <source>Invalid time value</source>
        <translation>Nieprawidłowa godzina</translation>
    </message>
</context>
<context>
    <name>OrientationDialog</name>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Which way is up on the touchscreen?</source>
        <translation>Która strona ekranu dotykowego jest u góry?</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adres IP:</translation>
    </message>
</context>
<context>
    <name>PasswordsServiceItem</name>
    <message>
        <source>New PIN #</source>
        <translation>Nowy PIN</translation>
    </message>
    <message>
        <source>Confirm PIN #</source>
        <translation>Potwierdź PIN</translation>
    </message>
    <message>
        <source>PIN numbers do not match.</source>
        <translation>Numery PIN nie są zgodne.</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was changed.</source>
        <translation>PIN kierownika został zmieniony.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>PIN ma od 4 do 8 cyfr.</translation>
    </message>
    <message>
        <source>Change Manager&apos;s PIN#</source>
        <translation>Zmień PIN kierownika</translation>
    </message>
</context>
<context>
    <name>PressAndGoView</name>
    <message>
        <source>Select Timer To Transfer:</source>
        <translation>Wybierz minutnik do przeniesienia:</translation>
    </message>
</context>
<context>
    <name>ProductItemEditPanel</name>
    <message>
        <source>Product will be removed from group(s)&lt;br&gt;products list</source>
        <translation>Produkt zostanie usunięty&lt;br&gt;z listy produktów grup</translation>
    </message>
    <message>
        <source>Invalid hold time value!</source>
        <translation>Nieprawidłowy czas utrzymania!</translation>
    </message>
    <message>
        <source>Invalid warning time value!</source>
        <translation>Nieprawidłowy czas ostrzeżenia!</translation>
    </message>
    <message>
        <source>Invalid product name!</source>
        <translation>Nieprawidłowa nazwa produktu!</translation>
    </message>
    <message>
        <source>Invalid reset time value!</source>
        <translation>Nieprawidłowy czas resetu!</translation>
    </message>
    <message>
        <source>Invalid hold temperature!</source>
        <translation>Nieprawidłowa temperatura utrzymania!</translation>
    </message>
    <message>
        <source>Invalid fan speed!</source>
        <translation>Nieprawidłowa prędkość wentylatora!</translation>
    </message>
    <message>
        <source>New product</source>
        <translation>Nowy produkt</translation>
    </message>
    <message>
        <source>Edit product</source>
        <translation>Edytuj produkt</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Temp. utrzymania</translation>
    </message>
    <message>
        <source>Upper temperature</source>
        <translation>Temperatura górna</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Temp. produktu</translation>
    </message>
    <message>
        <source>Lower temperature</source>
        <translation>Temperatura dolna</translation>
    </message>
    <message>
        <source>Holding time</source>
        <translation>Czas utrzymania</translation>
    </message>
    <message>
        <source>Cook more alert time</source>
        <translation>Czas alertu dogotowania</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>Czas resetu</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Prędkość wentylatora</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Podział strefy:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Typ pokrywy:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pełna</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Wentylowana</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Typ dna:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalne</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Fałszywe</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
</context>
<context>
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>Produkty</translation>
    </message>
    <message>
        <source>DayPart Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Edycja pór dnia niedostępna,&lt;br&gt;gdy działają timery!</translation>
    </message>
    <message>
        <source>Product Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Edycja produktów niedostępna,&lt;br&gt;gdy działają timery!</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>Nr PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>Max products/groups reached. Can&apos;t add new products/groups!</source>
        <translation>Osiągnięto limit produktów/grup. Nie można dodać nowych!</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete product</source>
        <translation>Usuń produkt</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Usuń grupę</translation>
    </message>
    <message>
        <source>Empty groups are deleted</source>
        <translation>Puste grupy zostały usunięte</translation>
    </message>
    <message>
        <source>Product will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>Produkt zostanie usunięty&lt;br&gt;z przypisań pór dnia</translation>
    </message>
    <message>
        <source>Group will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>Grupa zostanie usunięta&lt;br&gt;z przypisań pór dnia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Zapisać zmiany?</translation>
    </message>
    <message>
        <source>Changes could not be saved!</source>
        <translation>Nie można zapisać zmian!</translation>
    </message>
    <message>
        <source>Products Editing Cancelled&lt;br&gt;due to active timers.</source>
        <translation>Edycja produktów anulowana&lt;br&gt;z powodu aktywnych timerów.</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Temp. utrzymania</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>Temperatura górna</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Temp. produktu</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>Temperatura dolna</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>Czas utrzymania:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>Czas ostrzeżenia:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>Czas resetu:</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Typ dna:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Fałszywe</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalne</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>Prędkość wentylatora:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Typ pokrywy:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pełna</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Wentylowana</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Podział strefy:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Pozycje:</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>Pory dnia</translation>
    </message>
    <message>
        <source>No products</source>
        <translation>Brak produktów</translation>
    </message>
    <message>
        <source>No groups</source>
        <translation>Brak grup</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove Bins day-part assignments?</source>
        <translation>Usunąć przypisania pór dnia z półek?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Zapisywanie...</translation>
    </message>
</context>
<context>
    <name>ResetConfigurationConfirmation</name>
    <message>
        <source>Reset the cabinet configuration?</source>
        <translation>Zresetować konfigurację szafy?</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>PIN serwisowy</translation>
    </message>
</context>
<context>
    <name>RestoreHoldingDialog</name>
    <message>
        <source>Power Interrupted</source>
        <translation>Przerwa w zasilaniu</translation>
    </message>
    <message>
        <source>Keep active timers</source>
        <translation>Zachowaj aktywne minutniki</translation>
    </message>
    <message>
        <source>Clear active timers</source>
        <translation>Usuń aktywne minutniki</translation>
    </message>
    <message>
        <source>Time without power unknown</source>
        <translation>Czas bez zasilania nieznany</translation>
    </message>
</context>
<context>
    <name>RfidAccsTesting</name>
    <message>
        <source>RFID Accessory Testing</source>
        <translation>Test akcesoriów RFID</translation>
    </message>
    <message>
        <source>Universal Tag</source>
        <translation>Znacznik uniwersalny</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>SerialModelNumbersDialog</name>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Numer modelu</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>Numer restauracji</translation>
    </message>
</context>
<context>
    <name>ServiceListView</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>Pory dnia</translation>
    </message>
    <message>
        <source>Cabinet Names</source>
        <translation>Nazwy szaf</translation>
    </message>
    <message>
        <source>Wi-Fi Networking</source>
        <translation>Sieć Wi-Fi</translation>
    </message>
    <message>
        <source>Zone Diagnostics</source>
        <translation>Diagnostyka stref</translation>
    </message>
    <message>
        <source>Errors Log</source>
        <translation>Dziennik błędów</translation>
    </message>
    <message>
        <source>Holding Log</source>
        <translation>Dziennik przechowywania</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informacje o systemie</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Eco Mode Options</source>
        <translation>Opcje trybu eko</translation>
    </message>
    <message>
        <source>Heater test unavailable&lt;br&gt;while timers are active!</source>
        <translation>Test grzałek niedostępny,&lt;br&gt;gdy minutniki są aktywne!</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>PIN serwisowy</translation>
    </message>
    <message>
        <source>Changes pending. Please accept or cancel before re-locking.</source>
        <translation>Niezapisane zmiany. Zaakceptuj lub anuluj przed zablokowaniem.</translation>
    </message>
</context>
<context>
    <name>SystemMonitorPanel</name>
    <message>
        <source>Wifi Monitor</source>
        <translation>Monitor Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi quality: </source>
        <translation>Jakość Wi-Fi: </translation>
    </message>
    <message>
        <source>signal level: </source>
        <translation>poziom sygnału: </translation>
    </message>
    <message>
        <source>noise: </source>
        <translation>szum: </translation>
    </message>
    <message>
        <source>connected: </source>
        <translation>połączono: </translation>
    </message>
    <message>
        <source>ssid: </source>
        <translation>SSID: </translation>
    </message>
    <message>
        <source>mac addr: </source>
        <translation>adres MAC: </translation>
    </message>
    <message>
        <source>quality: </source>
        <translation>jakość: </translation>
    </message>
    <message>
        <source>signal: </source>
        <translation>sygnał: </translation>
    </message>
    <message>
        <source>date-time: </source>
        <translation>data-godzina: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Auto save</source>
        <translation>Autozapis</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>Bez zapisu</translation>
    </message>
</context>
<context>
    <name>SoundManager</name>
    <message>
        <source>Sound files not copied to %1 (%2); the alarms play from the program.</source>
        <translation>Nie skopiowano plików dźwiękowych do %1 (%2); alarmy są odtwarzane z programu.</translation>
    </message>
    <message>
        <source>Alarm sound %1 cannot play.</source>
        <translation>Nie można odtworzyć dźwięku alarmu %1.</translation>
    </message>
</context>
<context>
    <name>TrayBar</name>
    <message>
        <source>Waiting</source>
        <translation>Oczekiwanie</translation>
    </message>
    <message>
        <source>DISCARD!</source>
        <translation>WYRZUĆ!</translation>
    </message>
    <message>
        <source>Cannot start timers until preheat is complete</source>
        <translation>Minutników nie można uruchomić przed końcem nagrzewania</translation>
    </message>
    <message>
        <source>Product Mismatch</source>
        <translation>Niezgodny produkt</translation>
    </message>
    <message>
        <source>Moved out</source>
        <translation>Przeniesiono</translation>
    </message>
    <message>
        <source>Menu Mismatch</source>
        <translation>Niezgodne menu</translation>
    </message>
    <message>
        <source>Invalid product definition</source>
        <translation>Nieprawidłowa definicja produktu</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>Zresetować?</translation>
    </message>
</context>
<context>
    <name>UiSkinItem</name>
    <message>
        <source>Dock-area background color</source>
        <translation>Kolor tła paska doku</translation>
    </message>
    <message>
        <source>Page-dots border color</source>
        <translation>Kolor obramowania kropek stron</translation>
    </message>
    <message>
        <source>Page-dots fill color</source>
        <translation>Kolor wypełnienia kropek stron</translation>
    </message>
    <message>
        <source>Service Title font color</source>
        <translation>Kolor czcionki tytułu serwisowego</translation>
    </message>
    <message>
        <source>Service Title font size</source>
        <translation>Rozmiar czcionki tytułu serwisowego</translation>
    </message>
    <message>
        <source>General Panel background color</source>
        <translation>Kolor tła panelu ogólnego</translation>
    </message>
    <message>
        <source>Keyboard Button color</source>
        <translation>Kolor przycisków klawiatury</translation>
    </message>
    <message>
        <source>Keyboard Button text color</source>
        <translation>Kolor tekstu przycisków klawiatury</translation>
    </message>
    <message>
        <source>Dialog background color</source>
        <translation>Kolor tła okien dialogowych</translation>
    </message>
    <message>
        <source>General font color</source>
        <translation>Ogólny kolor czcionki</translation>
    </message>
    <message>
        <source>UI customization</source>
        <translation>Dostosowanie interfejsu</translation>
    </message>
</context>
<context>
    <name>UpdatesListView</name>
    <message>
        <source>Carteva file imported: </source>
        <translation>Zaimportowano plik Carteva: </translation>
    </message>
    <message>
        <source>File version is not supported: </source>
        <translation>Nieobsługiwana wersja pliku: </translation>
    </message>
    <message>
        <source>Carteva file import failed: </source>
        <translation>Import pliku Carteva nieudany: </translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>&lt;b&gt;Carteva&lt;/b&gt; Update</source>
        <translation>Aktualizacja &lt;b&gt;Carteva&lt;/b&gt;</translation>
    </message>
    <message>
        <source>No Carteva files found!</source>
        <translation>Nie znaleziono plików Carteva!</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Dotknij, aby wpisać PIN</translation>
    </message>
    <message>
        <source>Not available on this display</source>
        <translation>Niedostępne na tym ekranie</translation>
    </message>
</context>
<context>
    <name>VscrollMessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>WifiApSelectDialog</name>
    <message>
        <source>Wifi SSIDs</source>
        <translation>Sieci Wi-Fi (SSID)</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>MacAddr</source>
        <translation>Adres MAC</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Sygnał</translation>
    </message>
    <message>
        <source>Freq(GHz)</source>
        <translation>Częst. (GHz)</translation>
    </message>
    <message>
        <source>No networks found</source>
        <translation>Nie znaleziono sieci</translation>
    </message>
</context>
<context>
    <name>WifiSettingsDialog</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Ustawienia Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>skanuj</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(bez zmian)</translation>
    </message>
    <message>
        <source>WPA Enabled</source>
        <translation>WPA włączone</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Tożsamość</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>ZoneManager</name>
    <message>
        <source>Zone error: temperature too low.</source>
        <translation>Błąd strefy: za niska temperatura.</translation>
    </message>
    <message>
        <source>Zone error: temperature too high</source>
        <translation>Błąd strefy: za wysoka temperatura</translation>
    </message>
    <message>
        <source>Zone error: temp. B too low.</source>
        <translation>Błąd strefy: za niska temp. B.</translation>
    </message>
    <message>
        <source>Zone error: temp. B too high</source>
        <translation>Błąd strefy: za wysoka temp. B</translation>
    </message>
    <message>
        <source>I/O board comm loss.</source>
        <translation>Utrata łączności z płytą we/wy.</translation>
    </message>
    <message>
        <source>Primary I/O board comm lost.</source>
        <translation>Utracono łączność z główną płytą we/wy.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Utrata łączności z panelem głównym.</translation>
    </message>
    <message>
        <source>Zone error: temperature sensor error</source>
        <translation>Błąd strefy: usterka czujnika temperatury</translation>
    </message>
</context>
<context>
    <name>ZoneOptionsView</name>
    <message>
        <source>Eco Mode</source>
        <translation>Tryb eko</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
</context>
<context>
    <name>ZoneView</name>
    <message>
        <source>Eco Mode</source>
        <translation>Tryb eko</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Exit Eco Mode?</source>
        <translation>Zakończyć tryb eko?</translation>
    </message>
    <message>
        <source>Power On?</source>
        <translation>Włączyć?</translation>
    </message>
    <message>
        <source>Enter Eco Mode?</source>
        <translation>Przejść w tryb eko?</translation>
    </message>
</context>
<context>
    <name>ZonesHeatersServiceItem</name>
    <message>
        <source>Tests cancelled. Active timers.</source>
        <translation>Testy anulowane. Aktywne timery.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>&lt;b&gt;System Error:&lt;/b&gt;&lt;br&gt;Modbus Link Broken.</source>
        <translation>&lt;b&gt;Błąd systemu:&lt;/b&gt;&lt;br&gt;Zerwane połączenie Modbus.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ambient temperature too high!&lt;/b&gt;&lt;br&gt;Move the cabinet away from heat sources and keep its vents clear.</source>
        <translation>&lt;b&gt;Za wysoka temperatura otoczenia!&lt;/b&gt;&lt;br&gt;Odsuń szafę od źródeł ciepła i nie zasłaniaj jej otworów wentylacyjnych.</translation>
    </message>
    <message>
        <source>Two displays use the same role on the cabinet link.&lt;br&gt;Reset the configuration of one of them.</source>
        <translation>Dwa wyświetlacze pełnią tę samą rolę w łączu szafy.&lt;br&gt;Zresetuj konfigurację jednego z nich.</translation>
    </message>
    <message>
        <source>Two PRIMARY touchscreens detected. Change configuration of the SECONDARY touchscreen.</source>
        <translation>Wykryto dwa GŁÓWNE ekrany dotykowe. Zmień konfigurację DODATKOWEGO ekranu dotykowego.</translation>
    </message>
    <message>
        <source>File transfer from the other display failed.&lt;br&gt;The file was not saved.</source>
        <translation>Przesyłanie pliku z drugiego wyświetlacza nie powiodło się.&lt;br&gt;Plik nie został zapisany.</translation>
    </message>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>Przejść w tryb czyszczenia?</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>Wyczyścić ekran teraz?</translation>
    </message>
    <message>
        <source>Waiting for hold&lt;br&gt;restoration confirmation</source>
        <translation>Oczekiwanie na potwierdzenie&lt;br&gt;przywrócenia przechowywania</translation>
    </message>
    <message>
        <source>Unit configuration successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Konfiguracja urządzenia udana.&lt;br&gt;Uruchom urządzenie ponownie.</translation>
    </message>
    <message>
        <source>Unit configuration reset successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Reset konfiguracji udany.&lt;br&gt;Uruchom urządzenie ponownie.</translation>
    </message>
    <message>
        <source>Save selected configuration?</source>
        <translation>Zapisać wybraną konfigurację?</translation>
    </message>
    <message>
        <source>Reboot the unit</source>
        <translation>Uruchom urządzenie ponownie</translation>
    </message>
    <message>
        <source>Invalid display selection</source>
        <translation>Nieprawidłowy wybór ekranu</translation>
    </message>
    <message>
        <source>System backup in progress.&lt;br&gt;DO NOT unplug USB or power off the unit</source>
        <translation>Trwa kopia zapasowa systemu.&lt;br&gt;NIE odłączaj USB i NIE wyłączaj urządzenia</translation>
    </message>
    <message>
        <source>All holding timers canceled!</source>
        <translation>Wszystkie timery utrzymywania anulowane!</translation>
    </message>
    <message>
        <source>&lt;b&gt;EOL Address Detection Started&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rozpoczęto wykrywanie adresu EOL&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Trwa aktualizacja oprogramowania...</translation>
    </message>
    <message>
        <source>Menu update in progress...</source>
        <translation>Trwa aktualizacja menu...</translation>
    </message>
</context>
</TS>
