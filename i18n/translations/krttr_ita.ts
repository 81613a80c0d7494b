<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>CabinetManager</name>
    <message>
        <source>The configuration file is invalid:
%1</source>
        <translation>Il file di configurazione non è valido:
%1</translation>
    </message>
    <message>
        <source>The configuration file must be version %1 or lower
%2</source>
        <translation>Il file di configurazione deve essere versione %1 o inferiore
%2</translation>
    </message>
    <message>
        <source>Invalid ID connector!
%1</source>
        <translation>Connettore ID non valido!
%1</translation>
    </message>
</context>
<context>
    <name>CabinetNamePanel</name>
    <message>
        <source>This Cabinet&apos;s Name</source>
        <translation>Nome di questo armadio</translation>
    </message>
    <message>
        <source>Reserve Cabinet</source>
        <translation>Armadio di riserva</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet</source>
        <translation>Armadio di servizio</translation>
    </message>
    <message>
        <source>This Cabinet&apos;s Index</source>
        <translation>Numero di questo armadio</translation>
    </message>
    <message>
        <source>All Cabinet Names</source>
        <translation>Nomi di tutti gli armadi</translation>
    </message>
</context>
<context>
    <name>CabinetSettingsItem</name>
    <message>
        <source>Use first</source>
        <translation>Usa per primo</translation>
    </message>
    <message>
        <source>Split view</source>
        <translation>Vista divisa</translation>
    </message>
    <message>
        <source>Group dots</source>
        <translation>Raggruppa punti</translation>
    </message>
    <message>
        <source>Individual day parts</source>
        <translation>Fasce orarie singole</translation>
    </message>
    <message>
        <source>Timer colors</source>
        <translation>Colori dei timer</translation>
    </message>
    <message>
        <source>Advanced zone options</source>
        <translation>Opzioni avanzate delle zone</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>Modalità demo</translation>
    </message>
    <message>
        <source>Label font size</source>
        <translation>Dimensione carattere etichetta</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Screen cleaning reminder</source>
        <translation>Promemoria pulizia schermo</translation>
    </message>
    <message>
        <source>Reminder after (min)</source>
        <translation>Promemoria dopo (min)</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>January</source>
        <translation>Gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dicembre</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Gi</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Ve</translation>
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
        <translation>Impossibile avviare la pulizia con un timer attivo</translation>
    </message>
    <message>
        <source>Cleaning Mode</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Pulisci schermo</translation>
    </message>
</context>
<context>
    <name>CleaningPanel</name>
    <message>
        <source>Exit Cleaning Mode?</source>
        <translation>Uscire dalla modalità pulizia?</translation>
    </message>
    <message>
        <source>Safe to Clean</source>
        <translation>Pronto per la pulizia</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Raffreddamento</translation>
    </message>
</context>
<context>
    <name>ConfigurationConfirmDialog</name>
    <message>
        <source>Model number</source>
        <translation>Numero di modello</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Schermi</translation>
    </message>
    <message>
        <source>Touchscreen location</source>
        <translation>Posizione del touchscreen</translation>
    </message>
</context>
<context>
    <name>ConfigurationDialog</name>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Davanti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Dietro</translation>
    </message>
    <message>
        <source>Cabinet Configuration</source>
        <translation>Configurazione dell&apos;armadio</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Numero di modello</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Select touchscreen location</source>
        <translation>Seleziona la posizione del touchscreen</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>Serial &amp; Model Numbers configured. 

Serial#: %1
Model#: %2</source>
        <translation>Numeri di serie e di modello configurati.

N. di serie: %1
N. di modello: %2</translation>
    </message>
    <message>
        <source>All service panels unlocked!</source>
        <translation>Tutti i pannelli di servizio sbloccati!</translation>
    </message>
    <message>
        <source>All update panels unlocked!</source>
        <translation>Tutti i pannelli di aggiornamento sbloccati!</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was reset.</source>
        <translation>Il PIN del manager è stato reimpostato.</translation>
    </message>
    <message>
        <source>Reserve Cabinet #%1</source>
        <translation>Armadio di riserva n. %1</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>Armadio di servizio n. %1</translation>
    </message>
    <message>
        <source>Too many failed attempts.
Call service.</source>
        <translation>Troppi tentativi non riusciti.
Chiamare l'assistenza.</translation>
    </message>
</context>
<context>
    <name>DateTimeItem</name>
    <message>
        <source>Time zone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>Use NTP</source>
        <translation>Usa NTP</translation>
    </message>
    <message>
        <source>DST enabled</source>
        <translation>Ora legale attiva</translation>
    </message>
    <message>
        <source>Adjustments not allowed
while actively holding.</source>
        <translation>Modifiche non consentite
durante il mantenimento.</translation>
    </message>
    <message>
        <source>The clock could not be set.
Date and time are unchanged.</source>
        <translation>Impossibile impostare l'orologio.
Data e ora invariate.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;Untick &quot;Use NTP&quot; to set the date and time by hand.</source>
        <translation>Il server dell&apos;ora regola l&apos;orologio.&lt;br&gt;Deseleziona &quot;Usa NTP&quot; per impostare data e ora a mano.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;The date and time cannot be set by hand on this cabinet.</source>
        <translation>Il server dell&apos;ora regola l&apos;orologio.&lt;br&gt;Su questo armadio data e ora non si impostano a mano.</translation>
    </message>
</context>
<context>
    <name>DayPartEditAssignItem</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>Tempo di mantenimento:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>Tempo di avviso:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Temp. di mantenimento</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>Temperatura superiore</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Temp. prodotto</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>Temperatura inferiore</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>Velocità ventola:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>Tempo di ripristino:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Tipo di coperchio:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pieno</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Ventilato</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Tipo di fondo:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Divisioni zona:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Articoli:</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
</context>
<context>
    <name>DayPartEditPanel</name>
    <message>
        <source>Breakfast</source>
        <translation>Colazione</translation>
    </message>
    <message>
        <source>Lunch/Dinner</source>
        <translation>Pranzo/Cena</translation>
    </message>
