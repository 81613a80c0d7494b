<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>CabinetManager</name>
    <message>
        <source>The configuration file is invalid:
%1</source>
        <translation>Het configuratiebestand is ongeldig:
%1</translation>
    </message>
    <message>
        <source>The configuration file must be version %1 or lower
%2</source>
        <translation>Het configuratiebestand moet versie %1 of lager zijn
%2</translation>
    </message>
    <message>
        <source>Invalid ID connector!
%1</source>
        <translation>Ongeldige ID-connector!
%1</translation>
    </message>
</context>
<context>
    <name>CabinetNamePanel</name>
    <message>
        <source>This Cabinet&apos;s Name</source>
        <translation>Naam van deze kast</translation>
    </message>
    <message>
        <source>Reserve Cabinet</source>
        <translation>Reservekast</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet</source>
        <translation>Uitgiftekast</translation>
    </message>
    <message>
        <source>This Cabinet&apos;s Index</source>
        <translation>Nummer van deze kast</translation>
    </message>
    <message>
        <source>All Cabinet Names</source>
        <translation>Namen van alle kasten</translation>
    </message>
</context>
<context>
    <name>CabinetSettingsItem</name>
    <message>
        <source>Use first</source>
        <translation>Eerst gebruiken</translation>
    </message>
    <message>
        <source>Split view</source>
        <translation>Gesplitste weergave</translation>
    </message>
    <message>
        <source>Group dots</source>
        <translation>Punten groeperen</translation>
    </message>
    <message>
        <source>Individual day parts</source>
        <translation>Afzonderlijke dagdelen</translation>
    </message>
    <message>
        <source>Timer colors</source>
        <translation>Timerkleuren</translation>
    </message>
    <message>
        <source>Advanced zone options</source>
        <translation>Geavanceerde zone-opties</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>Demomodus</translation>
    </message>
    <message>
        <source>Label font size</source>
        <translation>Lettergrootte etiket</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperatuureenheid</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Geluidsniveau</translation>
    </message>
    <message>
        <source>Screen cleaning reminder</source>
        <translation>Herinnering scherm reinigen</translation>
    </message>
    <message>
        <source>Reminder after (min)</source>
        <translation>Herinneren na (min)</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>January</source>
        <translation>Januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mei</translation>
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
        <translation>Augustus</translation>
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
        <translation>December</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Zo</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Vr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Za</translation>
    </message>
</context>
<context>
    <name>CleaningOptionsPanel</name>
    <message>
        <source>Cannot start clean mode with active timer</source>
        <translation>Reinigen kan niet starten met een actieve timer</translation>
    </message>
    <message>
        <source>Cleaning Mode</source>
        <translation>Reinigen</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Scherm reinigen</translation>
    </message>
</context>
<context>
    <name>CleaningPanel</name>
    <message>
        <source>Exit Cleaning Mode?</source>
        <translation>Reinigingsmodus verlaten?</translation>
    </message>
    <message>
        <source>Safe to Clean</source>
        <translation>Klaar om te reinigen</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Afkoelen</translation>
    </message>
</context>
<context>
    <name>ConfigurationConfirmDialog</name>
    <message>
        <source>Model number</source>
        <translation>Modelnummer</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Schermen</translation>
    </message>
    <message>
        <source>Touchscreen location</source>
        <translation>Plaats van het aanraakscherm</translation>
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
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Achterkant</translation>
    </message>
    <message>
        <source>Cabinet Configuration</source>
        <translation>Kastconfiguratie</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Modelnummer</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Select touchscreen location</source>
        <translation>Kies de plaats van het aanraakscherm</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adres:</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>Serial &amp; Model Numbers configured. 

Serial#: %1
Model#: %2</source>
        <translation>Serie- en modelnummer ingesteld.

Serienr.: %1
Modelnr.: %2</translation>
    </message>
    <message>
        <source>All service panels unlocked!</source>
        <translation>Alle servicepanelen ontgrendeld!</translation>
    </message>
    <message>
        <source>All update panels unlocked!</source>
        <translation>Alle updatepanelen ontgrendeld!</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was reset.</source>
        <translation>De pincode van de manager is teruggezet.</translation>
    </message>
    <message>
        <source>Reserve Cabinet #%1</source>
        <translation>Reservekast nr. %1</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>Uitgiftekast nr. %1</translation>
    </message>
    <message>
        <source>Too many failed attempts.
Call service.</source>
        <translation>Te veel mislukte pogingen.
Bel de service.</translation>
    </message>
</context>
<context>
    <name>DateTimeItem</name>
    <message>
        <source>Time zone:</source>
        <translation>Tijdzone:</translation>
    </message>
    <message>
        <source>Use NTP</source>
        <translation>NTP gebruiken</translation>
    </message>
    <message>
        <source>DST enabled</source>
        <translation>Zomertijd aan</translation>
    </message>
    <message>
        <source>Adjustments not allowed
while actively holding.</source>
        <translation>Aanpassen niet toegestaan
tijdens het warmhouden.</translation>
    </message>
    <message>
        <source>The clock could not be set.
Date and time are unchanged.</source>
        <translation>De klok kon niet worden ingesteld.
Datum en tijd zijn ongewijzigd.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;Untick &quot;Use NTP&quot; to set the date and time by hand.</source>
        <translation>De tijdserver stelt de klok in.&lt;br&gt;Vink &quot;NTP gebruiken&quot; uit om datum en tijd met de hand in te stellen.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;The date and time cannot be set by hand on this cabinet.</source>
        <translation>De tijdserver stelt de klok in.&lt;br&gt;Op deze kast zijn datum en tijd niet met de hand in te stellen.</translation>
    </message>
</context>
<context>
    <name>DayPartEditAssignItem</name>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>Warmhoudtijd:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>Waarschuwingstijd:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Warmhoudtemp.</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>Boventemperatuur</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Producttemp.</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>Ondertemperatuur</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>Ventilatorsnelheid:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>Resettijd:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Dekseltype:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Dicht</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Geventileerd</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Bodemtype:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Vals</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Zoneverdeling:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Artikelen:</translation>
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
        <translation>Ontbijt</translation>
    </message>
    <message>
        <source>Lunch/Dinner</source>
        <translation>Lunch/Diner</translation>
    </message>
