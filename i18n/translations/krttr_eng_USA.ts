<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>CabinetManager</name>
    <message>
        <source>The configuration file is invalid:
%1</source>
        <translation>The configuration file is invalid:
%1</translation>
    </message>
    <message>
        <source>The configuration file must be version %1 or lower
%2</source>
        <translation>The configuration file must be version %1 or lower
%2</translation>
    </message>
    <message>
        <source>Invalid ID connector!
%1</source>
        <translation>Invalid ID connector!
%1</translation>
    </message>
</context>
<context>
    <name>CabinetNamePanel</name>
    <message>
        <source>This Cabinet&apos;s Name</source>
        <translation>This Cabinet&apos;s Name</translation>
    </message>
    <message>
        <source>Reserve Cabinet</source>
        <translation>Reserve Cabinet</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet</source>
        <translation>Point-of-Use Cabinet</translation>
    </message>
    <message>
        <source>This Cabinet&apos;s Index</source>
        <translation>This Cabinet&apos;s Index</translation>
    </message>
    <message>
        <source>All Cabinet Names</source>
        <translation>All Cabinet Names</translation>
    </message>
</context>
<context>
    <name>CabinetSettingsItem</name>
    <message>
        <source>Use first</source>
        <translation>Use first</translation>
    </message>
    <message>
        <source>Split view</source>
        <translation>Split view</translation>
    </message>
    <message>
        <source>Group dots</source>
        <translation>Group dots</translation>
    </message>
    <message>
        <source>Individual day parts</source>
        <translation>Individual day parts</translation>
    </message>
    <message>
        <source>Timer colors</source>
        <translation>Timer colors</translation>
    </message>
    <message>
        <source>Advanced zone options</source>
        <translation>Advanced zone options</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>Demo mode</translation>
    </message>
    <message>
        <source>Label font size</source>
        <translation>Label font size</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperature unit</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Sound level</translation>
    </message>
    <message>
        <source>Screen cleaning reminder</source>
        <translation>Screen cleaning reminder</translation>
    </message>
    <message>
        <source>Reminder after (min)</source>
        <translation>Reminder after (min)</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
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
        <translation>October</translation>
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
        <translation>Su</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>We</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Th</translation>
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
        <translation>Cannot start clean mode with active timer</translation>
    </message>
    <message>
        <source>Cleaning Mode</source>
        <translation>Cleaning Mode</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Clean Screen</translation>
    </message>
</context>
<context>
    <name>CleaningPanel</name>
    <message>
        <source>Exit Cleaning Mode?</source>
        <translation>Exit Cleaning Mode?</translation>
    </message>
    <message>
        <source>Safe to Clean</source>
        <translation>Safe to Clean</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Cooling Down</translation>
    </message>
</context>
<context>
    <name>ConfigurationConfirmDialog</name>
    <message>
        <source>Model number</source>
        <translation>Model number</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Displays</translation>
    </message>
    <message>
        <source>Touchscreen location</source>
        <translation>Touchscreen location</translation>
    </message>
</context>
<context>
    <name>ConfigurationDialog</name>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Cabinet Configuration</source>
        <translation>Cabinet Configuration</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Model number</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Select touchscreen location</source>
        <translation>Select touchscreen location</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>Serial &amp; Model Numbers configured. 

Serial#: %1
Model#: %2</source>
        <translation>Serial &amp; Model Numbers configured. 

Serial#: %1
Model#: %2</translation>
    </message>
    <message>
        <source>All service panels unlocked!</source>
        <translation>All service panels unlocked!</translation>
    </message>
    <message>
        <source>All update panels unlocked!</source>
        <translation>All update panels unlocked!</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was reset.</source>
        <translation>Manager&apos;s PIN# was reset.</translation>
    </message>
    <message>
        <source>Reserve Cabinet #%1</source>
        <translation>Reserve Cabinet #%1</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>Point-of-Use Cabinet #%1</translation>
    </message>
    <message>
        <source>Too many failed attempts.
Call service.</source>
        <translation>Too many failed attempts.
Call service.</translation>
    </message>
</context>
<context>
    <name>DateTimeItem</name>
    <message>
        <source>Time zone:</source>
        <translation>Time zone:</translation>
    </message>
    <message>
        <source>Use NTP</source>
        <translation>Use NTP</translation>
    </message>
    <message>
        <source>DST enabled</source>
        <translation>DST enabled</translation>
    </message>
    <message>
        <source>Adjustments not allowed
while actively holding.</source>
        <translation>Adjustments not allowed
while actively holding.</translation>
    </message>
    <message>
        <source>The clock could not be set.
Date and time are unchanged.</source>
        <translation>The clock could not be set.
Date and time are unchanged.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;Untick &quot;Use NTP&quot; to set the date and time by hand.</source>
        <translation>The time server sets the clock.&lt;br&gt;Untick &quot;Use NTP&quot; to set the date and time by hand.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;The date and time cannot be set by hand on this cabinet.</source>
        <translation>The time server sets the clock.&lt;br&gt;The date and time cannot be set by hand on this cabinet.</translation>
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
        <translation>Hold time:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>Warning time:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Hold Temp</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>Upper Temperature</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Product temp</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>Lower Temperature</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>Fan Speed:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>Reset time:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Lid type:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Vented</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Bottom type:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>False</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Zone splits:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Items:</translation>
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
        <translation>Breakfast</translation>
    </message>
    <message>
        <source>Lunch/Dinner</source>
        <translation>Lunch/Dinner</translation>
    </message>
