<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en_US">
<context>
    <name>CabinetManager</name>
    <message>
        <source>The configuration file is invalid:
%1</source>
        <translation>Le fichier de configuration n&apos;est pas valide :
%1</translation>
    </message>
    <message>
        <source>The configuration file must be version %1 or lower
%2</source>
        <translation>Le fichier de configuration doit être en version %1 ou inférieure
%2</translation>
    </message>
    <message>
        <source>Invalid ID connector!
%1</source>
        <translation>Connecteur d&apos;ID non valide !
%1</translation>
    </message>
</context>
<context>
    <name>CabinetNamePanel</name>
    <message>
        <source>This Cabinet&apos;s Name</source>
        <translation>Nom de cette armoire</translation>
    </message>
    <message>
        <source>Reserve Cabinet</source>
        <translation>Armoire de réserve</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet</source>
        <translation>Armoire de service</translation>
    </message>
    <message>
        <source>This Cabinet&apos;s Index</source>
        <translation>Numéro de cette armoire</translation>
    </message>
    <message>
        <source>All Cabinet Names</source>
        <translation>Noms de toutes les armoires</translation>
    </message>
</context>
<context>
    <name>CabinetSettingsItem</name>
    <message>
        <source>Use first</source>
        <translation>Utiliser en premier</translation>
    </message>
    <message>
        <source>Split view</source>
        <translation>Vue partagée</translation>
    </message>
    <message>
        <source>Group dots</source>
        <translation>Grouper les points</translation>
    </message>
    <message>
        <source>Individual day parts</source>
        <translation>Tranches horaires individuelles</translation>
    </message>
    <message>
        <source>Timer colors</source>
        <translation>Couleurs des minuteries</translation>
    </message>
    <message>
        <source>Advanced zone options</source>
        <translation>Options avancées des zones</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>Mode démonstration</translation>
    </message>
    <message>
        <source>Label font size</source>
        <translation>Taille de police des étiquettes</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Volume sonore</translation>
    </message>
    <message>
        <source>Screen cleaning reminder</source>
        <translation>Rappel de nettoyage de l&apos;écran</translation>
    </message>
    <message>
        <source>Reminder after (min)</source>
        <translation>Rappel après (min)</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Di</translation>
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
        <translation>Je</translation>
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
        <translation>Impossible de lancer le nettoyage avec une minuterie active</translation>
    </message>
    <message>
        <source>Cleaning Mode</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Nettoyer l&apos;écran</translation>
    </message>
</context>
<context>
    <name>CleaningPanel</name>
    <message>
        <source>Exit Cleaning Mode?</source>
        <translation>Quitter le mode nettoyage ?</translation>
    </message>
    <message>
        <source>Safe to Clean</source>
        <translation>Prêt pour le nettoyage</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Refroidissement</translation>
    </message>
</context>
<context>
    <name>ConfigurationConfirmDialog</name>
    <message>
        <source>Model number</source>
        <translation>Numéro de modèle</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Touchscreen location</source>
        <translation>Emplacement de l&apos;écran tactile</translation>
    </message>
</context>
<context>
    <name>ConfigurationDialog</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Cabinet Configuration</source>
        <translation>Configuration de l&apos;armoire</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Numéro de modèle</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Select touchscreen location</source>
        <translation>Choisissez l&apos;emplacement de l&apos;écran tactile</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP :</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>Serial &amp; Model Numbers configured. 

Serial#: %1
Model#: %2</source>
        <translation>Numéros de série et de modèle configurés.

No de série : %1
No de modèle : %2</translation>
    </message>
    <message>
        <source>All service panels unlocked!</source>
        <translation>Tous les panneaux de service sont déverrouillés!</translation>
    </message>
    <message>
        <source>All update panels unlocked!</source>
        <translation>Tous les panneaux de mise à jour sont déverrouillés!</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was reset.</source>
        <translation>Le NIP du gérant a été réinitialisé.</translation>
    </message>
    <message>
        <source>Reserve Cabinet #%1</source>
        <translation>Armoire de réserve n° %1</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>Armoire de service n° %1</translation>
    </message>
    <message>
        <source>Too many failed attempts.
Call service.</source>
        <translation>Trop de tentatives échouées.
Appelez le service technique.</translation>
    </message>
</context>
<context>
    <name>DateTimeItem</name>
    <message>
        <source>Time zone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>Use NTP</source>
        <translation>Utiliser NTP</translation>
    </message>
    <message>
        <source>DST enabled</source>
        <translation>Heure d&apos;été activée</translation>
    </message>
    <message>
        <source>Adjustments not allowed
while actively holding.</source>
        <translation>Réglages impossibles
pendant le maintien au chaud.</translation>
    </message>
    <message>
        <source>The clock could not be set.
Date and time are unchanged.</source>
        <translation>L'horloge n'a pas pu être réglée.
La date et l'heure n'ont pas changé.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;Untick &quot;Use NTP&quot; to set the date and time by hand.</source>
        <translation>Le serveur de temps règle l&apos;horloge.&lt;br&gt;Décochez « Utiliser NTP » pour régler la date et l&apos;heure à la main.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;The date and time cannot be set by hand on this cabinet.</source>
        <translation>Le serveur de temps règle l&apos;horloge.&lt;br&gt;La date et l&apos;heure ne peuvent pas être réglées à la main sur cette armoire.</translation>
    </message>
</context>
<context>
    <name>DayPartEditAssignItem</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>Temps de maintien :</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>Temps d&apos;alerte :</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Temp. de maintien</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>Température supérieure</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Temp. du produit</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>Température inférieure</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>Vitesse du ventilateur :</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>Temps de réinitialisation :</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Type de couvercle :</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Ventilé</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Type de fond :</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Divisions de zone :</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Articles :</translation>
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
        <translation>Petit-déjeuner</translation>
    </message>
    <message>
        <source>Lunch/Dinner</source>
        <translation>Déjeuner/Dîner</translation>
    </message>