</context>
<context>
    <name>DemoModeItem</name>
    <message>
        <source>Platform Info</source>
        <translation>Info piattaforma</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>Modalità demo</translation>
    </message>
    <message>
        <source>Flash discarded products</source>
        <translation>Lampeggia prodotti scartati</translation>
    </message>
    <message>
        <source>Menu editing</source>
        <translation>Modifica menu</translation>
    </message>
    <message>
        <source>Mains supply</source>
        <translation>Alimentazione di rete</translation>
    </message>
    <message>
        <source>Cloud route VESK</source>
        <translation>Percorso cloud VESK</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Importa/esporta file</translation>
    </message>
    <message>
        <source>Screen colors</source>
        <translation>Colori dello schermo</translation>
    </message>
    <message>
        <source>Screen test</source>
        <translation>Test dello schermo</translation>
    </message>
    <message>
        <source>Sound test</source>
        <translation>Test audio</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Schermate</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Tocca per inserire il PIN</translation>
    </message>
    <message>
        <source>RFID ACCS. TESTING</source>
        <translation>TEST ACCESS. RFID</translation>
    </message>
</context>
<context>
    <name>EcoModeSettingsItem</name>
    <message>
        <source>Shelf heat in eco mode</source>
        <translation>Riscaldamento ripiani in modalità eco</translation>
    </message>
    <message>
        <source>Turn shelf heat off</source>
        <translation>Spegni il riscaldamento dei ripiani</translation>
    </message>
    <message>
        <source>Turn shelf temperature to</source>
        <translation>Porta la temperatura dei ripiani a</translation>
    </message>
    <message>
        <source>Suggest eco mode</source>
        <translation>Suggerisci modalità eco</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>After no holding for</source>
        <translation>Dopo nessun mantenimento per</translation>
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
        <translation>Cancellazione di tutti i registri errori</translation>
    </message>
    <message>
        <source>Continue or Cancel</source>
        <translation>Continuare o annullare</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/ora</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error name</source>
        <translation>Nome errore</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>Numero di record: </translation>
    </message>
    <message>
        <source>First record: </source>
        <translation>Primo record: </translation>
    </message>
    <message>
        <source>Last record: </source>
        <translation>Ultimo record: </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
</context>
<context>
    <name>FilesImportExportItem</name>
    <message>
        <source>Holding Log files exported!</source>
        <translation>Registri di mantenimento esportati!</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Importa/esporta file</translation>
    </message>
    <message>
        <source>Export Menu Files</source>
        <translation>Esporta file di menu</translation>
    </message>
    <message>
        <source>Import Menu Files</source>
        <translation>Importa file di menu</translation>
    </message>
    <message>
        <source>Export Screen-shots</source>
        <translation>Esporta schermate</translation>
    </message>
    <message>
        <source>Export Wifi Logs</source>
        <translation>Esporta registri Wi-Fi</translation>
    </message>
    <message>
        <source>Export Kernel Log</source>
        <translation>Esporta registro del kernel</translation>
    </message>
    <message>
        <source>Export Error Log</source>
        <translation>Esporta registro errori</translation>
    </message>
    <message>
        <source>Export Holding Log</source>
        <translation>Esporta registro di mantenimento</translation>
    </message>
    <message>
        <source>Export IoT Log</source>
        <translation>Esporta registro IoT</translation>
    </message>
    <message>
        <source>Check Flash Drive</source>
        <translation>Controlla chiavetta USB</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Menu files exported!</source>
        <translation>File di menu esportati!</translation>
    </message>
    <message>
        <source>Menu files imported!</source>
        <translation>File di menu importati!</translation>
    </message>
    <message>
        <source>Menu files not exported.&lt;br&gt;Check the flash drive.</source>
        <translation>File del menu non esportati.&lt;br&gt;Controllare la chiavetta USB.</translation>
    </message>
    <message>
        <source>No menu file imported.&lt;br&gt;The cabinet&apos;s menu is unchanged.</source>
        <translation>Nessun file del menu importato.&lt;br&gt;Il menu dell&apos;armadio è invariato.</translation>
    </message>
    <message>
        <source>Flash drive found.</source>
        <translation>Chiavetta USB trovata.</translation>
    </message>
    <message>
        <source>No flash drive found.</source>
        <translation>Nessuna chiavetta USB trovata.</translation>
    </message>
    <message>
        <source>Holding Log export failed!</source>
        <translation>Esportazione del registro di mantenimento non riuscita!</translation>
    </message>
    <message>
        <source>Wifi logs exported: %1</source>
        <translation>Registri Wi-Fi esportati: %1</translation>
    </message>
    <message>
        <source>Wifi logs: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Registri Wi-Fi: %1 esportati, %2 conservati nell'armadio.&lt;br&gt;Controllare la chiavetta USB.</translation>
    </message>
    <message>
        <source>No screen-shots to export!</source>
        <translation>Nessuna schermata da esportare!</translation>
    </message>
    <message>
        <source>Screen-shots exported to flash drive!</source>
        <translation>Schermate esportate sulla chiavetta USB!</translation>
    </message>
    <message>
        <source>Screen-shots: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Schermate: %1 esportate, %2 conservate nel mobile.&lt;br&gt;Controllare la chiavetta USB.</translation>
    </message>
    <message>
        <source>Kernel log exported!</source>
        <translation>Registro del kernel esportato!</translation>
    </message>
    <message>
        <source>IoT logs exported: %1</source>
        <translation>Registri IoT esportati: %1</translation>
    </message>
    <message>
        <source>No IoT log to export.</source>
        <translation>Nessun registro IoT da esportare.</translation>
    </message>
    <message>
        <source>Export failed.&lt;br&gt;Check the flash drive.</source>
        <translation>Esportazione non riuscita.&lt;br&gt;Controllare la chiavetta USB.</translation>
    </message>
    <message>
        <source>Error log exported!</source>
        <translation>Registro errori esportato!</translation>
    </message>
    <message>
        <source>The kernel log is empty: nothing to export.</source>
        <translation>Il registro del kernel è vuoto: niente da esportare.</translation>
    </message>
