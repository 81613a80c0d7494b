<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>CabinetManager</name>
    <message>
        <source>The configuration file is invalid:
%1</source>
        <translation>O arquivo de configuração é inválido:
%1</translation>
    </message>
    <message>
        <source>The configuration file must be version %1 or lower
%2</source>
        <translation>O arquivo de configuração deve ser da versão %1 ou inferior
%2</translation>
    </message>
    <message>
        <source>Invalid ID connector!
%1</source>
        <translation>Conector de ID inválido!
%1</translation>
    </message>
</context>
<context>
    <name>CabinetNamePanel</name>
    <message>
        <source>This Cabinet&apos;s Name</source>
        <translation>Nome deste gabinete</translation>
    </message>
    <message>
        <source>Reserve Cabinet</source>
        <translation>Gabinete de reserva</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet</source>
        <translation>Gabinete de ponto de uso</translation>
    </message>
    <message>
        <source>This Cabinet&apos;s Index</source>
        <translation>Número deste gabinete</translation>
    </message>
    <message>
        <source>All Cabinet Names</source>
        <translation>Nomes de todos os gabinetes</translation>
    </message>
</context>
<context>
    <name>CabinetSettingsItem</name>
    <message>
        <source>Use first</source>
        <translation>Usar primeiro</translation>
    </message>
    <message>
        <source>Split view</source>
        <translation>Visão dividida</translation>
    </message>
    <message>
        <source>Group dots</source>
        <translation>Agrupar pontos</translation>
    </message>
    <message>
        <source>Individual day parts</source>
        <translation>Períodos do dia individuais</translation>
    </message>
    <message>
        <source>Timer colors</source>
        <translation>Cores dos temporizadores</translation>
    </message>
    <message>
        <source>Advanced zone options</source>
        <translation>Opções avançadas das zonas</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>Modo demonstração</translation>
    </message>
    <message>
        <source>Label font size</source>
        <translation>Tamanho da fonte da etiqueta</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unidade de temperatura</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Volume do som</translation>
    </message>
    <message>
        <source>Screen cleaning reminder</source>
        <translation>Lembrete de limpeza da tela</translation>
    </message>
    <message>
        <source>Reminder after (min)</source>
        <translation>Lembrar após (min)</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>January</source>
        <translation>Janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Março</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junho</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julho</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Setembro</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Outubro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembro</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezembro</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Se</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Te</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Qa</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Qi</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Sx</translation>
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
        <translation>Não é possível iniciar a limpeza com um temporizador ativo</translation>
    </message>
    <message>
        <source>Cleaning Mode</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Limpar a tela</translation>
    </message>
</context>
<context>
    <name>CleaningPanel</name>
    <message>
        <source>Exit Cleaning Mode?</source>
        <translation>Sair do modo de limpeza?</translation>
    </message>
    <message>
        <source>Safe to Clean</source>
        <translation>Pronto para limpar</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Resfriando</translation>
    </message>
</context>
<context>
    <name>ConfigurationConfirmDialog</name>
    <message>
        <source>Model number</source>
        <translation>Número do modelo</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Telas</translation>
    </message>
    <message>
        <source>Touchscreen location</source>
        <translation>Posição da tela sensível ao toque</translation>
    </message>
</context>
<context>
    <name>ConfigurationDialog</name>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Traseira</translation>
    </message>
    <message>
        <source>Cabinet Configuration</source>
        <translation>Configuração do gabinete</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Número do modelo</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Select touchscreen location</source>
        <translation>Selecione a posição da tela sensível ao toque</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Endereço IP:</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>Serial &amp; Model Numbers configured. 

Serial#: %1
Model#: %2</source>
        <translation>Números de série e de modelo configurados.

Nº de série: %1
Nº do modelo: %2</translation>
    </message>
    <message>
        <source>All service panels unlocked!</source>
        <translation>Todos os painéis de serviço desbloqueados!</translation>
    </message>
    <message>
        <source>All update panels unlocked!</source>
        <translation>Todos os painéis de atualização desbloqueados!</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was reset.</source>
        <translation>O PIN do gerente foi redefinido.</translation>
    </message>
    <message>
        <source>Reserve Cabinet #%1</source>
        <translation>Gabinete de reserva nº %1</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>Gabinete de ponto de uso nº %1</translation>
    </message>
    <message>
        <source>Too many failed attempts.
Call service.</source>
        <translation>Demasiadas tentativas falhadas.
Contacte a assistência.</translation>
    </message>
</context>
<context>
    <name>DateTimeItem</name>
    <message>
        <source>Time zone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>Use NTP</source>
        <translation>Usar NTP</translation>
    </message>
    <message>
        <source>DST enabled</source>
        <translation>Horário de verão ativado</translation>
    </message>
    <message>
        <source>Adjustments not allowed
while actively holding.</source>
        <translation>Ajustes não permitidos
durante a conservação.</translation>
    </message>
    <message>
        <source>The clock could not be set.
Date and time are unchanged.</source>
        <translation>Não foi possível acertar o relógio.
A data e a hora não foram alteradas.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;Untick &quot;Use NTP&quot; to set the date and time by hand.</source>
        <translation>O servidor de hora acerta o relógio.&lt;br&gt;Desmarque &quot;Usar NTP&quot; para acertar a data e a hora manualmente.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;The date and time cannot be set by hand on this cabinet.</source>
        <translation>O servidor de hora acerta o relógio.&lt;br&gt;Neste gabinete a data e a hora não podem ser acertadas manualmente.</translation>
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
        <translation>Tempo de conservação:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>Tempo de aviso:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Temp. de conservação</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>Temperatura superior</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Temp. do produto</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>Temperatura inferior</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>Velocidade do ventilador:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>Tempo de reinício:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Tipo de tampa:</translation>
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
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Tipo de fundo:</translation>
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
        <translation>Divisões da zona:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Itens:</translation>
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
        <translation>Café da manhã</translation>
    </message>
    <message>
        <source>Lunch/Dinner</source>
        <translation>Almoço/Jantar</translation>
    </message>
