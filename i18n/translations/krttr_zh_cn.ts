<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>CabinetManager</name>
    <message>
        <source>The configuration file is invalid:
%1</source>
        <translation>配置文件无效：
%1</translation>
    </message>
    <message>
        <source>The configuration file must be version %1 or lower
%2</source>
        <translation>配置文件版本必须为 %1 或更低
%2</translation>
    </message>
    <message>
        <source>Invalid ID connector!
%1</source>
        <translation>ID 连接器无效！
%1</translation>
    </message>
</context>
<context>
    <name>CabinetNamePanel</name>
    <message>
        <source>This Cabinet&apos;s Name</source>
        <translation>本保温柜名称</translation>
    </message>
    <message>
        <source>Reserve Cabinet</source>
        <translation>备用保温柜</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet</source>
        <translation>出餐保温柜</translation>
    </message>
    <message>
        <source>This Cabinet&apos;s Index</source>
        <translation>本保温柜编号</translation>
    </message>
    <message>
        <source>All Cabinet Names</source>
        <translation>所有保温柜名称</translation>
    </message>
</context>
<context>
    <name>CabinetSettingsItem</name>
    <message>
        <source>Use first</source>
        <translation>优先使用</translation>
    </message>
    <message>
        <source>Split view</source>
        <translation>分屏视图</translation>
    </message>
    <message>
        <source>Group dots</source>
        <translation>分组圆点</translation>
    </message>
    <message>
        <source>Individual day parts</source>
        <translation>单独时段</translation>
    </message>
    <message>
        <source>Timer colors</source>
        <translation>计时器颜色</translation>
    </message>
    <message>
        <source>Advanced zone options</source>
        <translation>高级区域选项</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>演示模式</translation>
    </message>
    <message>
        <source>Label font size</source>
        <translation>标签字号</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Screen cleaning reminder</source>
        <translation>屏幕清洁提醒</translation>
    </message>
    <message>
        <source>Reminder after (min)</source>
        <translation>提醒间隔（分钟）</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>二</translation>
    </message>
    <message>
        <source>We</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>六</translation>
    </message>
</context>
<context>
    <name>CleaningOptionsPanel</name>
    <message>
        <source>Cannot start clean mode with active timer</source>
        <translation>计时器运行时无法开始清洁</translation>
    </message>
    <message>
        <source>Cleaning Mode</source>
        <translation>清洁模式</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>清洁屏幕</translation>
    </message>
</context>
<context>
    <name>CleaningPanel</name>
    <message>
        <source>Exit Cleaning Mode?</source>
        <translation>退出清洁模式？</translation>
    </message>
    <message>
        <source>Safe to Clean</source>
        <translation>可以清洁</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>正在冷却</translation>
    </message>
</context>
<context>
    <name>ConfigurationConfirmDialog</name>
    <message>
        <source>Model number</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>显示屏</translation>
    </message>
    <message>
        <source>Touchscreen location</source>
        <translation>触摸屏位置</translation>
    </message>
</context>
<context>
    <name>ConfigurationDialog</name>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后</translation>
    </message>
    <message>
        <source>Cabinet Configuration</source>
        <translation>保温柜配置</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Select touchscreen location</source>
        <translation>选择触摸屏位置</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 地址：</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>Serial &amp; Model Numbers configured. 

Serial#: %1
Model#: %2</source>
        <translation>序列号和型号已配置。

序列号：%1
型号：%2</translation>
    </message>
    <message>
        <source>All service panels unlocked!</source>
        <translation>所有维修面板已解锁！</translation>
    </message>
    <message>
        <source>All update panels unlocked!</source>
        <translation>所有更新面板已解锁！</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was reset.</source>
        <translation>经理 PIN 码已重置。</translation>
    </message>
    <message>
        <source>Reserve Cabinet #%1</source>
        <translation>备用保温柜 %1 号</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>出餐保温柜 %1 号</translation>
    </message>
    <message>
        <source>Too many failed attempts.
Call service.</source>
        <translation>失败次数过多。
请联系维修服务。</translation>
    </message>
</context>
<context>
    <name>DateTimeItem</name>
    <message>
        <source>Time zone:</source>
        <translation>时区：</translation>
    </message>
    <message>
        <source>Use NTP</source>
        <translation>使用 NTP</translation>
    </message>
    <message>
        <source>DST enabled</source>
        <translation>已启用夏令时</translation>
    </message>
    <message>
        <source>Adjustments not allowed
while actively holding.</source>
        <translation>保温期间
不允许调整。</translation>
    </message>
    <message>
        <source>The clock could not be set.
Date and time are unchanged.</source>
        <translation>无法设置时钟。
日期和时间未更改。</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;Untick &quot;Use NTP&quot; to set the date and time by hand.</source>
        <translation>时间服务器正在设置时钟。&lt;br&gt;取消勾选“使用 NTP”即可手动设置日期和时间。</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;The date and time cannot be set by hand on this cabinet.</source>
        <translation>时间服务器正在设置时钟。&lt;br&gt;此柜无法手动设置日期和时间。</translation>
    </message>
</context>
<context>
    <name>DayPartEditAssignItem</name>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>保温时间：</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>警告时间：</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>保温温度</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>上限温度</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>产品温度</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>下限温度</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>风扇速度：</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>重置时间：</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>盖子类型：</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>实心</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>通风</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>底部类型：</translation>
    </message>
    <message>
        <source>False</source>
        <translation>假底</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>区域划分：</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>项目：</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>区域</translation>
    </message>
</context>
<context>
    <name>DayPartEditPanel</name>
    <message>
        <source>Breakfast</source>
        <translation>早餐</translation>
    </message>
    <message>
        <source>Lunch/Dinner</source>
        <translation>午餐/晚餐</translation>
    </message>