</context>
<context>
    <name>DemoModeItem</name>
    <message>
        <source>Platform Info</source>
        <translation>Platforminfo</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>Demomodus</translation>
    </message>
    <message>
        <source>Flash discarded products</source>
        <translation>Weggegooide producten laten knipperen</translation>
    </message>
    <message>
        <source>Menu editing</source>
        <translation>Menu bewerken</translation>
    </message>
    <message>
        <source>Mains supply</source>
        <translation>Netvoeding</translation>
    </message>
    <message>
        <source>Cloud route VESK</source>
        <translation>Cloudroute VESK</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Bestanden importeren/exporteren</translation>
    </message>
    <message>
        <source>Screen colors</source>
        <translation>Schermkleuren</translation>
    </message>
    <message>
        <source>Screen test</source>
        <translation>Schermtest</translation>
    </message>
    <message>
        <source>Sound test</source>
        <translation>Geluidstest</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Schermafbeeldingen</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Tik om de pincode in te voeren</translation>
    </message>
    <message>
        <source>RFID ACCS. TESTING</source>
        <translation>RFID-ACCESSOIRETEST</translation>
    </message>
</context>
<context>
    <name>EcoModeSettingsItem</name>
    <message>
        <source>Shelf heat in eco mode</source>
        <translation>Schapverwarming in ecomodus</translation>
    </message>
    <message>
        <source>Turn shelf heat off</source>
        <translation>Schapverwarming uitzetten</translation>
    </message>
    <message>
        <source>Turn shelf temperature to</source>
        <translation>Schaptemperatuur instellen op</translation>
    </message>
    <message>
        <source>Suggest eco mode</source>
        <translation>Ecomodus voorstellen</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>After no holding for</source>
        <translation>Na geen warmhouden gedurende</translation>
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
        <translation>Alle foutlogboeken wissen</translation>
    </message>
    <message>
        <source>Continue or Cancel</source>
        <translation>Doorgaan of annuleren</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/tijd</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error name</source>
        <translation>Foutnaam</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>Aantal records: </translation>
    </message>
    <message>
        <source>First record: </source>
        <translation>Eerste record: </translation>
    </message>
    <message>
        <source>Last record: </source>
        <translation>Laatste record: </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
</context>
<context>
    <name>FilesImportExportItem</name>
    <message>
        <source>Holding Log files exported!</source>
        <translation>Warmhoudlogboeken geëxporteerd!</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Bestanden importeren/exporteren</translation>
    </message>
    <message>
        <source>Export Menu Files</source>
        <translation>Menubestanden exporteren</translation>
    </message>
    <message>
        <source>Import Menu Files</source>
        <translation>Menubestanden importeren</translation>
    </message>
    <message>
        <source>Export Screen-shots</source>
        <translation>Schermafbeeldingen exporteren</translation>
    </message>
    <message>
        <source>Export Wifi Logs</source>
        <translation>Wifi-logboeken exporteren</translation>
    </message>
    <message>
        <source>Export Kernel Log</source>
        <translation>Kernellogboek exporteren</translation>
    </message>
    <message>
        <source>Export Error Log</source>
        <translation>Foutenlogboek exporteren</translation>
    </message>
    <message>
        <source>Export Holding Log</source>
        <translation>Warmhoudlogboek exporteren</translation>
    </message>
    <message>
        <source>Export IoT Log</source>
        <translation>IoT-logboek exporteren</translation>
    </message>
    <message>
        <source>Check Flash Drive</source>
        <translation>USB-stick controleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Menu files exported!</source>
        <translation>Menubestanden geëxporteerd!</translation>
    </message>
    <message>
        <source>Menu files imported!</source>
        <translation>Menubestanden geïmporteerd!</translation>
    </message>
    <message>
        <source>Menu files not exported.&lt;br&gt;Check the flash drive.</source>
        <translation>Menubestanden niet geëxporteerd.&lt;br&gt;Controleer de USB-stick.</translation>
    </message>
    <message>
        <source>No menu file imported.&lt;br&gt;The cabinet&apos;s menu is unchanged.</source>
        <translation>Geen menubestand geïmporteerd.&lt;br&gt;Het menu van de kast is ongewijzigd.</translation>
    </message>
    <message>
        <source>Flash drive found.</source>
        <translation>USB-stick gevonden.</translation>
    </message>
    <message>
        <source>No flash drive found.</source>
        <translation>Geen USB-stick gevonden.</translation>
    </message>
    <message>
        <source>Holding Log export failed!</source>
        <translation>Exporteren van het warmhoudlogboek mislukt!</translation>
    </message>
    <message>
        <source>Wifi logs exported: %1</source>
        <translation>Wifi-logboeken geëxporteerd: %1</translation>
    </message>
    <message>
        <source>Wifi logs: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Wifi-logboeken: %1 geëxporteerd, %2 in de kast bewaard.&lt;br&gt;Controleer de USB-stick.</translation>
    </message>
    <message>
        <source>No screen-shots to export!</source>
        <translation>Geen schermafbeeldingen om te exporteren!</translation>
    </message>
    <message>
        <source>Screen-shots exported to flash drive!</source>
        <translation>Schermafbeeldingen naar de USB-stick geëxporteerd!</translation>
    </message>
    <message>
        <source>Screen-shots: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Schermafbeeldingen: %1 geëxporteerd, %2 in de kast bewaard.&lt;br&gt;Controleer de USB-stick.</translation>
    </message>
    <message>
        <source>Kernel log exported!</source>
        <translation>Kernellogboek geëxporteerd!</translation>
    </message>
    <message>
        <source>IoT logs exported: %1</source>
        <translation>IoT-logboeken geëxporteerd: %1</translation>
    </message>
    <message>
        <source>No IoT log to export.</source>
        <translation>Geen IoT-logboek om te exporteren.</translation>
    </message>
    <message>
        <source>Export failed.&lt;br&gt;Check the flash drive.</source>
        <translation>Exporteren mislukt.&lt;br&gt;Controleer de USB-stick.</translation>
    </message>
    <message>
        <source>Error log exported!</source>
        <translation>Foutenlogboek geëxporteerd!</translation>
    </message>
    <message>
        <source>The kernel log is empty: nothing to export.</source>
        <translation>Het kernellogboek is leeg: niets te exporteren.</translation>
    </message>
