.pragma library
// Texts of the messages that program events raise in the shell.

var ioLinkLost = "Connection to the I/O board lost.<br>The cabinet cannot heat.<br>Call service if this stays."
var ambientAlarm = "<b>Ambient temperature too high!</b><br>Move the cabinet away from heat sources and keep its vents clear."
var canIdConflict = "Two displays use the same role on the cabinet link.<br>Reset the configuration of one of them."
var fileTransferFailed = "File transfer from the other display failed.<br>The file was not saved."
var udpBroadcastStarted = "Factory test broadcast started."