</context>
<context>
    <name>DemoModeItem</name>
    <message>
        <source>Platform Info</source>
        <translation>Platform Info</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>Demo mode</translation>
    </message>
    <message>
        <source>Flash discarded products</source>
        <translation>Flash discarded products</translation>
    </message>
    <message>
        <source>Menu editing</source>
        <translation>Menu editing</translation>
    </message>
    <message>
        <source>Mains supply</source>
        <translation>Mains supply</translation>
    </message>
    <message>
        <source>Cloud route VESK</source>
        <translation>Cloud route VESK</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Files Import/Export</translation>
    </message>
    <message>
        <source>Screen colors</source>
        <translation>Screen colors</translation>
    </message>
    <message>
        <source>Screen test</source>
        <translation>Screen test</translation>
    </message>
    <message>
        <source>Sound test</source>
        <translation>Sound test</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Screenshots</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Tap to enter the PIN</translation>
    </message>
    <message>
        <source>RFID ACCS. TESTING</source>
        <translation>RFID ACCS. TESTING</translation>
    </message>
</context>
<context>
    <name>EcoModeSettingsItem</name>
    <message>
        <source>Shelf heat in eco mode</source>
        <translation>Shelf heat in eco mode</translation>
    </message>
    <message>
        <source>Turn shelf heat off</source>
        <translation>Turn shelf heat off</translation>
    </message>
    <message>
        <source>Turn shelf temperature to</source>
        <translation>Turn shelf temperature to</translation>
    </message>
    <message>
        <source>Suggest eco mode</source>
        <translation>Suggest eco mode</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>After no holding for</source>
        <translation>After no holding for</translation>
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
        <translation>Clearing All Error Logs</translation>
    </message>
    <message>
        <source>Continue or Cancel</source>
        <translation>Continue or Cancel</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error name</source>
        <translation>Error name</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>Number of records: </translation>
    </message>
    <message>
        <source>First record: </source>
        <translation>First record: </translation>
    </message>
    <message>
        <source>Last record: </source>
        <translation>Last record: </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
</context>
<context>
    <name>FilesImportExportItem</name>
    <message>
        <source>Holding Log files exported!</source>
        <translation>Holding Log files exported!</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Files Import/Export</translation>
    </message>
    <message>
        <source>Export Menu Files</source>
        <translation>Export Menu Files</translation>
    </message>
    <message>
        <source>Import Menu Files</source>
        <translation>Import Menu Files</translation>
    </message>
    <message>
        <source>Export Screen-shots</source>
        <translation>Export Screen-shots</translation>
    </message>
    <message>
        <source>Export Wifi Logs</source>
        <translation>Export Wifi Logs</translation>
    </message>
    <message>
        <source>Export Kernel Log</source>
        <translation>Export Kernel Log</translation>
    </message>
    <message>
        <source>Export Error Log</source>
        <translation>Export Error Log</translation>
    </message>
    <message>
        <source>Export Holding Log</source>
        <translation>Export Holding Log</translation>
    </message>
    <message>
        <source>Export IoT Log</source>
        <translation>Export IoT Log</translation>
    </message>
    <message>
        <source>Check Flash Drive</source>
        <translation>Check Flash Drive</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Menu files exported!</source>
        <translation>Menu files exported!</translation>
    </message>
    <message>
        <source>Menu files imported!</source>
        <translation>Menu files imported!</translation>
    </message>
    <message>
        <source>Menu files not exported.&lt;br&gt;Check the flash drive.</source>
        <translation>Menu files not exported.&lt;br&gt;Check the flash drive.</translation>
    </message>
    <message>
        <source>No menu file imported.&lt;br&gt;The cabinet&apos;s menu is unchanged.</source>
        <translation>No menu file imported.&lt;br&gt;The cabinet&apos;s menu is unchanged.</translation>
    </message>
    <message>
        <source>Flash drive found.</source>
        <translation>Flash drive found.</translation>
    </message>
    <message>
        <source>No flash drive found.</source>
        <translation>No flash drive found.</translation>
    </message>
    <message>
        <source>Holding Log export failed!</source>
        <translation>Holding Log export failed!</translation>
    </message>
    <message>
        <source>Wifi logs exported: %1</source>
        <translation>Wifi logs exported: %1</translation>
    </message>
    <message>
        <source>Wifi logs: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Wifi logs: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</translation>
    </message>
    <message>
        <source>No screen-shots to export!</source>
        <translation>No screen-shots to export!</translation>
    </message>
    <message>
        <source>Screen-shots exported to flash drive!</source>
        <translation>Screen-shots exported to flash drive!</translation>
    </message>
    <message>
        <source>Screen-shots: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Screen-shots: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</translation>
    </message>
    <message>
        <source>Kernel log exported!</source>
        <translation>Kernel log exported!</translation>
    </message>
    <message>
        <source>IoT logs exported: %1</source>
        <translation>IoT logs exported: %1</translation>
    </message>
    <message>
        <source>No IoT log to export.</source>
        <translation>No IoT log to export.</translation>
    </message>
    <message>
        <source>Export failed.&lt;br&gt;Check the flash drive.</source>
        <translation>Export failed.&lt;br&gt;Check the flash drive.</translation>
    </message>
    <message>
        <source>Error log exported!</source>
        <translation>Error log exported!</translation>
    </message>
    <message>
        <source>The kernel log is empty: nothing to export.</source>
        <translation>The kernel log is empty: nothing to export.</translation>
    </message>
