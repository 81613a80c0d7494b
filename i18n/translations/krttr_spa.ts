<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>CabinetManager</name>
    <message>
        <source>The configuration file is invalid:
%1</source>
        <translation>El archivo de configuración no es válido:
%1</translation>
    </message>
    <message>
        <source>The configuration file must be version %1 or lower
%2</source>
        <translation>El archivo de configuración debe ser de la versión %1 o inferior
%2</translation>
    </message>
    <message>
        <source>Invalid ID connector!
%1</source>
        <translation>¡Conector de ID no válido!
%1</translation>
    </message>
</context>
<context>
    <name>CabinetNamePanel</name>
    <message>
        <source>This Cabinet&apos;s Name</source>
        <translation>Nombre de este gabinete</translation>
    </message>
    <message>
        <source>Reserve Cabinet</source>
        <translation>Gabinete de reserva</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet</source>
        <translation>Gabinete de punto de uso</translation>
    </message>
    <message>
        <source>This Cabinet&apos;s Index</source>
        <translation>Número de este gabinete</translation>
    </message>
    <message>
        <source>All Cabinet Names</source>
        <translation>Nombres de todos los gabinetes</translation>
    </message>
</context>
<context>
    <name>CabinetSettingsItem</name>
    <message>
        <source>Use first</source>
        <translation>Usar primero</translation>
    </message>
    <message>
        <source>Split view</source>
        <translation>Vista dividida</translation>
    </message>
    <message>
        <source>Group dots</source>
        <translation>Agrupar puntos</translation>
    </message>
    <message>
        <source>Individual day parts</source>
        <translation>Franjas horarias individuales</translation>
    </message>
    <message>
        <source>Timer colors</source>
        <translation>Colores de temporizador</translation>
    </message>
    <message>
        <source>Advanced zone options</source>
        <translation>Opciones avanzadas de zona</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>Modo demostración</translation>
    </message>
    <message>
        <source>Label font size</source>
        <translation>Tamaño de letra de etiqueta</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Nivel de sonido</translation>
    </message>
    <message>
        <source>Screen cleaning reminder</source>
        <translation>Recordatorio de limpieza de pantalla</translation>
    </message>
    <message>
        <source>Reminder after (min)</source>
        <translation>Recordar después de (min)</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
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
        <translation>Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Ju</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sá</translation>
    </message>
</context>
<context>
    <name>CleaningOptionsPanel</name>
    <message>
        <source>Cannot start clean mode with active timer</source>
        <translation>No se puede iniciar la limpieza con un temporizador activo</translation>
    </message>
    <message>
        <source>Cleaning Mode</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Limpiar pantalla</translation>
    </message>
</context>
<context>
    <name>CleaningPanel</name>
    <message>
        <source>Exit Cleaning Mode?</source>
        <translation>¿Salir del modo de limpieza?</translation>
    </message>
    <message>
        <source>Safe to Clean</source>
        <translation>Listo para limpiar</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Enfriando</translation>
    </message>
</context>
<context>
    <name>ConfigurationConfirmDialog</name>
    <message>
        <source>Model number</source>
        <translation>Número de modelo</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Pantallas</translation>
    </message>
    <message>
        <source>Touchscreen location</source>
        <translation>Ubicación de la pantalla táctil</translation>
    </message>
</context>
<context>
    <name>ConfigurationDialog</name>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Cabinet Configuration</source>
        <translation>Configuración del gabinete</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Número de modelo</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Select touchscreen location</source>
        <translation>Seleccione la ubicación de la pantalla táctil</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>Serial &amp; Model Numbers configured. 

Serial#: %1
Model#: %2</source>
        <translation>Números de serie y de modelo configurados.

N.º de serie: %1
N.º de modelo: %2</translation>
    </message>
    <message>
        <source>All service panels unlocked!</source>
        <translation>¡Todos los paneles de servicio desbloqueados!</translation>
    </message>
    <message>
        <source>All update panels unlocked!</source>
        <translation>¡Todos los paneles de actualización desbloqueados!</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was reset.</source>
        <translation>Se ha restablecido el PIN del gerente.</translation>
    </message>
    <message>
        <source>Reserve Cabinet #%1</source>
        <translation>Gabinete de reserva n.º %1</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>Gabinete de punto de uso n.º %1</translation>
    </message>
    <message>
        <source>Too many failed attempts.
Call service.</source>
        <translation>Demasiados intentos fallidos.
Llame al servicio técnico.</translation>
    </message>
</context>
<context>
    <name>DateTimeItem</name>
    <message>
        <source>Time zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Use NTP</source>
        <translation>Usar NTP</translation>
    </message>
    <message>
        <source>DST enabled</source>
        <translation>Horario de verano activado</translation>
    </message>
    <message>
        <source>Adjustments not allowed
while actively holding.</source>
        <translation>No se permiten ajustes
mientras se conserva producto.</translation>
    </message>
    <message>
        <source>The clock could not be set.
Date and time are unchanged.</source>
        <translation>No se pudo ajustar el reloj.
La fecha y la hora no han cambiado.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;Untick &quot;Use NTP&quot; to set the date and time by hand.</source>
        <translation>El servidor de hora ajusta el reloj.&lt;br&gt;Desmarque &quot;Usar NTP&quot; para ajustar la fecha y la hora a mano.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;The date and time cannot be set by hand on this cabinet.</source>
        <translation>El servidor de hora ajusta el reloj.&lt;br&gt;En este gabinete la fecha y la hora no se pueden ajustar a mano.</translation>
    </message>
</context>
<context>
    <name>DayPartEditAssignItem</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>Tiempo de mantenimiento:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>Tiempo de aviso:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Temp. de mantenimiento</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>Temperatura superior</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Temp. del producto</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>Temperatura inferior</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>Velocidad del ventilador:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>Tiempo de reinicio:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Tipo de tapa:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólida</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Ventilada</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Tipo de fondo:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Divisiones de zona:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Artículos:</translation>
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
        <translation>Desayuno</translation>
    </message>
    <message>
        <source>Lunch/Dinner</source>
        <translation>Almuerzo/Cena</translation>
    </message>
