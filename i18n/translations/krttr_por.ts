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
        <source>Reserve Cabinet #%1</source>
        <translation>Gabinete de reserva nº %1</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>Gabinete de ponto de uso nº %1</translation>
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
    <name>LanguagesPanel</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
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
        <source>Manager's PIN# was changed.</source>
        <translation>O PIN do gerente foi alterado.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>Um PIN tem de 4 a 8 dígitos.</translation>
    </message>
    <message>
        <source>Change Manager's PIN#</source>
        <translation>Alterar o PIN do gerente</translation>
    </message>
</context>
<context>
    <name>PlaceholderSettingsItem</name>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>Toque para digitar o PIN</translation>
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
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
    <name>main</name>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>Entrar no modo de limpeza?</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>Limpar a tela agora?</translation>
    </message>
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
</context>
</TS>