</context>
<context>
    <name>FwVersionsItem</name>
    <message>
        <source>UI software</source>
        <translation>UI software</translation>
    </message>
    <message>
        <source>Other UI software</source>
        <translation>Other UI software</translation>
    </message>
    <message>
        <source>I/O board</source>
        <translation>I/O board</translation>
    </message>
    <message>
        <source>I/O board #1</source>
        <translation>I/O board #1</translation>
    </message>
    <message>
        <source>I/O board #2</source>
        <translation>I/O board #2</translation>
    </message>
    <message>
        <source>I/O board #3</source>
        <translation>I/O board #3</translation>
    </message>
    <message>
        <source>I/O board #4</source>
        <translation>I/O board #4</translation>
    </message>
    <message>
        <source>NFC reader #1</source>
        <translation>NFC reader #1</translation>
    </message>
    <message>
        <source>NFC reader #2</source>
        <translation>NFC reader #2</translation>
    </message>
    <message>
        <source>IoT software</source>
        <translation>IoT software</translation>
    </message>
    <message>
        <source>IoT SDK</source>
        <translation>IoT SDK</translation>
    </message>
    <message>
        <source>IoT route</source>
        <translation>IoT route</translation>
    </message>
    <message>
        <source>Products hash</source>
        <translation>Products hash</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Model number</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>Store number</translation>
    </message>
    <message>
        <source>Wifi Monitor</source>
        <translation>Wifi Monitor</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>not reported</translation>
    </message>
</context>
<context>
    <name>GroupItemEditPanel</name>
    <message>
        <source>No products added to the group!</source>
        <translation>No products added to the group!</translation>
    </message>
    <message>
        <source>Group has invalid name!</source>
        <translation>Group has invalid name!</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>Edit group</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Cancel?</translation>
    </message>
</context>
<context>
    <name>HaccpController</name>
    <message>
        <source>Holding log not written: %1</source>
        <translation>Holding log not written: %1</translation>
    </message>
    <message>
        <source>Holding log cannot be used: %1</source>
        <translation>Holding log cannot be used: %1</translation>
    </message>
</context>
<context>
    <name>HaccpLogPanel</name>
    <message>
        <source>Records could not be stored: those shown may be lost at the next start.</source>
        <translation>Records could not be stored: those shown may be lost at the next start.</translation>
    </message>
    <message>
        <source>The holding log cannot be read or written: new records are not stored.</source>
        <translation>The holding log cannot be read or written: new records are not stored.</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Product Name</translation>
    </message>
    <message>
        <source>Shelf Number</source>
        <translation>Shelf Number</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>Discarded</translation>
    </message>
    <message>
        <source>Holding Duration</source>
        <translation>Holding Duration</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>No records</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>Number of records: </translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>HeaterDiagnosticBox</name>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Zone </source>
        <translation>Zone </translation>
    </message>
    <message>
        <source>U: </source>
        <comment>upper probe</comment>
        <translation>U: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>lower probe</comment>
        <translation>L: </translation>
    </message>
    <message>
        <source>F: </source>
        <comment>front probe</comment>
        <translation>F: </translation>
    </message>
    <message>
        <source>B: </source>
        <comment>back probe</comment>
        <translation>B: </translation>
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
        <translation>S:</translation>
    </message>
    <message>
        <source>A:</source>
        <comment>fan speed measured</comment>
        <translation>A:</translation>
    </message>
</context>
<context>
    <name>HeatersDiagnosticsItem</name>
    <message>
        <source>Fan speed %</source>
        <translation>Fan speed %</translation>
    </message>
    <message>
        <source>Fan speed must be&lt;br&gt;0 to 100%</source>
        <translation>Fan speed must be&lt;br&gt;0 to 100%</translation>
    </message>
    <message>
        <source>Set-point</source>
        <translation>Set-point</translation>
    </message>
    <message>
        <source>Temperature test disabled
while actively holding.</source>
        <translation>Temperature test disabled
while actively holding.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control Temperature:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Control Temperature:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cancel
Test</source>
        <translation>Cancel
Test</translation>
    </message>
    <message>
        <source>Service
Test</source>
        <translation>Service
Test</translation>
    </message>
    <message>
        <source>Raw
Registers</source>
        <translation>Raw
Registers</translation>
    </message>
    <message>
        <source>Cancel All
Holding</source>
        <translation>Cancel All
Holding</translation>
    </message>