</context>
<context>
    <name>DemoModeItem</name>
    <message>
        <source>Platform Info</source>
        <translation>Información de plataforma</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>Modo demostración</translation>
    </message>
    <message>
        <source>Flash discarded products</source>
        <translation>Parpadear productos desechados</translation>
    </message>
    <message>
        <source>Menu editing</source>
        <translation>Edición de menú</translation>
    </message>
    <message>
        <source>Mains supply</source>
        <translation>Alimentación de red</translation>
    </message>
    <message>
        <source>Cloud route VESK</source>
        <translation>Ruta de nube VESK</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Importar/Exportar archivos</translation>
    </message>
    <message>
        <source>Screen colors</source>
        <translation>Colores de pantalla</translation>
    </message>
    <message>
        <source>Screen test</source>
        <translation>Prueba de pantalla</translation>
    </message>
    <message>
        <source>Sound test</source>
        <translation>Prueba de sonido</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Toque para introducir el PIN</translation>
    </message>
    <message>
        <source>RFID ACCS. TESTING</source>
        <translation>PRUEBA ACCES. RFID</translation>
    </message>
</context>
<context>
    <name>EcoModeSettingsItem</name>
    <message>
        <source>Shelf heat in eco mode</source>
        <translation>Calor de estante en modo eco</translation>
    </message>
    <message>
        <source>Turn shelf heat off</source>
        <translation>Apagar el calor del estante</translation>
    </message>
    <message>
        <source>Turn shelf temperature to</source>
        <translation>Poner la temperatura del estante a</translation>
    </message>
    <message>
        <source>Suggest eco mode</source>
        <translation>Sugerir modo eco</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>After no holding for</source>
        <translation>Tras no conservar producto durante</translation>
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
        <translation>Borrando todos los registros de errores</translation>
    </message>
    <message>
        <source>Continue or Cancel</source>
        <translation>Continuar o cancelar</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error name</source>
        <translation>Nombre del error</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>Número de registros: </translation>
    </message>
    <message>
        <source>First record: </source>
        <translation>Primer registro: </translation>
    </message>
    <message>
        <source>Last record: </source>
        <translation>Último registro: </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
</context>
<context>
    <name>FilesImportExportItem</name>
    <message>
        <source>Holding Log files exported!</source>
        <translation>¡Archivos del registro de conservación exportados!</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Importar/Exportar archivos</translation>
    </message>
    <message>
        <source>Export Menu Files</source>
        <translation>Exportar archivos de menú</translation>
    </message>
    <message>
        <source>Import Menu Files</source>
        <translation>Importar archivos de menú</translation>
    </message>
    <message>
        <source>Export Screen-shots</source>
        <translation>Exportar capturas de pantalla</translation>
    </message>
    <message>
        <source>Export Wifi Logs</source>
        <translation>Exportar registros Wi-Fi</translation>
    </message>
    <message>
        <source>Export Kernel Log</source>
        <translation>Exportar registro del kernel</translation>
    </message>
    <message>
        <source>Export Error Log</source>
        <translation>Exportar registro de errores</translation>
    </message>
    <message>
        <source>Export Holding Log</source>
        <translation>Exportar registro de conservación</translation>
    </message>
    <message>
        <source>Export IoT Log</source>
        <translation>Exportar registro IoT</translation>
    </message>
    <message>
        <source>Check Flash Drive</source>
        <translation>Comprobar memoria USB</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Menu files exported!</source>
        <translation>¡Archivos de menú exportados!</translation>
    </message>
    <message>
        <source>Menu files imported!</source>
        <translation>¡Archivos de menú importados!</translation>
    </message>
    <message>
        <source>Menu files not exported.&lt;br&gt;Check the flash drive.</source>
        <translation>Archivos de menú no exportados.&lt;br&gt;Revise la memoria USB.</translation>
    </message>
    <message>
        <source>No menu file imported.&lt;br&gt;The cabinet&apos;s menu is unchanged.</source>
        <translation>No se importó ningún archivo de menú.&lt;br&gt;El menú del gabinete no cambió.</translation>
    </message>
    <message>
        <source>Flash drive found.</source>
        <translation>Memoria USB encontrada.</translation>
    </message>
    <message>
        <source>No flash drive found.</source>
        <translation>No se encontró memoria USB.</translation>
    </message>
    <message>
        <source>Holding Log export failed!</source>
        <translation>¡Error al exportar el registro de conservación!</translation>
    </message>
    <message>
        <source>Wifi logs exported: %1</source>
        <translation>Registros Wi-Fi exportados: %1</translation>
    </message>
    <message>
        <source>Wifi logs: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Registros Wi-Fi: %1 exportados, %2 guardados en el gabinete.&lt;br&gt;Revise la memoria USB.</translation>
    </message>
    <message>
        <source>No screen-shots to export!</source>
        <translation>¡No hay capturas de pantalla para exportar!</translation>
    </message>
    <message>
        <source>Screen-shots exported to flash drive!</source>
        <translation>¡Capturas de pantalla exportadas a la memoria USB!</translation>
    </message>
    <message>
        <source>Screen-shots: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Capturas de pantalla: %1 exportadas, %2 conservadas en el gabinete.&lt;br&gt;Revise la memoria USB.</translation>
    </message>
    <message>
        <source>Kernel log exported!</source>
        <translation>¡Registro del kernel exportado!</translation>
    </message>
    <message>
        <source>IoT logs exported: %1</source>
        <translation>Registros IoT exportados: %1</translation>
    </message>
    <message>
        <source>No IoT log to export.</source>
        <translation>No hay registro IoT para exportar.</translation>
    </message>
    <message>
        <source>Export failed.&lt;br&gt;Check the flash drive.</source>
        <translation>Error de exportación.&lt;br&gt;Revise la memoria USB.</translation>
    </message>
    <message>
        <source>Error log exported!</source>
        <translation>¡Registro de errores exportado!</translation>
    </message>
    <message>
        <source>The kernel log is empty: nothing to export.</source>
        <translation>El registro del kernel está vacío: nada que exportar.</translation>
    </message>
