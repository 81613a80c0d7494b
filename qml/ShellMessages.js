.pragma library
// Texts of the messages that program events raise in the shell, marked for
// the tables in main.qml's context: main.qml shows them through qsTr().

var ioLinkLost = QT_TRANSLATE_NOOP("main", "<b>System Error:</b><br>Modbus Link Broken.")
var ambientAlarm = QT_TRANSLATE_NOOP("main", "<b>Ambient temperature too high!</b><br>Move the cabinet away from heat sources and keep its vents clear.")
var canIdConflict = QT_TRANSLATE_NOOP("main", "Two displays use the same role on the cabinet link.<br>Reset the configuration of one of them.")
// The older board's text, on every display.
var canIdConflictOlder = QT_TRANSLATE_NOOP("main", "Two PRIMARY touchscreens detected. Change configuration of the SECONDARY touchscreen.")
var fileTransferFailed = QT_TRANSLATE_NOOP("main", "File transfer from the other display failed.<br>The file was not saved.")