</context>
<context>
    <name>HiddenTagsView</name>
    <message>
        <source>Tags Not Found In Bins</source>
        <translation>Tags Not Found In Bins</translation>
    </message>
    <message>
        <source>Tag #</source>
        <translation>Tag #</translation>
    </message>
    <message>
        <source>Bin #</source>
        <translation>Bin #</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>De-Register Tag</source>
        <translation>De-Register Tag</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Carteva Import Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Carteva Import Unavailable&lt;br&gt;while timers are active!</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Holding</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Menu Import</source>
        <translation>Menu Import</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>KrtErrorController</name>
    <message>
        <source>Error log not written: %1</source>
        <translation>Error log not written: %1</translation>
    </message>
    <message>
        <source>Master I/O communication loss.</source>
        <translation>Master I/O communication loss.</translation>
    </message>
    <message>
        <source>Master I/O sys config timeout.</source>
        <translation>Master I/O sys config timeout.</translation>
    </message>
    <message>
        <source>Master I/O sys config error.</source>
        <translation>Master I/O sys config error.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 shorted.</source>
        <translation>Temperature sensor \3 shorted.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 open.</source>
        <translation>Temperature sensor \3 open.</translation>
    </message>
    <message>
        <source>Heater \3 low temp error.</source>
        <translation>Heater \3 low temp error.</translation>
    </message>
    <message>
        <source>Heater \3 high temp error.</source>
        <translation>Heater \3 high temp error.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 reference error.</source>
        <translation>Temperature sensor \3 reference error.</translation>
    </message>
    <message>
        <source>Cold junction \3 error.</source>
        <translation>Cold junction \3 error.</translation>
    </message>
    <message>
        <source>System over temperature error.</source>
        <translation>System over temperature error.</translation>
    </message>
    <message>
        <source>Heater \3 over temperature error.</source>
        <translation>Heater \3 over temperature error.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too low.</source>
        <translation>Zone \3 Disabled. Temperature too low.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too high.</source>
        <translation>Zone \3 Disabled. Temperature too high.</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Secondary UI communication loss.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Primary UI communication loss.</translation>
    </message>
    <message>
        <source>I/O board \3 communication loss.</source>
        <translation>I/O board \3 communication loss.</translation>
    </message>
    <message>
        <source>NFC board \2 communication loss.</source>
        <translation>NFC board \2 communication loss.</translation>
    </message>
    <message>
        <source>Connection refused error. \3</source>
        <translation>Connection refused error. \3</translation>
    </message>
    <message>
        <source>Remote host closed error. \3</source>
        <translation>Remote host closed error. \3</translation>
    </message>
    <message>
        <source>Host not found error. \3</source>
        <translation>Host not found error. \3</translation>
    </message>
    <message>
        <source>Socket access error. \3</source>
        <translation>Socket access error. \3</translation>
    </message>
    <message>
        <source>Socket resource error. \3</source>
        <translation>Socket resource error. \3</translation>
    </message>
    <message>
        <source>Socket timeout error.</source>
        <translation>Socket timeout error.</translation>
    </message>
    <message>
        <source>Datagram too large error. \3</source>
        <translation>Datagram too large error. \3</translation>
    </message>
    <message>
        <source>Network error. \3</source>
        <translation>Network error. \3</translation>
    </message>
    <message>
        <source>Address in use error. \3</source>
        <translation>Address in use error. \3</translation>
    </message>
    <message>
        <source>Socket address not available error. \3</source>
        <translation>Socket address not available error. \3</translation>
    </message>
    <message>
        <source>Unsupported socket operation error. \3</source>
        <translation>Unsupported socket operation error. \3</translation>
    </message>
    <message>
        <source>Proxy authentication required error. \3</source>
        <translation>Proxy authentication required error. \3</translation>
    </message>
    <message>
        <source>Ssl handshake failed error. \3</source>
        <translation>Ssl handshake failed error. \3</translation>
    </message>
    <message>
        <source>Unfinished socket operation error. \3</source>
        <translation>Unfinished socket operation error. \3</translation>
    </message>
    <message>
        <source>Proxy connection refused error. \3</source>
        <translation>Proxy connection refused error. \3</translation>
    </message>
    <message>
        <source>Proxy connection closed error. \3</source>
        <translation>Proxy connection closed error. \3</translation>
    </message>
    <message>
        <source>Proxy connection timeout error. \3</source>
        <translation>Proxy connection timeout error. \3</translation>
    </message>
    <message>
        <source>Proxy not found error. \3</source>
        <translation>Proxy not found error. \3</translation>
    </message>
    <message>
        <source>Proxy protocol error. \3</source>
        <translation>Proxy protocol error. \3</translation>
    </message>
    <message>
        <source>Operation error. \3</source>
        <translation>Operation error. \3</translation>
    </message>
    <message>
        <source>Ssl internal error. \3</source>
        <translation>Ssl internal error. \3</translation>
    </message>
    <message>
        <source>Ssl invalid user data error. \3</source>
        <translation>Ssl invalid user data error. \3</translation>
    </message>
    <message>
        <source>Temporary error. \3</source>
        <translation>Temporary error. \3</translation>
    </message>
    <message>
        <source>VESK SDK Error.</source>
        <translation>VESK SDK Error.</translation>
    </message>
    <message>
        <source>Event handler is not set.</source>
        <translation>Event handler is not set.</translation>
    </message>
    <message>
        <source>Domain name is not set.</source>
        <translation>Domain name is not set.</translation>
    </message>
    <message>
        <source>Root CA file is  null.</source>
        <translation>Root CA file is  null.</translation>
    </message>
    <message>
        <source>Manufacturer name is missing.</source>
        <translation>Manufacturer name is missing.</translation>
    </message>
    <message>
        <source>Model number is missing.</source>
        <translation>Model number is missing.</translation>
    </message>
    <message>
        <source>Serial number is missing.</source>
        <translation>Serial number is missing.</translation>
    </message>
    <message>
        <source>Device descriptor is missing.</source>
        <translation>Device descriptor is missing.</translation>
    </message>
    <message>
        <source>Location number is missing.</source>
        <translation>Location number is missing.</translation>
    </message>
    <message>
        <source>Serial number is not alpha-numeric.</source>
        <translation>Serial number is not alpha-numeric.</translation>
    </message>
    <message>
        <source>Device descriptor format is incorrect.</source>
        <translation>Device descriptor format is incorrect.</translation>
    </message>
    <message>
        <source>Device software Id is missing.</source>
        <translation>Device software Id is missing.</translation>
    </message>
    <message>
        <source>Failed to initialize Vesk.</source>
        <translation>Failed to initialize Vesk.</translation>
    </message>
    <message>
        <source>Failed to publish due to unauthorized topic.</source>
        <translation>Failed to publish due to unauthorized topic.</translation>
    </message>
    <message>
        <source>Failed to subscribe due to unauthorized topic.</source>
        <translation>Failed to subscribe due to unauthorized topic.</translation>
    </message>
    <message>
        <source>Client ID and client secret key is expired or revoked.</source>
        <translation>Client ID and client secret key is expired or revoked.</translation>
    </message>
    <message>
        <source>Refresh token is expired or revoked.</source>
        <translation>Refresh token is expired or revoked.</translation>
    </message>
    <message>
        <source>Unexpected unclassified error.</source>
        <translation>Unexpected unclassified error.</translation>
    </message>
    <message>
        <source>General underlying TCP/IP error.</source>
        <translation>General underlying TCP/IP error.</translation>
    </message>
    <message>
        <source>Error connecting to TCP/IP socket.</source>
        <translation>Error connecting to TCP/IP socket.</translation>
    </message>
    <message>
        <source>Error reading from TCP/IP socket.</source>
        <translation>Error reading from TCP/IP socket.</translation>
    </message>
    <message>
        <source>Error writing to TCP/IP socket.</source>
        <translation>Error writing to TCP/IP socket.</translation>
    </message>
    <message>
        <source>General underlying HTTP error.</source>
        <translation>General underlying HTTP error.</translation>
    </message>
    <message>
        <source>Error on HTTP GET.</source>
        <translation>Error on HTTP GET.</translation>
    </message>
    <message>
        <source>Error on HTTP POST.</source>
        <translation>Error on HTTP POST.</translation>
    </message>
    <message>
        <source>MQTT connect failed due to SSL hostname error.</source>
        <translation>MQTT connect failed due to SSL hostname error.</translation>
    </message>
    <message>
        <source>Checksum of the downloaded file does not match with the specified checksum.</source>
        <translation>Checksum of the downloaded file does not match with the specified checksum.</translation>
    </message>
    <message>
        <source>Signature of the checksum cannot be validated.</source>
        <translation>Signature of the checksum cannot be validated.</translation>
    </message>
    <message>
        <source>Error is returned when the kid does not reference.</source>
        <translation>Error is returned when the kid does not reference.</translation>
    </message>
    <message>
        <source>Publish or subscribe failed due ping request failure.</source>
        <translation>Publish or subscribe failed due ping request failure.</translation>
    </message>
    <message>
        <source>Device init return failed.</source>
        <translation>Device init return failed.</translation>
    </message>
    <message>
        <source>Trying to connect to MQTT when there is already a connection.</source>
        <translation>Trying to connect to MQTT when there is already a connection.</translation>
    </message>
    <message>
        <source>MQTT publish/subscribe failed due to disconnection or failure to connect.</source>
        <translation>MQTT publish/subscribe failed due to disconnection or failure to connect.</translation>
    </message>
    <message>
        <source>Unknown underlying MQTT error.</source>
        <translation>Unknown underlying MQTT error.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>LanguagesPanel</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>MasterIoManager</name>
    <message>
        <source>I/O Configuration set timed out</source>
        <translation>I/O Configuration set timed out</translation>
    </message>
    <message>
        <source>I/O Configuration set error</source>
        <translation>I/O Configuration set error</translation>
    </message>
    <message>
        <source>&lt;b&gt;NFC ERROR!&lt;/b&gt;&lt;br&gt;Auto tray detection disabled!</source>
        <translation>&lt;b&gt;NFC ERROR!&lt;/b&gt;&lt;br&gt;Auto tray detection disabled!</translation>
    </message>