</context>
<context>
    <name>FwVersionsItem</name>
    <message>
        <source>UI software</source>
        <translation>Software dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Other UI software</source>
        <translation>Software dell&apos;altra interfaccia</translation>
    </message>
    <message>
        <source>I/O board</source>
        <translation>Scheda I/O</translation>
    </message>
    <message>
        <source>I/O board #1</source>
        <translation>Scheda I/O n. 1</translation>
    </message>
    <message>
        <source>I/O board #2</source>
        <translation>Scheda I/O n. 2</translation>
    </message>
    <message>
        <source>I/O board #3</source>
        <translation>Scheda I/O n. 3</translation>
    </message>
    <message>
        <source>I/O board #4</source>
        <translation>Scheda I/O n. 4</translation>
    </message>
    <message>
        <source>NFC reader #1</source>
        <translation>Lettore NFC n. 1</translation>
    </message>
    <message>
        <source>NFC reader #2</source>
        <translation>Lettore NFC n. 2</translation>
    </message>
    <message>
        <source>IoT software</source>
        <translation>Software IoT</translation>
    </message>
    <message>
        <source>IoT SDK</source>
        <translation>SDK IoT</translation>
    </message>
    <message>
        <source>IoT route</source>
        <translation>Percorso IoT</translation>
    </message>
    <message>
        <source>Products hash</source>
        <translation>Hash dei prodotti</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Numero di modello</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>Numero del punto vendita</translation>
    </message>
    <message>
        <source>Wifi Monitor</source>
        <translation>Monitor Wi-Fi</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>non segnalato</translation>
    </message>
</context>
<context>
    <name>GroupItemEditPanel</name>
    <message>
        <source>No products added to the group!</source>
        <translation>Nessun prodotto aggiunto al gruppo!</translation>
    </message>
    <message>
        <source>Group has invalid name!</source>
        <translation>Il gruppo ha un nome non valido!</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>Modifica gruppo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Annullare?</translation>
    </message>
</context>
<context>
    <name>HaccpController</name>
    <message>
        <source>Holding log not written: %1</source>
        <translation>Registro di mantenimento non scritto: %1</translation>
    </message>
    <message>
        <source>Holding log cannot be used: %1</source>
        <translation>Registro di mantenimento non utilizzabile: %1</translation>
    </message>
</context>
<context>
    <name>HaccpLogPanel</name>
    <message>
        <source>Records could not be stored: those shown may be lost at the next start.</source>
        <translation>Impossibile salvare le registrazioni: quelle mostrate potrebbero andare perse al prossimo avvio.</translation>
    </message>
    <message>
        <source>The holding log cannot be read or written: new records are not stored.</source>
        <translation>Il registro di mantenimento non può essere letto né scritto: le nuove registrazioni non vengono salvate.</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nome prodotto</translation>
    </message>
    <message>
        <source>Shelf Number</source>
        <translation>Numero ripiano</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>Scartato</translation>
    </message>
    <message>
        <source>Holding Duration</source>
        <translation>Durata mantenimento</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>Nessun record</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>Numero di record: </translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>HeaterDiagnosticBox</name>
    <message>
        <source>OFF</source>
        <translation>SPENTO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACCESO</translation>
    </message>
    <message>
        <source>Zone </source>
        <translation>Zona </translation>
    </message>
    <message>
        <source>U: </source>
        <comment>upper probe</comment>
        <translation>Sup: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>lower probe</comment>
        <translation>Inf: </translation>
    </message>
    <message>
        <source>F: </source>
        <comment>front probe</comment>
        <translation>Ant: </translation>
    </message>
    <message>
        <source>B: </source>
        <comment>back probe</comment>
        <translation>Post: </translation>
    </message>
    <message>
        <source>R: </source>
        <comment>right probe</comment>
        <translation>D: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>left probe</comment>
        <translation>S: </translation>
    </message>
    <message>
        <source>S:</source>
        <comment>fan speed set</comment>
        <translation>Imp:</translation>
    </message>
    <message>
        <source>A:</source>
        <comment>fan speed measured</comment>
        <translation>Eff:</translation>
    </message>
</context>
<context>
    <name>HeatersDiagnosticsItem</name>
    <message>
        <source>Fan speed %</source>
        <translation>Velocità ventola %</translation>
    </message>
    <message>
        <source>Fan speed must be&lt;br&gt;0 to 100%</source>
        <translation>La velocità ventola deve essere&lt;br&gt;da 0 a 100%</translation>
    </message>
    <message>
        <source>Set-point</source>
        <translation>Setpoint</translation>
    </message>
    <message>
        <source>Temperature test disabled
while actively holding.</source>
        <translation>Test temperatura disattivato
durante il mantenimento attivo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control Temperature:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Temperatura di controllo:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cancel
Test</source>
        <translation>Annulla
test</translation>
    </message>
    <message>
        <source>Service
Test</source>
        <translation>Test di
assistenza</translation>
    </message>
    <message>
        <source>Raw
Registers</source>
        <translation>Registri
grezzi</translation>
    </message>
    <message>
        <source>Cancel All
Holding</source>
        <translation>Annulla tutto
il mantenimento</translation>
    </message>