</context>
<context>
    <name>DemoModeItem</name>
    <message>
        <source>Platform Info</source>
        <translation>平台信息</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>演示模式</translation>
    </message>
    <message>
        <source>Flash discarded products</source>
        <translation>闪烁已丢弃产品</translation>
    </message>
    <message>
        <source>Menu editing</source>
        <translation>菜单编辑</translation>
    </message>
    <message>
        <source>Mains supply</source>
        <translation>市电供电</translation>
    </message>
    <message>
        <source>Cloud route VESK</source>
        <translation>云路由 VESK</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>文件导入/导出</translation>
    </message>
    <message>
        <source>Screen colors</source>
        <translation>屏幕颜色</translation>
    </message>
    <message>
        <source>Screen test</source>
        <translation>屏幕测试</translation>
    </message>
    <message>
        <source>Sound test</source>
        <translation>声音测试</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>屏幕截图</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>点击输入 PIN</translation>
    </message>
    <message>
        <source>RFID ACCS. TESTING</source>
        <translation>RFID配件测试</translation>
    </message>
</context>
<context>
    <name>EcoModeSettingsItem</name>
    <message>
        <source>Shelf heat in eco mode</source>
        <translation>节能模式下的层架加热</translation>
    </message>
    <message>
        <source>Turn shelf heat off</source>
        <translation>关闭层架加热</translation>
    </message>
    <message>
        <source>Turn shelf temperature to</source>
        <translation>将层架温度设为</translation>
    </message>
    <message>
        <source>Suggest eco mode</source>
        <translation>建议节能模式</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>After no holding for</source>
        <translation>无保温持续</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分钟</translation>
    </message>
</context>
<context>
    <name>ErrorLogPanel</name>
    <message>
        <source>Clearing All Error Logs</source>
        <translation>正在清除所有错误日志</translation>
    </message>
    <message>
        <source>Continue or Cancel</source>
        <translation>继续或取消</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Error name</source>
        <translation>错误名称</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>记录数: </translation>
    </message>
    <message>
        <source>First record: </source>
        <translation>首条记录: </translation>
    </message>
    <message>
        <source>Last record: </source>
        <translation>末条记录: </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
</context>
<context>
    <name>FilesImportExportItem</name>
    <message>
        <source>Holding Log files exported!</source>
        <translation>保温日志已导出！</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>文件导入/导出</translation>
    </message>
    <message>
        <source>Export Menu Files</source>
        <translation>导出菜单文件</translation>
    </message>
    <message>
        <source>Import Menu Files</source>
        <translation>导入菜单文件</translation>
    </message>
    <message>
        <source>Export Screen-shots</source>
        <translation>导出屏幕截图</translation>
    </message>
    <message>
        <source>Export Wifi Logs</source>
        <translation>导出 Wi-Fi 日志</translation>
    </message>
    <message>
        <source>Export Kernel Log</source>
        <translation>导出内核日志</translation>
    </message>
    <message>
        <source>Export Error Log</source>
        <translation>导出错误日志</translation>
    </message>
    <message>
        <source>Export Holding Log</source>
        <translation>导出保温日志</translation>
    </message>
    <message>
        <source>Export IoT Log</source>
        <translation>导出 IoT 日志</translation>
    </message>
    <message>
        <source>Check Flash Drive</source>
        <translation>检查 U 盘</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Menu files exported!</source>
        <translation>菜单文件已导出！</translation>
    </message>
    <message>
        <source>Menu files imported!</source>
        <translation>菜单文件已导入！</translation>
    </message>
    <message>
        <source>Menu files not exported.&lt;br&gt;Check the flash drive.</source>
        <translation>菜单文件未导出。&lt;br&gt;请检查U盘。</translation>
    </message>
    <message>
        <source>No menu file imported.&lt;br&gt;The cabinet&apos;s menu is unchanged.</source>
        <translation>未导入菜单文件。&lt;br&gt;保温柜菜单未更改。</translation>
    </message>
    <message>
        <source>Flash drive found.</source>
        <translation>已找到U盘。</translation>
    </message>
    <message>
        <source>No flash drive found.</source>
        <translation>未找到U盘。</translation>
    </message>
    <message>
        <source>Holding Log export failed!</source>
        <translation>保温记录导出失败！</translation>
    </message>
    <message>
        <source>Wifi logs exported: %1</source>
        <translation>已导出 Wi-Fi 日志：%1</translation>
    </message>
    <message>
        <source>Wifi logs: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Wi-Fi 日志：已导出 %1 个，%2 个保留在柜中。&lt;br&gt;请检查 U 盘。</translation>
    </message>
    <message>
        <source>No screen-shots to export!</source>
        <translation>没有可导出的屏幕截图!</translation>
    </message>
    <message>
        <source>Screen-shots exported to flash drive!</source>
        <translation>屏幕截图已导出到 U 盘!</translation>
    </message>
    <message>
        <source>Screen-shots: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>屏幕截图: 已导出 %1 张, %2 张保留在柜中。&lt;br&gt;请检查 U 盘。</translation>
    </message>
    <message>
        <source>Kernel log exported!</source>
        <translation>内核日志已导出！</translation>
    </message>
    <message>
        <source>IoT logs exported: %1</source>
        <translation>已导出 IoT 日志：%1</translation>
    </message>
    <message>
        <source>No IoT log to export.</source>
        <translation>没有可导出的 IoT 日志。</translation>
    </message>
    <message>
        <source>Export failed.&lt;br&gt;Check the flash drive.</source>
        <translation>导出失败。&lt;br&gt;请检查 U 盘。</translation>
    </message>
    <message>
        <source>Error log exported!</source>
        <translation>错误日志已导出！</translation>
    </message>
    <message>
        <source>The kernel log is empty: nothing to export.</source>
        <translation>内核日志为空：没有可导出的内容。</translation>
    </message>