</context>
<context>
    <name>DemoModeItem</name>
    <message>
        <source>Platform Info</source>
        <translation>Infos plateforme</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>Mode démonstration</translation>
    </message>
    <message>
        <source>Flash discarded products</source>
        <translation>Faire clignoter les produits jetés</translation>
    </message>
    <message>
        <source>Menu editing</source>
        <translation>Édition du menu</translation>
    </message>
    <message>
        <source>Mains supply</source>
        <translation>Alimentation secteur</translation>
    </message>
    <message>
        <source>Cloud route VESK</source>
        <translation>Route cloud VESK</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Importation/exportation de fichiers</translation>
    </message>
    <message>
        <source>Screen colors</source>
        <translation>Couleurs de l&apos;écran</translation>
    </message>
    <message>
        <source>Screen test</source>
        <translation>Test de l&apos;écran</translation>
    </message>
    <message>
        <source>Sound test</source>
        <translation>Test du son</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d&apos;écran</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Touchez pour saisir le code PIN</translation>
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
        <translation>Chauffe des étagères en mode éco</translation>
    </message>
    <message>
        <source>Turn shelf heat off</source>
        <translation>Couper la chauffe des étagères</translation>
    </message>
    <message>
        <source>Turn shelf temperature to</source>
        <translation>Régler la température des étagères à</translation>
    </message>
    <message>
        <source>Suggest eco mode</source>
        <translation>Proposer le mode éco</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>After no holding for</source>
        <translation>Après aucun maintien pendant</translation>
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
        <translation>Effacement de tous les journaux d&apos;erreurs</translation>
    </message>
    <message>
        <source>Continue or Cancel</source>
        <translation>Continuer ou annuler</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error name</source>
        <translation>Nom de l&apos;erreur</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>Nombre d&apos;enregistrements : </translation>
    </message>
    <message>
        <source>First record: </source>
        <translation>Premier enregistrement : </translation>
    </message>
    <message>
        <source>Last record: </source>
        <translation>Dernier enregistrement : </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>FilesImportExportItem</name>
    <message>
        <source>Holding Log files exported!</source>
        <translation>Journaux de maintien exportés !</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Importation/exportation de fichiers</translation>
    </message>
    <message>
        <source>Export Menu Files</source>
        <translation>Exporter les fichiers de menu</translation>
    </message>
    <message>
        <source>Import Menu Files</source>
        <translation>Importer les fichiers de menu</translation>
    </message>
    <message>
        <source>Export Screen-shots</source>
        <translation>Exporter les captures d&apos;écran</translation>
    </message>
    <message>
        <source>Export Wifi Logs</source>
        <translation>Exporter les journaux Wi-Fi</translation>
    </message>
    <message>
        <source>Export Kernel Log</source>
        <translation>Exporter le journal du noyau</translation>
    </message>
    <message>
        <source>Export Error Log</source>
        <translation>Exporter le journal des erreurs</translation>
    </message>
    <message>
        <source>Export Holding Log</source>
        <translation>Exporter le journal de maintien</translation>
    </message>
    <message>
        <source>Export IoT Log</source>
        <translation>Exporter le journal IoT</translation>
    </message>
    <message>
        <source>Check Flash Drive</source>
        <translation>Vérifier la clé USB (mémoire flash)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Menu files exported!</source>
        <translation>Fichiers de menu exportés !</translation>
    </message>
    <message>
        <source>Menu files imported!</source>
        <translation>Fichiers de menu importés !</translation>
    </message>
    <message>
        <source>Menu files not exported.&lt;br&gt;Check the flash drive.</source>
        <translation>Fichiers de menu non exportés.&lt;br&gt;Vérifiez la clé USB.</translation>
    </message>
    <message>
        <source>No menu file imported.&lt;br&gt;The cabinet&apos;s menu is unchanged.</source>
        <translation>Aucun fichier de menu importé.&lt;br&gt;Le menu de l&apos;armoire est inchangé.</translation>
    </message>
    <message>
        <source>Flash drive found.</source>
        <translation>Clé USB détectée.</translation>
    </message>
    <message>
        <source>No flash drive found.</source>
        <translation>Aucune clé USB détectée.</translation>
    </message>
    <message>
        <source>Holding Log export failed!</source>
        <translation>Échec de l&apos;exportation du journal de maintien!</translation>
    </message>
    <message>
        <source>Wifi logs exported: %1</source>
        <translation>Journaux Wi-Fi exportés : %1</translation>
    </message>
    <message>
        <source>Wifi logs: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Journaux Wi-Fi : %1 exportés, %2 gardés dans l'armoire.&lt;br&gt;Vérifiez la clé USB.</translation>
    </message>
    <message>
        <source>No screen-shots to export!</source>
        <translation>Aucune capture d&apos;écran à exporter !</translation>
    </message>
    <message>
        <source>Screen-shots exported to flash drive!</source>
        <translation>Captures d&apos;écran exportées sur la clé USB !</translation>
    </message>
    <message>
        <source>Screen-shots: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Captures d&apos;écran : %1 exportées, %2 conservées dans l&apos;armoire.&lt;br&gt;Vérifiez la clé USB.</translation>
    </message>
    <message>
        <source>Kernel log exported!</source>
        <translation>Journal du noyau exporté !</translation>
    </message>
    <message>
        <source>IoT logs exported: %1</source>
        <translation>Journaux IoT exportés : %1</translation>
    </message>
    <message>
        <source>No IoT log to export.</source>
        <translation>Aucun journal IoT à exporter.</translation>
    </message>
    <message>
        <source>Export failed.&lt;br&gt;Check the flash drive.</source>
        <translation>Échec de l'exportation.&lt;br&gt;Vérifiez la clé USB.</translation>
    </message>
    <message>
        <source>Error log exported!</source>
        <translation>Journal des erreurs exporté !</translation>
    </message>
    <message>
        <source>The kernel log is empty: nothing to export.</source>
        <translation>Le journal du noyau est vide : rien à exporter.</translation>
    </message>
