<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>CabinetManager</name>
    <message>
        <source>The configuration file is invalid:
%1</source>
        <translation>Die Konfigurationsdatei ist ungültig:
%1</translation>
    </message>
    <message>
        <source>The configuration file must be version %1 or lower
%2</source>
        <translation>Die Konfigurationsdatei muss Version %1 oder älter sein
%2</translation>
    </message>
    <message>
        <source>Invalid ID connector!
%1</source>
        <translation>Ungültiger ID-Stecker!
%1</translation>
    </message>
</context>
<context>
    <name>CabinetNamePanel</name>
    <message>
        <source>This Cabinet&apos;s Name</source>
        <translation>Name dieses Schranks</translation>
    </message>
    <message>
        <source>Reserve Cabinet</source>
        <translation>Reserveschrank</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet</source>
        <translation>Ausgabeschrank</translation>
    </message>
    <message>
        <source>This Cabinet&apos;s Index</source>
        <translation>Nummer dieses Schranks</translation>
    </message>
    <message>
        <source>All Cabinet Names</source>
        <translation>Namen aller Schränke</translation>
    </message>
</context>
<context>
    <name>CabinetSettingsItem</name>
    <message>
        <source>Use first</source>
        <translation>Zuerst verwenden</translation>
    </message>
    <message>
        <source>Split view</source>
        <translation>Geteilte Ansicht</translation>
    </message>
    <message>
        <source>Group dots</source>
        <translation>Punkte gruppieren</translation>
    </message>
    <message>
        <source>Individual day parts</source>
        <translation>Einzelne Tageszeiten</translation>
    </message>
    <message>
        <source>Timer colors</source>
        <translation>Timerfarben</translation>
    </message>
    <message>
        <source>Advanced zone options</source>
        <translation>Erweiterte Zonenoptionen</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>Demomodus</translation>
    </message>
    <message>
        <source>Label font size</source>
        <translation>Schriftgröße der Beschriftung</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Screen cleaning reminder</source>
        <translation>Erinnerung zur Bildschirmreinigung</translation>
    </message>
    <message>
        <source>Reminder after (min)</source>
        <translation>Erinnern nach (min)</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
</context>
<context>
    <name>CleaningOptionsPanel</name>
    <message>
        <source>Cannot start clean mode with active timer</source>
        <translation>Reinigung mit aktivem Timer nicht möglich</translation>
    </message>
    <message>
        <source>Cleaning Mode</source>
        <translation>Reinigung</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Bildschirm reinigen</translation>
    </message>
</context>
<context>
    <name>CleaningPanel</name>
    <message>
        <source>Exit Cleaning Mode?</source>
        <translation>Reinigungsmodus beenden?</translation>
    </message>
    <message>
        <source>Safe to Clean</source>
        <translation>Bereit zur Reinigung</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Abkühlen</translation>
    </message>
</context>
<context>
    <name>ConfigurationConfirmDialog</name>
    <message>
        <source>Model number</source>
        <translation>Modellnummer</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Touchscreen location</source>
        <translation>Position des Touchscreens</translation>
    </message>
</context>
<context>
    <name>ConfigurationDialog</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>Cabinet Configuration</source>
        <translation>Schrankkonfiguration</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Modellnummer</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Select touchscreen location</source>
        <translation>Position des Touchscreens wählen</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>Serial &amp; Model Numbers configured. 

Serial#: %1
Model#: %2</source>
        <translation>Serien- und Modellnummer eingerichtet.

Seriennr.: %1
Modellnr.: %2</translation>
    </message>
    <message>
        <source>All service panels unlocked!</source>
        <translation>Alle Service-Seiten freigeschaltet!</translation>
    </message>
    <message>
        <source>All update panels unlocked!</source>
        <translation>Alle Update-Seiten freigeschaltet!</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was reset.</source>
        <translation>Die Manager-PIN wurde zurückgesetzt.</translation>
    </message>
    <message>
        <source>Reserve Cabinet #%1</source>
        <translation>Reserveschrank Nr. %1</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>Ausgabeschrank Nr. %1</translation>
    </message>
    <message>
        <source>Too many failed attempts.
Call service.</source>
        <translation>Zu viele Fehlversuche.
Kundendienst anrufen.</translation>
    </message>
</context>
<context>
    <name>DateTimeItem</name>
    <message>
        <source>Time zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Use NTP</source>
        <translation>NTP verwenden</translation>
    </message>
    <message>
        <source>DST enabled</source>
        <translation>Sommerzeit aktiv</translation>
    </message>
    <message>
        <source>Adjustments not allowed
while actively holding.</source>
        <translation>Keine Änderungen
während des Warmhaltens.</translation>
    </message>
    <message>
        <source>The clock could not be set.
Date and time are unchanged.</source>
        <translation>Die Uhr konnte nicht gestellt werden.
Datum und Uhrzeit sind unverändert.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;Untick &quot;Use NTP&quot; to set the date and time by hand.</source>
        <translation>Der Zeitserver stellt die Uhr.&lt;br&gt;Deaktivieren Sie „NTP verwenden“, um Datum und Uhrzeit von Hand einzustellen.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;The date and time cannot be set by hand on this cabinet.</source>
        <translation>Der Zeitserver stellt die Uhr.&lt;br&gt;Datum und Uhrzeit lassen sich an diesem Schrank nicht von Hand einstellen.</translation>
    </message>
</context>
<context>
    <name>DayPartEditAssignItem</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>Warmhaltezeit:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>Warnzeit:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Warmhaltetemp.</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>Obere Temperatur</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Produkttemp.</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>Untere Temperatur</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>Lüfterdrehzahl:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>Rücksetzzeit:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Deckeltyp:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Belüftet</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Bodentyp:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Zonenaufteilung:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Artikel:</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
</context>
<context>
    <name>DayPartEditPanel</name>
    <message>
        <source>Breakfast</source>
        <translation>Frühstück</translation>
    </message>
    <message>
        <source>Lunch/Dinner</source>
        <translation>Mittag-/Abendessen</translation>
    </message>