</context>
<context>
    <name>FwVersionsItem</name>
    <message>
        <source>UI software</source>
        <translation>界面软件</translation>
    </message>
    <message>
        <source>Other UI software</source>
        <translation>另一界面软件</translation>
    </message>
    <message>
        <source>I/O board</source>
        <translation>I/O 板</translation>
    </message>
    <message>
        <source>I/O board #1</source>
        <translation>I/O 板 1 号</translation>
    </message>
    <message>
        <source>I/O board #2</source>
        <translation>I/O 板 2 号</translation>
    </message>
    <message>
        <source>I/O board #3</source>
        <translation>I/O 板 3 号</translation>
    </message>
    <message>
        <source>I/O board #4</source>
        <translation>I/O 板 4 号</translation>
    </message>
    <message>
        <source>NFC reader #1</source>
        <translation>NFC 读卡器 1 号</translation>
    </message>
    <message>
        <source>NFC reader #2</source>
        <translation>NFC 读卡器 2 号</translation>
    </message>
    <message>
        <source>IoT software</source>
        <translation>IoT 软件</translation>
    </message>
    <message>
        <source>IoT SDK</source>
        <translation>IoT 开发包</translation>
    </message>
    <message>
        <source>IoT route</source>
        <translation>IoT 路由</translation>
    </message>
    <message>
        <source>Products hash</source>
        <translation>产品哈希</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>门店编号</translation>
    </message>
    <message>
        <source>Wifi Monitor</source>
        <translation>Wi-Fi 监视器</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>未报告</translation>
    </message>
</context>
<context>
    <name>GroupItemEditPanel</name>
    <message>
        <source>No products added to the group!</source>
        <translation>组中未添加产品！</translation>
    </message>
    <message>
        <source>Group has invalid name!</source>
        <translation>组名称无效！</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>新组</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>编辑组</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>取消？</translation>
    </message>
</context>
<context>
    <name>HaccpController</name>
    <message>
        <source>Holding log not written: %1</source>
        <translation>保温日志未写入：%1</translation>
    </message>
    <message>
        <source>Holding log cannot be used: %1</source>
        <translation>保温日志无法使用：%1</translation>
    </message>
</context>
<context>
    <name>HaccpLogPanel</name>
    <message>
        <source>Records could not be stored: those shown may be lost at the next start.</source>
        <translation>记录无法保存：显示的记录可能在下次启动时丢失。</translation>
    </message>
    <message>
        <source>The holding log cannot be read or written: new records are not stored.</source>
        <translation>保温日志无法读取或写入：新记录不会被保存。</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>产品名称</translation>
    </message>
    <message>
        <source>Shelf Number</source>
        <translation>层架编号</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>已丢弃</translation>
    </message>
    <message>
        <source>Holding Duration</source>
        <translation>保温时长</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>无记录</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>记录数：</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>HeaterDiagnosticBox</name>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Zone </source>
        <translation>区域 </translation>
    </message>
    <message>
        <source>U: </source>
        <comment>upper probe</comment>
        <translation>上: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>lower probe</comment>
        <translation>下: </translation>
    </message>
    <message>
        <source>F: </source>
        <comment>front probe</comment>
        <translation>前: </translation>
    </message>
    <message>
        <source>B: </source>
        <comment>back probe</comment>
        <translation>后: </translation>
    </message>
    <message>
        <source>R: </source>
        <comment>right probe</comment>
        <translation>右: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>left probe</comment>
        <translation>左: </translation>
    </message>
    <message>
        <source>S:</source>
        <comment>fan speed set</comment>
        <translation>设定:</translation>
    </message>
    <message>
        <source>A:</source>
        <comment>fan speed measured</comment>
        <translation>实际:</translation>
    </message>
</context>
<context>
    <name>HeatersDiagnosticsItem</name>
    <message>
        <source>Fan speed %</source>
        <translation>风扇转速 %</translation>
    </message>
    <message>
        <source>Fan speed must be&lt;br&gt;0 to 100%</source>
        <translation>风扇转速必须为&lt;br&gt;0 到 100%</translation>
    </message>
    <message>
        <source>Set-point</source>
        <translation>设定值</translation>
    </message>
    <message>
        <source>Temperature test disabled
while actively holding.</source>
        <translation>正在保温时
温度测试已禁用。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control Temperature:&lt;/b&gt;</source>
        <translation>&lt;b&gt;控制温度：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cancel
Test</source>
        <translation>取消
测试</translation>
    </message>
    <message>
        <source>Service
Test</source>
        <translation>维修
测试</translation>
    </message>
    <message>
        <source>Raw
Registers</source>
        <translation>原始
寄存器</translation>
    </message>
    <message>
        <source>Cancel All
Holding</source>
        <translation>取消全部
保温</translation>
    </message>
