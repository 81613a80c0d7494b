<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>CabinetManager</name>
    <message>
        <source>The configuration file is invalid:
%1</source>
        <translation>Le fichier de configuration n'est pas valide :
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
        <translation>Connecteur d'ID non valide !
%1</translation>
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
        <translation>Niveau sonore</translation>
    </message>
    <message>
        <source>Screen cleaning reminder</source>
        <translation>Rappel de nettoyage de l'écran</translation>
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
        <translation>Emplacement de l'écran tactile</translation>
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
        <translation>Configuration de l'armoire</translation>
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
        <translation>Choisissez l'emplacement de l'écran tactile</translation>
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
        <source>Reserve Cabinet #%1</source>
        <translation>Armoire de réserve n° %1</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>Armoire de service n° %1</translation>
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
        <translation>Heure d'été activée</translation>
    </message>
    <message>
        <source>Adjustments not allowed
while actively holding.</source>
        <translation>Réglages impossibles
pendant le maintien au chaud.</translation>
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
        <translation>Import/Export de fichiers</translation>
    </message>
    <message>
        <source>Screen colors</source>
        <translation>Couleurs de l'écran</translation>
    </message>
    <message>
        <source>Screen test</source>
        <translation>Test de l'écran</translation>
    </message>
    <message>
        <source>Sound test</source>
        <translation>Test du son</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d'écran</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Touchez pour saisir le code PIN</translation>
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
    <name>FilesImportExportItem</name>
    <message>
        <source>Holding Log files exported!</source>
        <translation>Journaux de maintien exportés !</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Import/Export de fichiers</translation>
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
        <translation>Exporter les captures d'écran</translation>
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
        <translation>Vérifier la clé USB</translation>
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
</context>
<context>
    <name>FwVersionsItem</name>
    <message>
        <source>UI software</source>
        <translation>Logiciel de l'interface</translation>
    </message>
    <message>
        <source>Other UI software</source>
        <translation>Logiciel de l'autre interface</translation>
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
        <translation>Import du menu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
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
    <name>MasterSync</name>
    <message>
        <source>Communicating with Secondary UI</source>
        <translation>Communication avec l'interface secondaire</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Erreur système&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Perte de communication avec l'interface secondaire.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Perte de communication avec l'interface principale.</translation>
    </message>
    <message>
        <source>Checking for Carteva import</source>
        <translation>Recherche d'un import Carteva</translation>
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
        <translation>En attente de l'interface principale.</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;Secondary UI NOT FOUND!</source>
        <translation>&lt;b&gt;Erreur système&lt;/b&gt;&lt;br&gt;Interface secondaire INTROUVABLE !</translation>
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
        <translation>Couper l'alarme</translation>
    </message>
</context>
<context>
    <name>NumericInputEdit</name>
    <message>
        <source>Invalid time value</source>
        <translation>Valeur d'heure non valide</translation>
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
        <translation>Quel côté de l'écran tactile est en haut ?</translation>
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
        <source>Manager's PIN# was changed.</source>
        <translation>Le code PIN du gérant a été modifié.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>Un code PIN a de 4 à 8 chiffres.</translation>
    </message>
    <message>
        <source>Change Manager's PIN#</source>
        <translation>Changer le code PIN du gérant</translation>
    </message>
</context>
<context>
    <name>PlaceholderSettingsItem</name>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Touchez pour saisir le code PIN</translation>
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
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ResetConfigurationConfirmation</name>
    <message>
        <source>Reset the cabinet configuration?</source>
        <translation>Réinitialiser la configuration de l'armoire ?</translation>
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
        <translation>Couleur de fond de la barre d'accueil</translation>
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
        <translation>Personnalisation de l'interface</translation>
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
        <translation>Échec de l'import du fichier Carteva : </translation>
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
        <translation>Perte de communication avec l'interface principale.</translation>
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
    <name>main</name>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>Passer en mode nettoyage ?</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>Nettoyer l'écran maintenant ?</translation>
    </message>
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
        <source>Waiting for hold&lt;br&gt;restoration confirmation</source>
        <translation>En attente de confirmation&lt;br&gt;de la restauration du maintien</translation>
    </message>
    <message>
        <source>Unit configuration successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Configuration de l'unité réussie.&lt;br&gt;Redémarrez l'unité.</translation>
    </message>
    <message>
        <source>Unit configuration reset successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Réinitialisation de la configuration réussie.&lt;br&gt;Redémarrez l'unité.</translation>
    </message>
    <message>
        <source>Save selected configuration?</source>
        <translation>Enregistrer la configuration choisie ?</translation>
    </message>
    <message>
        <source>Reboot the unit</source>
        <translation>Redémarrez l'unité</translation>
    </message>
    <message>
        <source>Invalid display selection</source>
        <translation>Sélection d'écran non valide</translation>
    </message>
    <message>
        <source>System backup in progress.&lt;br&gt;DO NOT unplug USB or power off the unit</source>
        <translation>Sauvegarde du système en cours.&lt;br&gt;NE débranchez PAS l'USB et n'éteignez pas l'unité</translation>
    </message>
</context>
</TS>