</context>
<context>
    <name>MasterSync</name>
    <message>
        <source>Communicating with Secondary UI</source>
        <translation>Communicating with Secondary UI</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Secondary UI communication loss.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Primary UI communication loss.</translation>
    </message>
    <message>
        <source>Checking for Carteva import</source>
        <translation>Checking for Carteva import</translation>
    </message>
    <message>
        <source>Default Day-Part loading</source>
        <translation>Default Day-Part loading</translation>
    </message>
    <message>
        <source>Checking for Holding Restoration</source>
        <translation>Checking for Holding Restoration</translation>
    </message>
    <message>
        <source>Waiting for Primary UI.</source>
        <translation>Waiting for Primary UI.</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;Secondary UI NOT FOUND!</source>
        <translation>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;Secondary UI NOT FOUND!</translation>
    </message>
</context>
<context>
    <name>MbRawRegistersView</name>
    <message>
        <source>I/O Board Registers</source>
        <translation>I/O Board Registers</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>Silence Alarm</source>
        <translation>Silence Alarm</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsItem</name>
    <message>
        <source>Wi-Fi settings applied.</source>
        <translation>Wi-Fi settings applied.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied.&lt;br&gt;The network in use is unchanged.</source>
        <translation>Wi-Fi settings not applied.&lt;br&gt;The network in use is unchanged.</translation>
    </message>
    <message>
        <source>Wi-Fi settings saved.&lt;br&gt;Wi-Fi is off.</source>
        <translation>Wi-Fi settings saved.&lt;br&gt;Wi-Fi is off.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied:&lt;br&gt;no network chosen.</source>
        <translation>Wi-Fi settings not applied:&lt;br&gt;no network chosen.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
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
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Netmask</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>Default Gateway</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Tap to enter the PIN</translation>
    </message>
    <message>
        <source>Checking the link</source>
        <translation>Checking the link</translation>
    </message>
    <message>
        <source>Link good</source>
        <translation>Link good</translation>
    </message>
    <message>
        <source>No access point</source>
        <translation>No access point</translation>
    </message>
    <message>
        <source>No IP address</source>
        <translation>No IP address</translation>
    </message>
    <message>
        <source>Gateway not answering</source>
        <translation>Gateway not answering</translation>
    </message>
    <message>
        <source>Restarting Wi-Fi</source>
        <translation>Restarting Wi-Fi</translation>
    </message>
    <message>
        <source>No network configured</source>
        <translation>No network configured</translation>
    </message>