</context>
<context>
    <name>DemoModeItem</name>
    <message>
        <source>Platform Info</source>
        <translation>Plattforminfo</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>Demomodus</translation>
    </message>
    <message>
        <source>Flash discarded products</source>
        <translation>Verworfene Produkte blinken</translation>
    </message>
    <message>
        <source>Menu editing</source>
        <translation>Menübearbeitung</translation>
    </message>
    <message>
        <source>Mains supply</source>
        <translation>Netzversorgung</translation>
    </message>
    <message>
        <source>Cloud route VESK</source>
        <translation>Cloud-Route VESK</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Dateien importieren/exportieren</translation>
    </message>
    <message>
        <source>Screen colors</source>
        <translation>Bildschirmfarben</translation>
    </message>
    <message>
        <source>Screen test</source>
        <translation>Bildschirmtest</translation>
    </message>
    <message>
        <source>Sound test</source>
        <translation>Tontest</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Bildschirmfotos</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Tippen, um die PIN einzugeben</translation>
    </message>
    <message>
        <source>RFID ACCS. TESTING</source>
        <translation>RFID-ZUBEHÖRTEST</translation>
    </message>
</context>
<context>
    <name>EcoModeSettingsItem</name>
    <message>
        <source>Shelf heat in eco mode</source>
        <translation>Regalheizung im Sparmodus</translation>
    </message>
    <message>
        <source>Turn shelf heat off</source>
        <translation>Regalheizung ausschalten</translation>
    </message>
    <message>
        <source>Turn shelf temperature to</source>
        <translation>Regaltemperatur setzen auf</translation>
    </message>
    <message>
        <source>Suggest eco mode</source>
        <translation>Sparmodus vorschlagen</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>After no holding for</source>
        <translation>Nach keinem Warmhalten für</translation>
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
        <translation>Alle Fehlerprotokolle werden gelöscht</translation>
    </message>
    <message>
        <source>Continue or Cancel</source>
        <translation>Fortfahren oder abbrechen</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error name</source>
        <translation>Fehlername</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>Anzahl der Einträge: </translation>
    </message>
    <message>
        <source>First record: </source>
        <translation>Erster Eintrag: </translation>
    </message>
    <message>
        <source>Last record: </source>
        <translation>Letzter Eintrag: </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
</context>
<context>
    <name>FilesImportExportItem</name>
    <message>
        <source>Holding Log files exported!</source>
        <translation>Warmhalteprotokolle exportiert!</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Dateien importieren/exportieren</translation>
    </message>
    <message>
        <source>Export Menu Files</source>
        <translation>Menüdateien exportieren</translation>
    </message>
    <message>
        <source>Import Menu Files</source>
        <translation>Menüdateien importieren</translation>
    </message>
    <message>
        <source>Export Screen-shots</source>
        <translation>Bildschirmfotos exportieren</translation>
    </message>
    <message>
        <source>Export Wifi Logs</source>
        <translation>WLAN-Protokolle exportieren</translation>
    </message>
    <message>
        <source>Export Kernel Log</source>
        <translation>Kernel-Protokoll exportieren</translation>
    </message>
    <message>
        <source>Export Error Log</source>
        <translation>Fehlerprotokoll exportieren</translation>
    </message>
    <message>
        <source>Export Holding Log</source>
        <translation>Warmhalteprotokoll exportieren</translation>
    </message>
    <message>
        <source>Export IoT Log</source>
        <translation>IoT-Protokoll exportieren</translation>
    </message>
    <message>
        <source>Check Flash Drive</source>
        <translation>USB-Stick prüfen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Menu files exported!</source>
        <translation>Menüdateien exportiert!</translation>
    </message>
    <message>
        <source>Menu files imported!</source>
        <translation>Menüdateien importiert!</translation>
    </message>
    <message>
        <source>Menu files not exported.&lt;br&gt;Check the flash drive.</source>
        <translation>Menüdateien nicht exportiert.&lt;br&gt;USB-Stick prüfen.</translation>
    </message>
    <message>
        <source>No menu file imported.&lt;br&gt;The cabinet&apos;s menu is unchanged.</source>
        <translation>Keine Menüdatei importiert.&lt;br&gt;Das Menü des Schranks ist unverändert.</translation>
    </message>
    <message>
        <source>Flash drive found.</source>
        <translation>USB-Stick gefunden.</translation>
    </message>
    <message>
        <source>No flash drive found.</source>
        <translation>Kein USB-Stick gefunden.</translation>
    </message>
    <message>
        <source>Holding Log export failed!</source>
        <translation>Export des Warmhalteprotokolls fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Wifi logs exported: %1</source>
        <translation>WLAN-Protokolle exportiert: %1</translation>
    </message>
    <message>
        <source>Wifi logs: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>WLAN-Protokolle: %1 exportiert, %2 im Schrank behalten.&lt;br&gt;USB-Stick prüfen.</translation>
    </message>
    <message>
        <source>No screen-shots to export!</source>
        <translation>Keine Bildschirmfotos zum Exportieren!</translation>
    </message>
    <message>
        <source>Screen-shots exported to flash drive!</source>
        <translation>Bildschirmfotos auf den USB-Stick exportiert!</translation>
    </message>
    <message>
        <source>Screen-shots: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Bildschirmfotos: %1 exportiert, %2 im Schrank behalten.&lt;br&gt;USB-Stick prüfen.</translation>
    </message>
    <message>
        <source>Kernel log exported!</source>
        <translation>Kernel-Protokoll exportiert!</translation>
    </message>
    <message>
        <source>IoT logs exported: %1</source>
        <translation>IoT-Protokolle exportiert: %1</translation>
    </message>
    <message>
        <source>No IoT log to export.</source>
        <translation>Kein IoT-Protokoll zum Exportieren.</translation>
    </message>
    <message>
        <source>Export failed.&lt;br&gt;Check the flash drive.</source>
        <translation>Export fehlgeschlagen.&lt;br&gt;USB-Stick prüfen.</translation>
    </message>
    <message>
        <source>Error log exported!</source>
        <translation>Fehlerprotokoll exportiert!</translation>
    </message>
    <message>
        <source>The kernel log is empty: nothing to export.</source>
        <translation>Das Kernel-Protokoll ist leer: nichts zu exportieren.</translation>
    </message>