</context>
<context>
    <name>DemoModeItem</name>
    <message>
        <source>Platform Info</source>
        <translation>Informações da plataforma</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>Modo demonstração</translation>
    </message>
    <message>
        <source>Flash discarded products</source>
        <translation>Piscar produtos descartados</translation>
    </message>
    <message>
        <source>Menu editing</source>
        <translation>Edição do menu</translation>
    </message>
    <message>
        <source>Mains supply</source>
        <translation>Alimentação da rede</translation>
    </message>
    <message>
        <source>Cloud route VESK</source>
        <translation>Rota de nuvem VESK</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Importar/exportar arquivos</translation>
    </message>
    <message>
        <source>Screen colors</source>
        <translation>Cores da tela</translation>
    </message>
    <message>
        <source>Screen test</source>
        <translation>Teste da tela</translation>
    </message>
    <message>
        <source>Sound test</source>
        <translation>Teste de som</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de tela</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Toque para digitar o PIN</translation>
    </message>
    <message>
        <source>RFID ACCS. TESTING</source>
        <translation>TESTE ACESS. RFID</translation>
    </message>
</context>
<context>
    <name>EcoModeSettingsItem</name>
    <message>
        <source>Shelf heat in eco mode</source>
        <translation>Aquecimento das prateleiras no modo eco</translation>
    </message>
    <message>
        <source>Turn shelf heat off</source>
        <translation>Desligar o aquecimento das prateleiras</translation>
    </message>
    <message>
        <source>Turn shelf temperature to</source>
        <translation>Ajustar a temperatura das prateleiras para</translation>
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
        <translation>Após nenhuma conservação durante</translation>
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
        <translation>Limpando todos os registros de erros</translation>
    </message>
    <message>
        <source>Continue or Cancel</source>
        <translation>Continuar ou cancelar</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error name</source>
        <translation>Nome do erro</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>Número de registros: </translation>
    </message>
    <message>
        <source>First record: </source>
        <translation>Primeiro registro: </translation>
    </message>
    <message>
        <source>Last record: </source>
        <translation>Último registro: </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
</context>
<context>
    <name>FilesImportExportItem</name>
    <message>
        <source>Holding Log files exported!</source>
        <translation>Registros de conservação exportados!</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>Importar/exportar arquivos</translation>
    </message>
    <message>
        <source>Export Menu Files</source>
        <translation>Exportar arquivos de menu</translation>
    </message>
    <message>
        <source>Import Menu Files</source>
        <translation>Importar arquivos de menu</translation>
    </message>
    <message>
        <source>Export Screen-shots</source>
        <translation>Exportar capturas de tela</translation>
    </message>
    <message>
        <source>Export Wifi Logs</source>
        <translation>Exportar registros de Wi-Fi</translation>
    </message>
    <message>
        <source>Export Kernel Log</source>
        <translation>Exportar registro do kernel</translation>
    </message>
    <message>
        <source>Export Error Log</source>
        <translation>Exportar registro de erros</translation>
    </message>
    <message>
        <source>Export Holding Log</source>
        <translation>Exportar registro de conservação</translation>
    </message>
    <message>
        <source>Export IoT Log</source>
        <translation>Exportar registro de IoT</translation>
    </message>
    <message>
        <source>Check Flash Drive</source>
        <translation>Verificar pen drive</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Menu files exported!</source>
        <translation>Arquivos de menu exportados!</translation>
    </message>
    <message>
        <source>Menu files imported!</source>
        <translation>Arquivos de menu importados!</translation>
    </message>
    <message>
        <source>Menu files not exported.&lt;br&gt;Check the flash drive.</source>
        <translation>Arquivos do menu não exportados.&lt;br&gt;Verifique o pendrive.</translation>
    </message>
    <message>
        <source>No menu file imported.&lt;br&gt;The cabinet&apos;s menu is unchanged.</source>
        <translation>Nenhum arquivo de menu importado.&lt;br&gt;O menu do gabinete não mudou.</translation>
    </message>
    <message>
        <source>Flash drive found.</source>
        <translation>Pendrive encontrado.</translation>
    </message>
    <message>
        <source>No flash drive found.</source>
        <translation>Nenhum pendrive encontrado.</translation>
    </message>
    <message>
        <source>Holding Log export failed!</source>
        <translation>Falha ao exportar o registo de conservação!</translation>
    </message>
    <message>
        <source>Wifi logs exported: %1</source>
        <translation>Registos Wi-Fi exportados: %1</translation>
    </message>
    <message>
        <source>Wifi logs: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Registos Wi-Fi: %1 exportados, %2 mantidos no armário.&lt;br&gt;Verifique a pen USB.</translation>
    </message>
    <message>
        <source>No screen-shots to export!</source>
        <translation>Sem capturas de ecrã para exportar!</translation>
    </message>
    <message>
        <source>Screen-shots exported to flash drive!</source>
        <translation>Capturas de ecrã exportadas para a pen USB!</translation>
    </message>
    <message>
        <source>Screen-shots: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Capturas de ecrã: %1 exportadas, %2 mantidas no armário.&lt;br&gt;Verifique a pen USB.</translation>
    </message>
    <message>
        <source>Kernel log exported!</source>
        <translation>Registo do kernel exportado!</translation>
    </message>
    <message>
        <source>IoT logs exported: %1</source>
        <translation>Registos IoT exportados: %1</translation>
    </message>
    <message>
        <source>No IoT log to export.</source>
        <translation>Não há registo IoT para exportar.</translation>
    </message>
    <message>
        <source>Export failed.&lt;br&gt;Check the flash drive.</source>
        <translation>Falha na exportação.&lt;br&gt;Verifique a pen USB.</translation>
    </message>
    <message>
        <source>Error log exported!</source>
        <translation>Registro de erros exportado!</translation>
    </message>
    <message>
        <source>The kernel log is empty: nothing to export.</source>
        <translation>O registro do kernel está vazio: nada para exportar.</translation>
    </message>
