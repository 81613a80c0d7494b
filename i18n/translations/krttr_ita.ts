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
        <translation>Configurazione dell'armadio</translation>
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
        <source>Reserve Cabinet #%1</source>
        <translation>Armadio di riserva n. %1</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>Armadio di servizio n. %1</translation>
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
</context>
<context>
    <name>FwVersionsItem</name>
    <message>
        <source>UI software</source>
        <translation>Software dell'interfaccia</translation>
    </message>
    <message>
        <source>Other UI software</source>
        <translation>Software dell'altra interfaccia</translation>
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
    <name>LanguagesPanel</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>MasterSync</name>
    <message>
        <source>Communicating with Secondary UI</source>
        <translation>Comunicazione con l'interfaccia secondaria</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Errore di sistema&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Comunicazione persa con l'interfaccia secondaria.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Comunicazione persa con l'interfaccia principale.</translation>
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
        <translation>In attesa dell'interfaccia principale.</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;Secondary UI NOT FOUND!</source>
        <translation>&lt;b&gt;Errore di sistema&lt;/b&gt;&lt;br&gt;Interfaccia secondaria NON TROVATA!</translation>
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
    <name>NumericInputEdit</name>
    <message>
        <source>Invalid time value</source>
        <translation>Valore dell'ora non valido</translation>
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
        <source>Manager's PIN# was changed.</source>
        <translation>Il PIN del responsabile è stato cambiato.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>Un PIN ha da 4 a 8 cifre.</translation>
    </message>
    <message>
        <source>Change Manager's PIN#</source>
        <translation>Cambia PIN del responsabile</translation>
    </message>
</context>
<context>
    <name>PlaceholderSettingsItem</name>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Tocca per inserire il PIN</translation>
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
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ResetConfigurationConfirmation</name>
    <message>
        <source>Reset the cabinet configuration?</source>
        <translation>Ripristinare la configurazione dell'armadio?</translation>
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
        <translation>Personalizzazione dell'interfaccia</translation>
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
        <translation>Comunicazione persa con l'interfaccia principale.</translation>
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
    <name>main</name>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>Entrare in modalità pulizia?</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>Pulire lo schermo ora?</translation>
    </message>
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
        <source>Waiting for hold&lt;br&gt;restoration confirmation</source>
        <translation>In attesa di conferma&lt;br&gt;del ripristino del mantenimento</translation>
    </message>
    <message>
        <source>Unit configuration successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Configurazione dell'unità riuscita.&lt;br&gt;Riavvia l'unità.</translation>
    </message>
    <message>
        <source>Unit configuration reset successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Ripristino della configurazione riuscito.&lt;br&gt;Riavvia l'unità.</translation>
    </message>
    <message>
        <source>Save selected configuration?</source>
        <translation>Salvare la configurazione selezionata?</translation>
    </message>
    <message>
        <source>Reboot the unit</source>
        <translation>Riavvia l'unità</translation>
    </message>
    <message>
        <source>Invalid display selection</source>
        <translation>Selezione dello schermo non valida</translation>
    </message>
    <message>
        <source>System backup in progress.&lt;br&gt;DO NOT unplug USB or power off the unit</source>
        <translation>Backup del sistema in corso.&lt;br&gt;NON scollegare l'USB e NON spegnere l'unità</translation>
    </message>
</context>
</TS>