</context>
<context>
    <name>HiddenTagsView</name>
    <message>
        <source>Tags Not Found In Bins</source>
        <translation>Etichette non trovate nei vani</translation>
    </message>
    <message>
        <source>Tag #</source>
        <translation>N. etichetta</translation>
    </message>
    <message>
        <source>Bin #</source>
        <translation>N. vano</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>De-Register Tag</source>
        <translation>Annulla registrazione</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Carteva Import Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Importazione Carteva non disponibile&lt;br&gt;con timer attivi!</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Mantenimento</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>Menu Import</source>
        <translation>Importa menu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>KrtErrorController</name>
    <message>
        <source>Error log not written: %1</source>
        <translation>Registro errori non scritto: %1</translation>
    </message>
    <message>
        <source>Master I/O communication loss.</source>
        <translation>Perdita di comunicazione con la scheda I/O master.</translation>
    </message>
    <message>
        <source>Master I/O sys config timeout.</source>
        <translation>Timeout configurazione di sistema della scheda I/O master.</translation>
    </message>
    <message>
        <source>Master I/O sys config error.</source>
        <translation>Errore configurazione di sistema della scheda I/O master.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 shorted.</source>
        <translation>Sensore di temperatura \3 in cortocircuito.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 open.</source>
        <translation>Sensore di temperatura \3 aperto.</translation>
    </message>
    <message>
        <source>Heater \3 low temp error.</source>
        <translation>Riscaldatore \3: errore temperatura bassa.</translation>
    </message>
    <message>
        <source>Heater \3 high temp error.</source>
        <translation>Riscaldatore \3: errore temperatura alta.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 reference error.</source>
        <translation>Errore di riferimento del sensore di temperatura \3.</translation>
    </message>
    <message>
        <source>Cold junction \3 error.</source>
        <translation>Errore giunto freddo \3.</translation>
    </message>
    <message>
        <source>System over temperature error.</source>
        <translation>Errore di sovratemperatura del sistema.</translation>
    </message>
    <message>
        <source>Heater \3 over temperature error.</source>
        <translation>Errore di sovratemperatura del riscaldatore \3.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too low.</source>
        <translation>Zona \3 disattivata. Temperatura troppo bassa.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too high.</source>
        <translation>Zona \3 disattivata. Temperatura troppo alta.</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Comunicazione persa con l&apos;interfaccia secondaria.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Comunicazione persa con l&apos;interfaccia principale.</translation>
    </message>
    <message>
        <source>I/O board \3 communication loss.</source>
        <translation>Perdita di comunicazione con la scheda I/O \3.</translation>
    </message>
    <message>
        <source>NFC board \2 communication loss.</source>
        <translation>Perdita di comunicazione con la scheda NFC \2.</translation>
    </message>
    <message>
        <source>Connection refused error. \3</source>
        <translation>Errore: connessione rifiutata. \3</translation>
    </message>
    <message>
        <source>Remote host closed error. \3</source>
        <translation>Errore: l&apos;host remoto ha chiuso la connessione. \3</translation>
    </message>
    <message>
        <source>Host not found error. \3</source>
        <translation>Errore: host non trovato. \3</translation>
    </message>
    <message>
        <source>Socket access error. \3</source>
        <translation>Errore di accesso al socket. \3</translation>
    </message>
    <message>
        <source>Socket resource error. \3</source>
        <translation>Errore di risorse del socket. \3</translation>
    </message>
    <message>
        <source>Socket timeout error.</source>
        <translation>Errore: timeout del socket.</translation>
    </message>
    <message>
        <source>Datagram too large error. \3</source>
        <translation>Errore: datagramma troppo grande. \3</translation>
    </message>
    <message>
        <source>Network error. \3</source>
        <translation>Errore di rete. \3</translation>
    </message>
    <message>
        <source>Address in use error. \3</source>
        <translation>Errore: indirizzo già in uso. \3</translation>
    </message>
    <message>
        <source>Socket address not available error. \3</source>
        <translation>Errore: indirizzo del socket non disponibile. \3</translation>
    </message>
    <message>
        <source>Unsupported socket operation error. \3</source>
        <translation>Errore: operazione socket non supportata. \3</translation>
    </message>
    <message>
        <source>Proxy authentication required error. \3</source>
        <translation>Errore: autenticazione proxy richiesta. \3</translation>
    </message>
    <message>
        <source>Ssl handshake failed error. \3</source>
        <translation>Errore: handshake SSL non riuscito. \3</translation>
    </message>
    <message>
        <source>Unfinished socket operation error. \3</source>
        <translation>Errore: operazione socket non completata. \3</translation>
    </message>
    <message>
        <source>Proxy connection refused error. \3</source>
        <translation>Errore: connessione al proxy rifiutata. \3</translation>
    </message>
    <message>
        <source>Proxy connection closed error. \3</source>
        <translation>Errore: connessione al proxy chiusa. \3</translation>
    </message>
    <message>
        <source>Proxy connection timeout error. \3</source>
        <translation>Errore: timeout della connessione al proxy. \3</translation>
    </message>
    <message>
        <source>Proxy not found error. \3</source>
        <translation>Errore: proxy non trovato. \3</translation>
    </message>
    <message>
        <source>Proxy protocol error. \3</source>
        <translation>Errore di protocollo del proxy. \3</translation>
    </message>
    <message>
        <source>Operation error. \3</source>
        <translation>Errore di operazione. \3</translation>
    </message>
    <message>
        <source>Ssl internal error. \3</source>
        <translation>Errore SSL interno. \3</translation>
    </message>
    <message>
        <source>Ssl invalid user data error. \3</source>
        <translation>Errore: dati utente SSL non validi. \3</translation>
    </message>
    <message>
        <source>Temporary error. \3</source>
        <translation>Errore temporaneo. \3</translation>
    </message>
    <message>
        <source>VESK SDK Error.</source>
        <translation>Errore SDK VESK.</translation>
    </message>
    <message>
        <source>Event handler is not set.</source>
        <translation>Gestore eventi non impostato.</translation>
    </message>
    <message>
        <source>Domain name is not set.</source>
        <translation>Nome di dominio non impostato.</translation>
    </message>
    <message>
        <source>Root CA file is  null.</source>
        <translation>Il file della CA radice è nullo.</translation>
    </message>
    <message>
        <source>Manufacturer name is missing.</source>
        <translation>Nome del produttore mancante.</translation>
    </message>
    <message>
        <source>Model number is missing.</source>
        <translation>Numero di modello mancante.</translation>
    </message>
    <message>
        <source>Serial number is missing.</source>
        <translation>Numero di serie mancante.</translation>
    </message>
    <message>
        <source>Device descriptor is missing.</source>
        <translation>Descrittore del dispositivo mancante.</translation>
    </message>
    <message>
        <source>Location number is missing.</source>
        <translation>Numero di sede mancante.</translation>
    </message>
    <message>
        <source>Serial number is not alpha-numeric.</source>
        <translation>Il numero di serie non è alfanumerico.</translation>
    </message>
    <message>
        <source>Device descriptor format is incorrect.</source>
        <translation>Formato del descrittore del dispositivo errato.</translation>
    </message>
    <message>
        <source>Device software Id is missing.</source>
        <translation>ID software del dispositivo mancante.</translation>
    </message>
    <message>
        <source>Failed to initialize Vesk.</source>
        <translation>Inizializzazione di Vesk non riuscita.</translation>
    </message>
    <message>
        <source>Failed to publish due to unauthorized topic.</source>
        <translation>Pubblicazione non riuscita: argomento non autorizzato.</translation>
    </message>
    <message>
        <source>Failed to subscribe due to unauthorized topic.</source>
        <translation>Sottoscrizione non riuscita: argomento non autorizzato.</translation>
    </message>
    <message>
        <source>Client ID and client secret key is expired or revoked.</source>
        <translation>ID client e chiave segreta client scaduti o revocati.</translation>
    </message>
    <message>
        <source>Refresh token is expired or revoked.</source>
        <translation>Token di aggiornamento scaduto o revocato.</translation>
    </message>
    <message>
        <source>Unexpected unclassified error.</source>
        <translation>Errore imprevisto non classificato.</translation>
    </message>
    <message>
        <source>General underlying TCP/IP error.</source>
        <translation>Errore TCP/IP generico sottostante.</translation>
    </message>
    <message>
        <source>Error connecting to TCP/IP socket.</source>
        <translation>Errore di connessione al socket TCP/IP.</translation>
    </message>
    <message>
        <source>Error reading from TCP/IP socket.</source>
        <translation>Errore di lettura dal socket TCP/IP.</translation>
    </message>
    <message>
        <source>Error writing to TCP/IP socket.</source>
        <translation>Errore di scrittura sul socket TCP/IP.</translation>
    </message>
    <message>
        <source>General underlying HTTP error.</source>
        <translation>Errore HTTP generico sottostante.</translation>
    </message>
    <message>
        <source>Error on HTTP GET.</source>
        <translation>Errore durante HTTP GET.</translation>
    </message>
    <message>
        <source>Error on HTTP POST.</source>
        <translation>Errore durante HTTP POST.</translation>
    </message>
    <message>
        <source>MQTT connect failed due to SSL hostname error.</source>
        <translation>Connessione MQTT non riuscita: errore nome host SSL.</translation>
    </message>
    <message>
        <source>Checksum of the downloaded file does not match with the specified checksum.</source>
        <translation>Il checksum del file scaricato non corrisponde a quello indicato.</translation>
    </message>
    <message>
        <source>Signature of the checksum cannot be validated.</source>
        <translation>Impossibile convalidare la firma del checksum.</translation>
    </message>
    <message>
        <source>Error is returned when the kid does not reference.</source>
        <translation>Errore: l&apos;ID chiave (kid) non fa riferimento ad alcuna chiave.</translation>
    </message>
    <message>
        <source>Publish or subscribe failed due ping request failure.</source>
        <translation>Pubblicazione o sottoscrizione non riuscita: richiesta ping non riuscita.</translation>
    </message>
    <message>
        <source>Device init return failed.</source>
        <translation>Inizializzazione del dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>Trying to connect to MQTT when there is already a connection.</source>
        <translation>Tentativo di connessione MQTT con una connessione già attiva.</translation>
    </message>
    <message>
        <source>MQTT publish/subscribe failed due to disconnection or failure to connect.</source>
        <translation>Pubblicazione/sottoscrizione MQTT non riuscita: disconnessione o connessione non riuscita.</translation>
    </message>
    <message>
        <source>Unknown underlying MQTT error.</source>
        <translation>Errore MQTT sottostante sconosciuto.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>LanguagesPanel</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>MasterIoManager</name>
    <message>
        <source>I/O Configuration set timed out</source>
        <translation>Timeout durante l&apos;impostazione della configurazione I/O</translation>
    </message>
    <message>
        <source>I/O Configuration set error</source>
        <translation>Errore durante l&apos;impostazione della configurazione I/O</translation>
    </message>
    <message>
        <source>&lt;b&gt;NFC ERROR!&lt;/b&gt;&lt;br&gt;Auto tray detection disabled!</source>
        <translation>&lt;b&gt;ERRORE NFC!&lt;/b&gt;&lt;br&gt;Rilevamento automatico vassoi disattivato!</translation>
    </message>