</context>
<context>
    <name>FwVersionsItem</name>
    <message>
        <source>UI software</source>
        <translation>Software da interface</translation>
    </message>
    <message>
        <source>Other UI software</source>
        <translation>Software da outra interface</translation>
    </message>
    <message>
        <source>I/O board</source>
        <translation>Placa de E/S</translation>
    </message>
    <message>
        <source>I/O board #1</source>
        <translation>Placa de E/S nº 1</translation>
    </message>
    <message>
        <source>I/O board #2</source>
        <translation>Placa de E/S nº 2</translation>
    </message>
    <message>
        <source>I/O board #3</source>
        <translation>Placa de E/S nº 3</translation>
    </message>
    <message>
        <source>I/O board #4</source>
        <translation>Placa de E/S nº 4</translation>
    </message>
    <message>
        <source>NFC reader #1</source>
        <translation>Leitor NFC nº 1</translation>
    </message>
    <message>
        <source>NFC reader #2</source>
        <translation>Leitor NFC nº 2</translation>
    </message>
    <message>
        <source>IoT software</source>
        <translation>Software de IoT</translation>
    </message>
    <message>
        <source>IoT SDK</source>
        <translation>SDK de IoT</translation>
    </message>
    <message>
        <source>IoT route</source>
        <translation>Rota de IoT</translation>
    </message>
    <message>
        <source>Products hash</source>
        <translation>Hash dos produtos</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Número do modelo</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>Número da loja</translation>
    </message>
    <message>
        <source>Wifi Monitor</source>
        <translation>Monitor Wi-Fi</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>não informado</translation>
    </message>
</context>
<context>
    <name>GroupItemEditPanel</name>
    <message>
        <source>No products added to the group!</source>
        <translation>Nenhum produto adicionado ao grupo!</translation>
    </message>
    <message>
        <source>Group has invalid name!</source>
        <translation>O grupo tem um nome inválido!</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>Editar grupo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Cancelar?</translation>
    </message>
</context>
<context>
    <name>HaccpController</name>
    <message>
        <source>Holding log not written: %1</source>
        <translation>Registro de conservação não gravado: %1</translation>
    </message>
    <message>
        <source>Holding log cannot be used: %1</source>
        <translation>Registro de conservação não utilizável: %1</translation>
    </message>
</context>
<context>
    <name>HaccpLogPanel</name>
    <message>
        <source>Records could not be stored: those shown may be lost at the next start.</source>
        <translation>Não foi possível gravar os registros: os exibidos podem ser perdidos na próxima inicialização.</translation>
    </message>
    <message>
        <source>The holding log cannot be read or written: new records are not stored.</source>
        <translation>O registro de conservação não pode ser lido nem gravado: novos registros não são gravados.</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nome do produto</translation>
    </message>
    <message>
        <source>Shelf Number</source>
        <translation>Número da prateleira</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>Descartado</translation>
    </message>
    <message>
        <source>Holding Duration</source>
        <translation>Duração da conservação</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>Sem registos</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>Número de registos: </translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>HeaterDiagnosticBox</name>
    <message>
        <source>OFF</source>
        <translation>DESLIGADO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIGADO</translation>
    </message>
    <message>
        <source>Zone </source>
        <translation>Zona </translation>
    </message>
    <message>
        <source>U: </source>
        <comment>upper probe</comment>
        <translation>S: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>lower probe</comment>
        <translation>I: </translation>
    </message>
    <message>
        <source>F: </source>
        <comment>front probe</comment>
        <translation>F: </translation>
    </message>
    <message>
        <source>B: </source>
        <comment>back probe</comment>
        <translation>T: </translation>
    </message>
    <message>
        <source>R: </source>
        <comment>right probe</comment>
        <translation>D: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>left probe</comment>
        <translation>E: </translation>
    </message>
    <message>
        <source>S:</source>
        <comment>fan speed set</comment>
        <translation>Def:</translation>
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
        <translation>Velocidade do ventilador %</translation>
    </message>
    <message>
        <source>Fan speed must be&lt;br&gt;0 to 100%</source>
        <translation>A velocidade do ventilador deve ser&lt;br&gt;de 0 a 100%</translation>
    </message>
    <message>
        <source>Set-point</source>
        <translation>Ponto de ajuste</translation>
    </message>
    <message>
        <source>Temperature test disabled
while actively holding.</source>
        <translation>Teste de temperatura desativado
durante a conservação ativa.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control Temperature:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Temperatura de controle:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cancel
Test</source>
        <translation>Cancelar
teste</translation>
    </message>
    <message>
        <source>Service
Test</source>
        <translation>Teste de
assistência</translation>
    </message>
    <message>
        <source>Raw
Registers</source>
        <translation>Registos
brutos</translation>
    </message>
    <message>
        <source>Cancel All
Holding</source>
        <translation>Cancelar toda
a conservação</translation>
    </message>