</context>
<context>
    <name>NumericInputEdit</name>
    <message>
        <source>Invalid time value</source>
        <translation>Invalid time value</translation>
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
        <translation>Which way is up on the touchscreen?</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
</context>
<context>
    <name>PasswordsServiceItem</name>
    <message>
        <source>New PIN #</source>
        <translation>New PIN #</translation>
    </message>
    <message>
        <source>Confirm PIN #</source>
        <translation>Confirm PIN #</translation>
    </message>
    <message>
        <source>PIN numbers do not match.</source>
        <translation>PIN numbers do not match.</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was changed.</source>
        <translation>Manager&apos;s PIN# was changed.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>A PIN has 4 to 8 digits.</translation>
    </message>
    <message>
        <source>Change Manager&apos;s PIN#</source>
        <translation>Change Manager&apos;s PIN#</translation>
    </message>
</context>
<context>
    <name>PressAndGoView</name>
    <message>
        <source>Select Timer To Transfer:</source>
        <translation>Select Timer To Transfer:</translation>
    </message>
</context>
<context>
    <name>ProductItemEditPanel</name>
    <message>
        <source>Product will be removed from group(s)&lt;br&gt;products list</source>
        <translation>Product will be removed from group(s)&lt;br&gt;products list</translation>
    </message>
    <message>
        <source>Invalid hold time value!</source>
        <translation>Invalid hold time value!</translation>
    </message>
    <message>
        <source>Invalid warning time value!</source>
        <translation>Invalid warning time value!</translation>
    </message>
    <message>
        <source>Invalid product name!</source>
        <translation>Invalid product name!</translation>
    </message>
    <message>
        <source>Invalid reset time value!</source>
        <translation>Invalid reset time value!</translation>
    </message>
    <message>
        <source>Invalid hold temperature!</source>
        <translation>Invalid hold temperature!</translation>
    </message>
    <message>
        <source>Invalid fan speed!</source>
        <translation>Invalid fan speed!</translation>
    </message>
    <message>
        <source>New product</source>
        <translation>New product</translation>
    </message>
    <message>
        <source>Edit product</source>
        <translation>Edit product</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Hold Temp</translation>
    </message>
    <message>
        <source>Upper temperature</source>
        <translation>Upper temperature</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Product temp</translation>
    </message>
    <message>
        <source>Lower temperature</source>
        <translation>Lower temperature</translation>
    </message>
    <message>
        <source>Holding time</source>
        <translation>Holding time</translation>
    </message>
    <message>
        <source>Cook more alert time</source>
        <translation>Cook more alert time</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>Reset time</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Fan speed</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Zone splits:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Lid type:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Vented</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Bottom type:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>False</source>
        <translation>False</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
</context>
<context>
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>DayPart Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>DayPart Editing Unavailable&lt;br&gt;while timers are active!</translation>
    </message>
    <message>
        <source>Product Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Product Editing Unavailable&lt;br&gt;while timers are active!</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN #</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Max products/groups reached. Can&apos;t add new products/groups!</source>
        <translation>Max products/groups reached. Can&apos;t add new products/groups!</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete product</source>
        <translation>Delete product</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Delete group</translation>
    </message>
    <message>
        <source>Empty groups are deleted</source>
        <translation>Empty groups are deleted</translation>
    </message>
    <message>
        <source>Product will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>Product will be removed from day-part(s)&lt;br&gt;assignments</translation>
    </message>
    <message>
        <source>Group will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>Group will be removed from day-part(s)&lt;br&gt;assignments</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Changes could not be saved!</source>
        <translation>Changes could not be saved!</translation>
    </message>
    <message>
        <source>Products Editing Cancelled&lt;br&gt;due to active timers.</source>
        <translation>Products Editing Cancelled&lt;br&gt;due to active timers.</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>id:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Hold Temp</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>Upper Temperature</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Product temp</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>Lower Temperature</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>Hold time:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>Warning time:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>Reset time:</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Bottom type:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>False</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>Fan Speed:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Lid type:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Vented</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Zone splits:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Items:</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>Day-Parts</translation>
    </message>
    <message>
        <source>No products</source>
        <translation>No products</translation>
    </message>
    <message>
        <source>No groups</source>
        <translation>No groups</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Remove Bins day-part assignments?</source>
        <translation>Remove Bins day-part assignments?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Saving...</translation>
    </message>
</context>
<context>
    <name>ResetConfigurationConfirmation</name>
    <message>
        <source>Reset the cabinet configuration?</source>
        <translation>Reset the cabinet configuration?</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>Service PIN #</translation>
    </message>
</context>
<context>
    <name>RestoreHoldingDialog</name>
    <message>
        <source>Power Interrupted</source>
        <translation>Power Interrupted</translation>
    </message>
    <message>
        <source>Keep active timers</source>
        <translation>Keep active timers</translation>
    </message>
    <message>
        <source>Clear active timers</source>
        <translation>Clear active timers</translation>
    </message>
    <message>
        <source>Time without power unknown</source>
        <translation>Time without power unknown</translation>
    </message>