</context>
<context>
    <name>FwVersionsItem</name>
    <message>
        <source>UI software</source>
        <translation>Bedienfeld-Software</translation>
    </message>
    <message>
        <source>Other UI software</source>
        <translation>Software des anderen Bedienfelds</translation>
    </message>
    <message>
        <source>I/O board</source>
        <translation>E/A-Platine</translation>
    </message>
    <message>
        <source>I/O board #1</source>
        <translation>E/A-Platine Nr. 1</translation>
    </message>
    <message>
        <source>I/O board #2</source>
        <translation>E/A-Platine Nr. 2</translation>
    </message>
    <message>
        <source>I/O board #3</source>
        <translation>E/A-Platine Nr. 3</translation>
    </message>
    <message>
        <source>I/O board #4</source>
        <translation>E/A-Platine Nr. 4</translation>
    </message>
    <message>
        <source>NFC reader #1</source>
        <translation>NFC-Leser Nr. 1</translation>
    </message>
    <message>
        <source>NFC reader #2</source>
        <translation>NFC-Leser Nr. 2</translation>
    </message>
    <message>
        <source>IoT software</source>
        <translation>IoT-Software</translation>
    </message>
    <message>
        <source>IoT SDK</source>
        <translation>IoT-SDK</translation>
    </message>
    <message>
        <source>IoT route</source>
        <translation>IoT-Route</translation>
    </message>
    <message>
        <source>Products hash</source>
        <translation>Produkt-Prüfsumme</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Modellnummer</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>Filialnummer</translation>
    </message>
    <message>
        <source>Wifi Monitor</source>
        <translation>WLAN-Monitor</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>nicht gemeldet</translation>
    </message>
</context>
<context>
    <name>GroupItemEditPanel</name>
    <message>
        <source>No products added to the group!</source>
        <translation>Der Gruppe wurden keine Produkte hinzugefügt!</translation>
    </message>
    <message>
        <source>Group has invalid name!</source>
        <translation>Die Gruppe hat einen ungültigen Namen!</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>Gruppe bearbeiten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Abbrechen?</translation>
    </message>
</context>
<context>
    <name>HaccpController</name>
    <message>
        <source>Holding log not written: %1</source>
        <translation>Warmhalteprotokoll nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>Holding log cannot be used: %1</source>
        <translation>Warmhalteprotokoll nicht verwendbar: %1</translation>
    </message>
</context>
<context>
    <name>HaccpLogPanel</name>
    <message>
        <source>Records could not be stored: those shown may be lost at the next start.</source>
        <translation>Einträge konnten nicht gespeichert werden: die angezeigten können beim nächsten Start verloren gehen.</translation>
    </message>
    <message>
        <source>The holding log cannot be read or written: new records are not stored.</source>
        <translation>Das Warmhalteprotokoll kann weder gelesen noch geschrieben werden: neue Einträge werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Shelf Number</source>
        <translation>Regalnummer</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>Verworfen</translation>
    </message>
    <message>
        <source>Holding Duration</source>
        <translation>Warmhaltedauer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>Keine Einträge</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>Anzahl der Einträge: </translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>HeaterDiagnosticBox</name>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>Zone </source>
        <translation>Zone </translation>
    </message>
    <message>
        <source>U: </source>
        <comment>upper probe</comment>
        <translation>O: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>lower probe</comment>
        <translation>U: </translation>
    </message>
    <message>
        <source>F: </source>
        <comment>front probe</comment>
        <translation>V: </translation>
    </message>
    <message>
        <source>B: </source>
        <comment>back probe</comment>
        <translation>H: </translation>
    </message>
    <message>
        <source>R: </source>
        <comment>right probe</comment>
        <translation>R: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>left probe</comment>
        <translation>L: </translation>
    </message>
    <message>
        <source>S:</source>
        <comment>fan speed set</comment>
        <translation>Soll:</translation>
    </message>
    <message>
        <source>A:</source>
        <comment>fan speed measured</comment>
        <translation>Ist:</translation>
    </message>
</context>
<context>
    <name>HeatersDiagnosticsItem</name>
    <message>
        <source>Fan speed %</source>
        <translation>Lüfterdrehzahl %</translation>
    </message>
    <message>
        <source>Fan speed must be&lt;br&gt;0 to 100%</source>
        <translation>Lüfterdrehzahl muss&lt;br&gt;0 bis 100% sein</translation>
    </message>
    <message>
        <source>Set-point</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>Temperature test disabled
while actively holding.</source>
        <translation>Temperaturtest gesperrt,
während warmgehalten wird.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control Temperature:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Regeltemperatur:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cancel
Test</source>
        <translation>Test
abbrechen</translation>
    </message>
    <message>
        <source>Service
Test</source>
        <translation>Service-
test</translation>
    </message>
    <message>
        <source>Raw
Registers</source>
        <translation>Register
(roh)</translation>
    </message>
    <message>
        <source>Cancel All
Holding</source>
        <translation>Alles Warmhalten
abbrechen</translation>
    </message>