</context>
<context>
    <name>HiddenTagsView</name>
    <message>
        <source>Tags Not Found In Bins</source>
        <translation>Etiquetas não encontradas nos compartimentos</translation>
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
        <translation>Produto</translation>
    </message>
    <message>
        <source>De-Register Tag</source>
        <translation>Cancelar registo da etiqueta</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Carteva Import Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Importação Carteva indisponível&lt;br&gt;com temporizadores ativos!</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Conservação</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Menu Import</source>
        <translation>Importar menu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>KrtErrorController</name>
    <message>
        <source>Error log not written: %1</source>
        <translation>Registro de erros não gravado: %1</translation>
    </message>
    <message>
        <source>Master I/O communication loss.</source>
        <translation>Perda de comunicação com a placa E/S principal.</translation>
    </message>
    <message>
        <source>Master I/O sys config timeout.</source>
        <translation>Tempo limite esgotado na configuração do sistema da placa E/S principal.</translation>
    </message>
    <message>
        <source>Master I/O sys config error.</source>
        <translation>Erro na configuração do sistema da placa E/S principal.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 shorted.</source>
        <translation>Sensor de temperatura \3 em curto-circuito.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 open.</source>
        <translation>Sensor de temperatura \3 em circuito aberto.</translation>
    </message>
    <message>
        <source>Heater \3 low temp error.</source>
        <translation>Resistência \3: erro de temperatura baixa.</translation>
    </message>
    <message>
        <source>Heater \3 high temp error.</source>
        <translation>Resistência \3: erro de temperatura alta.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 reference error.</source>
        <translation>Erro de referência do sensor de temperatura \3.</translation>
    </message>
    <message>
        <source>Cold junction \3 error.</source>
        <translation>Erro da junção fria \3.</translation>
    </message>
    <message>
        <source>System over temperature error.</source>
        <translation>Erro de sobreaquecimento do sistema.</translation>
    </message>
    <message>
        <source>Heater \3 over temperature error.</source>
        <translation>Erro de sobreaquecimento da resistência \3.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too low.</source>
        <translation>Zona \3 desativada. Temperatura muito baixa.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too high.</source>
        <translation>Zona \3 desativada. Temperatura muito alta.</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Perda de comunicação com a interface secundária.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Perda de comunicação com a interface principal.</translation>
    </message>
    <message>
        <source>I/O board \3 communication loss.</source>
        <translation>Perda de comunicação com a placa E/S \3.</translation>
    </message>
    <message>
        <source>NFC board \2 communication loss.</source>
        <translation>Perda de comunicação com a placa NFC \2.</translation>
    </message>
    <message>
        <source>Connection refused error. \3</source>
        <translation>Erro: conexão recusada. \3</translation>
    </message>
    <message>
        <source>Remote host closed error. \3</source>
        <translation>Erro: o host remoto fechou a conexão. \3</translation>
    </message>
    <message>
        <source>Host not found error. \3</source>
        <translation>Erro: host não encontrado. \3</translation>
    </message>
    <message>
        <source>Socket access error. \3</source>
        <translation>Erro de acesso ao socket. \3</translation>
    </message>
    <message>
        <source>Socket resource error. \3</source>
        <translation>Erro de recursos do socket. \3</translation>
    </message>
    <message>
        <source>Socket timeout error.</source>
        <translation>Erro: tempo limite do socket esgotado.</translation>
    </message>
    <message>
        <source>Datagram too large error. \3</source>
        <translation>Erro: datagrama muito grande. \3</translation>
    </message>
    <message>
        <source>Network error. \3</source>
        <translation>Erro de rede. \3</translation>
    </message>
    <message>
        <source>Address in use error. \3</source>
        <translation>Erro: endereço já em uso. \3</translation>
    </message>
    <message>
        <source>Socket address not available error. \3</source>
        <translation>Erro: endereço do socket indisponível. \3</translation>
    </message>
    <message>
        <source>Unsupported socket operation error. \3</source>
        <translation>Erro: operação de socket não suportada. \3</translation>
    </message>
    <message>
        <source>Proxy authentication required error. \3</source>
        <translation>Erro: autenticação do proxy necessária. \3</translation>
    </message>
    <message>
        <source>Ssl handshake failed error. \3</source>
        <translation>Erro: falha no handshake SSL. \3</translation>
    </message>
    <message>
        <source>Unfinished socket operation error. \3</source>
        <translation>Erro: operação de socket não concluída. \3</translation>
    </message>
    <message>
        <source>Proxy connection refused error. \3</source>
        <translation>Erro: conexão ao proxy recusada. \3</translation>
    </message>
    <message>
        <source>Proxy connection closed error. \3</source>
        <translation>Erro: conexão ao proxy fechada. \3</translation>
    </message>
    <message>
        <source>Proxy connection timeout error. \3</source>
        <translation>Erro: tempo limite da conexão ao proxy esgotado. \3</translation>
    </message>
    <message>
        <source>Proxy not found error. \3</source>
        <translation>Erro: proxy não encontrado. \3</translation>
    </message>
    <message>
        <source>Proxy protocol error. \3</source>
        <translation>Erro de protocolo do proxy. \3</translation>
    </message>
    <message>
        <source>Operation error. \3</source>
        <translation>Erro de operação. \3</translation>
    </message>
    <message>
        <source>Ssl internal error. \3</source>
        <translation>Erro interno de SSL. \3</translation>
    </message>
    <message>
        <source>Ssl invalid user data error. \3</source>
        <translation>Erro: dados de usuário SSL inválidos. \3</translation>
    </message>
    <message>
        <source>Temporary error. \3</source>
        <translation>Erro temporário. \3</translation>
    </message>
    <message>
        <source>VESK SDK Error.</source>
        <translation>Erro do SDK VESK.</translation>
    </message>
    <message>
        <source>Event handler is not set.</source>
        <translation>O processador de eventos não está definido.</translation>
    </message>
    <message>
        <source>Domain name is not set.</source>
        <translation>O nome de domínio não está definido.</translation>
    </message>
    <message>
        <source>Root CA file is  null.</source>
        <translation>O arquivo da CA raiz é nulo.</translation>
    </message>
    <message>
        <source>Manufacturer name is missing.</source>
        <translation>Falta o nome do fabricante.</translation>
    </message>
    <message>
        <source>Model number is missing.</source>
        <translation>Falta o número do modelo.</translation>
    </message>
    <message>
        <source>Serial number is missing.</source>
        <translation>Falta o número de série.</translation>
    </message>
    <message>
        <source>Device descriptor is missing.</source>
        <translation>Falta o descritor do dispositivo.</translation>
    </message>
    <message>
        <source>Location number is missing.</source>
        <translation>Falta o número do local.</translation>
    </message>
    <message>
        <source>Serial number is not alpha-numeric.</source>
        <translation>O número de série não é alfanumérico.</translation>
    </message>
    <message>
        <source>Device descriptor format is incorrect.</source>
        <translation>O formato do descritor do dispositivo está incorreto.</translation>
    </message>
    <message>
        <source>Device software Id is missing.</source>
        <translation>Falta o ID de software do dispositivo.</translation>
    </message>
    <message>
        <source>Failed to initialize Vesk.</source>
        <translation>Falha ao inicializar o Vesk.</translation>
    </message>
    <message>
        <source>Failed to publish due to unauthorized topic.</source>
        <translation>Falha ao publicar: tópico não autorizado.</translation>
    </message>
    <message>
        <source>Failed to subscribe due to unauthorized topic.</source>
        <translation>Falha ao assinar: tópico não autorizado.</translation>
    </message>
    <message>
        <source>Client ID and client secret key is expired or revoked.</source>
        <translation>O ID de cliente e a chave secreta de cliente expiraram ou foram revogados.</translation>
    </message>
    <message>
        <source>Refresh token is expired or revoked.</source>
        <translation>O token de atualização expirou ou foi revogado.</translation>
    </message>
    <message>
        <source>Unexpected unclassified error.</source>
        <translation>Erro inesperado não classificado.</translation>
    </message>
    <message>
        <source>General underlying TCP/IP error.</source>
        <translation>Erro geral subjacente de TCP/IP.</translation>
    </message>
    <message>
        <source>Error connecting to TCP/IP socket.</source>
        <translation>Erro ao conectar ao socket TCP/IP.</translation>
    </message>
    <message>
        <source>Error reading from TCP/IP socket.</source>
        <translation>Erro ao ler do socket TCP/IP.</translation>
    </message>
    <message>
        <source>Error writing to TCP/IP socket.</source>
        <translation>Erro ao escrever no socket TCP/IP.</translation>
    </message>
    <message>
        <source>General underlying HTTP error.</source>
        <translation>Erro geral subjacente de HTTP.</translation>
    </message>
    <message>
        <source>Error on HTTP GET.</source>
        <translation>Erro no HTTP GET.</translation>
    </message>
    <message>
        <source>Error on HTTP POST.</source>
        <translation>Erro no HTTP POST.</translation>
    </message>
    <message>
        <source>MQTT connect failed due to SSL hostname error.</source>
        <translation>Falha na conexão MQTT: erro no nome de host SSL.</translation>
    </message>
    <message>
        <source>Checksum of the downloaded file does not match with the specified checksum.</source>
        <translation>A soma de verificação do arquivo baixado não corresponde à indicada.</translation>
    </message>
    <message>
        <source>Signature of the checksum cannot be validated.</source>
        <translation>Não foi possível validar a assinatura da soma de verificação.</translation>
    </message>
    <message>
        <source>Error is returned when the kid does not reference.</source>
        <translation>Erro: o ID de chave (kid) não referencia nenhuma chave.</translation>
    </message>
    <message>
        <source>Publish or subscribe failed due ping request failure.</source>
        <translation>Falha ao publicar ou assinar: falha no pedido de ping.</translation>
    </message>
    <message>
        <source>Device init return failed.</source>
        <translation>Falha na inicialização do dispositivo.</translation>
    </message>
    <message>
        <source>Trying to connect to MQTT when there is already a connection.</source>
        <translation>Tentativa de conexão ao MQTT quando já existe uma conexão.</translation>
    </message>
    <message>
        <source>MQTT publish/subscribe failed due to disconnection or failure to connect.</source>
        <translation>Falha ao publicar/assinar MQTT: conexão perdida ou falha ao ligar.</translation>
    </message>
    <message>
        <source>Unknown underlying MQTT error.</source>
        <translation>Erro MQTT subjacente desconhecido.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erro desconhecido.</translation>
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
        <translation>Tempo limite esgotado ao definir a configuração de E/S</translation>
    </message>
    <message>
        <source>I/O Configuration set error</source>
        <translation>Erro ao definir a configuração de E/S</translation>
    </message>
    <message>
        <source>&lt;b&gt;NFC ERROR!&lt;/b&gt;&lt;br&gt;Auto tray detection disabled!</source>
        <translation>&lt;b&gt;ERRO NFC!&lt;/b&gt;&lt;br&gt;Detecção automática de bandejas desativada!</translation>
    </message>