</context>
<context>
    <name>FwVersionsItem</name>
    <message>
        <source>UI software</source>
        <translation>Software de la interfaz</translation>
    </message>
    <message>
        <source>Other UI software</source>
        <translation>Software de la otra interfaz</translation>
    </message>
    <message>
        <source>I/O board</source>
        <translation>Placa de E/S</translation>
    </message>
    <message>
        <source>I/O board #1</source>
        <translation>Placa de E/S n.º 1</translation>
    </message>
    <message>
        <source>I/O board #2</source>
        <translation>Placa de E/S n.º 2</translation>
    </message>
    <message>
        <source>I/O board #3</source>
        <translation>Placa de E/S n.º 3</translation>
    </message>
    <message>
        <source>I/O board #4</source>
        <translation>Placa de E/S n.º 4</translation>
    </message>
    <message>
        <source>NFC reader #1</source>
        <translation>Lector NFC n.º 1</translation>
    </message>
    <message>
        <source>NFC reader #2</source>
        <translation>Lector NFC n.º 2</translation>
    </message>
    <message>
        <source>IoT software</source>
        <translation>Software IoT</translation>
    </message>
    <message>
        <source>IoT SDK</source>
        <translation>SDK de IoT</translation>
    </message>
    <message>
        <source>IoT route</source>
        <translation>Ruta IoT</translation>
    </message>
    <message>
        <source>Products hash</source>
        <translation>Hash de productos</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Número de modelo</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>Número de tienda</translation>
    </message>
    <message>
        <source>Wifi Monitor</source>
        <translation>Monitor de Wi-Fi</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>no informado</translation>
    </message>
</context>
<context>
    <name>GroupItemEditPanel</name>
    <message>
        <source>No products added to the group!</source>
        <translation>¡No se agregaron productos al grupo!</translation>
    </message>
    <message>
        <source>Group has invalid name!</source>
        <translation>¡El grupo tiene un nombre no válido!</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>Editar grupo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>¿Cancelar?</translation>
    </message>
</context>
<context>
    <name>HaccpController</name>
    <message>
        <source>Holding log not written: %1</source>
        <translation>Registro de conservación no escrito: %1</translation>
    </message>
    <message>
        <source>Holding log cannot be used: %1</source>
        <translation>Registro de conservación no utilizable: %1</translation>
    </message>
</context>
<context>
    <name>HaccpLogPanel</name>
    <message>
        <source>Records could not be stored: those shown may be lost at the next start.</source>
        <translation>No se pudieron guardar los registros: los mostrados pueden perderse en el próximo inicio.</translation>
    </message>
    <message>
        <source>The holding log cannot be read or written: new records are not stored.</source>
        <translation>El registro de conservación no se puede leer ni escribir: los registros nuevos no se guardan.</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>Shelf Number</source>
        <translation>Número de estante</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>Desechado</translation>
    </message>
    <message>
        <source>Holding Duration</source>
        <translation>Duración de conservación</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>Sin registros</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>Número de registros: </translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>HeaterDiagnosticBox</name>
    <message>
        <source>OFF</source>
        <translation>APAGADO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ENCENDIDO</translation>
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
        <translation>Del: </translation>
    </message>
    <message>
        <source>B: </source>
        <comment>back probe</comment>
        <translation>Tras: </translation>
    </message>
    <message>
        <source>R: </source>
        <comment>right probe</comment>
        <translation>Der: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>left probe</comment>
        <translation>Izq: </translation>
    </message>
    <message>
        <source>S:</source>
        <comment>fan speed set</comment>
        <translation>Obj:</translation>
    </message>
    <message>
        <source>A:</source>
        <comment>fan speed measured</comment>
        <translation>Real:</translation>
    </message>
</context>
<context>
    <name>HeatersDiagnosticsItem</name>
    <message>
        <source>Fan speed %</source>
        <translation>Velocidad del ventilador %</translation>
    </message>
    <message>
        <source>Fan speed must be&lt;br&gt;0 to 100%</source>
        <translation>La velocidad del ventilador debe ser&lt;br&gt;de 0 a 100%</translation>
    </message>
    <message>
        <source>Set-point</source>
        <translation>Punto de ajuste</translation>
    </message>
    <message>
        <source>Temperature test disabled
while actively holding.</source>
        <translation>Prueba de temperatura desactivada
durante la conservación activa.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control Temperature:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Temperatura de control:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cancel
Test</source>
        <translation>Cancelar
prueba</translation>
    </message>
    <message>
        <source>Service
Test</source>
        <translation>Prueba de
servicio</translation>
    </message>
    <message>
        <source>Raw
Registers</source>
        <translation>Registros
sin procesar</translation>
    </message>
    <message>
        <source>Cancel All
Holding</source>
        <translation>Cancelar toda
la conservación</translation>
    </message>
