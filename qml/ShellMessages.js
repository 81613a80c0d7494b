.pragma library
// Texts of the messages that program events raise in the shell.

var ioLinkLost = "<b>System Error:</b><br>Modbus Link Broken."
var ambientAlarm = "<b>Ambient temperature too high!</b><br>Move the cabinet away from heat sources and keep its vents clear."
var canIdConflict = "Two displays use the same role on the cabinet link.<br>Reset the configuration of one of them."
// The older board's text, on every display.
var canIdConflictOlder = "Two PRIMARY touchscreens detected. Change configuration of the SECONDARY touchscreen."
var fileTransferFailed = "File transfer from the other display failed.<br>The file was not saved."