</context>
<context>
    <name>MasterSync</name>
    <message>
        <source>Communicating with Secondary UI</source>
        <translation>Comunicando com a interface secundária</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Erro do sistema&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>Perda de comunicação com a interface secundária.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Perda de comunicação com a interface principal.</translation>
    </message>
    <message>
        <source>Checking for Carteva import</source>
        <translation>Verificando importação Carteva</translation>
    </message>
    <message>
        <source>Default Day-Part loading</source>
        <translation>Carregando período do dia padrão</translation>
    </message>
    <message>
        <source>Checking for Holding Restoration</source>
        <translation>Verificando restauração da conservação</translation>
    </message>
    <message>
        <source>Waiting for Primary UI.</source>
        <translation>Aguardando a interface principal.</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;Secondary UI NOT FOUND!</source>
        <translation>&lt;b&gt;Erro do sistema&lt;/b&gt;&lt;br&gt;Interface secundária NÃO ENCONTRADA!</translation>
    </message>
</context>
<context>
    <name>MbRawRegistersView</name>
    <message>
        <source>I/O Board Registers</source>
        <translation>Registos da placa E/S</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Silence Alarm</source>
        <translation>Silenciar alarme</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsItem</name>
    <message>
        <source>Wi-Fi settings applied.</source>
        <translation>Configurações de Wi-Fi aplicadas.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied.&lt;br&gt;The network in use is unchanged.</source>
        <translation>Configurações de Wi-Fi não aplicadas.&lt;br&gt;A rede em uso não foi alterada.</translation>
    </message>
    <message>
        <source>Wi-Fi settings saved.&lt;br&gt;Wi-Fi is off.</source>
        <translation>Configurações de Wi-Fi salvas.&lt;br&gt;O Wi-Fi está desligado.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied:&lt;br&gt;no network chosen.</source>
        <translation>Configurações de Wi-Fi não aplicadas:&lt;br&gt;nenhuma rede escolhida.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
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
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Máscara de rede</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>Gateway predefinido</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Toque para digitar o PIN</translation>
    </message>
    <message>
        <source>Checking the link</source>
        <translation>A verificar a ligação</translation>
    </message>
    <message>
        <source>Link good</source>
        <translation>Ligação boa</translation>
    </message>
    <message>
        <source>No access point</source>
        <translation>Sem ponto de acesso</translation>
    </message>
    <message>
        <source>No IP address</source>
        <translation>Sem endereço IP</translation>
    </message>
    <message>
        <source>Gateway not answering</source>
        <translation>O gateway não responde</translation>
    </message>
    <message>
        <source>Restarting Wi-Fi</source>
        <translation>A reiniciar o Wi-Fi</translation>
    </message>
    <message>
        <source>No network configured</source>
        <translation>Nenhuma rede configurada</translation>
    </message>