</context>
<context>
    <name>HiddenTagsView</name>
    <message>
        <source>Tags Not Found In Bins</source>
        <translation>未在格位中找到的标签</translation>
    </message>
    <message>
        <source>Tag #</source>
        <translation>标签号</translation>
    </message>
    <message>
        <source>Bin #</source>
        <translation>格位号</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>De-Register Tag</source>
        <translation>注销标签</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Carteva Import Unavailable&lt;br&gt;while timers are active!</source>
        <translation>计时器运行时&lt;br&gt;无法导入 Carteva！</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>保温</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Menu Import</source>
        <translation>导入菜单</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>KrtErrorController</name>
    <message>
        <source>Error log not written: %1</source>
        <translation>错误日志未写入：%1</translation>
    </message>
    <message>
        <source>Master I/O communication loss.</source>
        <translation>与主 I/O 板的通信中断。</translation>
    </message>
    <message>
        <source>Master I/O sys config timeout.</source>
        <translation>主 I/O 板系统配置超时。</translation>
    </message>
    <message>
        <source>Master I/O sys config error.</source>
        <translation>主 I/O 板系统配置错误。</translation>
    </message>
    <message>
        <source>Temperature sensor \3 shorted.</source>
        <translation>温度传感器 \3 短路。</translation>
    </message>
    <message>
        <source>Temperature sensor \3 open.</source>
        <translation>温度传感器 \3 开路。</translation>
    </message>
    <message>
        <source>Heater \3 low temp error.</source>
        <translation>加热器 \3 低温错误。</translation>
    </message>
    <message>
        <source>Heater \3 high temp error.</source>
        <translation>加热器 \3 高温错误。</translation>
    </message>
    <message>
        <source>Temperature sensor \3 reference error.</source>
        <translation>温度传感器 \3 基准错误。</translation>
    </message>
    <message>
        <source>Cold junction \3 error.</source>
        <translation>冷端 \3 错误。</translation>
    </message>
    <message>
        <source>System over temperature error.</source>
        <translation>系统过温错误。</translation>
    </message>
    <message>
        <source>Heater \3 over temperature error.</source>
        <translation>加热器 \3 过温错误。</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too low.</source>
        <translation>区域 \3 已禁用。温度过低。</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too high.</source>
        <translation>区域 \3 已禁用。温度过高。</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>与副界面的通信中断。</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>与主界面的通信中断。</translation>
    </message>
    <message>
        <source>I/O board \3 communication loss.</source>
        <translation>与 I/O 板 \3 的通信中断。</translation>
    </message>
    <message>
        <source>NFC board \2 communication loss.</source>
        <translation>与 NFC 板 \2 的通信中断。</translation>
    </message>
    <message>
        <source>Connection refused error. \3</source>
        <translation>错误：连接被拒绝。\3</translation>
    </message>
    <message>
        <source>Remote host closed error. \3</source>
        <translation>错误：远程主机关闭了连接。\3</translation>
    </message>
    <message>
        <source>Host not found error. \3</source>
        <translation>错误：找不到主机。\3</translation>
    </message>
    <message>
        <source>Socket access error. \3</source>
        <translation>套接字访问错误。\3</translation>
    </message>
    <message>
        <source>Socket resource error. \3</source>
        <translation>套接字资源错误。\3</translation>
    </message>
    <message>
        <source>Socket timeout error.</source>
        <translation>套接字超时错误。</translation>
    </message>
    <message>
        <source>Datagram too large error. \3</source>
        <translation>错误：数据报过大。\3</translation>
    </message>
    <message>
        <source>Network error. \3</source>
        <translation>网络错误。\3</translation>
    </message>
    <message>
        <source>Address in use error. \3</source>
        <translation>错误：地址已被占用。\3</translation>
    </message>
    <message>
        <source>Socket address not available error. \3</source>
        <translation>错误：套接字地址不可用。\3</translation>
    </message>
    <message>
        <source>Unsupported socket operation error. \3</source>
        <translation>错误：不支持的套接字操作。\3</translation>
    </message>
    <message>
        <source>Proxy authentication required error. \3</source>
        <translation>错误：需要代理身份验证。\3</translation>
    </message>
    <message>
        <source>Ssl handshake failed error. \3</source>
        <translation>错误：SSL 握手失败。\3</translation>
    </message>
    <message>
        <source>Unfinished socket operation error. \3</source>
        <translation>错误：套接字操作未完成。\3</translation>
    </message>
    <message>
        <source>Proxy connection refused error. \3</source>
        <translation>错误：代理拒绝连接。\3</translation>
    </message>
    <message>
        <source>Proxy connection closed error. \3</source>
        <translation>错误：代理连接已关闭。\3</translation>
    </message>
    <message>
        <source>Proxy connection timeout error. \3</source>
        <translation>错误：代理连接超时。\3</translation>
    </message>
    <message>
        <source>Proxy not found error. \3</source>
        <translation>错误：找不到代理。\3</translation>
    </message>
    <message>
        <source>Proxy protocol error. \3</source>
        <translation>代理协议错误。\3</translation>
    </message>
    <message>
        <source>Operation error. \3</source>
        <translation>操作错误。\3</translation>
    </message>
    <message>
        <source>Ssl internal error. \3</source>
        <translation>SSL 内部错误。\3</translation>
    </message>
    <message>
        <source>Ssl invalid user data error. \3</source>
        <translation>错误：SSL 用户数据无效。\3</translation>
    </message>
    <message>
        <source>Temporary error. \3</source>
        <translation>临时错误。\3</translation>
    </message>
    <message>
        <source>VESK SDK Error.</source>
        <translation>VESK SDK 错误。</translation>
    </message>
    <message>
        <source>Event handler is not set.</source>
        <translation>未设置事件处理程序。</translation>
    </message>
    <message>
        <source>Domain name is not set.</source>
        <translation>未设置域名。</translation>
    </message>
    <message>
        <source>Root CA file is  null.</source>
        <translation>根 CA 文件为空。</translation>
    </message>
    <message>
        <source>Manufacturer name is missing.</source>
        <translation>缺少制造商名称。</translation>
    </message>
    <message>
        <source>Model number is missing.</source>
        <translation>缺少型号。</translation>
    </message>
    <message>
        <source>Serial number is missing.</source>
        <translation>缺少序列号。</translation>
    </message>
    <message>
        <source>Device descriptor is missing.</source>
        <translation>缺少设备描述符。</translation>
    </message>
    <message>
        <source>Location number is missing.</source>
        <translation>缺少门店编号。</translation>
    </message>
    <message>
        <source>Serial number is not alpha-numeric.</source>
        <translation>序列号不是字母数字。</translation>
    </message>
    <message>
        <source>Device descriptor format is incorrect.</source>
        <translation>设备描述符格式不正确。</translation>
    </message>
    <message>
        <source>Device software Id is missing.</source>
        <translation>缺少设备软件 ID。</translation>
    </message>
    <message>
        <source>Failed to initialize Vesk.</source>
        <translation>Vesk 初始化失败。</translation>
    </message>
    <message>
        <source>Failed to publish due to unauthorized topic.</source>
        <translation>主题未授权，发布失败。</translation>
    </message>
    <message>
        <source>Failed to subscribe due to unauthorized topic.</source>
        <translation>主题未授权，订阅失败。</translation>
    </message>
    <message>
        <source>Client ID and client secret key is expired or revoked.</source>
        <translation>客户端 ID 和客户端密钥已过期或被吊销。</translation>
    </message>
    <message>
        <source>Refresh token is expired or revoked.</source>
        <translation>刷新令牌已过期或被吊销。</translation>
    </message>
    <message>
        <source>Unexpected unclassified error.</source>
        <translation>意外的未分类错误。</translation>
    </message>
    <message>
        <source>General underlying TCP/IP error.</source>
        <translation>常规底层 TCP/IP 错误。</translation>
    </message>
    <message>
        <source>Error connecting to TCP/IP socket.</source>
        <translation>连接 TCP/IP 套接字时出错。</translation>
    </message>
    <message>
        <source>Error reading from TCP/IP socket.</source>
        <translation>从 TCP/IP 套接字读取时出错。</translation>
    </message>
    <message>
        <source>Error writing to TCP/IP socket.</source>
        <translation>写入 TCP/IP 套接字时出错。</translation>
    </message>
    <message>
        <source>General underlying HTTP error.</source>
        <translation>常规底层 HTTP 错误。</translation>
    </message>
    <message>
        <source>Error on HTTP GET.</source>
        <translation>HTTP GET 出错。</translation>
    </message>
    <message>
        <source>Error on HTTP POST.</source>
        <translation>HTTP POST 出错。</translation>
    </message>
    <message>
        <source>MQTT connect failed due to SSL hostname error.</source>
        <translation>SSL 主机名错误，MQTT 连接失败。</translation>
    </message>
    <message>
        <source>Checksum of the downloaded file does not match with the specified checksum.</source>
        <translation>下载文件的校验和与指定的校验和不符。</translation>
    </message>
    <message>
        <source>Signature of the checksum cannot be validated.</source>
        <translation>无法验证校验和的签名。</translation>
    </message>
    <message>
        <source>Error is returned when the kid does not reference.</source>
        <translation>错误：密钥 ID (kid) 未引用任何密钥。</translation>
    </message>
    <message>
        <source>Publish or subscribe failed due ping request failure.</source>
        <translation>ping 请求失败，发布或订阅失败。</translation>
    </message>
    <message>
        <source>Device init return failed.</source>
        <translation>设备初始化失败。</translation>
    </message>
    <message>
        <source>Trying to connect to MQTT when there is already a connection.</source>
        <translation>已存在连接时尝试连接 MQTT。</translation>
    </message>
    <message>
        <source>MQTT publish/subscribe failed due to disconnection or failure to connect.</source>
        <translation>因断开或连接失败，MQTT 发布/订阅失败。</translation>
    </message>
    <message>
        <source>Unknown underlying MQTT error.</source>
        <translation>未知的底层 MQTT 错误。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
    </message>