</context>
<context>
    <name>FwVersionsItem</name>
    <message>
        <source>UI software</source>
        <translation>Logiciel de l&apos;interface</translation>
    </message>
    <message>
        <source>Other UI software</source>
        <translation>Logiciel de l&apos;autre interface</translation>
    </message>
    <message>
        <source>I/O board</source>
        <translation>Carte E/S</translation>
    </message>
    <message>
        <source>I/O board #1</source>
        <translation>Carte E/S n° 1</translation>
    </message>
    <message>
        <source>I/O board #2</source>
        <translation>Carte E/S n° 2</translation>
    </message>
    <message>
        <source>I/O board #3</source>
        <translation>Carte E/S n° 3</translation>
    </message>
    <message>
        <source>I/O board #4</source>
        <translation>Carte E/S n° 4</translation>
    </message>
    <message>
        <source>NFC reader #1</source>
        <translation>Lecteur NFC n° 1</translation>
    </message>
    <message>
        <source>NFC reader #2</source>
        <translation>Lecteur NFC n° 2</translation>
    </message>
    <message>
        <source>IoT software</source>
        <translation>Logiciel IoT</translation>
    </message>
    <message>
        <source>IoT SDK</source>
        <translation>SDK IoT</translation>
    </message>
    <message>
        <source>IoT route</source>
        <translation>Route IoT</translation>
    </message>
    <message>
        <source>Products hash</source>
        <translation>Empreinte des produits</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Numéro de modèle</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>Numéro du restaurant</translation>
    </message>
    <message>
        <source>Wifi Monitor</source>
        <translation>Moniteur Wi-Fi</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>non signalé</translation>
    </message>
</context>
<context>
    <name>GroupItemEditPanel</name>
    <message>
        <source>No products added to the group!</source>
        <translation>Aucun produit ajouté au groupe !</translation>
    </message>
    <message>
        <source>Group has invalid name!</source>
        <translation>Le nom du groupe n&apos;est pas valide !</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>Modifier le groupe</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Annuler ?</translation>
    </message>
</context>
<context>
    <name>HaccpController</name>
    <message>
        <source>Holding log not written: %1</source>
        <translation>Journal de maintien non écrit : %1</translation>
    </message>
    <message>
        <source>Holding log cannot be used: %1</source>
        <translation>Journal de maintien inutilisable : %1</translation>
    </message>
</context>
<context>
    <name>HaccpLogPanel</name>
    <message>
        <source>Records could not be stored: those shown may be lost at the next start.</source>
        <translation>Les entrées n&apos;ont pas pu être enregistrées : celles affichées peuvent être perdues au prochain démarrage.</translation>
    </message>
    <message>
        <source>The holding log cannot be read or written: new records are not stored.</source>
        <translation>Le journal de maintien ne peut être ni lu ni écrit : les nouvelles entrées ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>Shelf Number</source>
        <translation>Numéro de tablette</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>Jeté</translation>
    </message>
    <message>
        <source>Holding Duration</source>
        <translation>Durée de maintien</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>Aucun enregistrement</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>Nombre d&apos;enregistrements : </translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>HeaterDiagnosticBox</name>
    <message>
        <source>OFF</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>MARCHE</translation>
    </message>
    <message>
        <source>Zone </source>
        <translation>Zone </translation>
    </message>
    <message>
        <source>U: </source>
        <comment>upper probe</comment>
        <translation>H: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>lower probe</comment>
        <translation>B: </translation>
    </message>
    <message>
        <source>F: </source>
        <comment>front probe</comment>
        <translation>Av: </translation>
    </message>
    <message>
        <source>B: </source>
        <comment>back probe</comment>
        <translation>Ar: </translation>
    </message>
    <message>
        <source>R: </source>
        <comment>right probe</comment>
        <translation>D: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>left probe</comment>
        <translation>G: </translation>
    </message>
    <message>
        <source>S:</source>
        <comment>fan speed set</comment>
        <translation>C:</translation>
    </message>
    <message>
        <source>A:</source>
        <comment>fan speed measured</comment>
        <translation>R:</translation>
    </message>
</context>
<context>
    <name>HeatersDiagnosticsItem</name>
    <message>
        <source>Fan speed %</source>
        <translation>Vitesse du ventilateur %</translation>
    </message>
    <message>
        <source>Fan speed must be&lt;br&gt;0 to 100%</source>
        <translation>La vitesse du ventilateur doit être&lt;br&gt;de 0 à 100%</translation>
    </message>
    <message>
        <source>Set-point</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>Temperature test disabled
while actively holding.</source>
        <translation>Test de température désactivé
pendant le maintien actif.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control Temperature:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Température de régulation :&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cancel
Test</source>
        <translation>Annuler
le test</translation>
    </message>
    <message>
        <source>Service
Test</source>
        <translation>Test de
service</translation>
    </message>
    <message>
        <source>Raw
Registers</source>
        <translation>Registres
bruts</translation>
    </message>
    <message>
        <source>Cancel All
Holding</source>
        <translation>Annuler tout
le maintien</translation>
    </message>