</context>
<context>
    <name>HiddenTagsView</name>
    <message>
        <source>Tags Not Found In Bins</source>
        <translation>Tags nicht in den Fächern gefunden</translation>
    </message>
    <message>
        <source>Tag #</source>
        <translation>Tag-Nr.</translation>
    </message>
    <message>
        <source>Bin #</source>
        <translation>Fach-Nr.</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>De-Register Tag</source>
        <translation>Tag abmelden</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Carteva Import Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Carteva-Import nicht verfügbar,&lt;br&gt;solange Timer laufen!</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Warmhalten</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Menu Import</source>
        <translation>Menüimport</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>KrtErrorController</name>
    <message>
        <source>Error log not written: %1</source>
        <translation>Fehlerprotokoll nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>Master I/O communication loss.</source>
        <translation>Verbindung zur Haupt-E/A-Platine verloren.</translation>
    </message>
    <message>
        <source>Master I/O sys config timeout.</source>
        <translation>Zeitüberschreitung bei der Systemkonfiguration der Haupt-E/A-Platine.</translation>
    </message>
    <message>
        <source>Master I/O sys config error.</source>
        <translation>Fehler bei der Systemkonfiguration der Haupt-E/A-Platine.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 shorted.</source>
        <translation>Temperaturfühler \3 kurzgeschlossen.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 open.</source>
        <translation>Temperaturfühler \3 unterbrochen.</translation>
    </message>
    <message>
        <source>Heater \3 low temp error.</source>
        <translation>Heizung \3: Temperatur zu niedrig.</translation>
    </message>
    <message>
        <source>Heater \3 high temp error.</source>
        <translation>Heizung \3: Temperatur zu hoch.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 reference error.</source>
        <translation>Referenzfehler Temperaturfühler \3.</translation>
    </message>
    <message>
        <source>Cold junction \3 error.</source>
        <translation>Fehler Vergleichsstelle \3.</translation>
    </message>
    <message>
        <source>System over temperature error.</source>
        <translation>Übertemperatur im System.</translation>
    </message>
    <message>
        <source>Heater \3 over temperature error.</source>
        <translation>Übertemperatur Heizung \3.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too low.</source>
        <translation>Zone \3 abgeschaltet. Temperatur zu niedrig.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too high.</source>
        <translation>Zone \3 abgeschaltet. Temperatur zu hoch.</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Verbindung zum zweiten Bedienfeld verloren.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Verbindung zum Haupt-Bedienfeld verloren.</translation>
    </message>
    <message>
        <source>I/O board \3 communication loss.</source>
        <translation>Verbindung zur E/A-Platine \3 verloren.</translation>
    </message>
    <message>
        <source>NFC board \2 communication loss.</source>
        <translation>Verbindung zur NFC-Platine \2 verloren.</translation>
    </message>
    <message>
        <source>Connection refused error. \3</source>
        <translation>Fehler: Verbindung abgelehnt. \3</translation>
    </message>
    <message>
        <source>Remote host closed error. \3</source>
        <translation>Fehler: Gegenstelle hat die Verbindung geschlossen. \3</translation>
    </message>
    <message>
        <source>Host not found error. \3</source>
        <translation>Fehler: Host nicht gefunden. \3</translation>
    </message>
    <message>
        <source>Socket access error. \3</source>
        <translation>Fehler: Socket-Zugriff verweigert. \3</translation>
    </message>
    <message>
        <source>Socket resource error. \3</source>
        <translation>Fehler: Socket-Ressourcen erschöpft. \3</translation>
    </message>
    <message>
        <source>Socket timeout error.</source>
        <translation>Fehler: Zeitüberschreitung am Socket.</translation>
    </message>
    <message>
        <source>Datagram too large error. \3</source>
        <translation>Fehler: Datagramm zu groß. \3</translation>
    </message>
    <message>
        <source>Network error. \3</source>
        <translation>Netzwerkfehler. \3</translation>
    </message>
    <message>
        <source>Address in use error. \3</source>
        <translation>Fehler: Adresse bereits belegt. \3</translation>
    </message>
    <message>
        <source>Socket address not available error. \3</source>
        <translation>Fehler: Socket-Adresse nicht verfügbar. \3</translation>
    </message>
    <message>
        <source>Unsupported socket operation error. \3</source>
        <translation>Fehler: Socket-Vorgang nicht unterstützt. \3</translation>
    </message>
    <message>
        <source>Proxy authentication required error. \3</source>
        <translation>Fehler: Proxy-Anmeldung erforderlich. \3</translation>
    </message>
    <message>
        <source>Ssl handshake failed error. \3</source>
        <translation>Fehler: SSL-Handshake fehlgeschlagen. \3</translation>
    </message>
    <message>
        <source>Unfinished socket operation error. \3</source>
        <translation>Fehler: Socket-Vorgang nicht abgeschlossen. \3</translation>
    </message>
    <message>
        <source>Proxy connection refused error. \3</source>
        <translation>Fehler: Proxy hat die Verbindung abgelehnt. \3</translation>
    </message>
    <message>
        <source>Proxy connection closed error. \3</source>
        <translation>Fehler: Proxy hat die Verbindung geschlossen. \3</translation>
    </message>
    <message>
        <source>Proxy connection timeout error. \3</source>
        <translation>Fehler: Zeitüberschreitung der Proxy-Verbindung. \3</translation>
    </message>
    <message>
        <source>Proxy not found error. \3</source>
        <translation>Fehler: Proxy nicht gefunden. \3</translation>
    </message>
    <message>
        <source>Proxy protocol error. \3</source>
        <translation>Fehler im Proxy-Protokoll. \3</translation>
    </message>
    <message>
        <source>Operation error. \3</source>
        <translation>Fehler beim Vorgang. \3</translation>
    </message>
    <message>
        <source>Ssl internal error. \3</source>
        <translation>Interner SSL-Fehler. \3</translation>
    </message>
    <message>
        <source>Ssl invalid user data error. \3</source>
        <translation>Fehler: ungültige SSL-Benutzerdaten. \3</translation>
    </message>
    <message>
        <source>Temporary error. \3</source>
        <translation>Vorübergehender Fehler. \3</translation>
    </message>
    <message>
        <source>VESK SDK Error.</source>
        <translation>VESK-SDK-Fehler.</translation>
    </message>
    <message>
        <source>Event handler is not set.</source>
        <translation>Ereignisbehandlung ist nicht festgelegt.</translation>
    </message>
    <message>
        <source>Domain name is not set.</source>
        <translation>Domänenname ist nicht festgelegt.</translation>
    </message>
    <message>
        <source>Root CA file is  null.</source>
        <translation>Stammzertifikatsdatei (Root CA) fehlt.</translation>
    </message>
    <message>
        <source>Manufacturer name is missing.</source>
        <translation>Herstellername fehlt.</translation>
    </message>
    <message>
        <source>Model number is missing.</source>
        <translation>Modellnummer fehlt.</translation>
    </message>
    <message>
        <source>Serial number is missing.</source>
        <translation>Seriennummer fehlt.</translation>
    </message>
    <message>
        <source>Device descriptor is missing.</source>
        <translation>Gerätebeschreibung fehlt.</translation>
    </message>
    <message>
        <source>Location number is missing.</source>
        <translation>Standortnummer fehlt.</translation>
    </message>
    <message>
        <source>Serial number is not alpha-numeric.</source>
        <translation>Seriennummer ist nicht alphanumerisch.</translation>
    </message>
    <message>
        <source>Device descriptor format is incorrect.</source>
        <translation>Format der Gerätebeschreibung ist falsch.</translation>
    </message>
    <message>
        <source>Device software Id is missing.</source>
        <translation>Software-ID des Geräts fehlt.</translation>
    </message>
    <message>
        <source>Failed to initialize Vesk.</source>
        <translation>Vesk konnte nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>Failed to publish due to unauthorized topic.</source>
        <translation>Veröffentlichen fehlgeschlagen: Thema nicht berechtigt.</translation>
    </message>
    <message>
        <source>Failed to subscribe due to unauthorized topic.</source>
        <translation>Abonnieren fehlgeschlagen: Thema nicht berechtigt.</translation>
    </message>
    <message>
        <source>Client ID and client secret key is expired or revoked.</source>
        <translation>Client-ID und geheimer Client-Schlüssel sind abgelaufen oder widerrufen.</translation>
    </message>
    <message>
        <source>Refresh token is expired or revoked.</source>
        <translation>Aktualisierungstoken ist abgelaufen oder widerrufen.</translation>
    </message>
    <message>
        <source>Unexpected unclassified error.</source>
        <translation>Unerwarteter, nicht zugeordneter Fehler.</translation>
    </message>
    <message>
        <source>General underlying TCP/IP error.</source>
        <translation>Allgemeiner TCP/IP-Fehler.</translation>
    </message>
    <message>
        <source>Error connecting to TCP/IP socket.</source>
        <translation>Fehler beim Verbinden mit dem TCP/IP-Socket.</translation>
    </message>
    <message>
        <source>Error reading from TCP/IP socket.</source>
        <translation>Fehler beim Lesen vom TCP/IP-Socket.</translation>
    </message>
    <message>
        <source>Error writing to TCP/IP socket.</source>
        <translation>Fehler beim Schreiben auf den TCP/IP-Socket.</translation>
    </message>
    <message>
        <source>General underlying HTTP error.</source>
        <translation>Allgemeiner HTTP-Fehler.</translation>
    </message>
    <message>
        <source>Error on HTTP GET.</source>
        <translation>Fehler bei HTTP-GET.</translation>
    </message>
    <message>
        <source>Error on HTTP POST.</source>
        <translation>Fehler bei HTTP-POST.</translation>
    </message>
    <message>
        <source>MQTT connect failed due to SSL hostname error.</source>
        <translation>MQTT-Verbindung fehlgeschlagen: SSL-Hostname ungültig.</translation>
    </message>
    <message>
        <source>Checksum of the downloaded file does not match with the specified checksum.</source>
        <translation>Prüfsumme der heruntergeladenen Datei stimmt nicht mit der angegebenen Prüfsumme überein.</translation>
    </message>
    <message>
        <source>Signature of the checksum cannot be validated.</source>
        <translation>Signatur der Prüfsumme kann nicht überprüft werden.</translation>
    </message>
    <message>
        <source>Error is returned when the kid does not reference.</source>
        <translation>Fehler: Die Schlüssel-ID (kid) verweist auf keinen Schlüssel.</translation>
    </message>
    <message>
        <source>Publish or subscribe failed due ping request failure.</source>
        <translation>Veröffentlichen oder Abonnieren fehlgeschlagen: Ping-Anfrage fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Device init return failed.</source>
        <translation>Geräteinitialisierung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Trying to connect to MQTT when there is already a connection.</source>
        <translation>Verbindungsversuch zu MQTT, obwohl bereits eine Verbindung besteht.</translation>
    </message>
    <message>
        <source>MQTT publish/subscribe failed due to disconnection or failure to connect.</source>
        <translation>MQTT-Veröffentlichen/Abonnieren fehlgeschlagen: Verbindung getrennt oder nicht hergestellt.</translation>
    </message>
    <message>
        <source>Unknown underlying MQTT error.</source>
        <translation>Unbekannter MQTT-Fehler.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