</context>
<context>
    <name>NumericInputEdit</name>
    <message>
        <source>Invalid time value</source>
        <translation>Valor de hora inválido</translation>
    </message>
</context>
<context>
    <name>OrientationDialog</name>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Which way is up on the touchscreen?</source>
        <translation>Qual lado da tela sensível ao toque fica para cima?</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Endereço IP:</translation>
    </message>
</context>
<context>
    <name>PasswordsServiceItem</name>
    <message>
        <source>New PIN #</source>
        <translation>Novo PIN</translation>
    </message>
    <message>
        <source>Confirm PIN #</source>
        <translation>Confirmar PIN</translation>
    </message>
    <message>
        <source>PIN numbers do not match.</source>
        <translation>Os PINs não coincidem.</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was changed.</source>
        <translation>O PIN do gerente foi alterado.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>Um PIN tem de 4 a 8 dígitos.</translation>
    </message>
    <message>
        <source>Change Manager&apos;s PIN#</source>
        <translation>Alterar o PIN do gerente</translation>
    </message>
</context>
<context>
    <name>PressAndGoView</name>
    <message>
        <source>Select Timer To Transfer:</source>
        <translation>Selecione o temporizador a transferir:</translation>
    </message>
</context>
<context>
    <name>ProductItemEditPanel</name>
    <message>
        <source>Product will be removed from group(s)&lt;br&gt;products list</source>
        <translation>O produto será removido da&lt;br&gt;lista de produtos dos grupos</translation>
    </message>
    <message>
        <source>Invalid hold time value!</source>
        <translation>Tempo de conservação inválido!</translation>
    </message>
    <message>
        <source>Invalid warning time value!</source>
        <translation>Tempo de aviso inválido!</translation>
    </message>
    <message>
        <source>Invalid product name!</source>
        <translation>Nome de produto inválido!</translation>
    </message>
    <message>
        <source>Invalid reset time value!</source>
        <translation>Tempo de reinício inválido!</translation>
    </message>
    <message>
        <source>Invalid hold temperature!</source>
        <translation>Temperatura de conservação inválida!</translation>
    </message>
    <message>
        <source>Invalid fan speed!</source>
        <translation>Velocidade do ventilador inválida!</translation>
    </message>
    <message>
        <source>New product</source>
        <translation>Novo produto</translation>
    </message>
    <message>
        <source>Edit product</source>
        <translation>Editar produto</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>Temp. de conservação</translation>
    </message>
    <message>
        <source>Upper temperature</source>
        <translation>Temperatura superior</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Temp. do produto</translation>
    </message>
    <message>
        <source>Lower temperature</source>
        <translation>Temperatura inferior</translation>
    </message>
    <message>
        <source>Holding time</source>
        <translation>Tempo de conservação</translation>
    </message>
    <message>
        <source>Cook more alert time</source>
        <translation>Tempo de alerta para cozinhar mais</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>Tempo de reinício</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Velocidade do ventilador</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Divisões da zona:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Tipo de tampa:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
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
        <translation>Tipo de fundo:</translation>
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
        <translation>Cor:</translation>
    </message>
</context>
<context>
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>DayPart Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Edição de turnos indisponível&lt;br&gt;com temporizadores ativos!</translation>
    </message>
    <message>
        <source>Product Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>Edição de produtos indisponível&lt;br&gt;com temporizadores ativos!</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>Nº PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>Max products/groups reached. Can&apos;t add new products/groups!</source>
        <translation>Máximo de produtos/grupos atingido. Não é possível adicionar mais!</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete product</source>
        <translation>Excluir produto</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Excluir grupo</translation>
    </message>
    <message>
        <source>Empty groups are deleted</source>
        <translation>Os grupos vazios foram excluídos</translation>
    </message>
    <message>
        <source>Product will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>O produto será removido das&lt;br&gt;atribuições de turnos</translation>
    </message>
    <message>
        <source>Group will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>O grupo será removido das&lt;br&gt;atribuições de turnos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Salvar as alterações?</translation>
    </message>
    <message>
        <source>Changes could not be saved!</source>
        <translation>Não foi possível salvar as alterações!</translation>
    </message>
    <message>
        <source>Products Editing Cancelled&lt;br&gt;due to active timers.</source>
        <translation>Edição de produtos cancelada&lt;br&gt;devido a temporizadores ativos.</translation>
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
        <translation>Temp. de conservação</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>Temperatura superior</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>Temp. do produto</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>Temperatura inferior</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>Tempo de conservação:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>Tempo de aviso:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>Tempo de reinício:</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>Tipo de fundo:</translation>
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
        <translation>Velocidade do ventilador:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>Tipo de tampa:</translation>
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
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>Divisões da zona:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Itens:</translation>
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
        <translation>Nenhum produto</translation>
    </message>
    <message>
        <source>No groups</source>
        <translation>Nenhum grupo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove Bins day-part assignments?</source>
        <translation>Remover as atribuições de turnos dos compartimentos?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Salvando...</translation>
    </message>