</context>
<context>
    <name>HiddenTagsView</name>
    <message>
        <source>Tags Not Found In Bins</source>
        <translation>Étiquettes absentes des bacs</translation>
    </message>
    <message>
        <source>Tag #</source>
        <translation>N° étiquette</translation>
    </message>
    <message>
        <source>Bin #</source>
        <translation>N° bac</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>De-Register Tag</source>
        <translation>Désenregistrer l&apos;étiquette</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Carteva Import Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Import Carteva indisponible&lt;br&gt;tant que des minuteries sont actives !</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Maintien</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Menu Import</source>
        <translation>Importation du menu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>KrtErrorController</name>
    <message>
        <source>Error log not written: %1</source>
        <translation>Journal des erreurs non écrit : %1</translation>
    </message>
    <message>
        <source>Master I/O communication loss.</source>
        <translation>Perte de communication avec la carte E/S maître.</translation>
    </message>
    <message>
        <source>Master I/O sys config timeout.</source>
        <translation>Délai dépassé pour la configuration système de la carte E/S maître.</translation>
    </message>
    <message>
        <source>Master I/O sys config error.</source>
        <translation>Erreur de configuration système de la carte E/S maître.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 shorted.</source>
        <translation>Sonde de température \3 en court-circuit.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 open.</source>
        <translation>Sonde de température \3 ouverte.</translation>
    </message>
    <message>
        <source>Heater \3 low temp error.</source>
        <translation>Résistance \3 : erreur de température basse.</translation>
    </message>
    <message>
        <source>Heater \3 high temp error.</source>
        <translation>Résistance \3 : erreur de température élevée.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 reference error.</source>
        <translation>Erreur de référence de la sonde de température \3.</translation>
    </message>
    <message>
        <source>Cold junction \3 error.</source>
        <translation>Erreur de soudure froide \3.</translation>
    </message>
    <message>
        <source>System over temperature error.</source>
        <translation>Erreur de surchauffe du système.</translation>
    </message>
    <message>
        <source>Heater \3 over temperature error.</source>
        <translation>Erreur de surchauffe de la résistance \3.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too low.</source>
        <translation>Zone \3 désactivée. Température trop basse.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too high.</source>
        <translation>Zone \3 désactivée. Température trop élevée.</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Perte de communication avec l&apos;interface secondaire.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Perte de communication avec l&apos;interface principale.</translation>
    </message>
    <message>
        <source>I/O board \3 communication loss.</source>
        <translation>Perte de communication avec la carte E/S \3.</translation>
    </message>
    <message>
        <source>NFC board \2 communication loss.</source>
        <translation>Perte de communication avec la carte NFC \2.</translation>
    </message>
    <message>
        <source>Connection refused error. \3</source>
        <translation>Erreur : connexion refusée. \3</translation>
    </message>
    <message>
        <source>Remote host closed error. \3</source>
        <translation>Erreur : l&apos;hôte distant a fermé la connexion. \3</translation>
    </message>
    <message>
        <source>Host not found error. \3</source>
        <translation>Erreur : hôte introuvable. \3</translation>
    </message>
    <message>
        <source>Socket access error. \3</source>
        <translation>Erreur d&apos;accès au socket. \3</translation>
    </message>
    <message>
        <source>Socket resource error. \3</source>
        <translation>Erreur de ressources du socket. \3</translation>
    </message>
    <message>
        <source>Socket timeout error.</source>
        <translation>Erreur : délai du socket dépassé.</translation>
    </message>
    <message>
        <source>Datagram too large error. \3</source>
        <translation>Erreur : datagramme trop volumineux. \3</translation>
    </message>
    <message>
        <source>Network error. \3</source>
        <translation>Erreur réseau. \3</translation>
    </message>
    <message>
        <source>Address in use error. \3</source>
        <translation>Erreur : adresse déjà utilisée. \3</translation>
    </message>
    <message>
        <source>Socket address not available error. \3</source>
        <translation>Erreur : adresse du socket non disponible. \3</translation>
    </message>
    <message>
        <source>Unsupported socket operation error. \3</source>
        <translation>Erreur : opération de socket non prise en charge. \3</translation>
    </message>
    <message>
        <source>Proxy authentication required error. \3</source>
        <translation>Erreur : authentification du proxy requise. \3</translation>
    </message>
    <message>
        <source>Ssl handshake failed error. \3</source>
        <translation>Erreur : échec de la négociation SSL. \3</translation>
    </message>
    <message>
        <source>Unfinished socket operation error. \3</source>
        <translation>Erreur : opération de socket inachevée. \3</translation>
    </message>
    <message>
        <source>Proxy connection refused error. \3</source>
        <translation>Erreur : connexion au proxy refusée. \3</translation>
    </message>
    <message>
        <source>Proxy connection closed error. \3</source>
        <translation>Erreur : connexion au proxy fermée. \3</translation>
    </message>
    <message>
        <source>Proxy connection timeout error. \3</source>
        <translation>Erreur : délai de connexion au proxy dépassé. \3</translation>
    </message>
    <message>
        <source>Proxy not found error. \3</source>
        <translation>Erreur : proxy introuvable. \3</translation>
    </message>
    <message>
        <source>Proxy protocol error. \3</source>
        <translation>Erreur de protocole du proxy. \3</translation>
    </message>
    <message>
        <source>Operation error. \3</source>
        <translation>Erreur d&apos;opération. \3</translation>
    </message>
    <message>
        <source>Ssl internal error. \3</source>
        <translation>Erreur SSL interne. \3</translation>
    </message>
    <message>
        <source>Ssl invalid user data error. \3</source>
        <translation>Erreur : données utilisateur SSL non valides. \3</translation>
    </message>
    <message>
        <source>Temporary error. \3</source>
        <translation>Erreur temporaire. \3</translation>
    </message>
    <message>
        <source>VESK SDK Error.</source>
        <translation>Erreur du SDK VESK.</translation>
    </message>
    <message>
        <source>Event handler is not set.</source>
        <translation>Le gestionnaire d&apos;événements n&apos;est pas défini.</translation>
    </message>
    <message>
        <source>Domain name is not set.</source>
        <translation>Le nom de domaine n&apos;est pas défini.</translation>
    </message>
    <message>
        <source>Root CA file is  null.</source>
        <translation>Le fichier de l&apos;autorité de certification racine est vide.</translation>
    </message>
    <message>
        <source>Manufacturer name is missing.</source>
        <translation>Le nom du fabricant est manquant.</translation>
    </message>
    <message>
        <source>Model number is missing.</source>
        <translation>Le numéro de modèle est manquant.</translation>
    </message>
    <message>
        <source>Serial number is missing.</source>
        <translation>Le numéro de série est manquant.</translation>
    </message>
    <message>
        <source>Device descriptor is missing.</source>
        <translation>Le descripteur de l&apos;appareil est manquant.</translation>
    </message>
    <message>
        <source>Location number is missing.</source>
        <translation>Le numéro d&apos;emplacement est manquant.</translation>
    </message>
    <message>
        <source>Serial number is not alpha-numeric.</source>
        <translation>Le numéro de série n&apos;est pas alphanumérique.</translation>
    </message>
    <message>
        <source>Device descriptor format is incorrect.</source>
        <translation>Le format du descripteur de l&apos;appareil est incorrect.</translation>
    </message>
    <message>
        <source>Device software Id is missing.</source>
        <translation>L&apos;identifiant logiciel de l&apos;appareil est manquant.</translation>
    </message>
    <message>
        <source>Failed to initialize Vesk.</source>
        <translation>Échec de l&apos;initialisation de Vesk.</translation>
    </message>
    <message>
        <source>Failed to publish due to unauthorized topic.</source>
        <translation>Échec de la publication : sujet non autorisé.</translation>
    </message>
    <message>
        <source>Failed to subscribe due to unauthorized topic.</source>
        <translation>Échec de l&apos;abonnement : sujet non autorisé.</translation>
    </message>
    <message>
        <source>Client ID and client secret key is expired or revoked.</source>
        <translation>L&apos;identifiant client et la clé secrète client ont expiré ou ont été révoqués.</translation>
    </message>
    <message>
        <source>Refresh token is expired or revoked.</source>
        <translation>Le jeton d&apos;actualisation a expiré ou a été révoqué.</translation>
    </message>
    <message>
        <source>Unexpected unclassified error.</source>
        <translation>Erreur inattendue non classée.</translation>
    </message>
    <message>
        <source>General underlying TCP/IP error.</source>
        <translation>Erreur TCP/IP générale sous-jacente.</translation>
    </message>
    <message>
        <source>Error connecting to TCP/IP socket.</source>
        <translation>Erreur de connexion au socket TCP/IP.</translation>
    </message>
    <message>
        <source>Error reading from TCP/IP socket.</source>
        <translation>Erreur de lecture du socket TCP/IP.</translation>
    </message>
    <message>
        <source>Error writing to TCP/IP socket.</source>
        <translation>Erreur d&apos;écriture sur le socket TCP/IP.</translation>
    </message>
    <message>
        <source>General underlying HTTP error.</source>
        <translation>Erreur HTTP générale sous-jacente.</translation>
    </message>
    <message>
        <source>Error on HTTP GET.</source>
        <translation>Erreur lors du HTTP GET.</translation>
    </message>
    <message>
        <source>Error on HTTP POST.</source>
        <translation>Erreur lors du HTTP POST.</translation>
    </message>
    <message>
        <source>MQTT connect failed due to SSL hostname error.</source>
        <translation>Échec de la connexion MQTT : erreur de nom d&apos;hôte SSL.</translation>
    </message>
    <message>
        <source>Checksum of the downloaded file does not match with the specified checksum.</source>
        <translation>La somme de contrôle du fichier téléchargé ne correspond pas à celle indiquée.</translation>
    </message>
    <message>
        <source>Signature of the checksum cannot be validated.</source>
        <translation>La signature de la somme de contrôle ne peut pas être validée.</translation>
    </message>
    <message>
        <source>Error is returned when the kid does not reference.</source>
        <translation>Erreur : l&apos;identifiant de clé (kid) ne référence aucune clé.</translation>
    </message>
    <message>
        <source>Publish or subscribe failed due ping request failure.</source>
        <translation>Échec de la publication ou de l&apos;abonnement : échec de la requête ping.</translation>
    </message>
    <message>
        <source>Device init return failed.</source>
        <translation>Échec de l&apos;initialisation de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Trying to connect to MQTT when there is already a connection.</source>
        <translation>Tentative de connexion MQTT alors qu&apos;une connexion existe déjà.</translation>
    </message>
    <message>
        <source>MQTT publish/subscribe failed due to disconnection or failure to connect.</source>
        <translation>Échec de la publication/de l&apos;abonnement MQTT : déconnexion ou échec de connexion.</translation>
    </message>
    <message>
        <source>Unknown underlying MQTT error.</source>
        <translation>Erreur MQTT sous-jacente inconnue.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