</context>
<context>
    <name>HiddenTagsView</name>
    <message>
        <source>Tags Not Found In Bins</source>
        <translation>Etiquetas no encontradas en los compartimentos</translation>
    </message>
    <message>
        <source>Tag #</source>
        <translation>N.º etiqueta</translation>
    </message>
    <message>
        <source>Bin #</source>
        <translation>N.º comp.</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>De-Register Tag</source>
        <translation>Dar de baja etiqueta</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Carteva Import Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Importación Carteva no disponible&lt;br&gt;con temporizadores activos.</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Conservación</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Menu Import</source>
        <translation>Importar menú</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>KrtErrorController</name>
    <message>
        <source>Error log not written: %1</source>
        <translation>Registro de errores no escrito: %1</translation>
    </message>
    <message>
        <source>Master I/O communication loss.</source>
        <translation>Pérdida de comunicación con la placa E/S maestra.</translation>
    </message>
    <message>
        <source>Master I/O sys config timeout.</source>
        <translation>Tiempo agotado en la configuración del sistema de la placa E/S maestra.</translation>
    </message>
    <message>
        <source>Master I/O sys config error.</source>
        <translation>Error en la configuración del sistema de la placa E/S maestra.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 shorted.</source>
        <translation>Sensor de temperatura \3 en cortocircuito.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 open.</source>
        <translation>Sensor de temperatura \3 abierto.</translation>
    </message>
    <message>
        <source>Heater \3 low temp error.</source>
        <translation>Calentador \3: error de temperatura baja.</translation>
    </message>
    <message>
        <source>Heater \3 high temp error.</source>
        <translation>Calentador \3: error de temperatura alta.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 reference error.</source>
        <translation>Error de referencia del sensor de temperatura \3.</translation>
    </message>
    <message>
        <source>Cold junction \3 error.</source>
        <translation>Error de unión fría \3.</translation>
    </message>
    <message>
        <source>System over temperature error.</source>
        <translation>Error de sobretemperatura del sistema.</translation>
    </message>
    <message>
        <source>Heater \3 over temperature error.</source>
        <translation>Error de sobretemperatura del calentador \3.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too low.</source>
        <translation>Zona \3 desactivada. Temperatura demasiado baja.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too high.</source>
        <translation>Zona \3 desactivada. Temperatura demasiado alta.</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Pérdida de comunicación con la interfaz secundaria.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Pérdida de comunicación con la interfaz principal.</translation>
    </message>
    <message>
        <source>I/O board \3 communication loss.</source>
        <translation>Pérdida de comunicación con la placa E/S \3.</translation>
    </message>
    <message>
        <source>NFC board \2 communication loss.</source>
        <translation>Pérdida de comunicación con la placa NFC \2.</translation>
    </message>
    <message>
        <source>Connection refused error. \3</source>
        <translation>Error: conexión rechazada. \3</translation>
    </message>
    <message>
        <source>Remote host closed error. \3</source>
        <translation>Error: el host remoto cerró la conexión. \3</translation>
    </message>
    <message>
        <source>Host not found error. \3</source>
        <translation>Error: host no encontrado. \3</translation>
    </message>
    <message>
        <source>Socket access error. \3</source>
        <translation>Error de acceso al socket. \3</translation>
    </message>
    <message>
        <source>Socket resource error. \3</source>
        <translation>Error de recursos del socket. \3</translation>
    </message>
    <message>
        <source>Socket timeout error.</source>
        <translation>Error: tiempo de espera del socket agotado.</translation>
    </message>
    <message>
        <source>Datagram too large error. \3</source>
        <translation>Error: datagrama demasiado grande. \3</translation>
    </message>
    <message>
        <source>Network error. \3</source>
        <translation>Error de red. \3</translation>
    </message>
    <message>
        <source>Address in use error. \3</source>
        <translation>Error: dirección en uso. \3</translation>
    </message>
    <message>
        <source>Socket address not available error. \3</source>
        <translation>Error: dirección del socket no disponible. \3</translation>
    </message>
    <message>
        <source>Unsupported socket operation error. \3</source>
        <translation>Error: operación de socket no admitida. \3</translation>
    </message>
    <message>
        <source>Proxy authentication required error. \3</source>
        <translation>Error: se requiere autenticación del proxy. \3</translation>
    </message>
    <message>
        <source>Ssl handshake failed error. \3</source>
        <translation>Error: falló el protocolo de enlace SSL. \3</translation>
    </message>
    <message>
        <source>Unfinished socket operation error. \3</source>
        <translation>Error: operación de socket sin terminar. \3</translation>
    </message>
    <message>
        <source>Proxy connection refused error. \3</source>
        <translation>Error: conexión con el proxy rechazada. \3</translation>
    </message>
    <message>
        <source>Proxy connection closed error. \3</source>
        <translation>Error: conexión con el proxy cerrada. \3</translation>
    </message>
    <message>
        <source>Proxy connection timeout error. \3</source>
        <translation>Error: tiempo de conexión con el proxy agotado. \3</translation>
    </message>
    <message>
        <source>Proxy not found error. \3</source>
        <translation>Error: proxy no encontrado. \3</translation>
    </message>
    <message>
        <source>Proxy protocol error. \3</source>
        <translation>Error de protocolo del proxy. \3</translation>
    </message>
    <message>
        <source>Operation error. \3</source>
        <translation>Error de operación. \3</translation>
    </message>
    <message>
        <source>Ssl internal error. \3</source>
        <translation>Error interno de SSL. \3</translation>
    </message>
    <message>
        <source>Ssl invalid user data error. \3</source>
        <translation>Error: datos de usuario SSL no válidos. \3</translation>
    </message>
    <message>
        <source>Temporary error. \3</source>
        <translation>Error temporal. \3</translation>
    </message>
    <message>
        <source>VESK SDK Error.</source>
        <translation>Error del SDK VESK.</translation>
    </message>
    <message>
        <source>Event handler is not set.</source>
        <translation>El controlador de eventos no está definido.</translation>
    </message>
    <message>
        <source>Domain name is not set.</source>
        <translation>El nombre de dominio no está definido.</translation>
    </message>
    <message>
        <source>Root CA file is  null.</source>
        <translation>El archivo de la CA raíz es nulo.</translation>
    </message>
    <message>
        <source>Manufacturer name is missing.</source>
        <translation>Falta el nombre del fabricante.</translation>
    </message>
    <message>
        <source>Model number is missing.</source>
        <translation>Falta el número de modelo.</translation>
    </message>
    <message>
        <source>Serial number is missing.</source>
        <translation>Falta el número de serie.</translation>
    </message>
    <message>
        <source>Device descriptor is missing.</source>
        <translation>Falta el descriptor del dispositivo.</translation>
    </message>
    <message>
        <source>Location number is missing.</source>
        <translation>Falta el número de ubicación.</translation>
    </message>
    <message>
        <source>Serial number is not alpha-numeric.</source>
        <translation>El número de serie no es alfanumérico.</translation>
    </message>
    <message>
        <source>Device descriptor format is incorrect.</source>
        <translation>El formato del descriptor del dispositivo es incorrecto.</translation>
    </message>
    <message>
        <source>Device software Id is missing.</source>
        <translation>Falta el ID de software del dispositivo.</translation>
    </message>
    <message>
        <source>Failed to initialize Vesk.</source>
        <translation>No se pudo inicializar Vesk.</translation>
    </message>
    <message>
        <source>Failed to publish due to unauthorized topic.</source>
        <translation>No se pudo publicar: tema no autorizado.</translation>
    </message>
    <message>
        <source>Failed to subscribe due to unauthorized topic.</source>
        <translation>No se pudo suscribir: tema no autorizado.</translation>
    </message>
    <message>
        <source>Client ID and client secret key is expired or revoked.</source>
        <translation>El ID de cliente y la clave secreta de cliente han caducado o se han revocado.</translation>
    </message>
    <message>
        <source>Refresh token is expired or revoked.</source>
        <translation>El token de actualización ha caducado o se ha revocado.</translation>
    </message>
    <message>
        <source>Unexpected unclassified error.</source>
        <translation>Error inesperado sin clasificar.</translation>
    </message>
    <message>
        <source>General underlying TCP/IP error.</source>
        <translation>Error general subyacente de TCP/IP.</translation>
    </message>
    <message>
        <source>Error connecting to TCP/IP socket.</source>
        <translation>Error al conectar con el socket TCP/IP.</translation>
    </message>
    <message>
        <source>Error reading from TCP/IP socket.</source>
        <translation>Error al leer del socket TCP/IP.</translation>
    </message>
    <message>
        <source>Error writing to TCP/IP socket.</source>
        <translation>Error al escribir en el socket TCP/IP.</translation>
    </message>
    <message>
        <source>General underlying HTTP error.</source>
        <translation>Error general subyacente de HTTP.</translation>
    </message>
    <message>
        <source>Error on HTTP GET.</source>
        <translation>Error en HTTP GET.</translation>
    </message>
    <message>
        <source>Error on HTTP POST.</source>
        <translation>Error en HTTP POST.</translation>
    </message>
    <message>
        <source>MQTT connect failed due to SSL hostname error.</source>
        <translation>Falló la conexión MQTT: error de nombre de host SSL.</translation>
    </message>
    <message>
        <source>Checksum of the downloaded file does not match with the specified checksum.</source>
        <translation>La suma de comprobación del archivo descargado no coincide con la indicada.</translation>
    </message>
    <message>
        <source>Signature of the checksum cannot be validated.</source>
        <translation>No se puede validar la firma de la suma de comprobación.</translation>
    </message>
    <message>
        <source>Error is returned when the kid does not reference.</source>
        <translation>Error: el ID de clave (kid) no hace referencia a ninguna clave.</translation>
    </message>
    <message>
        <source>Publish or subscribe failed due ping request failure.</source>
        <translation>Falló la publicación o suscripción: error en la solicitud de ping.</translation>
    </message>
    <message>
        <source>Device init return failed.</source>
        <translation>Falló la inicialización del dispositivo.</translation>
    </message>
    <message>
        <source>Trying to connect to MQTT when there is already a connection.</source>
        <translation>Intento de conexión a MQTT cuando ya existe una conexión.</translation>
    </message>
    <message>
        <source>MQTT publish/subscribe failed due to disconnection or failure to connect.</source>
        <translation>Falló la publicación/suscripción MQTT: desconexión o error al conectar.</translation>
    </message>
    <message>
        <source>Unknown underlying MQTT error.</source>
        <translation>Error MQTT subyacente desconocido.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>LanguagesPanel</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>MasterIoManager</name>
    <message>
        <source>I/O Configuration set timed out</source>
        <translation>Tiempo agotado al establecer la configuración de E/S</translation>
    </message>
    <message>
        <source>I/O Configuration set error</source>
        <translation>Error al establecer la configuración de E/S</translation>
    </message>
    <message>
        <source>&lt;b&gt;NFC ERROR!&lt;/b&gt;&lt;br&gt;Auto tray detection disabled!</source>
        <translation>&lt;b&gt;¡ERROR DE NFC!&lt;/b&gt;&lt;br&gt;¡Detección automática de bandejas desactivada!</translation>
    </message>