</context>
<context>
    <name>LanguagesPanel</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>MasterIoManager</name>
    <message>
        <source>I/O Configuration set timed out</source>
        <translation>Zeitüberschreitung beim Setzen der E/A-Konfiguration</translation>
    </message>
    <message>
        <source>I/O Configuration set error</source>
        <translation>Fehler beim Setzen der E/A-Konfiguration</translation>
    </message>
    <message>
        <source>&lt;b&gt;NFC ERROR!&lt;/b&gt;&lt;br&gt;Auto tray detection disabled!</source>
        <translation>&lt;b&gt;NFC-FEHLER!&lt;/b&gt;&lt;br&gt;Automatische Schalenerkennung deaktiviert!</translation>
    </message>
</context>
<context>
    <name>MasterSync</name>
    <message>
        <source>Communicating with Secondary UI</source>
        <translation>Verbindung mit dem zweiten Bedienfeld</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Systemfehler&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Verbindung zum zweiten Bedienfeld verloren.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Verbindung zum Haupt-Bedienfeld verloren.</translation>
    </message>
    <message>
        <source>Checking for Carteva import</source>
        <translation>Suche nach Carteva-Import</translation>
    </message>
    <message>
        <source>Default Day-Part loading</source>
        <translation>Standard-Tageszeit wird geladen</translation>
    </message>
    <message>
        <source>Checking for Holding Restoration</source>
        <translation>Prüfung der Warmhalte-Wiederherstellung</translation>
    </message>
    <message>
        <source>Waiting for Primary UI.</source>
        <translation>Warten auf das Haupt-Bedienfeld.</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;Secondary UI NOT FOUND!</source>
        <translation>&lt;b&gt;Systemfehler&lt;/b&gt;&lt;br&gt;Zweites Bedienfeld NICHT GEFUNDEN!</translation>
    </message>