</context>
<context>
    <name>LanguagesPanel</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>MasterIoManager</name>
    <message>
        <source>I/O Configuration set timed out</source>
        <translation>Délai dépassé pour l&apos;envoi de la configuration E/S</translation>
    </message>
    <message>
        <source>I/O Configuration set error</source>
        <translation>Erreur lors de l&apos;envoi de la configuration E/S</translation>
    </message>
    <message>
        <source>&lt;b&gt;NFC ERROR!&lt;/b&gt;&lt;br&gt;Auto tray detection disabled!</source>
        <translation>&lt;b&gt;ERREUR NFC !&lt;/b&gt;&lt;br&gt;Détection automatique des bacs désactivée !</translation>
    </message>
</context>
<context>
    <name>MasterSync</name>
    <message>
        <source>Communicating with Secondary UI</source>
        <translation>Communication avec l&apos;interface secondaire</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Erreur système&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Perte de communication avec l&apos;interface secondaire.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Perte de communication avec l&apos;interface principale.</translation>
    </message>
    <message>
        <source>Checking for Carteva import</source>
        <translation>Recherche d&apos;un import Carteva</translation>
    </message>
    <message>
        <source>Default Day-Part loading</source>
        <translation>Chargement de la tranche horaire par défaut</translation>
    </message>
    <message>
        <source>Checking for Holding Restoration</source>
        <translation>Vérification de la restauration du maintien</translation>
    </message>
    <message>
        <source>Waiting for Primary UI.</source>
        <translation>En attente de l&apos;interface principale.</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;Secondary UI NOT FOUND!</source>
        <translation>&lt;b&gt;Erreur système&lt;/b&gt;&lt;br&gt;Interface secondaire INTROUVABLE !</translation>
    </message>