</context>
<context>
    <name>MasterSync</name>
    <message>
        <source>Communicating with Secondary UI</source>
        <translation>Comunicando con la interfaz secundaria</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Error del sistema&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Pérdida de comunicación con la interfaz secundaria.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Pérdida de comunicación con la interfaz principal.</translation>
    </message>
    <message>
        <source>Checking for Carteva import</source>
        <translation>Buscando importación Carteva</translation>
    </message>
    <message>
        <source>Default Day-Part loading</source>
        <translation>Cargando franja horaria predeterminada</translation>
    </message>
    <message>
        <source>Checking for Holding Restoration</source>
        <translation>Comprobando restauración de la conservación</translation>
    </message>
    <message>
        <source>Waiting for Primary UI.</source>
        <translation>Esperando a la interfaz principal.</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;Secondary UI NOT FOUND!</source>
        <translation>&lt;b&gt;Error del sistema&lt;/b&gt;&lt;br&gt;¡Interfaz secundaria NO ENCONTRADA!</translation>
    </message>
</context>
<context>
    <name>MbRawRegistersView</name>
    <message>
        <source>I/O Board Registers</source>
        <translation>Registros de la placa E/S</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>MenuEditNameField</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Silence Alarm</source>
        <translation>Silenciar alarma</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsItem</name>
    <message>
        <source>Wi-Fi settings applied.</source>
        <translation>Ajustes de Wi-Fi aplicados.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied.&lt;br&gt;The network in use is unchanged.</source>
        <translation>Ajustes de Wi-Fi no aplicados.&lt;br&gt;La red en uso no ha cambiado.</translation>
    </message>
    <message>
        <source>Wi-Fi settings saved.&lt;br&gt;Wi-Fi is off.</source>
        <translation>Ajustes de Wi-Fi guardados.&lt;br&gt;El Wi-Fi está apagado.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied:&lt;br&gt;no network chosen.</source>
        <translation>Ajustes de Wi-Fi no aplicados:&lt;br&gt;no se eligió ninguna red.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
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
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Máscara de red</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>Puerta de enlace predeterminada</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Toque para introducir el PIN</translation>
    </message>
    <message>
        <source>Checking the link</source>
        <translation>Comprobando el enlace</translation>
    </message>
    <message>
        <source>Link good</source>
        <translation>Enlace correcto</translation>
    </message>
    <message>
        <source>No access point</source>
        <translation>Sin punto de acceso</translation>
    </message>
    <message>
        <source>No IP address</source>
        <translation>Sin dirección IP</translation>
    </message>
    <message>
        <source>Gateway not answering</source>
        <translation>La puerta de enlace no responde</translation>
    </message>
    <message>
        <source>Restarting Wi-Fi</source>
        <translation>Reiniciando el Wi-Fi</translation>
    </message>
    <message>
        <source>No network configured</source>
        <translation>Ninguna red configurada</translation>
    </message>