</context>
<context>
    <name>RfidAccsTesting</name>
    <message>
        <source>RFID Accessory Testing</source>
        <translation>RFID Accessory Testing</translation>
    </message>
    <message>
        <source>Universal Tag</source>
        <translation>Universal Tag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SerialModelNumbersDialog</name>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Model number</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>Store number</translation>
    </message>
</context>
<context>
    <name>ServiceListView</name>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date &amp; Time</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>Day-Parts</translation>
    </message>
    <message>
        <source>Cabinet Names</source>
        <translation>Cabinet Names</translation>
    </message>
    <message>
        <source>Wi-Fi Networking</source>
        <translation>Wi-Fi Networking</translation>
    </message>
    <message>
        <source>Zone Diagnostics</source>
        <translation>Zone Diagnostics</translation>
    </message>
    <message>
        <source>Errors Log</source>
        <translation>Errors Log</translation>
    </message>
    <message>
        <source>Holding Log</source>
        <translation>Holding Log</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>System Information</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilities</translation>
    </message>
    <message>
        <source>Eco Mode Options</source>
        <translation>Eco Mode Options</translation>
    </message>
    <message>
        <source>Heater test unavailable&lt;br&gt;while timers are active!</source>
        <translation>Heater test unavailable&lt;br&gt;while timers are active!</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN #</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>Service PIN #</translation>
    </message>
    <message>
        <source>Changes pending. Please accept or cancel before re-locking.</source>
        <translation>Changes pending. Please accept or cancel before re-locking.</translation>
    </message>
</context>
<context>
    <name>SystemMonitorPanel</name>
    <message>
        <source>Wifi Monitor</source>
        <translation>Wifi Monitor</translation>
    </message>
    <message>
        <source>Wifi quality: </source>
        <translation>Wifi quality: </translation>
    </message>
    <message>
        <source>signal level: </source>
        <translation>signal level: </translation>
    </message>
    <message>
        <source>noise: </source>
        <translation>noise: </translation>
    </message>
    <message>
        <source>connected: </source>
        <translation>connected: </translation>
    </message>
    <message>
        <source>ssid: </source>
        <translation>ssid: </translation>
    </message>
    <message>
        <source>mac addr: </source>
        <translation>mac addr: </translation>
    </message>
    <message>
        <source>quality: </source>
        <translation>quality: </translation>
    </message>
    <message>
        <source>signal: </source>
        <translation>signal: </translation>
    </message>
    <message>
        <source>date-time: </source>
        <translation>date-time: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Auto save</source>
        <translation>Auto save</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>No save</translation>
    </message>
</context>
<context>
    <name>SoundManager</name>
    <message>
        <source>Sound files not copied to %1 (%2); the alarms play from the program.</source>
        <translation>Sound files not copied to %1 (%2); the alarms play from the program.</translation>
    </message>
    <message>
        <source>Alarm sound %1 cannot play.</source>
        <translation>Alarm sound %1 cannot play.</translation>
    </message>
</context>
<context>
    <name>TrayBar</name>
    <message>
        <source>Waiting</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>DISCARD!</source>
        <translation>DISCARD!</translation>
    </message>
    <message>
        <source>Cannot start timers until preheat is complete</source>
        <translation>Cannot start timers until preheat is complete</translation>
    </message>
    <message>
        <source>Product Mismatch</source>
        <translation>Product Mismatch</translation>
    </message>
    <message>
        <source>Moved out</source>
        <translation>Moved out</translation>
    </message>
    <message>
        <source>Menu Mismatch</source>
        <translation>Menu Mismatch</translation>
    </message>
    <message>
        <source>Invalid product definition</source>
        <translation>Invalid product definition</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>Reset?</translation>
    </message>
</context>
<context>
    <name>UiSkinItem</name>
    <message>
        <source>Dock-area background color</source>
        <translation>Dock-area background color</translation>
    </message>
    <message>
        <source>Page-dots border color</source>
        <translation>Page-dots border color</translation>
    </message>
    <message>
        <source>Page-dots fill color</source>
        <translation>Page-dots fill color</translation>
    </message>
    <message>
        <source>Service Title font color</source>
        <translation>Service Title font color</translation>
    </message>
    <message>
        <source>Service Title font size</source>
        <translation>Service Title font size</translation>
    </message>
    <message>
        <source>General Panel background color</source>
        <translation>General Panel background color</translation>
    </message>
    <message>
        <source>Keyboard Button color</source>
        <translation>Keyboard Button color</translation>
    </message>
    <message>
        <source>Keyboard Button text color</source>
        <translation>Keyboard Button text color</translation>
    </message>
    <message>
        <source>Dialog background color</source>
        <translation>Dialog background color</translation>
    </message>
    <message>
        <source>General font color</source>
        <translation>General font color</translation>
    </message>
    <message>
        <source>UI customization</source>
        <translation>UI customization</translation>
    </message>
</context>
<context>
    <name>UpdatesListView</name>
    <message>
        <source>Carteva file imported: </source>
        <translation>Carteva file imported: </translation>
    </message>
    <message>
        <source>File version is not supported: </source>
        <translation>File version is not supported: </translation>
    </message>
    <message>
        <source>Carteva file import failed: </source>
        <translation>Carteva file import failed: </translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN #</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>&lt;b&gt;Carteva&lt;/b&gt; Update</source>
        <translation>&lt;b&gt;Carteva&lt;/b&gt; Update</translation>
    </message>
    <message>
        <source>No Carteva files found!</source>
        <translation>No Carteva files found!</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Tap to enter the PIN</translation>
    </message>
    <message>
        <source>Not available on this display</source>
        <translation>Not available on this display</translation>
    </message>