</context>
<context>
    <name>FwVersionsItem</name>
    <message>
        <source>UI software</source>
        <translation>Software van het scherm</translation>
    </message>
    <message>
        <source>Other UI software</source>
        <translation>Software van het andere scherm</translation>
    </message>
    <message>
        <source>I/O board</source>
        <translation>I/O-kaart</translation>
    </message>
    <message>
        <source>I/O board #1</source>
        <translation>I/O-kaart nr. 1</translation>
    </message>
    <message>
        <source>I/O board #2</source>
        <translation>I/O-kaart nr. 2</translation>
    </message>
    <message>
        <source>I/O board #3</source>
        <translation>I/O-kaart nr. 3</translation>
    </message>
    <message>
        <source>I/O board #4</source>
        <translation>I/O-kaart nr. 4</translation>
    </message>
    <message>
        <source>NFC reader #1</source>
        <translation>NFC-lezer nr. 1</translation>
    </message>
    <message>
        <source>NFC reader #2</source>
        <translation>NFC-lezer nr. 2</translation>
    </message>
    <message>
        <source>IoT software</source>
        <translation>IoT-software</translation>
    </message>
    <message>
        <source>IoT SDK</source>
        <translation>IoT-SDK</translation>
    </message>
    <message>
        <source>IoT route</source>
        <translation>IoT-route</translation>
    </message>
    <message>
        <source>Products hash</source>
        <translation>Producthash</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Modelnummer</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>Filiaalnummer</translation>
    </message>
    <message>
        <source>Wifi Monitor</source>
        <translation>Wifi-monitor</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>niet gemeld</translation>
    </message>
</context>
<context>
    <name>GroupItemEditPanel</name>
    <message>
        <source>No products added to the group!</source>
        <translation>Geen producten aan de groep toegevoegd!</translation>
    </message>
    <message>
        <source>Group has invalid name!</source>
        <translation>Groep heeft een ongeldige naam!</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nieuwe groep</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>Groep bewerken</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Annuleren?</translation>
    </message>
</context>
<context>
    <name>HaccpController</name>
    <message>
        <source>Holding log not written: %1</source>
        <translation>Warmhoudlogboek niet geschreven: %1</translation>
    </message>
    <message>
        <source>Holding log cannot be used: %1</source>
        <translation>Warmhoudlogboek niet bruikbaar: %1</translation>
    </message>
</context>
<context>
    <name>HaccpLogPanel</name>
    <message>
        <source>Records could not be stored: those shown may be lost at the next start.</source>
        <translation>Gegevens konden niet worden opgeslagen: de getoonde kunnen bij de volgende start verloren gaan.</translation>
    </message>
    <message>
        <source>The holding log cannot be read or written: new records are not stored.</source>
        <translation>Het warmhoudlogboek kan niet worden gelezen of geschreven: nieuwe gegevens worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Productnaam</translation>
    </message>
    <message>
        <source>Shelf Number</source>
        <translation>Schapnummer</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Starttijd</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>Weggegooid</translation>
    </message>
    <message>
        <source>Holding Duration</source>
        <translation>Warmhoudduur</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>Geen records</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>Aantal records: </translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alles tonen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
</context>
<context>
    <name>HeaterDiagnosticBox</name>
    <message>
        <source>OFF</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>Zone </source>
        <translation>Zone </translation>
    </message>
    <message>
        <source>U: </source>
        <comment>upper probe</comment>
        <translation>B: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>lower probe</comment>
        <translation>O: </translation>
    </message>
    <message>
        <source>F: </source>
        <comment>front probe</comment>
        <translation>V: </translation>
    </message>
    <message>
        <source>B: </source>
        <comment>back probe</comment>
        <translation>A: </translation>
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
        <translation>Ing:</translation>
    </message>
    <message>
        <source>A:</source>
        <comment>fan speed measured</comment>
        <translation>Werk:</translation>
    </message>
</context>
<context>
    <name>HeatersDiagnosticsItem</name>
    <message>
        <source>Fan speed %</source>
        <translation>Ventilatorsnelheid %</translation>
    </message>
    <message>
        <source>Fan speed must be&lt;br&gt;0 to 100%</source>
        <translation>Ventilatorsnelheid moet&lt;br&gt;0 tot 100% zijn</translation>
    </message>
    <message>
        <source>Set-point</source>
        <translation>Instelwaarde</translation>
    </message>
    <message>
        <source>Temperature test disabled
while actively holding.</source>
        <translation>Temperatuurtest uitgeschakeld
tijdens actief warmhouden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control Temperature:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Regeltemperatuur:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cancel
Test</source>
        <translation>Test
annuleren</translation>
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
        <translation>Ruwe
registers</translation>
    </message>
    <message>
        <source>Cancel All
Holding</source>
        <translation>Al het warmhouden
annuleren</translation>
    </message>
