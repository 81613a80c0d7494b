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
        <source>Reserve Cabinet #%1</source>
        <translation>Szafa rezerwowa nr %1</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>Szafa wydawcza nr %1</translation>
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
    <name>LanguagesPanel</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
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
        <source>Manager's PIN# was changed.</source>
        <translation>PIN kierownika został zmieniony.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>PIN ma od 4 do 8 cyfr.</translation>
    </message>
    <message>
        <source>Change Manager's PIN#</source>
        <translation>Zmień PIN kierownika</translation>
    </message>
</context>
<context>
    <name>PlaceholderSettingsItem</name>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Dotknij, aby wpisać PIN</translation>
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
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>Produkty</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
    <name>main</name>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>Przejść w tryb czyszczenia?</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>Wyczyścić ekran teraz?</translation>
    </message>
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
</context>
</TS>