</context>
<context>
    <name>LanguagesPanel</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>MasterIoManager</name>
    <message>
        <source>I/O Configuration set timed out</source>
        <translation>I/O 配置设置超时</translation>
    </message>
    <message>
        <source>I/O Configuration set error</source>
        <translation>I/O 配置设置错误</translation>
    </message>
    <message>
        <source>&lt;b&gt;NFC ERROR!&lt;/b&gt;&lt;br&gt;Auto tray detection disabled!</source>
        <translation>&lt;b&gt;NFC 错误！&lt;/b&gt;&lt;br&gt;托盘自动检测已禁用！</translation>
    </message>
</context>
<context>
    <name>MasterSync</name>
    <message>
        <source>Communicating with Secondary UI</source>
        <translation>正在与副界面通信</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;系统错误&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>与副界面的通信中断。</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>与主界面的通信中断。</translation>
    </message>
    <message>
        <source>Checking for Carteva import</source>
        <translation>正在检查 Carteva 导入</translation>
    </message>
    <message>
        <source>Default Day-Part loading</source>
        <translation>正在加载默认时段</translation>
    </message>
    <message>
        <source>Checking for Holding Restoration</source>
        <translation>正在检查保温恢复</translation>
    </message>
    <message>
        <source>Waiting for Primary UI.</source>
        <translation>正在等待主界面。</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;Secondary UI NOT FOUND!</source>
        <translation>&lt;b&gt;系统错误&lt;/b&gt;&lt;br&gt;未找到副界面！</translation>
    </message>