</context>
<context>
    <name>MbRawRegistersView</name>
    <message>
        <source>I/O Board Registers</source>
        <translation>Register der E/A-Platine</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MenuEditNameField</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Silence Alarm</source>
        <translation>Alarm stumm</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsItem</name>
    <message>
        <source>Wi-Fi settings applied.</source>
        <translation>WLAN-Einstellungen übernommen.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied.&lt;br&gt;The network in use is unchanged.</source>
        <translation>WLAN-Einstellungen nicht übernommen.&lt;br&gt;Das verwendete Netzwerk bleibt unverändert.</translation>
    </message>
    <message>
        <source>Wi-Fi settings saved.&lt;br&gt;Wi-Fi is off.</source>
        <translation>WLAN-Einstellungen gespeichert.&lt;br&gt;WLAN ist aus.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied:&lt;br&gt;no network chosen.</source>
        <translation>WLAN-Einstellungen nicht übernommen:&lt;br&gt;kein Netzwerk gewählt.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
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
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>Standard-Gateway</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Tippen, um die PIN einzugeben</translation>
    </message>
    <message>
        <source>Checking the link</source>
        <translation>Verbindung wird geprüft</translation>
    </message>
    <message>
        <source>Link good</source>
        <translation>Verbindung gut</translation>
    </message>
    <message>
        <source>No access point</source>
        <translation>Kein Zugangspunkt</translation>
    </message>
    <message>
        <source>No IP address</source>
        <translation>Keine IP-Adresse</translation>
    </message>
    <message>
        <source>Gateway not answering</source>
        <translation>Gateway antwortet nicht</translation>
    </message>
    <message>
        <source>Restarting Wi-Fi</source>
        <translation>WLAN wird neu gestartet</translation>
    </message>
    <message>
        <source>No network configured</source>
        <translation>Kein Netzwerk eingerichtet</translation>
    </message>
</context>
<context>
    <name>NumericInputEdit</name>
    <message>
        <source>Invalid time value</source>
        <translation>Ungültige Uhrzeit</translation>
    </message>
</context>
<context>
    <name>OrientationDialog</name>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Which way is up on the touchscreen?</source>
        <translation>Welche Seite des Touchscreens ist oben?</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
</context>
<context>
    <name>PasswordsServiceItem</name>
    <message>
        <source>New PIN #</source>
        <translation>Neue PIN</translation>
    </message>
    <message>
        <source>Confirm PIN #</source>
        <translation>PIN bestätigen</translation>
    </message>
    <message>
        <source>PIN numbers do not match.</source>
        <translation>Die PINs stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was changed.</source>
        <translation>Die Manager-PIN wurde geändert.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>Eine PIN hat 4 bis 8 Ziffern.</translation>
    </message>
    <message>
        <source>Change Manager&apos;s PIN#</source>
        <translation>Manager-PIN ändern</translation>
    </message>
</context>
<context>
    <name>PressAndGoView</name>
    <message>
        <source>Select Timer To Transfer:</source>
        <translation>Zu übertragenden Timer wählen:</translation>
    </message>
</context>
<context>
    <name>ProductItemEditPanel</name>
    <message>
        <source>Product will be removed from group(s)&lt;br&gt;products list</source>
        <translation>Das Produkt wird aus der&lt;br&gt;Produktliste der Gruppen entfernt</translation>
    </message>
    <message>
        <source>Invalid hold time value!</source>
        <translation>Ungültige Warmhaltezeit!</translation>
    </message>
    <message>
        <source>Invalid warning time value!</source>
        <translation>Ungültige Warnzeit!</translation>
    </message>
    <message>
        <source>Invalid product name!</source>
        <translation>Ungültiger Produktname!</translation>
    </message>
    <message>
        <source>Invalid reset time value!</source>
        <translation>Ungültige Rücksetzzeit!</translation>
    </message>
    <message>
        <source>Invalid hold temperature!</source>
        <translation>Ungültige Warmhaltetemperatur!</translation>
    </message>
    <message>
        <source>Invalid fan speed!</source>
        <translation>Ungültige Lüfterdrehzahl!</translation>
    </message>
    <message>
        <source>New product</source>
        <translation>Neues Produkt</translation>
    </message>
    <message>
        <source>Edit product</source>
        <translation>Produkt bearbeiten</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Warmhaltetemp.</translation>
    </message>
    <message>
        <source>Upper temperature</source>
        <translation>Obere Temperatur</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Produkttemp.</translation>
    </message>
    <message>
        <source>Lower temperature</source>
        <translation>Untere Temperatur</translation>
    </message>
    <message>
        <source>Holding time</source>
        <translation>Warmhaltezeit</translation>
    </message>
    <message>
        <source>Cook more alert time</source>
        <translation>Nachkoch-Warnzeit</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>Rücksetzzeit</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Lüfterdrehzahl</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Zonenaufteilung:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Deckeltyp:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Belüftet</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Bodentyp:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
</context>
<context>
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>DayPart Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Bearbeiten der Tageszeiten nicht möglich,&lt;br&gt;solange Timer laufen!</translation>
    </message>
    <message>
        <source>Product Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Bearbeiten der Produkte nicht möglich,&lt;br&gt;solange Timer laufen!</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN-Nr.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Max products/groups reached. Can&apos;t add new products/groups!</source>
        <translation>Höchstzahl an Produkten/Gruppen erreicht. Keine weiteren möglich!</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete product</source>
        <translation>Produkt löschen</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Empty groups are deleted</source>
        <translation>Leere Gruppen werden gelöscht</translation>
    </message>
    <message>
        <source>Product will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>Das Produkt wird aus den&lt;br&gt;Tageszeit-Zuordnungen entfernt</translation>
    </message>
    <message>
        <source>Group will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>Die Gruppe wird aus den&lt;br&gt;Tageszeit-Zuordnungen entfernt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Changes could not be saved!</source>
        <translation>Änderungen konnten nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Products Editing Cancelled&lt;br&gt;due to active timers.</source>
        <translation>Bearbeiten der Produkte abgebrochen,&lt;br&gt;da Timer laufen.</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Warmhaltetemp.</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>Obere Temperatur</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Produkttemp.</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>Untere Temperatur</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>Warmhaltezeit:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>Warnzeit:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>Rücksetzzeit:</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Bodentyp:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>Lüfterdrehzahl:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Deckeltyp:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Belüftet</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Zonenaufteilung:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Artikel:</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>Tageszeiten</translation>
    </message>
    <message>
        <source>No products</source>
        <translation>Keine Produkte</translation>
    </message>
    <message>
        <source>No groups</source>
        <translation>Keine Gruppen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove Bins day-part assignments?</source>
        <translation>Tageszeit-Zuordnungen der Fächer entfernen?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Wird gespeichert...</translation>
    </message>
</context>
<context>
    <name>ResetConfigurationConfirmation</name>
    <message>
        <source>Reset the cabinet configuration?</source>
        <translation>Schrankkonfiguration zurücksetzen?</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>Service-PIN</translation>
    </message>