</context>
<context>
    <name>MasterSync</name>
    <message>
        <source>Communicating with Secondary UI</source>
        <translation>Comunicazione con l&apos;interfaccia secondaria</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Errore di sistema&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Comunicazione persa con l&apos;interfaccia secondaria.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Comunicazione persa con l&apos;interfaccia principale.</translation>
    </message>
    <message>
        <source>Checking for Carteva import</source>
        <translation>Ricerca importazione Carteva</translation>
    </message>
    <message>
        <source>Default Day-Part loading</source>
        <translation>Caricamento fascia oraria predefinita</translation>
    </message>
    <message>
        <source>Checking for Holding Restoration</source>
        <translation>Verifica ripristino del mantenimento</translation>
    </message>
    <message>
        <source>Waiting for Primary UI.</source>
        <translation>In attesa dell&apos;interfaccia principale.</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;Secondary UI NOT FOUND!</source>
        <translation>&lt;b&gt;Errore di sistema&lt;/b&gt;&lt;br&gt;Interfaccia secondaria NON TROVATA!</translation>
    </message>
</context>
<context>
    <name>MbRawRegistersView</name>
    <message>
        <source>I/O Board Registers</source>
        <translation>Registri della scheda I/O</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>MenuEditNameField</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Silence Alarm</source>
        <translation>Silenzia allarme</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsItem</name>
    <message>
        <source>Wi-Fi settings applied.</source>
        <translation>Impostazioni Wi-Fi applicate.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied.&lt;br&gt;The network in use is unchanged.</source>
        <translation>Impostazioni Wi-Fi non applicate.&lt;br&gt;La rete in uso è invariata.</translation>
    </message>
    <message>
        <source>Wi-Fi settings saved.&lt;br&gt;Wi-Fi is off.</source>
        <translation>Impostazioni Wi-Fi salvate.&lt;br&gt;Il Wi-Fi è spento.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied:&lt;br&gt;no network chosen.</source>
        <translation>Impostazioni Wi-Fi non applicate:&lt;br&gt;nessuna rete scelta.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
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
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Maschera di rete</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>Gateway predefinito</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Tocca per inserire il PIN</translation>
    </message>
    <message>
        <source>Checking the link</source>
        <translation>Verifica del collegamento</translation>
    </message>
    <message>
        <source>Link good</source>
        <translation>Collegamento buono</translation>
    </message>
    <message>
        <source>No access point</source>
        <translation>Nessun punto di accesso</translation>
    </message>
    <message>
        <source>No IP address</source>
        <translation>Nessun indirizzo IP</translation>
    </message>
    <message>
        <source>Gateway not answering</source>
        <translation>Il gateway non risponde</translation>
    </message>
    <message>
        <source>Restarting Wi-Fi</source>
        <translation>Riavvio del Wi-Fi</translation>
    </message>
    <message>
        <source>No network configured</source>
        <translation>Nessuna rete configurata</translation>
    </message>