</context>
<context>
    <name>HiddenTagsView</name>
    <message>
        <source>Tags Not Found In Bins</source>
        <translation>Tags niet gevonden in vakken</translation>
    </message>
    <message>
        <source>Tag #</source>
        <translation>Tagnr.</translation>
    </message>
    <message>
        <source>Bin #</source>
        <translation>Vaknr.</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>De-Register Tag</source>
        <translation>Tag afmelden</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Carteva Import Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Carteva-import niet beschikbaar&lt;br&gt;zolang er timers lopen!</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Warmhouden</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Producten</translation>
    </message>
    <message>
        <source>Menu Import</source>
        <translation>Menu importeren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>KrtErrorController</name>
    <message>
        <source>Error log not written: %1</source>
        <translation>Foutenlogboek niet geschreven: %1</translation>
    </message>
    <message>
        <source>Master I/O communication loss.</source>
        <translation>Communicatie met hoofd-I/O-kaart verloren.</translation>
    </message>
    <message>
        <source>Master I/O sys config timeout.</source>
        <translation>Time-out bij systeemconfiguratie van hoofd-I/O-kaart.</translation>
    </message>
    <message>
        <source>Master I/O sys config error.</source>
        <translation>Fout bij systeemconfiguratie van hoofd-I/O-kaart.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 shorted.</source>
        <translation>Temperatuursensor \3 kortgesloten.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 open.</source>
        <translation>Temperatuursensor \3 onderbroken.</translation>
    </message>
    <message>
        <source>Heater \3 low temp error.</source>
        <translation>Verwarming \3: fout lage temperatuur.</translation>
    </message>
    <message>
        <source>Heater \3 high temp error.</source>
        <translation>Verwarming \3: fout hoge temperatuur.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 reference error.</source>
        <translation>Referentiefout temperatuursensor \3.</translation>
    </message>
    <message>
        <source>Cold junction \3 error.</source>
        <translation>Fout koude las \3.</translation>
    </message>
    <message>
        <source>System over temperature error.</source>
        <translation>Fout: systeem oververhit.</translation>
    </message>
    <message>
        <source>Heater \3 over temperature error.</source>
        <translation>Fout: verwarming \3 oververhit.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too low.</source>
        <translation>Zone \3 uitgeschakeld. Temperatuur te laag.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too high.</source>
        <translation>Zone \3 uitgeschakeld. Temperatuur te hoog.</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Verbinding met tweede scherm verbroken.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Verbinding met hoofdscherm verbroken.</translation>
    </message>
    <message>
        <source>I/O board \3 communication loss.</source>
        <translation>Communicatie met I/O-kaart \3 verloren.</translation>
    </message>
    <message>
        <source>NFC board \2 communication loss.</source>
        <translation>Communicatie met NFC-kaart \2 verloren.</translation>
    </message>
    <message>
        <source>Connection refused error. \3</source>
        <translation>Fout: verbinding geweigerd. \3</translation>
    </message>
    <message>
        <source>Remote host closed error. \3</source>
        <translation>Fout: externe host heeft de verbinding gesloten. \3</translation>
    </message>
    <message>
        <source>Host not found error. \3</source>
        <translation>Fout: host niet gevonden. \3</translation>
    </message>
    <message>
        <source>Socket access error. \3</source>
        <translation>Fout: geen toegang tot socket. \3</translation>
    </message>
    <message>
        <source>Socket resource error. \3</source>
        <translation>Fout: socketbronnen. \3</translation>
    </message>
    <message>
        <source>Socket timeout error.</source>
        <translation>Fout: time-out van socket.</translation>
    </message>
    <message>
        <source>Datagram too large error. \3</source>
        <translation>Fout: datagram te groot. \3</translation>
    </message>
    <message>
        <source>Network error. \3</source>
        <translation>Netwerkfout. \3</translation>
    </message>
    <message>
        <source>Address in use error. \3</source>
        <translation>Fout: adres al in gebruik. \3</translation>
    </message>
    <message>
        <source>Socket address not available error. \3</source>
        <translation>Fout: socketadres niet beschikbaar. \3</translation>
    </message>
    <message>
        <source>Unsupported socket operation error. \3</source>
        <translation>Fout: socketbewerking niet ondersteund. \3</translation>
    </message>
    <message>
        <source>Proxy authentication required error. \3</source>
        <translation>Fout: proxyverificatie vereist. \3</translation>
    </message>
    <message>
        <source>Ssl handshake failed error. \3</source>
        <translation>Fout: SSL-handshake mislukt. \3</translation>
    </message>
    <message>
        <source>Unfinished socket operation error. \3</source>
        <translation>Fout: socketbewerking niet voltooid. \3</translation>
    </message>
    <message>
        <source>Proxy connection refused error. \3</source>
        <translation>Fout: proxyverbinding geweigerd. \3</translation>
    </message>
    <message>
        <source>Proxy connection closed error. \3</source>
        <translation>Fout: proxyverbinding gesloten. \3</translation>
    </message>
    <message>
        <source>Proxy connection timeout error. \3</source>
        <translation>Fout: time-out van proxyverbinding. \3</translation>
    </message>
    <message>
        <source>Proxy not found error. \3</source>
        <translation>Fout: proxy niet gevonden. \3</translation>
    </message>
    <message>
        <source>Proxy protocol error. \3</source>
        <translation>Fout in proxyprotocol. \3</translation>
    </message>
    <message>
        <source>Operation error. \3</source>
        <translation>Bewerkingsfout. \3</translation>
    </message>
    <message>
        <source>Ssl internal error. \3</source>
        <translation>Interne SSL-fout. \3</translation>
    </message>
    <message>
        <source>Ssl invalid user data error. \3</source>
        <translation>Fout: ongeldige SSL-gebruikersgegevens. \3</translation>
    </message>
    <message>
        <source>Temporary error. \3</source>
        <translation>Tijdelijke fout. \3</translation>
    </message>
    <message>
        <source>VESK SDK Error.</source>
        <translation>VESK SDK-fout.</translation>
    </message>
    <message>
        <source>Event handler is not set.</source>
        <translation>Gebeurtenisafhandeling is niet ingesteld.</translation>
    </message>
    <message>
        <source>Domain name is not set.</source>
        <translation>Domeinnaam is niet ingesteld.</translation>
    </message>
    <message>
        <source>Root CA file is  null.</source>
        <translation>Root-CA-bestand ontbreekt.</translation>
    </message>
    <message>
        <source>Manufacturer name is missing.</source>
        <translation>Naam van fabrikant ontbreekt.</translation>
    </message>
    <message>
        <source>Model number is missing.</source>
        <translation>Modelnummer ontbreekt.</translation>
    </message>
    <message>
        <source>Serial number is missing.</source>
        <translation>Serienummer ontbreekt.</translation>
    </message>
    <message>
        <source>Device descriptor is missing.</source>
        <translation>Apparaatbeschrijving ontbreekt.</translation>
    </message>
    <message>
        <source>Location number is missing.</source>
        <translation>Locatienummer ontbreekt.</translation>
    </message>
    <message>
        <source>Serial number is not alpha-numeric.</source>
        <translation>Serienummer is niet alfanumeriek.</translation>
    </message>
    <message>
        <source>Device descriptor format is incorrect.</source>
        <translation>Indeling van apparaatbeschrijving is onjuist.</translation>
    </message>
    <message>
        <source>Device software Id is missing.</source>
        <translation>Software-ID van apparaat ontbreekt.</translation>
    </message>
    <message>
        <source>Failed to initialize Vesk.</source>
        <translation>Vesk kan niet worden geïnitialiseerd.</translation>
    </message>
    <message>
        <source>Failed to publish due to unauthorized topic.</source>
        <translation>Publiceren mislukt: onderwerp niet toegestaan.</translation>
    </message>
    <message>
        <source>Failed to subscribe due to unauthorized topic.</source>
        <translation>Abonneren mislukt: onderwerp niet toegestaan.</translation>
    </message>
    <message>
        <source>Client ID and client secret key is expired or revoked.</source>
        <translation>Client-ID en geheime clientsleutel zijn verlopen of ingetrokken.</translation>
    </message>
    <message>
        <source>Refresh token is expired or revoked.</source>
        <translation>Vernieuwingstoken is verlopen of ingetrokken.</translation>
    </message>
    <message>
        <source>Unexpected unclassified error.</source>
        <translation>Onverwachte, niet-geclassificeerde fout.</translation>
    </message>
    <message>
        <source>General underlying TCP/IP error.</source>
        <translation>Algemene onderliggende TCP/IP-fout.</translation>
    </message>
    <message>
        <source>Error connecting to TCP/IP socket.</source>
        <translation>Fout bij verbinden met TCP/IP-socket.</translation>
    </message>
    <message>
        <source>Error reading from TCP/IP socket.</source>
        <translation>Fout bij lezen van TCP/IP-socket.</translation>
    </message>
    <message>
        <source>Error writing to TCP/IP socket.</source>
        <translation>Fout bij schrijven naar TCP/IP-socket.</translation>
    </message>
    <message>
        <source>General underlying HTTP error.</source>
        <translation>Algemene onderliggende HTTP-fout.</translation>
    </message>
    <message>
        <source>Error on HTTP GET.</source>
        <translation>Fout bij HTTP GET.</translation>
    </message>
    <message>
        <source>Error on HTTP POST.</source>
        <translation>Fout bij HTTP POST.</translation>
    </message>
    <message>
        <source>MQTT connect failed due to SSL hostname error.</source>
        <translation>MQTT-verbinding mislukt: fout in SSL-hostnaam.</translation>
    </message>
    <message>
        <source>Checksum of the downloaded file does not match with the specified checksum.</source>
        <translation>Controlesom van het gedownloade bestand komt niet overeen met de opgegeven controlesom.</translation>
    </message>
    <message>
        <source>Signature of the checksum cannot be validated.</source>
        <translation>Handtekening van de controlesom kan niet worden gevalideerd.</translation>
    </message>
    <message>
        <source>Error is returned when the kid does not reference.</source>
        <translation>Fout: de sleutel-ID (kid) verwijst naar geen sleutel.</translation>
    </message>
    <message>
        <source>Publish or subscribe failed due ping request failure.</source>
        <translation>Publiceren of abonneren mislukt: ping-verzoek mislukt.</translation>
    </message>
    <message>
        <source>Device init return failed.</source>
        <translation>Initialisatie van apparaat mislukt.</translation>
    </message>
    <message>
        <source>Trying to connect to MQTT when there is already a connection.</source>
        <translation>Poging tot MQTT-verbinding terwijl er al een verbinding is.</translation>
    </message>
    <message>
        <source>MQTT publish/subscribe failed due to disconnection or failure to connect.</source>
        <translation>MQTT publiceren/abonneren mislukt: verbinding verbroken of niet tot stand gebracht.</translation>
    </message>
    <message>
        <source>Unknown underlying MQTT error.</source>
        <translation>Onbekende onderliggende MQTT-fout.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