</context>
<context>
    <name>NumericInputEdit</name>
    <message>
        <source>Invalid time value</source>
        <translation>Valor de hora no válido</translation>
    </message>
</context>
<context>
    <name>OrientationDialog</name>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Which way is up on the touchscreen?</source>
        <translation>¿Qué lado de la pantalla táctil va arriba?</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
    </message>
</context>
<context>
    <name>PasswordsServiceItem</name>
    <message>
        <source>New PIN #</source>
        <translation>Nuevo PIN</translation>
    </message>
    <message>
        <source>Confirm PIN #</source>
        <translation>Confirmar PIN</translation>
    </message>
    <message>
        <source>PIN numbers do not match.</source>
        <translation>Los PIN no coinciden.</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was changed.</source>
        <translation>Se cambió el PIN del gerente.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>Un PIN tiene de 4 a 8 dígitos.</translation>
    </message>
    <message>
        <source>Change Manager&apos;s PIN#</source>
        <translation>Cambiar el PIN del gerente</translation>
    </message>
</context>
<context>
    <name>PressAndGoView</name>
    <message>
        <source>Select Timer To Transfer:</source>
        <translation>Seleccione el temporizador a transferir:</translation>
    </message>
</context>
<context>
    <name>ProductItemEditPanel</name>
    <message>
        <source>Product will be removed from group(s)&lt;br&gt;products list</source>
        <translation>El producto se quitará de la&lt;br&gt;lista de productos de los grupos</translation>
    </message>
    <message>
        <source>Invalid hold time value!</source>
        <translation>¡Tiempo de mantenimiento no válido!</translation>
    </message>
    <message>
        <source>Invalid warning time value!</source>
        <translation>¡Tiempo de aviso no válido!</translation>
    </message>
    <message>
        <source>Invalid product name!</source>
        <translation>¡Nombre de producto no válido!</translation>
    </message>
    <message>
        <source>Invalid reset time value!</source>
        <translation>¡Tiempo de reinicio no válido!</translation>
    </message>
    <message>
        <source>Invalid hold temperature!</source>
        <translation>¡Temperatura de mantenimiento no válida!</translation>
    </message>
    <message>
        <source>Invalid fan speed!</source>
        <translation>¡Velocidad del ventilador no válida!</translation>
    </message>
    <message>
        <source>New product</source>
        <translation>Nuevo producto</translation>
    </message>
    <message>
        <source>Edit product</source>
        <translation>Editar producto</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Temp. de mantenimiento</translation>
    </message>
    <message>
        <source>Upper temperature</source>
        <translation>Temperatura superior</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Temp. del producto</translation>
    </message>
    <message>
        <source>Lower temperature</source>
        <translation>Temperatura inferior</translation>
    </message>
    <message>
        <source>Holding time</source>
        <translation>Tiempo de mantenimiento</translation>
    </message>
    <message>
        <source>Cook more alert time</source>
        <translation>Tiempo de alerta de cocinar más</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>Tiempo de reinicio</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Velocidad del ventilador</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Divisiones de zona:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Tipo de tapa:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólida</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Ventilada</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Tipo de fondo:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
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
        <translation>Productos</translation>
    </message>
    <message>
        <source>DayPart Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>¡Edición de turnos no disponible&lt;br&gt;con temporizadores activos!</translation>
    </message>
    <message>
        <source>Product Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>¡Edición de productos no disponible&lt;br&gt;con temporizadores activos!</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN n.º</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Max products/groups reached. Can&apos;t add new products/groups!</source>
        <translation>Se alcanzó el máximo de productos/grupos. ¡No se pueden agregar más!</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete product</source>
        <translation>Eliminar producto</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>Empty groups are deleted</source>
        <translation>Se eliminaron los grupos vacíos</translation>
    </message>
    <message>
        <source>Product will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>El producto se quitará de las&lt;br&gt;asignaciones de turnos</translation>
    </message>
    <message>
        <source>Group will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>El grupo se quitará de las&lt;br&gt;asignaciones de turnos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Changes could not be saved!</source>
        <translation>¡No se pudieron guardar los cambios!</translation>
    </message>
    <message>
        <source>Products Editing Cancelled&lt;br&gt;due to active timers.</source>
        <translation>Edición de productos cancelada&lt;br&gt;por temporizadores activos.</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>id.:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Temp. de mantenimiento</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>Temperatura superior</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Temp. del producto</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>Temperatura inferior</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>Tiempo de mantenimiento:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>Tiempo de aviso:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>Tiempo de reinicio:</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Tipo de fondo:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>Velocidad del ventilador:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Tipo de tapa:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólida</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>Ventilada</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Divisiones de zona:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Artículos:</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>Turnos</translation>
    </message>
    <message>
        <source>No products</source>
        <translation>Sin productos</translation>
    </message>
    <message>
        <source>No groups</source>
        <translation>Sin grupos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove Bins day-part assignments?</source>
        <translation>¿Quitar las asignaciones de turnos de los compartimentos?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Guardando...</translation>
    </message>
</context>
<context>
    <name>ResetConfigurationConfirmation</name>
    <message>
        <source>Reset the cabinet configuration?</source>
        <translation>¿Restablecer la configuración del gabinete?</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>PIN de servicio</translation>
    </message>