</context>
<context>
    <name>NumericInputEdit</name>
    <message>
        <source>Invalid time value</source>
        <translation>Valore dell&apos;ora non valido</translation>
    </message>
</context>
<context>
    <name>OrientationDialog</name>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Which way is up on the touchscreen?</source>
        <translation>Quale lato del touchscreen è in alto?</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
</context>
<context>
    <name>PasswordsServiceItem</name>
    <message>
        <source>New PIN #</source>
        <translation>Nuovo PIN</translation>
    </message>
    <message>
        <source>Confirm PIN #</source>
        <translation>Conferma PIN</translation>
    </message>
    <message>
        <source>PIN numbers do not match.</source>
        <translation>I PIN non corrispondono.</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was changed.</source>
        <translation>Il PIN del responsabile è stato cambiato.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>Un PIN ha da 4 a 8 cifre.</translation>
    </message>
    <message>
        <source>Change Manager&apos;s PIN#</source>
        <translation>Cambia PIN del responsabile</translation>
    </message>
</context>
<context>
    <name>PressAndGoView</name>
    <message>
        <source>Select Timer To Transfer:</source>
        <translation>Seleziona il timer da trasferire:</translation>
    </message>
</context>
<context>
    <name>ProductItemEditPanel</name>
    <message>
        <source>Product will be removed from group(s)&lt;br&gt;products list</source>
        <translation>Il prodotto sarà rimosso dall&apos;&lt;br&gt;elenco prodotti dei gruppi</translation>
    </message>
    <message>
        <source>Invalid hold time value!</source>
        <translation>Tempo di mantenimento non valido!</translation>
    </message>
    <message>
        <source>Invalid warning time value!</source>
        <translation>Tempo di avviso non valido!</translation>
    </message>
    <message>
        <source>Invalid product name!</source>
        <translation>Nome prodotto non valido!</translation>
    </message>
    <message>
        <source>Invalid reset time value!</source>
        <translation>Tempo di ripristino non valido!</translation>
    </message>
    <message>
        <source>Invalid hold temperature!</source>
        <translation>Temperatura di mantenimento non valida!</translation>
    </message>
    <message>
        <source>Invalid fan speed!</source>
        <translation>Velocità ventola non valida!</translation>
    </message>
    <message>
        <source>New product</source>
        <translation>Nuovo prodotto</translation>
    </message>
    <message>
        <source>Edit product</source>
        <translation>Modifica prodotto</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Temp. di mantenimento</translation>
    </message>
    <message>
        <source>Upper temperature</source>
        <translation>Temperatura superiore</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Temp. prodotto</translation>
    </message>
    <message>
        <source>Lower temperature</source>
        <translation>Temperatura inferiore</translation>
    </message>
    <message>
        <source>Holding time</source>
        <translation>Tempo di mantenimento</translation>
    </message>
    <message>
        <source>Cook more alert time</source>
        <translation>Tempo avviso cottura</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>Tempo di ripristino</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Velocità ventola</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Divisioni zona:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Tipo di coperchio:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pieno</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Ventilato</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Tipo di fondo:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
</context>
<context>
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>DayPart Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Modifica fasce orarie non disponibile&lt;br&gt;con timer attivi!</translation>
    </message>
    <message>
        <source>Product Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Modifica prodotti non disponibile&lt;br&gt;con timer attivi!</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>N. PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Max products/groups reached. Can&apos;t add new products/groups!</source>
        <translation>Raggiunto il massimo di prodotti/gruppi. Impossibile aggiungerne altri!</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete product</source>
        <translation>Elimina prodotto</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Elimina gruppo</translation>
    </message>
    <message>
        <source>Empty groups are deleted</source>
        <translation>I gruppi vuoti sono stati eliminati</translation>
    </message>
    <message>
        <source>Product will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>Il prodotto sarà rimosso dalle&lt;br&gt;assegnazioni delle fasce orarie</translation>
    </message>
    <message>
        <source>Group will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>Il gruppo sarà rimosso dalle&lt;br&gt;assegnazioni delle fasce orarie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Changes could not be saved!</source>
        <translation>Impossibile salvare le modifiche!</translation>
    </message>
    <message>
        <source>Products Editing Cancelled&lt;br&gt;due to active timers.</source>
        <translation>Modifica prodotti annullata&lt;br&gt;a causa di timer attivi.</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Temp. di mantenimento</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>Temperatura superiore</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Temp. prodotto</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>Temperatura inferiore</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>Tempo di mantenimento:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>Tempo di avviso:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>Tempo di ripristino:</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Tipo di fondo:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>Velocità ventola:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Tipo di coperchio:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pieno</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Ventilato</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Divisioni zona:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Articoli:</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>Fasce orarie</translation>
    </message>
    <message>
        <source>No products</source>
        <translation>Nessun prodotto</translation>
    </message>
    <message>
        <source>No groups</source>
        <translation>Nessun gruppo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove Bins day-part assignments?</source>
        <translation>Rimuovere le assegnazioni dei ripiani?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Salvataggio...</translation>
    </message>
</context>
<context>
    <name>ResetConfigurationConfirmation</name>
    <message>
        <source>Reset the cabinet configuration?</source>
        <translation>Ripristinare la configurazione dell&apos;armadio?</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>PIN di servizio</translation>
    </message>