</context>
<context>
    <name>LanguagesPanel</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
</context>
<context>
    <name>MasterIoManager</name>
    <message>
        <source>I/O Configuration set timed out</source>
        <translation>Time-out bij instellen van I/O-configuratie</translation>
    </message>
    <message>
        <source>I/O Configuration set error</source>
        <translation>Fout bij instellen van I/O-configuratie</translation>
    </message>
    <message>
        <source>&lt;b&gt;NFC ERROR!&lt;/b&gt;&lt;br&gt;Auto tray detection disabled!</source>
        <translation>&lt;b&gt;NFC-FOUT!&lt;/b&gt;&lt;br&gt;Automatische bakherkenning uitgeschakeld!</translation>
    </message>
</context>
<context>
    <name>MasterSync</name>
    <message>
        <source>Communicating with Secondary UI</source>
        <translation>Verbinding met tweede scherm</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Systeemfout&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Verbinding met tweede scherm verbroken.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Verbinding met hoofdscherm verbroken.</translation>
    </message>
    <message>
        <source>Checking for Carteva import</source>
        <translation>Zoeken naar Carteva-import</translation>
    </message>
    <message>
        <source>Default Day-Part loading</source>
        <translation>Standaarddagdeel laden</translation>
    </message>
    <message>
        <source>Checking for Holding Restoration</source>
        <translation>Herstel van warmhouden controleren</translation>
    </message>
    <message>
        <source>Waiting for Primary UI.</source>
        <translation>Wachten op hoofdscherm.</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;Secondary UI NOT FOUND!</source>
        <translation>&lt;b&gt;Systeemfout&lt;/b&gt;&lt;br&gt;Tweede scherm NIET GEVONDEN!</translation>
    </message>
</context>
<context>
    <name>MbRawRegistersView</name>
    <message>
        <source>I/O Board Registers</source>
        <translation>Registers van I/O-kaart</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>MenuEditNameField</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Silence Alarm</source>
        <translation>Alarm dempen</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsItem</name>
    <message>
        <source>Wi-Fi settings applied.</source>
        <translation>Wi-Fi-instellingen toegepast.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied.&lt;br&gt;The network in use is unchanged.</source>
        <translation>Wi-Fi-instellingen niet toegepast.&lt;br&gt;Het gebruikte netwerk is ongewijzigd.</translation>
    </message>
    <message>
        <source>Wi-Fi settings saved.&lt;br&gt;Wi-Fi is off.</source>
        <translation>Wifi-instellingen opgeslagen.&lt;br&gt;Wifi staat uit.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied:&lt;br&gt;no network chosen.</source>
        <translation>Wifi-instellingen niet toegepast:&lt;br&gt;geen netwerk gekozen.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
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
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Netmasker</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>Standaardgateway</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Tik om de pincode in te voeren</translation>
    </message>
    <message>
        <source>Checking the link</source>
        <translation>Verbinding wordt gecontroleerd</translation>
    </message>
    <message>
        <source>Link good</source>
        <translation>Verbinding goed</translation>
    </message>
    <message>
        <source>No access point</source>
        <translation>Geen toegangspunt</translation>
    </message>
    <message>
        <source>No IP address</source>
        <translation>Geen IP-adres</translation>
    </message>
    <message>
        <source>Gateway not answering</source>
        <translation>Gateway antwoordt niet</translation>
    </message>
    <message>
        <source>Restarting Wi-Fi</source>
        <translation>Wi-Fi wordt herstart</translation>
    </message>
    <message>
        <source>No network configured</source>
        <translation>Geen netwerk ingesteld</translation>
    </message>