</context>
<context>
    <name>RestoreHoldingDialog</name>
    <message>
        <source>Power Interrupted</source>
        <translation>Corte de energía</translation>
    </message>
    <message>
        <source>Keep active timers</source>
        <translation>Conservar temporizadores activos</translation>
    </message>
    <message>
        <source>Clear active timers</source>
        <translation>Borrar temporizadores activos</translation>
    </message>
    <message>
        <source>Time without power unknown</source>
        <translation>Tiempo sin corriente desconocido</translation>
    </message>
</context>
<context>
    <name>RfidAccsTesting</name>
    <message>
        <source>RFID Accessory Testing</source>
        <translation>Prueba de accesorios RFID</translation>
    </message>
    <message>
        <source>Universal Tag</source>
        <translation>Etiqueta universal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SerialModelNumbersDialog</name>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Número de modelo</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>Número de tienda</translation>
    </message>
</context>
<context>
    <name>ServiceListView</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>Franjas horarias</translation>
    </message>
    <message>
        <source>Cabinet Names</source>
        <translation>Nombres de gabinete</translation>
    </message>
    <message>
        <source>Wi-Fi Networking</source>
        <translation>Red Wi-Fi</translation>
    </message>
    <message>
        <source>Zone Diagnostics</source>
        <translation>Diagnóstico de zonas</translation>
    </message>
    <message>
        <source>Errors Log</source>
        <translation>Registro de errores</translation>
    </message>
    <message>
        <source>Holding Log</source>
        <translation>Registro de conservación</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilidades</translation>
    </message>
    <message>
        <source>Eco Mode Options</source>
        <translation>Opciones del modo eco</translation>
    </message>
    <message>
        <source>Heater test unavailable&lt;br&gt;while timers are active!</source>
        <translation>Prueba de calefactores no disponible&lt;br&gt;con temporizadores activos.</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>PIN de servicio</translation>
    </message>
    <message>
        <source>Changes pending. Please accept or cancel before re-locking.</source>
        <translation>Cambios pendientes. Acepte o cancele antes de volver a bloquear.</translation>
    </message>
</context>
<context>
    <name>SystemMonitorPanel</name>
    <message>
        <source>Wifi Monitor</source>
        <translation>Monitor de Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi quality: </source>
        <translation>Calidad de Wi-Fi: </translation>
    </message>
    <message>
        <source>signal level: </source>
        <translation>nivel de señal: </translation>
    </message>
    <message>
        <source>noise: </source>
        <translation>ruido: </translation>
    </message>
    <message>
        <source>connected: </source>
        <translation>conectado: </translation>
    </message>
    <message>
        <source>ssid: </source>
        <translation>SSID: </translation>
    </message>
    <message>
        <source>mac addr: </source>
        <translation>dirección MAC: </translation>
    </message>
    <message>
        <source>quality: </source>
        <translation>calidad: </translation>
    </message>
    <message>
        <source>signal: </source>
        <translation>señal: </translation>
    </message>
    <message>
        <source>date-time: </source>
        <translation>fecha-hora: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Auto save</source>
        <translation>Guardado automático</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>No guardar</translation>
    </message>
</context>
<context>
    <name>SoundManager</name>
    <message>
        <source>Sound files not copied to %1 (%2); the alarms play from the program.</source>
        <translation>Archivos de sonido no copiados a %1 (%2); las alarmas suenan desde el programa.</translation>
    </message>
    <message>
        <source>Alarm sound %1 cannot play.</source>
        <translation>No se puede reproducir el sonido de alarma %1.</translation>
    </message>
</context>
<context>
    <name>TrayBar</name>
    <message>
        <source>Waiting</source>
        <translation>Esperando</translation>
    </message>
    <message>
        <source>DISCARD!</source>
        <translation>¡DESECHAR!</translation>
    </message>
    <message>
        <source>Cannot start timers until preheat is complete</source>
        <translation>No se pueden iniciar temporizadores hasta terminar el precalentamiento</translation>
    </message>
    <message>
        <source>Product Mismatch</source>
        <translation>Producto no coincide</translation>
    </message>
    <message>
        <source>Moved out</source>
        <translation>Trasladado</translation>
    </message>
    <message>
        <source>Menu Mismatch</source>
        <translation>Menú no coincide</translation>
    </message>
    <message>
        <source>Invalid product definition</source>
        <translation>Definición de producto no válida</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>¿Reiniciar?</translation>
    </message>
</context>
<context>
    <name>UiSkinItem</name>
    <message>
        <source>Dock-area background color</source>
        <translation>Color de fondo del área del dock</translation>
    </message>
    <message>
        <source>Page-dots border color</source>
        <translation>Color del borde de los puntos de página</translation>
    </message>
    <message>
        <source>Page-dots fill color</source>
        <translation>Color de relleno de los puntos de página</translation>
    </message>
    <message>
        <source>Service Title font color</source>
        <translation>Color de letra del título de servicio</translation>
    </message>
    <message>
        <source>Service Title font size</source>
        <translation>Tamaño de letra del título de servicio</translation>
    </message>
    <message>
        <source>General Panel background color</source>
        <translation>Color de fondo del panel general</translation>
    </message>
    <message>
        <source>Keyboard Button color</source>
        <translation>Color de los botones del teclado</translation>
    </message>
    <message>
        <source>Keyboard Button text color</source>
        <translation>Color del texto de los botones del teclado</translation>
    </message>
    <message>
        <source>Dialog background color</source>
        <translation>Color de fondo de los diálogos</translation>
    </message>
    <message>
        <source>General font color</source>
        <translation>Color de letra general</translation>
    </message>
    <message>
        <source>UI customization</source>
        <translation>Personalización de la interfaz</translation>
    </message>
</context>
<context>
    <name>UpdatesListView</name>
    <message>
        <source>Carteva file imported: </source>
        <translation>Archivo Carteva importado: </translation>
    </message>
    <message>
        <source>File version is not supported: </source>
        <translation>Versión de archivo no admitida: </translation>
    </message>
    <message>
        <source>Carteva file import failed: </source>
        <translation>Falló la importación del archivo Carteva: </translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>&lt;b&gt;Carteva&lt;/b&gt; Update</source>
        <translation>Actualización &lt;b&gt;Carteva&lt;/b&gt;</translation>
    </message>
    <message>
        <source>No Carteva files found!</source>
        <translation>¡No se encontraron archivos Carteva!</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Toque para introducir el PIN</translation>
    </message>
    <message>
        <source>Not available on this display</source>
        <translation>No disponible en esta pantalla</translation>
    </message>