</context>
<context>
    <name>MbRawRegistersView</name>
    <message>
        <source>I/O Board Registers</source>
        <translation>I/O 板寄存器</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>MenuEditNameField</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Silence Alarm</source>
        <translation>静音报警</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsItem</name>
    <message>
        <source>Wi-Fi settings applied.</source>
        <translation>Wi-Fi 设置已应用。</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied.&lt;br&gt;The network in use is unchanged.</source>
        <translation>Wi-Fi 设置未应用。&lt;br&gt;当前使用的网络未改变。</translation>
    </message>
    <message>
        <source>Wi-Fi settings saved.&lt;br&gt;Wi-Fi is off.</source>
        <translation>Wi-Fi 设置已保存。&lt;br&gt;Wi-Fi 已关闭。</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied:&lt;br&gt;no network chosen.</source>
        <translation>Wi-Fi 设置未应用：&lt;br&gt;未选择网络。</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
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
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>点击输入 PIN</translation>
    </message>
    <message>
        <source>Checking the link</source>
        <translation>正在检查连接</translation>
    </message>
    <message>
        <source>Link good</source>
        <translation>连接良好</translation>
    </message>
    <message>
        <source>No access point</source>
        <translation>无接入点</translation>
    </message>
    <message>
        <source>No IP address</source>
        <translation>无 IP 地址</translation>
    </message>
    <message>
        <source>Gateway not answering</source>
        <translation>网关无响应</translation>
    </message>
    <message>
        <source>Restarting Wi-Fi</source>
        <translation>正在重启 Wi-Fi</translation>
    </message>
    <message>
        <source>No network configured</source>
        <translation>未配置网络</translation>
    </message>
</context>
<context>
    <name>NumericInputEdit</name>
    <message>
        <source>Invalid time value</source>
        <translation>时间值无效</translation>
    </message>
</context>
<context>
    <name>OrientationDialog</name>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Which way is up on the touchscreen?</source>
        <translation>触摸屏哪一边朝上？</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 地址：</translation>
    </message>
</context>
<context>
    <name>PasswordsServiceItem</name>
    <message>
        <source>New PIN #</source>
        <translation>新 PIN</translation>
    </message>
    <message>
        <source>Confirm PIN #</source>
        <translation>确认 PIN</translation>
    </message>
    <message>
        <source>PIN numbers do not match.</source>
        <translation>PIN 不一致。</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was changed.</source>
        <translation>经理 PIN 已更改。</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>PIN 为 4 到 8 位数字。</translation>
    </message>
    <message>
        <source>Change Manager&apos;s PIN#</source>
        <translation>更改经理 PIN</translation>
    </message>
</context>
<context>
    <name>PressAndGoView</name>
    <message>
        <source>Select Timer To Transfer:</source>
        <translation>选择要转移的计时器：</translation>
    </message>
</context>
<context>
    <name>ProductItemEditPanel</name>
    <message>
        <source>Product will be removed from group(s)&lt;br&gt;products list</source>
        <translation>该产品将从组的&lt;br&gt;产品列表中移除</translation>
    </message>
    <message>
        <source>Invalid hold time value!</source>
        <translation>保温时间值无效！</translation>
    </message>
    <message>
        <source>Invalid warning time value!</source>
        <translation>警告时间值无效！</translation>
    </message>
    <message>
        <source>Invalid product name!</source>
        <translation>产品名称无效！</translation>
    </message>
    <message>
        <source>Invalid reset time value!</source>
        <translation>重置时间值无效！</translation>
    </message>
    <message>
        <source>Invalid hold temperature!</source>
        <translation>保温温度无效！</translation>
    </message>
    <message>
        <source>Invalid fan speed!</source>
        <translation>风扇速度无效！</translation>
    </message>
    <message>
        <source>New product</source>
        <translation>新产品</translation>
    </message>
    <message>
        <source>Edit product</source>
        <translation>编辑产品</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>保温温度</translation>
    </message>
    <message>
        <source>Upper temperature</source>
        <translation>上限温度</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>产品温度</translation>
    </message>
    <message>
        <source>Lower temperature</source>
        <translation>下限温度</translation>
    </message>
    <message>
        <source>Holding time</source>
        <translation>保温时间</translation>
    </message>
    <message>
        <source>Cook more alert time</source>
        <translation>加做提醒时间</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>重置时间</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>风扇速度</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>区域划分：</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>盖子类型：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>实心</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>通风</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>底部类型：</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>False</source>
        <translation>假底</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
</context>
<context>
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>DayPart Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>计时器运行时&lt;br&gt;无法编辑时段！</translation>
    </message>
    <message>
        <source>Product Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>计时器运行时&lt;br&gt;无法编辑产品！</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN 码</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Max products/groups reached. Can&apos;t add new products/groups!</source>
        <translation>已达到产品/组的上限，无法添加新的产品/组！</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete product</source>
        <translation>删除产品</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>删除组</translation>
    </message>
    <message>
        <source>Empty groups are deleted</source>
        <translation>已删除空组</translation>
    </message>
    <message>
        <source>Product will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>该产品将从时段&lt;br&gt;分配中移除</translation>
    </message>
    <message>
        <source>Group will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>该组将从时段&lt;br&gt;分配中移除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>保存更改？</translation>
    </message>
    <message>
        <source>Changes could not be saved!</source>
        <translation>无法保存更改！</translation>
    </message>
    <message>
        <source>Products Editing Cancelled&lt;br&gt;due to active timers.</source>
        <translation>由于计时器正在运行，&lt;br&gt;产品编辑已取消。</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>编号：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>保温温度</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>上限温度</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>产品温度</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>下限温度</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>保温时间：</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>警告时间：</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>重置时间：</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>底部类型：</translation>
    </message>
    <message>
        <source>False</source>
        <translation>假底</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>风扇速度：</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>盖子类型：</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>实心</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>通风</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>区域划分：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>项目：</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>No products</source>
        <translation>没有产品</translation>
    </message>
    <message>
        <source>No groups</source>
        <translation>没有组</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove Bins day-part assignments?</source>
        <translation>移除格位的时段分配？</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>正在保存...</translation>
    </message>