</context>
<context>
    <name>NumericInputEdit</name>
    <message>
        <source>Invalid time value</source>
        <translation>Ongeldige tijdwaarde</translation>
    </message>
</context>
<context>
    <name>OrientationDialog</name>
    <message>
        <source>Orientation</source>
        <translation>Oriëntatie</translation>
    </message>
    <message>
        <source>Which way is up on the touchscreen?</source>
        <translation>Welke kant van het aanraakscherm is boven?</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adres:</translation>
    </message>
</context>
<context>
    <name>PasswordsServiceItem</name>
    <message>
        <source>New PIN #</source>
        <translation>Nieuwe pincode</translation>
    </message>
    <message>
        <source>Confirm PIN #</source>
        <translation>Pincode bevestigen</translation>
    </message>
    <message>
        <source>PIN numbers do not match.</source>
        <translation>De pincodes komen niet overeen.</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was changed.</source>
        <translation>De pincode van de manager is gewijzigd.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>Een pincode heeft 4 tot 8 cijfers.</translation>
    </message>
    <message>
        <source>Change Manager&apos;s PIN#</source>
        <translation>Pincode van de manager wijzigen</translation>
    </message>
</context>
<context>
    <name>PressAndGoView</name>
    <message>
        <source>Select Timer To Transfer:</source>
        <translation>Kies de timer om over te zetten:</translation>
    </message>
</context>
<context>
    <name>ProductItemEditPanel</name>
    <message>
        <source>Product will be removed from group(s)&lt;br&gt;products list</source>
        <translation>Het product wordt verwijderd uit de&lt;br&gt;productlijst van de groepen</translation>
    </message>
    <message>
        <source>Invalid hold time value!</source>
        <translation>Ongeldige warmhoudtijd!</translation>
    </message>
    <message>
        <source>Invalid warning time value!</source>
        <translation>Ongeldige waarschuwingstijd!</translation>
    </message>
    <message>
        <source>Invalid product name!</source>
        <translation>Ongeldige productnaam!</translation>
    </message>
    <message>
        <source>Invalid reset time value!</source>
        <translation>Ongeldige resettijd!</translation>
    </message>
    <message>
        <source>Invalid hold temperature!</source>
        <translation>Ongeldige warmhoudtemperatuur!</translation>
    </message>
    <message>
        <source>Invalid fan speed!</source>
        <translation>Ongeldige ventilatorsnelheid!</translation>
    </message>
    <message>
        <source>New product</source>
        <translation>Nieuw product</translation>
    </message>
    <message>
        <source>Edit product</source>
        <translation>Product bewerken</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Warmhoudtemp.</translation>
    </message>
    <message>
        <source>Upper temperature</source>
        <translation>Boventemperatuur</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Producttemp.</translation>
    </message>
    <message>
        <source>Lower temperature</source>
        <translation>Ondertemperatuur</translation>
    </message>
    <message>
        <source>Holding time</source>
        <translation>Warmhoudtijd</translation>
    </message>
    <message>
        <source>Cook more alert time</source>
        <translation>Bijbak-waarschuwingstijd</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>Resettijd</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Ventilatorsnelheid</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Zoneverdeling:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Dekseltype:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Dicht</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Geventileerd</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Bodemtype:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Vals</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kleur:</translation>
    </message>
</context>
<context>
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>Producten</translation>
    </message>
    <message>
        <source>DayPart Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Dagdelen bewerken niet mogelijk&lt;br&gt;terwijl timers actief zijn!</translation>
    </message>
    <message>
        <source>Product Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Producten bewerken niet mogelijk&lt;br&gt;terwijl timers actief zijn!</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>Pincode</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FOUT</translation>
    </message>
    <message>
        <source>Max products/groups reached. Can&apos;t add new products/groups!</source>
        <translation>Maximum aantal producten/groepen bereikt. Kan geen nieuwe toevoegen!</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete product</source>
        <translation>Product verwijderen</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Groep verwijderen</translation>
    </message>
    <message>
        <source>Empty groups are deleted</source>
        <translation>Lege groepen zijn verwijderd</translation>
    </message>
    <message>
        <source>Product will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>Het product wordt verwijderd uit de&lt;br&gt;dagdeeltoewijzingen</translation>
    </message>
    <message>
        <source>Group will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>De groep wordt verwijderd uit de&lt;br&gt;dagdeeltoewijzingen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Changes could not be saved!</source>
        <translation>Wijzigingen konden niet worden opgeslagen!</translation>
    </message>
    <message>
        <source>Products Editing Cancelled&lt;br&gt;due to active timers.</source>
        <translation>Producten bewerken geannuleerd&lt;br&gt;wegens actieve timers.</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Warmhoudtemp.</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>Boventemperatuur</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Producttemp.</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>Ondertemperatuur</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>Warmhoudtijd:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>Waarschuwingstijd:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>Resettijd:</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Bodemtype:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Vals</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>Ventilatorsnelheid:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Dekseltype:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Dicht</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Geventileerd</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Zoneverdeling:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Artikelen:</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>Dagdelen</translation>
    </message>
    <message>
        <source>No products</source>
        <translation>Geen producten</translation>
    </message>
    <message>
        <source>No groups</source>
        <translation>Geen groepen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove Bins day-part assignments?</source>
        <translation>Dagdeeltoewijzingen van de vakken verwijderen?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Opslaan...</translation>
    </message>
</context>
<context>
    <name>ResetConfigurationConfirmation</name>
    <message>
        <source>Reset the cabinet configuration?</source>
        <translation>Kastconfiguratie terugzetten?</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FOUT</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>Service-pincode</translation>
    </message>