</context>
<context>
    <name>ResetConfigurationConfirmation</name>
    <message>
        <source>Reset the cabinet configuration?</source>
        <translation>Redefinir a configuração do gabinete?</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>PIN de serviço</translation>
    </message>
</context>
<context>
    <name>RestoreHoldingDialog</name>
    <message>
        <source>Power Interrupted</source>
        <translation>Queda de energia</translation>
    </message>
    <message>
        <source>Keep active timers</source>
        <translation>Manter temporizadores ativos</translation>
    </message>
    <message>
        <source>Clear active timers</source>
        <translation>Apagar temporizadores ativos</translation>
    </message>
    <message>
        <source>Time without power unknown</source>
        <translation>Tempo sem energia desconhecido</translation>
    </message>
</context>
<context>
    <name>RfidAccsTesting</name>
    <message>
        <source>RFID Accessory Testing</source>
        <translation>Teste de acessórios RFID</translation>
    </message>
    <message>
        <source>Universal Tag</source>
        <translation>Etiqueta universal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>SerialModelNumbersDialog</name>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>Número do modelo</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>Número da loja</translation>
    </message>
</context>
<context>
    <name>ServiceListView</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>Períodos do dia</translation>
    </message>
    <message>
        <source>Cabinet Names</source>
        <translation>Nomes dos gabinetes</translation>
    </message>
    <message>
        <source>Wi-Fi Networking</source>
        <translation>Rede Wi-Fi</translation>
    </message>
    <message>
        <source>Zone Diagnostics</source>
        <translation>Diagnóstico das zonas</translation>
    </message>
    <message>
        <source>Errors Log</source>
        <translation>Registro de erros</translation>
    </message>
    <message>
        <source>Holding Log</source>
        <translation>Registro de conservação</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilitários</translation>
    </message>
    <message>
        <source>Eco Mode Options</source>
        <translation>Opções do modo eco</translation>
    </message>
    <message>
        <source>Heater test unavailable&lt;br&gt;while timers are active!</source>
        <translation>Teste dos aquecedores indisponível&lt;br&gt;com temporizadores ativos!</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>PIN de serviço</translation>
    </message>
    <message>
        <source>Changes pending. Please accept or cancel before re-locking.</source>
        <translation>Alterações pendentes. Aceite ou cancele antes de bloquear novamente.</translation>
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
        <translation>Qualidade Wi-Fi: </translation>
    </message>
    <message>
        <source>signal level: </source>
        <translation>nível do sinal: </translation>
    </message>
    <message>
        <source>noise: </source>
        <translation>ruído: </translation>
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
        <translation>endereço MAC: </translation>
    </message>
    <message>
        <source>quality: </source>
        <translation>qualidade: </translation>
    </message>
    <message>
        <source>signal: </source>
        <translation>sinal: </translation>
    </message>
    <message>
        <source>date-time: </source>
        <translation>data-hora: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Auto save</source>
        <translation>Salvar automaticamente</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>Não salvar</translation>
    </message>
</context>
<context>
    <name>SoundManager</name>
    <message>
        <source>Sound files not copied to %1 (%2); the alarms play from the program.</source>
        <translation>Arquivos de som não copiados para %1 (%2); os alarmes tocam a partir do programa.</translation>
    </message>
    <message>
        <source>Alarm sound %1 cannot play.</source>
        <translation>Não é possível tocar o som de alarme %1.</translation>
    </message>
</context>
<context>
    <name>TrayBar</name>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>DISCARD!</source>
        <translation>DESCARTAR!</translation>
    </message>
    <message>
        <source>Cannot start timers until preheat is complete</source>
        <translation>Não é possível iniciar temporizadores antes do fim do pré-aquecimento</translation>
    </message>
    <message>
        <source>Product Mismatch</source>
        <translation>Produto incompatível</translation>
    </message>
    <message>
        <source>Moved out</source>
        <translation>Movido</translation>
    </message>
    <message>
        <source>Menu Mismatch</source>
        <translation>Menu incompatível</translation>
    </message>
    <message>
        <source>Invalid product definition</source>
        <translation>Definição de produto inválida</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>Reiniciar?</translation>
    </message>
</context>
<context>
    <name>UiSkinItem</name>
    <message>
        <source>Dock-area background color</source>
        <translation>Cor de fundo da barra do dock</translation>
    </message>
    <message>
        <source>Page-dots border color</source>
        <translation>Cor da borda dos pontos de página</translation>
    </message>
    <message>
        <source>Page-dots fill color</source>
        <translation>Cor de preenchimento dos pontos de página</translation>
    </message>
    <message>
        <source>Service Title font color</source>
        <translation>Cor da fonte do título de serviço</translation>
    </message>
    <message>
        <source>Service Title font size</source>
        <translation>Tamanho da fonte do título de serviço</translation>
    </message>
    <message>
        <source>General Panel background color</source>
        <translation>Cor de fundo do painel geral</translation>
    </message>
    <message>
        <source>Keyboard Button color</source>
        <translation>Cor dos botões do teclado</translation>
    </message>
    <message>
        <source>Keyboard Button text color</source>
        <translation>Cor do texto dos botões do teclado</translation>
    </message>
    <message>
        <source>Dialog background color</source>
        <translation>Cor de fundo das caixas de diálogo</translation>
    </message>
    <message>
        <source>General font color</source>
        <translation>Cor geral da fonte</translation>
    </message>
    <message>
        <source>UI customization</source>
        <translation>Personalização da interface</translation>
    </message>
