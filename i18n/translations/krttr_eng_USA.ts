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
        <source>Reserve Cabinet #%1</source>
        <translation>Reserve Cabinet #%1</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>Point-of-Use Cabinet #%1</translation>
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
    <name>LanguagesPanel</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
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
        <source>Manager's PIN# was changed.</source>
        <translation>Manager's PIN# was changed.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>A PIN has 4 to 8 digits.</translation>
    </message>
    <message>
        <source>Change Manager's PIN#</source>
        <translation>Change Manager's PIN#</translation>
    </message>
</context>
<context>
    <name>PlaceholderSettingsItem</name>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Tap to enter the PIN</translation>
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
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
    <name>main</name>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>Enter Cleaning Mode?</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>Clean Screen Now?</translation>
    </message>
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
</context>
</TS>