</context>
<context>
    <name>RestoreHoldingDialog</name>
    <message>
        <source>Power Interrupted</source>
        <translation>Stroomonderbreking</translation>
    </message>
    <message>
        <source>Keep active timers</source>
        <translation>Actieve timers behouden</translation>
    </message>
    <message>
        <source>Clear active timers</source>
        <translation>Actieve timers wissen</translation>
    </message>
    <message>
        <source>Time without power unknown</source>
        <translation>Tijd zonder stroom onbekend</translation>
    </message>
</context>
<context>
    <name>RfidAccsTesting</name>
    <message>
        <source>RFID Accessory Testing</source>
        <translation>RFID-accessoiretest</translation>
    </message>
    <message>
        <source>Universal Tag</source>
        <translation>Universele tag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>SerialModelNumbersDialog</name>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Modelnummer</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>Filiaalnummer</translation>
    </message>
</context>
<context>
    <name>ServiceListView</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>Dagdelen</translation>
    </message>
    <message>
        <source>Cabinet Names</source>
        <translation>Kastnamen</translation>
    </message>
    <message>
        <source>Wi-Fi Networking</source>
        <translation>Wifi-netwerk</translation>
    </message>
    <message>
        <source>Zone Diagnostics</source>
        <translation>Zonediagnose</translation>
    </message>
    <message>
        <source>Errors Log</source>
        <translation>Foutenlogboek</translation>
    </message>
    <message>
        <source>Holding Log</source>
        <translation>Warmhoudlogboek</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeeminformatie</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Hulpmiddelen</translation>
    </message>
    <message>
        <source>Eco Mode Options</source>
        <translation>Opties ecomodus</translation>
    </message>
    <message>
        <source>Heater test unavailable&lt;br&gt;while timers are active!</source>
        <translation>Verwarmingstest niet beschikbaar&lt;br&gt;zolang er timers lopen!</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>Pincode</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FOUT</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>Service-pincode</translation>
    </message>
    <message>
        <source>Changes pending. Please accept or cancel before re-locking.</source>
        <translation>Wijzigingen in behandeling. Accepteer of annuleer voor het vergrendelen.</translation>
    </message>
</context>
<context>
    <name>SystemMonitorPanel</name>
    <message>
        <source>Wifi Monitor</source>
        <translation>Wifi-monitor</translation>
    </message>
    <message>
        <source>Wifi quality: </source>
        <translation>Wifi-kwaliteit: </translation>
    </message>
    <message>
        <source>signal level: </source>
        <translation>signaalniveau: </translation>
    </message>
    <message>
        <source>noise: </source>
        <translation>ruis: </translation>
    </message>
    <message>
        <source>connected: </source>
        <translation>verbonden: </translation>
    </message>
    <message>
        <source>ssid: </source>
        <translation>SSID: </translation>
    </message>
    <message>
        <source>mac addr: </source>
        <translation>MAC-adres: </translation>
    </message>
    <message>
        <source>quality: </source>
        <translation>kwaliteit: </translation>
    </message>
    <message>
        <source>signal: </source>
        <translation>signaal: </translation>
    </message>
    <message>
        <source>date-time: </source>
        <translation>datum-tijd: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Auto save</source>
        <translation>Automatisch opslaan</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>Niet opslaan</translation>
    </message>
</context>
<context>
    <name>SoundManager</name>
    <message>
        <source>Sound files not copied to %1 (%2); the alarms play from the program.</source>
        <translation>Geluidsbestanden niet gekopieerd naar %1 (%2); de alarmen worden vanuit het programma afgespeeld.</translation>
    </message>
    <message>
        <source>Alarm sound %1 cannot play.</source>
        <translation>Alarmgeluid %1 kan niet worden afgespeeld.</translation>
    </message>
</context>
<context>
    <name>TrayBar</name>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>DISCARD!</source>
        <translation>WEGGOOIEN!</translation>
    </message>
    <message>
        <source>Cannot start timers until preheat is complete</source>
        <translation>Timers kunnen pas starten na het voorverwarmen</translation>
    </message>
    <message>
        <source>Product Mismatch</source>
        <translation>Verkeerd product</translation>
    </message>
    <message>
        <source>Moved out</source>
        <translation>Verplaatst</translation>
    </message>
    <message>
        <source>Menu Mismatch</source>
        <translation>Verkeerd menu</translation>
    </message>
    <message>
        <source>Invalid product definition</source>
        <translation>Ongeldige productdefinitie</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>Terugzetten?</translation>
    </message>
</context>
<context>
    <name>UiSkinItem</name>
    <message>
        <source>Dock-area background color</source>
        <translation>Achtergrondkleur dockbalk</translation>
    </message>
    <message>
        <source>Page-dots border color</source>
        <translation>Randkleur paginapunten</translation>
    </message>
    <message>
        <source>Page-dots fill color</source>
        <translation>Vulkleur paginapunten</translation>
    </message>
    <message>
        <source>Service Title font color</source>
        <translation>Letterkleur servicetitel</translation>
    </message>
    <message>
        <source>Service Title font size</source>
        <translation>Lettergrootte servicetitel</translation>
    </message>
    <message>
        <source>General Panel background color</source>
        <translation>Achtergrondkleur algemeen paneel</translation>
    </message>
    <message>
        <source>Keyboard Button color</source>
        <translation>Kleur toetsenbordknoppen</translation>
    </message>
    <message>
        <source>Keyboard Button text color</source>
        <translation>Tekstkleur toetsenbordknoppen</translation>
    </message>
    <message>
        <source>Dialog background color</source>
        <translation>Achtergrondkleur dialoogvensters</translation>
    </message>
    <message>
        <source>General font color</source>
        <translation>Algemene letterkleur</translation>
    </message>
    <message>
        <source>UI customization</source>
        <translation>Aanpassing van de interface</translation>
    </message>
</context>
<context>
    <name>UpdatesListView</name>
    <message>
        <source>Carteva file imported: </source>
        <translation>Carteva-bestand geïmporteerd: </translation>
    </message>
    <message>
        <source>File version is not supported: </source>
        <translation>Bestandsversie niet ondersteund: </translation>
    </message>
    <message>
        <source>Carteva file import failed: </source>
        <translation>Import van Carteva-bestand mislukt: </translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>Pincode</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FOUT</translation>
    </message>
    <message>
        <source>&lt;b&gt;Carteva&lt;/b&gt; Update</source>
        <translation>&lt;b&gt;Carteva&lt;/b&gt;-update</translation>
    </message>
    <message>
        <source>No Carteva files found!</source>
        <translation>Geen Carteva-bestanden gevonden!</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Tik om de pincode in te voeren</translation>
    </message>
    <message>
        <source>Not available on this display</source>
        <translation>Niet beschikbaar op dit scherm</translation>
    </message>