</context>
<context>
    <name>MbRawRegistersView</name>
    <message>
        <source>I/O Board Registers</source>
        <translation>Registres de la carte E/S</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MenuEditNameField</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Silence Alarm</source>
        <translation>Couper l&apos;alarme</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsItem</name>
    <message>
        <source>Wi-Fi settings applied.</source>
        <translation>Paramètres Wi-Fi appliqués.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied.&lt;br&gt;The network in use is unchanged.</source>
        <translation>Paramètres Wi-Fi non appliqués.&lt;br&gt;Le réseau utilisé reste inchangé.</translation>
    </message>
    <message>
        <source>Wi-Fi settings saved.&lt;br&gt;Wi-Fi is off.</source>
        <translation>Paramètres Wi-Fi enregistrés.&lt;br&gt;Le Wi-Fi est désactivé.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied:&lt;br&gt;no network chosen.</source>
        <translation>Paramètres Wi-Fi non appliqués :&lt;br&gt;aucun réseau choisi.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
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
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>Passerelle par défaut</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Touchez pour saisir le code PIN</translation>
    </message>
    <message>
        <source>Checking the link</source>
        <translation>Vérification de la liaison</translation>
    </message>
    <message>
        <source>Link good</source>
        <translation>Liaison correcte</translation>
    </message>
    <message>
        <source>No access point</source>
        <translation>Aucun point d&apos;accès</translation>
    </message>
    <message>
        <source>No IP address</source>
        <translation>Aucune adresse IP</translation>
    </message>
    <message>
        <source>Gateway not answering</source>
        <translation>La passerelle ne répond pas</translation>
    </message>
    <message>
        <source>Restarting Wi-Fi</source>
        <translation>Redémarrage du Wi-Fi</translation>
    </message>
    <message>
        <source>No network configured</source>
        <translation>Aucun réseau configuré</translation>
    </message>
</context>
<context>
    <name>NumericInputEdit</name>
    <message>
        <source>Invalid time value</source>
        <translation>Valeur d&apos;heure non valide</translation>
    </message>
</context>
<context>
    <name>OrientationDialog</name>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Which way is up on the touchscreen?</source>
        <translation>Quel côté de l&apos;écran tactile est en haut ?</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP :</translation>
    </message>
</context>
<context>
    <name>PasswordsServiceItem</name>
    <message>
        <source>New PIN #</source>
        <translation>Nouveau code PIN</translation>
    </message>
    <message>
        <source>Confirm PIN #</source>
        <translation>Confirmer le code PIN</translation>
    </message>
    <message>
        <source>PIN numbers do not match.</source>
        <translation>Les codes PIN ne correspondent pas.</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was changed.</source>
        <translation>Le code PIN du gérant a été modifié.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>Un code PIN a de 4 à 8 chiffres.</translation>
    </message>
    <message>
        <source>Change Manager&apos;s PIN#</source>
        <translation>Changer le code PIN du gérant</translation>
    </message>
</context>
<context>
    <name>PressAndGoView</name>
    <message>
        <source>Select Timer To Transfer:</source>
        <translation>Choisissez la minuterie à transférer :</translation>
    </message>
</context>
<context>
    <name>ProductItemEditPanel</name>
    <message>
        <source>Product will be removed from group(s)&lt;br&gt;products list</source>
        <translation>Le produit sera retiré de la&lt;br&gt;liste des produits des groupes</translation>
    </message>
    <message>
        <source>Invalid hold time value!</source>
        <translation>Temps de maintien non valide !</translation>
    </message>
    <message>
        <source>Invalid warning time value!</source>
        <translation>Temps d&apos;alerte non valide !</translation>
    </message>
    <message>
        <source>Invalid product name!</source>
        <translation>Nom de produit non valide !</translation>
    </message>
    <message>
        <source>Invalid reset time value!</source>
        <translation>Temps de réinitialisation non valide !</translation>
    </message>
    <message>
        <source>Invalid hold temperature!</source>
        <translation>Température de maintien non valide !</translation>
    </message>
    <message>
        <source>Invalid fan speed!</source>
        <translation>Vitesse du ventilateur non valide !</translation>
    </message>
    <message>
        <source>New product</source>
        <translation>Nouveau produit</translation>
    </message>
    <message>
        <source>Edit product</source>
        <translation>Modifier le produit</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Temp. de maintien</translation>
    </message>
    <message>
        <source>Upper temperature</source>
        <translation>Température supérieure</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Temp. du produit</translation>
    </message>
    <message>
        <source>Lower temperature</source>
        <translation>Température inférieure</translation>
    </message>
    <message>
        <source>Holding time</source>
        <translation>Temps de maintien</translation>
    </message>
    <message>
        <source>Cook more alert time</source>
        <translation>Délai d&apos;alerte de cuisson</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>Temps de réinitialisation</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Vitesse du ventilateur</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Divisions de zone :</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Type de couvercle :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Ventilé</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Type de fond :</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
</context>
<context>
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>DayPart Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Modification des services indisponible&lt;br&gt;pendant que des minuteries sont actives !</translation>
    </message>
    <message>
        <source>Product Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Modification des produits indisponible&lt;br&gt;pendant que des minuteries sont actives !</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>NIP</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Max products/groups reached. Can&apos;t add new products/groups!</source>
        <translation>Nombre maximal de produits/groupes atteint. Impossible d&apos;en ajouter !</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete product</source>
        <translation>Supprimer le produit</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>Empty groups are deleted</source>
        <translation>Les groupes vides sont supprimés</translation>
    </message>
    <message>
        <source>Product will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>Le produit sera retiré des&lt;br&gt;affectations de services</translation>
    </message>
    <message>
        <source>Group will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>Le groupe sera retiré des&lt;br&gt;affectations de services</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Changes could not be saved!</source>
        <translation>Les modifications n&apos;ont pas pu être enregistrées !</translation>
    </message>
    <message>
        <source>Products Editing Cancelled&lt;br&gt;due to active timers.</source>
        <translation>Modification des produits annulée&lt;br&gt;en raison de minuteries actives.</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>id :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Temp. de maintien</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>Température supérieure</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Temp. du produit</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>Température inférieure</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>Temps de maintien :</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>Temps d&apos;alerte :</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>Temps de réinitialisation :</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Type de fond :</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>Vitesse du ventilateur :</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Type de couvercle :</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Ventilé</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Divisions de zone :</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Articles :</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>No products</source>
        <translation>Aucun produit</translation>
    </message>
    <message>
        <source>No groups</source>
        <translation>Aucun groupe</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove Bins day-part assignments?</source>
        <translation>Retirer les affectations de services des bacs ?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Enregistrement...</translation>
    </message>
</context>
<context>
    <name>ResetConfigurationConfirmation</name>
    <message>
        <source>Reset the cabinet configuration?</source>
        <translation>Réinitialiser la configuration de l&apos;armoire ?</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>Code PIN de service</translation>
    </message>