</context>
<context>
    <name>ResetConfigurationConfirmation</name>
    <message>
        <source>Reset the cabinet configuration?</source>
        <translation>重置保温柜配置？</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>维修 PIN</translation>
    </message>
</context>
<context>
    <name>RestoreHoldingDialog</name>
    <message>
        <source>Power Interrupted</source>
        <translation>电源中断</translation>
    </message>
    <message>
        <source>Keep active timers</source>
        <translation>保留运行中的计时器</translation>
    </message>
    <message>
        <source>Clear active timers</source>
        <translation>清除运行中的计时器</translation>
    </message>
    <message>
        <source>Time without power unknown</source>
        <translation>断电时长未知</translation>
    </message>
</context>
<context>
    <name>RfidAccsTesting</name>
    <message>
        <source>RFID Accessory Testing</source>
        <translation>RFID配件测试</translation>
    </message>
    <message>
        <source>Universal Tag</source>
        <translation>通用标签</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>SerialModelNumbersDialog</name>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>门店编号</translation>
    </message>
</context>
<context>
    <name>ServiceListView</name>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>Cabinet Names</source>
        <translation>保温柜名称</translation>
    </message>
    <message>
        <source>Wi-Fi Networking</source>
        <translation>Wi-Fi 网络</translation>
    </message>
    <message>
        <source>Zone Diagnostics</source>
        <translation>区域诊断</translation>
    </message>
    <message>
        <source>Errors Log</source>
        <translation>错误日志</translation>
    </message>
    <message>
        <source>Holding Log</source>
        <translation>保温日志</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>实用工具</translation>
    </message>
    <message>
        <source>Eco Mode Options</source>
        <translation>节能模式选项</translation>
    </message>
    <message>
        <source>Heater test unavailable&lt;br&gt;while timers are active!</source>
        <translation>计时器运行时&lt;br&gt;无法进行加热器测试！</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>维修 PIN</translation>
    </message>
    <message>
        <source>Changes pending. Please accept or cancel before re-locking.</source>
        <translation>有未保存的更改。请在重新锁定前接受或取消。</translation>
    </message>
</context>
<context>
    <name>SystemMonitorPanel</name>
    <message>
        <source>Wifi Monitor</source>
        <translation>Wi-Fi 监视器</translation>
    </message>
    <message>
        <source>Wifi quality: </source>
        <translation>Wi-Fi 质量: </translation>
    </message>
    <message>
        <source>signal level: </source>
        <translation>信号电平: </translation>
    </message>
    <message>
        <source>noise: </source>
        <translation>噪声: </translation>
    </message>
    <message>
        <source>connected: </source>
        <translation>已连接: </translation>
    </message>
    <message>
        <source>ssid: </source>
        <translation>SSID: </translation>
    </message>
    <message>
        <source>mac addr: </source>
        <translation>MAC 地址: </translation>
    </message>
    <message>
        <source>quality: </source>
        <translation>质量: </translation>
    </message>
    <message>
        <source>signal: </source>
        <translation>信号: </translation>
    </message>
    <message>
        <source>date-time: </source>
        <translation>日期时间: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Auto save</source>
        <translation>自动保存</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>不保存</translation>
    </message>
</context>
<context>
    <name>SoundManager</name>
    <message>
        <source>Sound files not copied to %1 (%2); the alarms play from the program.</source>
        <translation>声音文件未复制到 %1（%2）；警报将由程序播放。</translation>
    </message>
    <message>
        <source>Alarm sound %1 cannot play.</source>
        <translation>无法播放警报声音 %1。</translation>
    </message>
</context>
<context>
    <name>TrayBar</name>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>DISCARD!</source>
        <translation>丢弃！</translation>
    </message>
    <message>
        <source>Cannot start timers until preheat is complete</source>
        <translation>预热完成前无法启动计时器</translation>
    </message>
    <message>
        <source>Product Mismatch</source>
        <translation>产品不符</translation>
    </message>
    <message>
        <source>Moved out</source>
        <translation>已移出</translation>
    </message>
    <message>
        <source>Menu Mismatch</source>
        <translation>菜单不符</translation>
    </message>
    <message>
        <source>Invalid product definition</source>
        <translation>产品定义无效</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>重置？</translation>
    </message>
</context>
<context>
    <name>UiSkinItem</name>
    <message>
        <source>Dock-area background color</source>
        <translation>停靠区背景颜色</translation>
    </message>
    <message>
        <source>Page-dots border color</source>
        <translation>页码点边框颜色</translation>
    </message>
    <message>
        <source>Page-dots fill color</source>
        <translation>页码点填充颜色</translation>
    </message>
    <message>
        <source>Service Title font color</source>
        <translation>维修标题字体颜色</translation>
    </message>
    <message>
        <source>Service Title font size</source>
        <translation>维修标题字号</translation>
    </message>
    <message>
        <source>General Panel background color</source>
        <translation>通用面板背景颜色</translation>
    </message>
    <message>
        <source>Keyboard Button color</source>
        <translation>键盘按键颜色</translation>
    </message>
    <message>
        <source>Keyboard Button text color</source>
        <translation>键盘按键文字颜色</translation>
    </message>
    <message>
        <source>Dialog background color</source>
        <translation>对话框背景颜色</translation>
    </message>
    <message>
        <source>General font color</source>
        <translation>通用字体颜色</translation>
    </message>
    <message>
        <source>UI customization</source>
        <translation>界面自定义</translation>
    </message>