</context>
<context>
    <name>UpdatesListView</name>
    <message>
        <source>Carteva file imported: </source>
        <translation>Arquivo Carteva importado: </translation>
    </message>
    <message>
        <source>File version is not supported: </source>
        <translation>Versão de arquivo não suportada: </translation>
    </message>
    <message>
        <source>Carteva file import failed: </source>
        <translation>Falha ao importar arquivo Carteva: </translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>&lt;b&gt;Carteva&lt;/b&gt; Update</source>
        <translation>Atualização &lt;b&gt;Carteva&lt;/b&gt;</translation>
    </message>
    <message>
        <source>No Carteva files found!</source>
        <translation>Nenhum arquivo Carteva encontrado!</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Toque para digitar o PIN</translation>
    </message>
    <message>
        <source>Not available on this display</source>
        <translation>Não disponível nesta tela</translation>
    </message>
</context>
<context>
    <name>VscrollMessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>End. MAC</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Sinal</translation>
    </message>
    <message>
        <source>Freq(GHz)</source>
        <translation>Freq. (GHz)</translation>
    </message>
    <message>
        <source>No networks found</source>
        <translation>Nenhuma rede encontrada</translation>
    </message>
</context>
<context>
    <name>WifiSettingsDialog</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Configurações de Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>procurar</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(inalterado)</translation>
    </message>
    <message>
        <source>WPA Enabled</source>
        <translation>WPA ativado</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identidade</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>ZoneManager</name>
    <message>
        <source>Zone error: temperature too low.</source>
        <translation>Erro de zona: temperatura muito baixa.</translation>
    </message>
    <message>
        <source>Zone error: temperature too high</source>
        <translation>Erro de zona: temperatura muito alta</translation>
    </message>
    <message>
        <source>Zone error: temp. B too low.</source>
        <translation>Erro de zona: temp. B muito baixa.</translation>
    </message>
    <message>
        <source>Zone error: temp. B too high</source>
        <translation>Erro de zona: temp. B muito alta</translation>
    </message>
    <message>
        <source>I/O board comm loss.</source>
        <translation>Perda de comunicação com a placa de E/S.</translation>
    </message>
    <message>
        <source>Primary I/O board comm lost.</source>
        <translation>Comunicação perdida com a placa de E/S principal.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>Perda de comunicação com a interface principal.</translation>
    </message>
    <message>
        <source>Zone error: temperature sensor error</source>
        <translation>Erro de zona: falha do sensor de temperatura</translation>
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
        <translation>Desligado</translation>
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
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Exit Eco Mode?</source>
        <translation>Sair do modo eco?</translation>
    </message>
    <message>
        <source>Power On?</source>
        <translation>Ligar?</translation>
    </message>
    <message>
        <source>Enter Eco Mode?</source>
        <translation>Entrar no modo eco?</translation>
    </message>
</context>
<context>
    <name>ZonesHeatersServiceItem</name>
    <message>
        <source>Tests cancelled. Active timers.</source>
        <translation>Testes cancelados. Temporizadores ativos.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>&lt;b&gt;System Error:&lt;/b&gt;&lt;br&gt;Modbus Link Broken.</source>
        <translation>&lt;b&gt;Erro do sistema:&lt;/b&gt;&lt;br&gt;Conexão Modbus interrompida.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ambient temperature too high!&lt;/b&gt;&lt;br&gt;Move the cabinet away from heat sources and keep its vents clear.</source>
        <translation>&lt;b&gt;Temperatura ambiente muito alta!&lt;/b&gt;&lt;br&gt;Afaste o gabinete de fontes de calor e mantenha as aberturas de ventilação livres.</translation>
    </message>
    <message>
        <source>Two displays use the same role on the cabinet link.&lt;br&gt;Reset the configuration of one of them.</source>
        <translation>Duas telas usam a mesma função no link do gabinete.&lt;br&gt;Redefina a configuração de uma delas.</translation>
    </message>
    <message>
        <source>Two PRIMARY touchscreens detected. Change configuration of the SECONDARY touchscreen.</source>
        <translation>Duas telas sensíveis ao toque PRINCIPAIS detectadas. Altere a configuração da tela sensível ao toque SECUNDÁRIA.</translation>
    </message>
    <message>
        <source>File transfer from the other display failed.&lt;br&gt;The file was not saved.</source>
        <translation>Falha na transferência de arquivo da outra tela.&lt;br&gt;O arquivo não foi salvo.</translation>
    </message>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>Entrar no modo de limpeza?</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>Limpar a tela agora?</translation>
    </message>
    <message>
        <source>Waiting for hold&lt;br&gt;restoration confirmation</source>
        <translation>Aguardando confirmação da&lt;br&gt;restauração da conservação</translation>
    </message>
    <message>
        <source>Unit configuration successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Unidade configurada com sucesso.&lt;br&gt;Reinicie a unidade.</translation>
    </message>
    <message>
        <source>Unit configuration reset successful.&lt;br&gt;Reboot the unit.</source>
        <translation>Configuração da unidade redefinida com sucesso.&lt;br&gt;Reinicie a unidade.</translation>
    </message>
    <message>
        <source>Save selected configuration?</source>
        <translation>Salvar a configuração selecionada?</translation>
    </message>
    <message>
        <source>Reboot the unit</source>
        <translation>Reinicie a unidade</translation>
    </message>
    <message>
        <source>Invalid display selection</source>
        <translation>Seleção de tela inválida</translation>
    </message>
    <message>
        <source>System backup in progress.&lt;br&gt;DO NOT unplug USB or power off the unit</source>
        <translation>Backup do sistema em andamento.&lt;br&gt;NÃO desconecte o USB nem desligue a unidade</translation>
    </message>
    <message>
        <source>All holding timers canceled!</source>
        <translation>Todos os temporizadores de conservação cancelados!</translation>
    </message>
    <message>
        <source>&lt;b&gt;EOL Address Detection Started&lt;/b&gt;</source>
        <translation>&lt;b&gt;Detecção de endereço EOL iniciada&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Atualização do firmware em curso...</translation>
    </message>
    <message>
        <source>Menu update in progress...</source>
        <translation>Atualização do menu em curso...</translation>
    </message>
</context>
</TS>