</context>
<context>
    <name>RestoreHoldingDialog</name>
    <message>
        <source>Power Interrupted</source>
        <translation>Coupure de courant</translation>
    </message>
    <message>
        <source>Keep active timers</source>
        <translation>Garder les minuteries actives</translation>
    </message>
    <message>
        <source>Clear active timers</source>
        <translation>Effacer les minuteries actives</translation>
    </message>
    <message>
        <source>Time without power unknown</source>
        <translation>Durée sans alimentation inconnue</translation>
    </message>
</context>
<context>
    <name>RfidAccsTesting</name>
    <message>
        <source>RFID Accessory Testing</source>
        <translation>Test des accessoires RFID</translation>
    </message>
    <message>
        <source>Universal Tag</source>
        <translation>Étiquette universelle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SerialModelNumbersDialog</name>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Numéro de modèle</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>Numéro du restaurant</translation>
    </message>
</context>
<context>
    <name>ServiceListView</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>Tranches horaires</translation>
    </message>
    <message>
        <source>Cabinet Names</source>
        <translation>Noms des armoires</translation>
    </message>
    <message>
        <source>Wi-Fi Networking</source>
        <translation>Réseau Wi-Fi</translation>
    </message>
    <message>
        <source>Zone Diagnostics</source>
        <translation>Diagnostic des zones</translation>
    </message>
    <message>
        <source>Errors Log</source>
        <translation>Journal des erreurs</translation>
    </message>
    <message>
        <source>Holding Log</source>
        <translation>Journal de maintien</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilitaires</translation>
    </message>
    <message>
        <source>Eco Mode Options</source>
        <translation>Options du mode éco</translation>
    </message>
    <message>
        <source>Heater test unavailable&lt;br&gt;while timers are active!</source>
        <translation>Test des résistances indisponible&lt;br&gt;tant que des minuteries sont actives !</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>Code PIN de service</translation>
    </message>
    <message>
        <source>Changes pending. Please accept or cancel before re-locking.</source>
        <translation>Modifications en attente. Acceptez ou annulez avant de verrouiller.</translation>
    </message>
</context>
<context>
    <name>SystemMonitorPanel</name>
    <message>
        <source>Wifi Monitor</source>
        <translation>Moniteur Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi quality: </source>
        <translation>Qualité Wi-Fi : </translation>
    </message>
    <message>
        <source>signal level: </source>
        <translation>niveau du signal : </translation>
    </message>
    <message>
        <source>noise: </source>
        <translation>bruit : </translation>
    </message>
    <message>
        <source>connected: </source>
        <translation>connecté : </translation>
    </message>
    <message>
        <source>ssid: </source>
        <translation>SSID : </translation>
    </message>
    <message>
        <source>mac addr: </source>
        <translation>adresse MAC : </translation>
    </message>
    <message>
        <source>quality: </source>
        <translation>qualité : </translation>
    </message>
    <message>
        <source>signal: </source>
        <translation>signal : </translation>
    </message>
    <message>
        <source>date-time: </source>
        <translation>date-heure : </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Auto save</source>
        <translation>Enregistrement automatique</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>Pas d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>SoundManager</name>
    <message>
        <source>Sound files not copied to %1 (%2); the alarms play from the program.</source>
        <translation>Fichiers sonores non copiés vers %1 (%2); les alarmes jouent à partir du programme.</translation>
    </message>
    <message>
        <source>Alarm sound %1 cannot play.</source>
        <translation>Impossible de faire jouer le son d&apos;alarme %1.</translation>
    </message>
</context>
<context>
    <name>TrayBar</name>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>DISCARD!</source>
        <translation>À JETER !</translation>
    </message>
    <message>
        <source>Cannot start timers until preheat is complete</source>
        <translation>Impossible de lancer les minuteries avant la fin du préchauffage</translation>
    </message>
    <message>
        <source>Product Mismatch</source>
        <translation>Produit non conforme</translation>
    </message>
    <message>
        <source>Moved out</source>
        <translation>Déplacé</translation>
    </message>
    <message>
        <source>Menu Mismatch</source>
        <translation>Menu non conforme</translation>
    </message>
    <message>
        <source>Invalid product definition</source>
        <translation>Définition de produit non valide</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>Réinitialiser ?</translation>
    </message>
</context>
<context>
    <name>UiSkinItem</name>
    <message>
        <source>Dock-area background color</source>
        <translation>Couleur de fond de la barre d&apos;accueil</translation>
    </message>
    <message>
        <source>Page-dots border color</source>
        <translation>Couleur du bord des points de page</translation>
    </message>
    <message>
        <source>Page-dots fill color</source>
        <translation>Couleur de remplissage des points de page</translation>
    </message>
    <message>
        <source>Service Title font color</source>
        <translation>Couleur du titre de service</translation>
    </message>
    <message>
        <source>Service Title font size</source>
        <translation>Taille du titre de service</translation>
    </message>
    <message>
        <source>General Panel background color</source>
        <translation>Couleur de fond du panneau général</translation>
    </message>
    <message>
        <source>Keyboard Button color</source>
        <translation>Couleur des touches du clavier</translation>
    </message>
    <message>
        <source>Keyboard Button text color</source>
        <translation>Couleur du texte des touches du clavier</translation>
    </message>
    <message>
        <source>Dialog background color</source>
        <translation>Couleur de fond des dialogues</translation>
    </message>
    <message>
        <source>General font color</source>
        <translation>Couleur du texte général</translation>
    </message>
    <message>
        <source>UI customization</source>
        <translation>Personnalisation de l&apos;interface</translation>
    </message>
</context>
<context>
    <name>UpdatesListView</name>
    <message>
        <source>Carteva file imported: </source>
        <translation>Fichier Carteva importé : </translation>
    </message>
    <message>
        <source>File version is not supported: </source>
        <translation>Version de fichier non prise en charge : </translation>
    </message>
    <message>
        <source>Carteva file import failed: </source>
        <translation>Échec de l&apos;import du fichier Carteva : </translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>&lt;b&gt;Carteva&lt;/b&gt; Update</source>
        <translation>Mise à jour &lt;b&gt;Carteva&lt;/b&gt;</translation>
    </message>
    <message>
        <source>No Carteva files found!</source>
        <translation>Aucun fichier Carteva trouvé !</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Touchez pour saisir le code PIN</translation>
    </message>
    <message>
        <source>Not available on this display</source>
        <translation>Indisponible sur cet écran</translation>
    </message>