</context>
<context>
    <name>RestoreHoldingDialog</name>
    <message>
        <source>Power Interrupted</source>
        <translation>Interruzione di corrente</translation>
    </message>
    <message>
        <source>Keep active timers</source>
        <translation>Mantieni i timer attivi</translation>
    </message>
    <message>
        <source>Clear active timers</source>
        <translation>Azzera i timer attivi</translation>
    </message>
    <message>
        <source>Time without power unknown</source>
        <translation>Durata senza corrente sconosciuta</translation>
    </message>
</context>
<context>
    <name>RfidAccsTesting</name>
    <message>
        <source>RFID Accessory Testing</source>
        <translation>Test accessori RFID</translation>
    </message>
    <message>
        <source>Universal Tag</source>
        <translation>Etichetta universale</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>SerialModelNumbersDialog</name>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Numero di modello</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>Numero del punto vendita</translation>
    </message>
</context>
<context>
    <name>ServiceListView</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>Fasce orarie</translation>
    </message>
    <message>
        <source>Cabinet Names</source>
        <translation>Nomi degli armadi</translation>
    </message>
    <message>
        <source>Wi-Fi Networking</source>
        <translation>Rete Wi-Fi</translation>
    </message>
    <message>
        <source>Zone Diagnostics</source>
        <translation>Diagnostica zone</translation>
    </message>
    <message>
        <source>Errors Log</source>
        <translation>Registro errori</translation>
    </message>
    <message>
        <source>Holding Log</source>
        <translation>Registro di mantenimento</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informazioni di sistema</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilità</translation>
    </message>
    <message>
        <source>Eco Mode Options</source>
        <translation>Opzioni modalità eco</translation>
    </message>
    <message>
        <source>Heater test unavailable&lt;br&gt;while timers are active!</source>
        <translation>Test resistenze non disponibile&lt;br&gt;con timer attivi!</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>PIN di servizio</translation>
    </message>
    <message>
        <source>Changes pending. Please accept or cancel before re-locking.</source>
        <translation>Modifiche in sospeso. Accetta o annulla prima di bloccare.</translation>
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
        <translation>Qualità Wi-Fi: </translation>
    </message>
    <message>
        <source>signal level: </source>
        <translation>livello segnale: </translation>
    </message>
    <message>
        <source>noise: </source>
        <translation>rumore: </translation>
    </message>
    <message>
        <source>connected: </source>
        <translation>connesso: </translation>
    </message>
    <message>
        <source>ssid: </source>
        <translation>SSID: </translation>
    </message>
    <message>
        <source>mac addr: </source>
        <translation>indirizzo MAC: </translation>
    </message>
    <message>
        <source>quality: </source>
        <translation>qualità: </translation>
    </message>
    <message>
        <source>signal: </source>
        <translation>segnale: </translation>
    </message>
    <message>
        <source>date-time: </source>
        <translation>data-ora: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Auto save</source>
        <translation>Salvataggio automatico</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>Nessun salvataggio</translation>
    </message>
</context>
<context>
    <name>SoundManager</name>
    <message>
        <source>Sound files not copied to %1 (%2); the alarms play from the program.</source>
        <translation>File audio non copiati in %1 (%2); gli allarmi vengono riprodotti dal programma.</translation>
    </message>
    <message>
        <source>Alarm sound %1 cannot play.</source>
        <translation>Impossibile riprodurre il suono di allarme %1.</translation>
    </message>
</context>
<context>
    <name>TrayBar</name>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>DISCARD!</source>
        <translation>SCARTARE!</translation>
    </message>
    <message>
        <source>Cannot start timers until preheat is complete</source>
        <translation>Impossibile avviare i timer prima della fine del preriscaldamento</translation>
    </message>
    <message>
        <source>Product Mismatch</source>
        <translation>Prodotto non corrispondente</translation>
    </message>
    <message>
        <source>Moved out</source>
        <translation>Spostato</translation>
    </message>
    <message>
        <source>Menu Mismatch</source>
        <translation>Menu non corrispondente</translation>
    </message>
    <message>
        <source>Invalid product definition</source>
        <translation>Definizione del prodotto non valida</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>Azzerare?</translation>
    </message>
</context>
<context>
    <name>UiSkinItem</name>
    <message>
        <source>Dock-area background color</source>
        <translation>Colore di sfondo della barra dock</translation>
    </message>
    <message>
        <source>Page-dots border color</source>
        <translation>Colore del bordo dei punti pagina</translation>
    </message>
    <message>
        <source>Page-dots fill color</source>
        <translation>Colore di riempimento dei punti pagina</translation>
    </message>
    <message>
        <source>Service Title font color</source>
        <translation>Colore del titolo di servizio</translation>
    </message>
    <message>
        <source>Service Title font size</source>
        <translation>Dimensione del titolo di servizio</translation>
    </message>
    <message>
        <source>General Panel background color</source>
        <translation>Colore di sfondo del pannello generale</translation>
    </message>
    <message>
        <source>Keyboard Button color</source>
        <translation>Colore dei tasti della tastiera</translation>
    </message>
    <message>
        <source>Keyboard Button text color</source>
        <translation>Colore del testo dei tasti</translation>
    </message>
    <message>
        <source>Dialog background color</source>
        <translation>Colore di sfondo delle finestre</translation>
    </message>
    <message>
        <source>General font color</source>
        <translation>Colore generale del testo</translation>
    </message>
    <message>
        <source>UI customization</source>
        <translation>Personalizzazione dell&apos;interfaccia</translation>
    </message>
</context>
<context>
    <name>UpdatesListView</name>
    <message>
        <source>Carteva file imported: </source>
        <translation>File Carteva importato: </translation>
    </message>
    <message>
        <source>File version is not supported: </source>
        <translation>Versione del file non supportata: </translation>
    </message>
    <message>
        <source>Carteva file import failed: </source>
        <translation>Importazione del file Carteva non riuscita: </translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>&lt;b&gt;Carteva&lt;/b&gt; Update</source>
        <translation>Aggiornamento &lt;b&gt;Carteva&lt;/b&gt;</translation>
    </message>
    <message>
        <source>No Carteva files found!</source>
        <translation>Nessun file Carteva trovato!</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Tocca per inserire il PIN</translation>
    </message>
    <message>
        <source>Not available on this display</source>
        <translation>Non disponibile su questo schermo</translation>
    </message>