</context>
<context>
    <name>VscrollMessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WifiApSelectDialog</name>
    <message>
        <source>Wifi SSIDs</source>
        <translation>Wifi SSIDs</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>MacAddr</source>
        <translation>MacAddr</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Freq(GHz)</source>
        <translation>Freq(GHz)</translation>
    </message>
    <message>
        <source>No networks found</source>
        <translation>No networks found</translation>
    </message>
</context>
<context>
    <name>WifiSettingsDialog</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi Settings</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>scan</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(unchanged)</translation>
    </message>
    <message>
        <source>WPA Enabled</source>
        <translation>WPA Enabled</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>ZoneManager</name>
    <message>
        <source>Zone error: temperature too low.</source>
        <translation>Zone error: temperature too low.</translation>
    </message>
    <message>
        <source>Zone error: temperature too high</source>
        <translation>Zone error: temperature too high</translation>
    </message>
    <message>
        <source>Zone error: temp. B too low.</source>
        <translation>Zone error: temp. B too low.</translation>
    </message>
    <message>
        <source>Zone error: temp. B too high</source>
        <translation>Zone error: temp. B too high</translation>
    </message>
    <message>
        <source>I/O board comm loss.</source>
        <translation>I/O board comm loss.</translation>
    </message>
    <message>
        <source>Primary I/O board comm lost.</source>
        <translation>Primary I/O board comm lost.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Primary UI communication loss.</translation>
    </message>
    <message>
        <source>Zone error: temperature sensor error</source>
        <translation>Zone error: temperature sensor error</translation>
    </message>
</context>
<context>
    <name>ZoneOptionsView</name>
    <message>
        <source>Eco Mode</source>
        <translation>Eco Mode</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>ZoneView</name>
    <message>
        <source>Eco Mode</source>
        <translation>Eco Mode</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Exit Eco Mode?</source>
        <translation>Exit Eco Mode?</translation>
    </message>
    <message>
        <source>Power On?</source>
        <translation>Power On?</translation>
    </message>
    <message>
        <source>Enter Eco Mode?</source>
        <translation>Enter Eco Mode?</translation>
    </message>
</context>
<context>
    <name>ZonesHeatersServiceItem</name>
    <message>
        <source>Tests cancelled. Active timers.</source>
        <translation>Tests cancelled. Active timers.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>&lt;b&gt;System Error:&lt;/b&gt;&lt;br&gt;Modbus Link Broken.</source>
        <translation>&lt;b&gt;System Error:&lt;/b&gt;&lt;br&gt;Modbus Link Broken.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ambient temperature too high!&lt;/b&gt;&lt;br&gt;Move the cabinet away from heat sources and keep its vents clear.</source>
        <translation>&lt;b&gt;Ambient temperature too high!&lt;/b&gt;&lt;br&gt;Move the cabinet away from heat sources and keep its vents clear.</translation>
    </message>
    <message>
        <source>Two displays use the same role on the cabinet link.&lt;br&gt;Reset the configuration of one of them.</source>
        <translation>Two displays use the same role on the cabinet link.&lt;br&gt;Reset the configuration of one of them.</translation>
    </message>
    <message>
        <source>Two PRIMARY touchscreens detected. Change configuration of the SECONDARY touchscreen.</source>
        <translation>Two PRIMARY touchscreens detected. Change configuration of the SECONDARY touchscreen.</translation>
    </message>
    <message>
        <source>File transfer from the other display failed.&lt;br&gt;The file was not saved.</source>
        <translation>File transfer from the other display failed.&lt;br&gt;The file was not saved.</translation>
    </message>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>Enter Cleaning Mode?</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>Clean Screen Now?</translation>
    </message>
    <message>
        <source>Waiting for hold&lt;br&gt;restoration confirmation</source>
        <translation>Waiting for hold&lt;br&gt;restoration confirmation</translation>
    </message>
    <message>
        <source>Unit configuration successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Unit configuration successful.&lt;br&gt;Reboot the unit.</translation>
    </message>
    <message>
        <source>Unit configuration reset successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Unit configuration reset successful.&lt;br&gt;Reboot the unit.</translation>
    </message>
    <message>
        <source>Save selected configuration?</source>
        <translation>Save selected configuration?</translation>
    </message>
    <message>
        <source>Reboot the unit</source>
        <translation>Reboot the unit</translation>
    </message>
    <message>
        <source>Invalid display selection</source>
        <translation>Invalid display selection</translation>
    </message>
    <message>
        <source>System backup in progress.&lt;br&gt;DO NOT unplug USB or power off the unit</source>
        <translation>System backup in progress.&lt;br&gt;DO NOT unplug USB or power off the unit</translation>
    </message>
    <message>
        <source>All holding timers canceled!</source>
        <translation>All holding timers canceled!</translation>
    </message>
    <message>
        <source>&lt;b&gt;EOL Address Detection Started&lt;/b&gt;</source>
        <translation>&lt;b&gt;EOL Address Detection Started&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Firmware update in progress...</translation>
    </message>
    <message>
        <source>Menu update in progress...</source>
        <translation>Menu update in progress...</translation>
    </message>
</context>
</TS>