</context>
<context>
    <name>VscrollMessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WifiApSelectDialog</name>
    <message>
        <source>Wifi SSIDs</source>
        <translation>Réseaux Wi-Fi (SSID)</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>MacAddr</source>
        <translation>Adr. MAC</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Freq(GHz)</source>
        <translation>Fréq. (GHz)</translation>
    </message>
    <message>
        <source>No networks found</source>
        <translation>Aucun réseau trouvé</translation>
    </message>
</context>
<context>
    <name>WifiSettingsDialog</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Paramètres Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>rechercher</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(inchangé)</translation>
    </message>
    <message>
        <source>WPA Enabled</source>
        <translation>WPA activé</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identité</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>ZoneManager</name>
    <message>
        <source>Zone error: temperature too low.</source>
        <translation>Erreur de zone : température trop basse.</translation>
    </message>
    <message>
        <source>Zone error: temperature too high</source>
        <translation>Erreur de zone : température trop élevée</translation>
    </message>
    <message>
        <source>Zone error: temp. B too low.</source>
        <translation>Erreur de zone : temp. B trop basse.</translation>
    </message>
    <message>
        <source>Zone error: temp. B too high</source>
        <translation>Erreur de zone : temp. B trop élevée</translation>
    </message>
    <message>
        <source>I/O board comm loss.</source>
        <translation>Perte de communication avec la carte E/S.</translation>
    </message>
    <message>
        <source>Primary I/O board comm lost.</source>
        <translation>Communication perdue avec la carte E/S principale.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Perte de communication avec l&apos;interface principale.</translation>
    </message>
    <message>
        <source>Zone error: temperature sensor error</source>
        <translation>Erreur de zone : défaut de la sonde de température</translation>
    </message>
</context>
<context>
    <name>ZoneOptionsView</name>
    <message>
        <source>Eco Mode</source>
        <translation>Mode éco</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
</context>
<context>
    <name>ZoneView</name>
    <message>
        <source>Eco Mode</source>
        <translation>Mode éco</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Exit Eco Mode?</source>
        <translation>Quitter le mode éco ?</translation>
    </message>
    <message>
        <source>Power On?</source>
        <translation>Mettre en marche ?</translation>
    </message>
    <message>
        <source>Enter Eco Mode?</source>
        <translation>Passer en mode éco ?</translation>
    </message>
</context>
<context>
    <name>ZonesHeatersServiceItem</name>
    <message>
        <source>Tests cancelled. Active timers.</source>
        <translation>Tests annulés. Minuteries actives.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>&lt;b&gt;System Error:&lt;/b&gt;&lt;br&gt;Modbus Link Broken.</source>
        <translation>&lt;b&gt;Erreur système :&lt;/b&gt;&lt;br&gt;Lien Modbus interrompu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ambient temperature too high!&lt;/b&gt;&lt;br&gt;Move the cabinet away from heat sources and keep its vents clear.</source>
        <translation>&lt;b&gt;Température ambiante trop élevée!&lt;/b&gt;&lt;br&gt;Éloignez l&apos;armoire des sources de chaleur et gardez ses évents dégagés.</translation>
    </message>
    <message>
        <source>Two displays use the same role on the cabinet link.&lt;br&gt;Reset the configuration of one of them.</source>
        <translation>Deux écrans utilisent le même rôle sur le lien de l&apos;armoire.&lt;br&gt;Réinitialisez la configuration de l&apos;un d&apos;eux.</translation>
    </message>
    <message>
        <source>Two PRIMARY touchscreens detected. Change configuration of the SECONDARY touchscreen.</source>
        <translation>Deux écrans tactiles PRINCIPAUX détectés. Modifiez la configuration de l&apos;écran tactile SECONDAIRE.</translation>
    </message>
    <message>
        <source>File transfer from the other display failed.&lt;br&gt;The file was not saved.</source>
        <translation>Le transfert de fichier depuis l&apos;autre écran a échoué.&lt;br&gt;Le fichier n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>Passer en mode nettoyage ?</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>Nettoyer l&apos;écran maintenant ?</translation>
    </message>
    <message>
        <source>Waiting for hold&lt;br&gt;restoration confirmation</source>
        <translation>En attente de confirmation&lt;br&gt;de la restauration du maintien</translation>
    </message>
    <message>
        <source>Unit configuration successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Configuration de l&apos;unité réussie.&lt;br&gt;Redémarrez l&apos;unité.</translation>
    </message>
    <message>
        <source>Unit configuration reset successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Réinitialisation de la configuration réussie.&lt;br&gt;Redémarrez l&apos;unité.</translation>
    </message>
    <message>
        <source>Save selected configuration?</source>
        <translation>Enregistrer la configuration choisie ?</translation>
    </message>
    <message>
        <source>Reboot the unit</source>
        <translation>Redémarrez l&apos;unité</translation>
    </message>
    <message>
        <source>Invalid display selection</source>
        <translation>Sélection d&apos;écran non valide</translation>
    </message>
    <message>
        <source>System backup in progress.&lt;br&gt;DO NOT unplug USB or power off the unit</source>
        <translation>Sauvegarde du système en cours.&lt;br&gt;NE débranchez PAS l&apos;USB et n&apos;éteignez pas l&apos;unité</translation>
    </message>
    <message>
        <source>All holding timers canceled!</source>
        <translation>Toutes les minuteries de maintien sont annulées !</translation>
    </message>
    <message>
        <source>&lt;b&gt;EOL Address Detection Started&lt;/b&gt;</source>
        <translation>&lt;b&gt;Détection de l&apos;adresse EOL lancée&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Mise à jour du micrologiciel en cours...</translation>
    </message>
    <message>
        <source>Menu update in progress...</source>
        <translation>Mise à jour du menu en cours...</translation>
    </message>
</context>
</TS>