</context>
<context>
    <name>VscrollMessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>WifiApSelectDialog</name>
    <message>
        <source>Wifi SSIDs</source>
        <translation>Wifi-netwerken (SSID&apos;s)</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>MacAddr</source>
        <translation>MAC-adres</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signaal</translation>
    </message>
    <message>
        <source>Freq(GHz)</source>
        <translation>Freq. (GHz)</translation>
    </message>
    <message>
        <source>No networks found</source>
        <translation>Geen netwerken gevonden</translation>
    </message>
</context>
<context>
    <name>WifiSettingsDialog</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wifi-instellingen</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>zoeken</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(ongewijzigd)</translation>
    </message>
    <message>
        <source>WPA Enabled</source>
        <translation>WPA ingeschakeld</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identiteit</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>ZoneManager</name>
    <message>
        <source>Zone error: temperature too low.</source>
        <translation>Zonefout: temperatuur te laag.</translation>
    </message>
    <message>
        <source>Zone error: temperature too high</source>
        <translation>Zonefout: temperatuur te hoog</translation>
    </message>
    <message>
        <source>Zone error: temp. B too low.</source>
        <translation>Zonefout: temp. B te laag.</translation>
    </message>
    <message>
        <source>Zone error: temp. B too high</source>
        <translation>Zonefout: temp. B te hoog</translation>
    </message>
    <message>
        <source>I/O board comm loss.</source>
        <translation>Verbinding met I/O-kaart verbroken.</translation>
    </message>
    <message>
        <source>Primary I/O board comm lost.</source>
        <translation>Verbinding met hoofd-I/O-kaart verloren.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Verbinding met hoofdscherm verbroken.</translation>
    </message>
    <message>
        <source>Zone error: temperature sensor error</source>
        <translation>Zonefout: fout in temperatuursensor</translation>
    </message>
</context>
<context>
    <name>ZoneOptionsView</name>
    <message>
        <source>Eco Mode</source>
        <translation>Ecomodus</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
</context>
<context>
    <name>ZoneView</name>
    <message>
        <source>Eco Mode</source>
        <translation>Ecomodus</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Exit Eco Mode?</source>
        <translation>Ecomodus verlaten?</translation>
    </message>
    <message>
        <source>Power On?</source>
        <translation>Inschakelen?</translation>
    </message>
    <message>
        <source>Enter Eco Mode?</source>
        <translation>Ecomodus starten?</translation>
    </message>
</context>
<context>
    <name>ZonesHeatersServiceItem</name>
    <message>
        <source>Tests cancelled. Active timers.</source>
        <translation>Tests geannuleerd. Actieve timers.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>&lt;b&gt;System Error:&lt;/b&gt;&lt;br&gt;Modbus Link Broken.</source>
        <translation>&lt;b&gt;Systeemfout:&lt;/b&gt;&lt;br&gt;Modbus-verbinding verbroken.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ambient temperature too high!&lt;/b&gt;&lt;br&gt;Move the cabinet away from heat sources and keep its vents clear.</source>
        <translation>&lt;b&gt;Omgevingstemperatuur te hoog!&lt;/b&gt;&lt;br&gt;Plaats de kast uit de buurt van warmtebronnen en houd de ventilatieopeningen vrij.</translation>
    </message>
    <message>
        <source>Two displays use the same role on the cabinet link.&lt;br&gt;Reset the configuration of one of them.</source>
        <translation>Twee displays gebruiken dezelfde rol op de kastverbinding.&lt;br&gt;Zet de configuratie van een van beide terug.</translation>
    </message>
    <message>
        <source>Two PRIMARY touchscreens detected. Change configuration of the SECONDARY touchscreen.</source>
        <translation>Twee PRIMAIRE touchscreens gedetecteerd. Wijzig de configuratie van het SECUNDAIRE touchscreen.</translation>
    </message>
    <message>
        <source>File transfer from the other display failed.&lt;br&gt;The file was not saved.</source>
        <translation>Bestandsoverdracht vanaf het andere display mislukt.&lt;br&gt;Het bestand is niet opgeslagen.</translation>
    </message>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>Reinigingsmodus starten?</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>Scherm nu reinigen?</translation>
    </message>
    <message>
        <source>Waiting for hold&lt;br&gt;restoration confirmation</source>
        <translation>Wachten op bevestiging van&lt;br&gt;herstel van het warmhouden</translation>
    </message>
    <message>
        <source>Unit configuration successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Apparaat succesvol geconfigureerd.&lt;br&gt;Start het apparaat opnieuw.</translation>
    </message>
    <message>
        <source>Unit configuration reset successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Configuratie succesvol teruggezet.&lt;br&gt;Start het apparaat opnieuw.</translation>
    </message>
    <message>
        <source>Save selected configuration?</source>
        <translation>Gekozen configuratie opslaan?</translation>
    </message>
    <message>
        <source>Reboot the unit</source>
        <translation>Start het apparaat opnieuw</translation>
    </message>
    <message>
        <source>Invalid display selection</source>
        <translation>Ongeldige schermkeuze</translation>
    </message>
    <message>
        <source>System backup in progress.&lt;br&gt;DO NOT unplug USB or power off the unit</source>
        <translation>Systeemback-up bezig.&lt;br&gt;Koppel de USB NIET los en zet het apparaat NIET uit</translation>
    </message>
    <message>
        <source>All holding timers canceled!</source>
        <translation>Alle warmhoudtimers geannuleerd!</translation>
    </message>
    <message>
        <source>&lt;b&gt;EOL Address Detection Started&lt;/b&gt;</source>
        <translation>&lt;b&gt;EOL-adresdetectie gestart&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Firmware-update bezig...</translation>
    </message>
    <message>
        <source>Menu update in progress...</source>
        <translation>Menu-update bezig...</translation>
    </message>
</context>
</TS>