</context>
<context>
    <name>RestoreHoldingDialog</name>
    <message>
        <source>Power Interrupted</source>
        <translation>Stromausfall</translation>
    </message>
    <message>
        <source>Keep active timers</source>
        <translation>Aktive Timer behalten</translation>
    </message>
    <message>
        <source>Clear active timers</source>
        <translation>Aktive Timer löschen</translation>
    </message>
    <message>
        <source>Time without power unknown</source>
        <translation>Dauer ohne Strom unbekannt</translation>
    </message>
</context>
<context>
    <name>RfidAccsTesting</name>
    <message>
        <source>RFID Accessory Testing</source>
        <translation>RFID-Zubehörtest</translation>
    </message>
    <message>
        <source>Universal Tag</source>
        <translation>Universal-Tag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SerialModelNumbersDialog</name>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Modellnummer</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>Filialnummer</translation>
    </message>
</context>
<context>
    <name>ServiceListView</name>
    <message>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>Tageszeiten</translation>
    </message>
    <message>
        <source>Cabinet Names</source>
        <translation>Schranknamen</translation>
    </message>
    <message>
        <source>Wi-Fi Networking</source>
        <translation>WLAN-Netzwerk</translation>
    </message>
    <message>
        <source>Zone Diagnostics</source>
        <translation>Zonendiagnose</translation>
    </message>
    <message>
        <source>Errors Log</source>
        <translation>Fehlerprotokoll</translation>
    </message>
    <message>
        <source>Holding Log</source>
        <translation>Warmhalteprotokoll</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Dienstprogramme</translation>
    </message>
    <message>
        <source>Eco Mode Options</source>
        <translation>Sparmodus-Optionen</translation>
    </message>
    <message>
        <source>Heater test unavailable&lt;br&gt;while timers are active!</source>
        <translation>Heizungstest nicht verfügbar,&lt;br&gt;solange Timer laufen!</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>Service-PIN</translation>
    </message>
    <message>
        <source>Changes pending. Please accept or cancel before re-locking.</source>
        <translation>Ungespeicherte Änderungen. Bitte vor dem Sperren übernehmen oder verwerfen.</translation>
    </message>
</context>
<context>
    <name>SystemMonitorPanel</name>
    <message>
        <source>Wifi Monitor</source>
        <translation>WLAN-Monitor</translation>
    </message>
    <message>
        <source>Wifi quality: </source>
        <translation>WLAN-Qualität: </translation>
    </message>
    <message>
        <source>signal level: </source>
        <translation>Signalpegel: </translation>
    </message>
    <message>
        <source>noise: </source>
        <translation>Rauschen: </translation>
    </message>
    <message>
        <source>connected: </source>
        <translation>verbunden: </translation>
    </message>
    <message>
        <source>ssid: </source>
        <translation>SSID: </translation>
    </message>
    <message>
        <source>mac addr: </source>
        <translation>MAC-Adresse: </translation>
    </message>
    <message>
        <source>quality: </source>
        <translation>Qualität: </translation>
    </message>
    <message>
        <source>signal: </source>
        <translation>Signal: </translation>
    </message>
    <message>
        <source>date-time: </source>
        <translation>Datum-Uhrzeit: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Auto save</source>
        <translation>Automatisch speichern</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>Nicht speichern</translation>
    </message>
</context>
<context>
    <name>SoundManager</name>
    <message>
        <source>Sound files not copied to %1 (%2); the alarms play from the program.</source>
        <translation>Tondateien nicht nach %1 kopiert (%2); die Alarme werden aus dem Programm abgespielt.</translation>
    </message>
    <message>
        <source>Alarm sound %1 cannot play.</source>
        <translation>Alarmton %1 kann nicht abgespielt werden.</translation>
    </message>
</context>
<context>
    <name>TrayBar</name>
    <message>
        <source>Waiting</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>DISCARD!</source>
        <translation>WEGWERFEN!</translation>
    </message>
    <message>
        <source>Cannot start timers until preheat is complete</source>
        <translation>Timer erst nach dem Vorheizen startbar</translation>
    </message>
    <message>
        <source>Product Mismatch</source>
        <translation>Falsches Produkt</translation>
    </message>
    <message>
        <source>Moved out</source>
        <translation>Ausgelagert</translation>
    </message>
    <message>
        <source>Menu Mismatch</source>
        <translation>Falsches Menü</translation>
    </message>
    <message>
        <source>Invalid product definition</source>
        <translation>Ungültige Produktdefinition</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>Zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>UiSkinItem</name>
    <message>
        <source>Dock-area background color</source>
        <translation>Hintergrundfarbe der Dock-Leiste</translation>
    </message>
    <message>
        <source>Page-dots border color</source>
        <translation>Randfarbe der Seitenpunkte</translation>
    </message>
    <message>
        <source>Page-dots fill color</source>
        <translation>Füllfarbe der Seitenpunkte</translation>
    </message>
    <message>
        <source>Service Title font color</source>
        <translation>Schriftfarbe des Service-Titels</translation>
    </message>
    <message>
        <source>Service Title font size</source>
        <translation>Schriftgröße des Service-Titels</translation>
    </message>
    <message>
        <source>General Panel background color</source>
        <translation>Hintergrundfarbe der Bedienfelder</translation>
    </message>
    <message>
        <source>Keyboard Button color</source>
        <translation>Farbe der Tastaturtasten</translation>
    </message>
    <message>
        <source>Keyboard Button text color</source>
        <translation>Textfarbe der Tastaturtasten</translation>
    </message>
    <message>
        <source>Dialog background color</source>
        <translation>Hintergrundfarbe der Dialoge</translation>
    </message>
    <message>
        <source>General font color</source>
        <translation>Allgemeine Schriftfarbe</translation>
    </message>
    <message>
        <source>UI customization</source>
        <translation>Anpassung der Oberfläche</translation>
    </message>