</context>
<context>
    <name>UpdatesListView</name>
    <message>
        <source>Carteva file imported: </source>
        <translation>已导入 Carteva 文件：</translation>
    </message>
    <message>
        <source>File version is not supported: </source>
        <translation>不支持的文件版本：</translation>
    </message>
    <message>
        <source>Carteva file import failed: </source>
        <translation>Carteva 文件导入失败：</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>&lt;b&gt;Carteva&lt;/b&gt; Update</source>
        <translation>&lt;b&gt;Carteva&lt;/b&gt; 更新</translation>
    </message>
    <message>
        <source>No Carteva files found!</source>
        <translation>未找到 Carteva 文件！</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>点击输入 PIN</translation>
    </message>
    <message>
        <source>Not available on this display</source>
        <translation>此显示屏不可用</translation>
    </message>
</context>
<context>
    <name>VscrollMessageDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WifiApSelectDialog</name>
    <message>
        <source>Wifi SSIDs</source>
        <translation>Wi-Fi 网络 (SSID)</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>MacAddr</source>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Freq(GHz)</source>
        <translation>频率 (GHz)</translation>
    </message>
    <message>
        <source>No networks found</source>
        <translation>未找到网络</translation>
    </message>
</context>
<context>
    <name>WifiSettingsDialog</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi 设置</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(未更改)</translation>
    </message>
    <message>
        <source>WPA Enabled</source>
        <translation>已启用 WPA</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>身份</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(无)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>ZoneManager</name>
    <message>
        <source>Zone error: temperature too low.</source>
        <translation>区域错误：温度过低。</translation>
    </message>
    <message>
        <source>Zone error: temperature too high</source>
        <translation>区域错误：温度过高</translation>
    </message>
    <message>
        <source>Zone error: temp. B too low.</source>
        <translation>区域错误：温度 B 过低。</translation>
    </message>
    <message>
        <source>Zone error: temp. B too high</source>
        <translation>区域错误：温度 B 过高</translation>
    </message>
    <message>
        <source>I/O board comm loss.</source>
        <translation>I/O 板通信中断。</translation>
    </message>
    <message>
        <source>Primary I/O board comm lost.</source>
        <translation>主 I/O 板通信丢失。</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>与主界面的通信中断。</translation>
    </message>
    <message>
        <source>Zone error: temperature sensor error</source>
        <translation>区域错误：温度传感器故障</translation>
    </message>
</context>
<context>
    <name>ZoneOptionsView</name>
    <message>
        <source>Eco Mode</source>
        <translation>节能模式</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>ZoneView</name>
    <message>
        <source>Eco Mode</source>
        <translation>节能模式</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Exit Eco Mode?</source>
        <translation>退出节能模式？</translation>
    </message>
    <message>
        <source>Power On?</source>
        <translation>开机？</translation>
    </message>
    <message>
        <source>Enter Eco Mode?</source>
        <translation>进入节能模式？</translation>
    </message>
</context>
<context>
    <name>ZonesHeatersServiceItem</name>
    <message>
        <source>Tests cancelled. Active timers.</source>
        <translation>测试已取消。计时器正在运行。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>&lt;b&gt;System Error:&lt;/b&gt;&lt;br&gt;Modbus Link Broken.</source>
        <translation>&lt;b&gt;系统错误：&lt;/b&gt;&lt;br&gt;Modbus 链路中断。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ambient temperature too high!&lt;/b&gt;&lt;br&gt;Move the cabinet away from heat sources and keep its vents clear.</source>
        <translation>&lt;b&gt;环境温度过高！&lt;/b&gt;&lt;br&gt;请将保温柜远离热源，并保持通风口畅通。</translation>
    </message>
    <message>
        <source>Two displays use the same role on the cabinet link.&lt;br&gt;Reset the configuration of one of them.</source>
        <translation>两台显示屏在柜体链路上使用了相同的角色。&lt;br&gt;请重置其中一台的配置。</translation>
    </message>
    <message>
        <source>Two PRIMARY touchscreens detected. Change configuration of the SECONDARY touchscreen.</source>
        <translation>检测到两台主触摸屏。请更改副触摸屏的配置。</translation>
    </message>
    <message>
        <source>File transfer from the other display failed.&lt;br&gt;The file was not saved.</source>
        <translation>从另一台显示屏传输文件失败。&lt;br&gt;文件未保存。</translation>
    </message>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>进入清洁模式？</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>现在清洁屏幕？</translation>
    </message>
    <message>
        <source>Waiting for hold&lt;br&gt;restoration confirmation</source>
        <translation>正在等待&lt;br&gt;保温恢复确认</translation>
    </message>
    <message>
        <source>Unit configuration successful.&lt;br&gt;Reboot the unit.</source>
        <translation>设备配置成功。&lt;br&gt;请重启设备。</translation>
    </message>
    <message>
        <source>Unit configuration reset successful.&lt;br&gt;Reboot the unit.</source>
        <translation>设备配置重置成功。&lt;br&gt;请重启设备。</translation>
    </message>
    <message>
        <source>Save selected configuration?</source>
        <translation>保存所选配置？</translation>
    </message>
    <message>
        <source>Reboot the unit</source>
        <translation>请重启设备</translation>
    </message>
    <message>
        <source>Invalid display selection</source>
        <translation>显示屏选择无效</translation>
    </message>
    <message>
        <source>System backup in progress.&lt;br&gt;DO NOT unplug USB or power off the unit</source>
        <translation>正在进行系统备份。&lt;br&gt;请勿拔出 USB 或关闭设备电源</translation>
    </message>
    <message>
        <source>All holding timers canceled!</source>
        <translation>所有保温计时器已取消！</translation>
    </message>
    <message>
        <source>&lt;b&gt;EOL Address Detection Started&lt;/b&gt;</source>
        <translation>&lt;b&gt;EOL 地址检测已启动&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>正在更新固件...</translation>
    </message>
    <message>
        <source>Menu update in progress...</source>
        <translation>正在更新菜单...</translation>
    </message>
</context>
</TS>