</context>
<context>
    <name>VscrollMessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WifiApSelectDialog</name>
    <message>
        <source>Wifi SSIDs</source>
        <translation>Redes Wi-Fi (SSID)</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>MacAddr</source>
        <translation>Dir. MAC</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Señal</translation>
    </message>
    <message>
        <source>Freq(GHz)</source>
        <translation>Frec. (GHz)</translation>
    </message>
    <message>
        <source>No networks found</source>
        <translation>No se encontraron redes</translation>
    </message>
</context>
<context>
    <name>WifiSettingsDialog</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Configuración de Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>buscar</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(sin cambios)</translation>
    </message>
    <message>
        <source>WPA Enabled</source>
        <translation>WPA activado</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identidad</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>ZoneManager</name>
    <message>
        <source>Zone error: temperature too low.</source>
        <translation>Error de zona: temperatura demasiado baja.</translation>
    </message>
    <message>
        <source>Zone error: temperature too high</source>
        <translation>Error de zona: temperatura demasiado alta</translation>
    </message>
    <message>
        <source>Zone error: temp. B too low.</source>
        <translation>Error de zona: temp. B demasiado baja.</translation>
    </message>
    <message>
        <source>Zone error: temp. B too high</source>
        <translation>Error de zona: temp. B demasiado alta</translation>
    </message>
    <message>
        <source>I/O board comm loss.</source>
        <translation>Pérdida de comunicación con la placa de E/S.</translation>
    </message>
    <message>
        <source>Primary I/O board comm lost.</source>
        <translation>Se perdió la comunicación con la placa de E/S principal.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Pérdida de comunicación con la interfaz principal.</translation>
    </message>
    <message>
        <source>Zone error: temperature sensor error</source>
        <translation>Error de zona: fallo del sensor de temperatura</translation>
    </message>
</context>
<context>
    <name>ZoneOptionsView</name>
    <message>
        <source>Eco Mode</source>
        <translation>Modo eco</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
</context>
<context>
    <name>ZoneView</name>
    <message>
        <source>Eco Mode</source>
        <translation>Modo eco</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Exit Eco Mode?</source>
        <translation>¿Salir del modo eco?</translation>
    </message>
    <message>
        <source>Power On?</source>
        <translation>¿Encender?</translation>
    </message>
    <message>
        <source>Enter Eco Mode?</source>
        <translation>¿Entrar en modo eco?</translation>
    </message>
</context>
<context>
    <name>ZonesHeatersServiceItem</name>
    <message>
        <source>Tests cancelled. Active timers.</source>
        <translation>Pruebas canceladas. Temporizadores activos.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>&lt;b&gt;System Error:&lt;/b&gt;&lt;br&gt;Modbus Link Broken.</source>
        <translation>&lt;b&gt;Error del sistema:&lt;/b&gt;&lt;br&gt;Enlace Modbus interrumpido.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ambient temperature too high!&lt;/b&gt;&lt;br&gt;Move the cabinet away from heat sources and keep its vents clear.</source>
        <translation>&lt;b&gt;¡Temperatura ambiente demasiado alta!&lt;/b&gt;&lt;br&gt;Aleje el armario de las fuentes de calor y mantenga libres sus rejillas de ventilación.</translation>
    </message>
    <message>
        <source>Two displays use the same role on the cabinet link.&lt;br&gt;Reset the configuration of one of them.</source>
        <translation>Dos pantallas usan la misma función en el enlace del armario.&lt;br&gt;Restablezca la configuración de una de ellas.</translation>
    </message>
    <message>
        <source>Two PRIMARY touchscreens detected. Change configuration of the SECONDARY touchscreen.</source>
        <translation>Se han detectado dos pantallas táctiles PRINCIPALES. Cambie la configuración de la pantalla táctil SECUNDARIA.</translation>
    </message>
    <message>
        <source>File transfer from the other display failed.&lt;br&gt;The file was not saved.</source>
        <translation>Ha fallado la transferencia de archivos desde la otra pantalla.&lt;br&gt;El archivo no se ha guardado.</translation>
    </message>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>¿Entrar en modo de limpieza?</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>¿Limpiar la pantalla ahora?</translation>
    </message>
    <message>
        <source>Waiting for hold&lt;br&gt;restoration confirmation</source>
        <translation>Esperando confirmación de&lt;br&gt;restauración de la conservación</translation>
    </message>
    <message>
        <source>Unit configuration successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Unidad configurada correctamente.&lt;br&gt;Reinicie la unidad.</translation>
    </message>
    <message>
        <source>Unit configuration reset successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Configuración de la unidad restablecida.&lt;br&gt;Reinicie la unidad.</translation>
    </message>
    <message>
        <source>Save selected configuration?</source>
        <translation>¿Guardar la configuración seleccionada?</translation>
    </message>
    <message>
        <source>Reboot the unit</source>
        <translation>Reinicie la unidad</translation>
    </message>
    <message>
        <source>Invalid display selection</source>
        <translation>Selección de pantalla no válida</translation>
    </message>
    <message>
        <source>System backup in progress.&lt;br&gt;DO NOT unplug USB or power off the unit</source>
        <translation>Copia de seguridad del sistema en curso.&lt;br&gt;NO desconecte el USB ni apague la unidad</translation>
    </message>
    <message>
        <source>All holding timers canceled!</source>
        <translation>¡Todos los temporizadores de conservación cancelados!</translation>
    </message>
    <message>
        <source>&lt;b&gt;EOL Address Detection Started&lt;/b&gt;</source>
        <translation>&lt;b&gt;Detección de dirección EOL iniciada&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Actualización de firmware en curso...</translation>
    </message>
    <message>
        <source>Menu update in progress...</source>
        <translation>Actualización del menú en curso...</translation>
    </message>
</context>
</TS>