</context>
<context>
    <name>UpdatesListView</name>
    <message>
        <source>Carteva file imported: </source>
        <translation>Carteva-Datei importiert: </translation>
    </message>
    <message>
        <source>File version is not supported: </source>
        <translation>Dateiversion nicht unterstützt: </translation>
    </message>
    <message>
        <source>Carteva file import failed: </source>
        <translation>Carteva-Import fehlgeschlagen: </translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>&lt;b&gt;Carteva&lt;/b&gt; Update</source>
        <translation>&lt;b&gt;Carteva&lt;/b&gt;-Aktualisierung</translation>
    </message>
    <message>
        <source>No Carteva files found!</source>
        <translation>Keine Carteva-Dateien gefunden!</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Tippen, um die PIN einzugeben</translation>
    </message>
    <message>
        <source>Not available on this display</source>
        <translation>Auf diesem Bildschirm nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>VscrollMessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WifiApSelectDialog</name>
    <message>
        <source>Wifi SSIDs</source>
        <translation>WLAN-Netze (SSIDs)</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>MacAddr</source>
        <translation>MAC-Adr.</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Freq(GHz)</source>
        <translation>Freq. (GHz)</translation>
    </message>
    <message>
        <source>No networks found</source>
        <translation>Keine Netzwerke gefunden</translation>
    </message>
</context>
<context>
    <name>WifiSettingsDialog</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>WLAN-Einstellungen</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>suchen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(unverändert)</translation>
    </message>
    <message>
        <source>WPA Enabled</source>
        <translation>WPA aktiviert</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identität</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keines)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ZoneManager</name>
    <message>
        <source>Zone error: temperature too low.</source>
        <translation>Zonenfehler: Temperatur zu niedrig.</translation>
    </message>
    <message>
        <source>Zone error: temperature too high</source>
        <translation>Zonenfehler: Temperatur zu hoch</translation>
    </message>
    <message>
        <source>Zone error: temp. B too low.</source>
        <translation>Zonenfehler: Temp. B zu niedrig.</translation>
    </message>
    <message>
        <source>Zone error: temp. B too high</source>
        <translation>Zonenfehler: Temp. B zu hoch</translation>
    </message>
    <message>
        <source>I/O board comm loss.</source>
        <translation>Verbindung zur E/A-Platine verloren.</translation>
    </message>
    <message>
        <source>Primary I/O board comm lost.</source>
        <translation>Verbindung zur Haupt-E/A-Platine verloren.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Verbindung zum Haupt-Bedienfeld verloren.</translation>
    </message>
    <message>
        <source>Zone error: temperature sensor error</source>
        <translation>Zonenfehler: Temperaturfühler defekt</translation>
    </message>
</context>
<context>
    <name>ZoneOptionsView</name>
    <message>
        <source>Eco Mode</source>
        <translation>Sparmodus</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>ZoneView</name>
    <message>
        <source>Eco Mode</source>
        <translation>Sparmodus</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Exit Eco Mode?</source>
        <translation>Sparmodus beenden?</translation>
    </message>
    <message>
        <source>Power On?</source>
        <translation>Einschalten?</translation>
    </message>
    <message>
        <source>Enter Eco Mode?</source>
        <translation>Sparmodus starten?</translation>
    </message>
</context>
<context>
    <name>ZonesHeatersServiceItem</name>
    <message>
        <source>Tests cancelled. Active timers.</source>
        <translation>Tests abgebrochen. Timer laufen.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>&lt;b&gt;System Error:&lt;/b&gt;&lt;br&gt;Modbus Link Broken.</source>
        <translation>&lt;b&gt;Systemfehler:&lt;/b&gt;&lt;br&gt;Modbus-Verbindung unterbrochen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ambient temperature too high!&lt;/b&gt;&lt;br&gt;Move the cabinet away from heat sources and keep its vents clear.</source>
        <translation>&lt;b&gt;Umgebungstemperatur zu hoch!&lt;/b&gt;&lt;br&gt;Den Schrank von Wärmequellen fernhalten und seine Lüftungsöffnungen frei halten.</translation>
    </message>
    <message>
        <source>Two displays use the same role on the cabinet link.&lt;br&gt;Reset the configuration of one of them.</source>
        <translation>Zwei Displays nutzen dieselbe Rolle auf der Schrankverbindung.&lt;br&gt;Die Konfiguration eines der beiden zurücksetzen.</translation>
    </message>
    <message>
        <source>Two PRIMARY touchscreens detected. Change configuration of the SECONDARY touchscreen.</source>
        <translation>Zwei PRIMÄRE Touchscreens erkannt. Konfiguration des SEKUNDÄREN Touchscreens ändern.</translation>
    </message>
    <message>
        <source>File transfer from the other display failed.&lt;br&gt;The file was not saved.</source>
        <translation>Dateiübertragung vom anderen Display fehlgeschlagen.&lt;br&gt;Die Datei wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>Reinigungsmodus starten?</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>Bildschirm jetzt reinigen?</translation>
    </message>
    <message>
        <source>Waiting for hold&lt;br&gt;restoration confirmation</source>
        <translation>Warten auf Bestätigung der&lt;br&gt;Warmhalte-Wiederherstellung</translation>
    </message>
    <message>
        <source>Unit configuration successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Gerät erfolgreich konfiguriert.&lt;br&gt;Gerät neu starten.</translation>
    </message>
    <message>
        <source>Unit configuration reset successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Konfiguration erfolgreich zurückgesetzt.&lt;br&gt;Gerät neu starten.</translation>
    </message>
    <message>
        <source>Save selected configuration?</source>
        <translation>Gewählte Konfiguration speichern?</translation>
    </message>
    <message>
        <source>Reboot the unit</source>
        <translation>Gerät neu starten</translation>
    </message>
    <message>
        <source>Invalid display selection</source>
        <translation>Ungültige Bildschirmauswahl</translation>
    </message>
    <message>
        <source>System backup in progress.&lt;br&gt;DO NOT unplug USB or power off the unit</source>
        <translation>Systemsicherung läuft.&lt;br&gt;USB NICHT abziehen und Gerät NICHT ausschalten</translation>
    </message>
    <message>
        <source>All holding timers canceled!</source>
        <translation>Alle Warmhalte-Timer abgebrochen!</translation>
    </message>
    <message>
        <source>&lt;b&gt;EOL Address Detection Started&lt;/b&gt;</source>
        <translation>&lt;b&gt;EOL-Adresserkennung gestartet&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Firmware-Aktualisierung läuft...</translation>
    </message>
    <message>
        <source>Menu update in progress...</source>
        <translation>Menü-Aktualisierung läuft...</translation>
    </message>
</context>
</TS>