</context>
<context>
    <name>VscrollMessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>WifiApSelectDialog</name>
    <message>
        <source>Wifi SSIDs</source>
        <translation>Reti Wi-Fi (SSID)</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>MacAddr</source>
        <translation>Indir. MAC</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Segnale</translation>
    </message>
    <message>
        <source>Freq(GHz)</source>
        <translation>Freq. (GHz)</translation>
    </message>
    <message>
        <source>No networks found</source>
        <translation>Nessuna rete trovata</translation>
    </message>
</context>
<context>
    <name>WifiSettingsDialog</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Impostazioni Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>cerca</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(invariato)</translation>
    </message>
    <message>
        <source>WPA Enabled</source>
        <translation>WPA attivato</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identità</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>ZoneManager</name>
    <message>
        <source>Zone error: temperature too low.</source>
        <translation>Errore zona: temperatura troppo bassa.</translation>
    </message>
    <message>
        <source>Zone error: temperature too high</source>
        <translation>Errore zona: temperatura troppo alta</translation>
    </message>
    <message>
        <source>Zone error: temp. B too low.</source>
        <translation>Errore zona: temp. B troppo bassa.</translation>
    </message>
    <message>
        <source>Zone error: temp. B too high</source>
        <translation>Errore zona: temp. B troppo alta</translation>
    </message>
    <message>
        <source>I/O board comm loss.</source>
        <translation>Comunicazione persa con la scheda I/O.</translation>
    </message>
    <message>
        <source>Primary I/O board comm lost.</source>
        <translation>Comunicazione persa con la scheda I/O principale.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Comunicazione persa con l&apos;interfaccia principale.</translation>
    </message>
    <message>
        <source>Zone error: temperature sensor error</source>
        <translation>Errore zona: guasto sensore di temperatura</translation>
    </message>
</context>
<context>
    <name>ZoneOptionsView</name>
    <message>
        <source>Eco Mode</source>
        <translation>Modalità eco</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
</context>
<context>
    <name>ZoneView</name>
    <message>
        <source>Eco Mode</source>
        <translation>Modalità eco</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Exit Eco Mode?</source>
        <translation>Uscire dalla modalità eco?</translation>
    </message>
    <message>
        <source>Power On?</source>
        <translation>Accendere?</translation>
    </message>
    <message>
        <source>Enter Eco Mode?</source>
        <translation>Entrare in modalità eco?</translation>
    </message>
</context>
<context>
    <name>ZonesHeatersServiceItem</name>
    <message>
        <source>Tests cancelled. Active timers.</source>
        <translation>Test annullati. Timer attivi.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>&lt;b&gt;System Error:&lt;/b&gt;&lt;br&gt;Modbus Link Broken.</source>
        <translation>&lt;b&gt;Errore di sistema:&lt;/b&gt;&lt;br&gt;Collegamento Modbus interrotto.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ambient temperature too high!&lt;/b&gt;&lt;br&gt;Move the cabinet away from heat sources and keep its vents clear.</source>
        <translation>&lt;b&gt;Temperatura ambiente troppo alta!&lt;/b&gt;&lt;br&gt;Allontanare l&apos;armadio dalle fonti di calore e lasciarne libere le prese d&apos;aria.</translation>
    </message>
    <message>
        <source>Two displays use the same role on the cabinet link.&lt;br&gt;Reset the configuration of one of them.</source>
        <translation>Due display usano lo stesso ruolo sul collegamento dell&apos;armadio.&lt;br&gt;Ripristinare la configurazione di uno dei due.</translation>
    </message>
    <message>
        <source>Two PRIMARY touchscreens detected. Change configuration of the SECONDARY touchscreen.</source>
        <translation>Rilevati due touchscreen PRIMARI. Modificare la configurazione del touchscreen SECONDARIO.</translation>
    </message>
    <message>
        <source>File transfer from the other display failed.&lt;br&gt;The file was not saved.</source>
        <translation>Trasferimento del file dall&apos;altro display non riuscito.&lt;br&gt;Il file non è stato salvato.</translation>
    </message>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>Entrare in modalità pulizia?</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>Pulire lo schermo ora?</translation>
    </message>
    <message>
        <source>Waiting for hold&lt;br&gt;restoration confirmation</source>
        <translation>In attesa di conferma&lt;br&gt;del ripristino del mantenimento</translation>
    </message>
    <message>
        <source>Unit configuration successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Configurazione dell&apos;unità riuscita.&lt;br&gt;Riavvia l&apos;unità.</translation>
    </message>
    <message>
        <source>Unit configuration reset successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Ripristino della configurazione riuscito.&lt;br&gt;Riavvia l&apos;unità.</translation>
    </message>
    <message>
        <source>Save selected configuration?</source>
        <translation>Salvare la configurazione selezionata?</translation>
    </message>
    <message>
        <source>Reboot the unit</source>
        <translation>Riavvia l&apos;unità</translation>
    </message>
    <message>
        <source>Invalid display selection</source>
        <translation>Selezione dello schermo non valida</translation>
    </message>
    <message>
        <source>System backup in progress.&lt;br&gt;DO NOT unplug USB or power off the unit</source>
        <translation>Backup del sistema in corso.&lt;br&gt;NON scollegare l&apos;USB e NON spegnere l&apos;unità</translation>
    </message>
    <message>
        <source>All holding timers canceled!</source>
        <translation>Tutti i timer di mantenimento annullati!</translation>
    </message>
    <message>
        <source>&lt;b&gt;EOL Address Detection Started&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rilevamento indirizzo EOL avviato&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Aggiornamento del firmware in corso...</translation>
    </message>
    <message>
        <source>Menu update in progress...</source>
        <translation>Aggiornamento del menu in corso...</translation>
    </message>
</context>
</TS>
