<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>CabinetManager</name>
    <message>
        <source>The configuration file is invalid:
%1</source>
        <translation>設定ファイルが無効です：
%1</translation>
    </message>
    <message>
        <source>The configuration file must be version %1 or lower
%2</source>
        <translation>設定ファイルはバージョン %1 以下である必要があります
%2</translation>
    </message>
    <message>
        <source>Invalid ID connector!
%1</source>
        <translation>ID コネクタが無効です！
%1</translation>
    </message>
</context>
<context>
    <name>CabinetNamePanel</name>
    <message>
        <source>This Cabinet&apos;s Name</source>
        <translation>このキャビネットの名前</translation>
    </message>
    <message>
        <source>Reserve Cabinet</source>
        <translation>予備キャビネット</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet</source>
        <translation>提供用キャビネット</translation>
    </message>
    <message>
        <source>This Cabinet&apos;s Index</source>
        <translation>このキャビネットの番号</translation>
    </message>
    <message>
        <source>All Cabinet Names</source>
        <translation>すべてのキャビネット名</translation>
    </message>
</context>
<context>
    <name>CabinetSettingsItem</name>
    <message>
        <source>Use first</source>
        <translation>先に使用</translation>
    </message>
    <message>
        <source>Split view</source>
        <translation>分割表示</translation>
    </message>
    <message>
        <source>Group dots</source>
        <translation>ドットをまとめる</translation>
    </message>
    <message>
        <source>Individual day parts</source>
        <translation>個別の時間帯</translation>
    </message>
    <message>
        <source>Timer colors</source>
        <translation>タイマーの色</translation>
    </message>
    <message>
        <source>Advanced zone options</source>
        <translation>ゾーンの詳細オプション</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>デモモード</translation>
    </message>
    <message>
        <source>Label font size</source>
        <translation>ラベルの文字サイズ</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>温度の単位</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Screen cleaning reminder</source>
        <translation>画面清掃の通知</translation>
    </message>
    <message>
        <source>Reminder after (min)</source>
        <translation>通知までの時間（分）</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>January</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>火</translation>
    </message>
    <message>
        <source>We</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>土</translation>
    </message>
</context>
<context>
    <name>CleaningOptionsPanel</name>
    <message>
        <source>Cannot start clean mode with active timer</source>
        <translation>タイマー作動中は清掃を開始できません</translation>
    </message>
    <message>
        <source>Cleaning Mode</source>
        <translation>清掃モード</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>画面清掃</translation>
    </message>
</context>
<context>
    <name>CleaningPanel</name>
    <message>
        <source>Exit Cleaning Mode?</source>
        <translation>清掃モードを終了しますか？</translation>
    </message>
    <message>
        <source>Safe to Clean</source>
        <translation>清掃できます</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>冷却中</translation>
    </message>
</context>
<context>
    <name>ConfigurationConfirmDialog</name>
    <message>
        <source>Model number</source>
        <translation>型番</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Touchscreen location</source>
        <translation>タッチスクリーンの位置</translation>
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
        <translation>後ろ</translation>
    </message>
    <message>
        <source>Cabinet Configuration</source>
        <translation>キャビネット構成</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>型番</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Select touchscreen location</source>
        <translation>タッチスクリーンの位置を選択してください</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP アドレス：</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>Serial &amp; Model Numbers configured. 

Serial#: %1
Model#: %2</source>
        <translation>シリアル番号とモデル番号を設定しました。

シリアル番号: %1
モデル番号: %2</translation>
    </message>
    <message>
        <source>All service panels unlocked!</source>
        <translation>すべてのサービスパネルのロックが解除されました！</translation>
    </message>
    <message>
        <source>All update panels unlocked!</source>
        <translation>すべての更新パネルのロックが解除されました！</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was reset.</source>
        <translation>マネージャーの PIN がリセットされました。</translation>
    </message>
    <message>
        <source>Reserve Cabinet #%1</source>
        <translation>予備キャビネット %1 番</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>提供用キャビネット %1 番</translation>
    </message>
    <message>
        <source>Too many failed attempts.
Call service.</source>
        <translation>失敗した試行が多すぎます。
サービスに連絡してください。</translation>
    </message>
</context>
<context>
    <name>DateTimeItem</name>
    <message>
        <source>Time zone:</source>
        <translation>タイムゾーン：</translation>
    </message>
    <message>
        <source>Use NTP</source>
        <translation>NTP を使用</translation>
    </message>
    <message>
        <source>DST enabled</source>
        <translation>夏時間を有効にする</translation>
    </message>
    <message>
        <source>Adjustments not allowed
while actively holding.</source>
        <translation>保温中は
変更できません。</translation>
    </message>
    <message>
        <source>The clock could not be set.
Date and time are unchanged.</source>
        <translation>時計を設定できませんでした。
日付と時刻は変更されていません。</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;Untick &quot;Use NTP&quot; to set the date and time by hand.</source>
        <translation>時刻サーバーが時計を合わせています。&lt;br&gt;日付と時刻を手動で設定するには「NTP を使用」のチェックを外してください。</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;The date and time cannot be set by hand on this cabinet.</source>
        <translation>時刻サーバーが時計を合わせています。&lt;br&gt;このキャビネットでは日付と時刻を手動で設定できません。</translation>
    </message>
</context>
<context>
    <name>DayPartEditAssignItem</name>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>保温時間：</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>警告時間：</translation>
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
        <translation>商品温度</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>下限温度</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>ファン速度：</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>リセット時間：</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>蓋の種類：</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>密閉</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>通気</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>底の種類：</translation>
    </message>
    <message>
        <source>False</source>
        <translation>上げ底</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>ゾーン分割：</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>品目：</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>ゾーン</translation>
    </message>
</context>
<context>
    <name>DayPartEditPanel</name>
    <message>
        <source>Breakfast</source>
        <translation>朝食</translation>
    </message>
    <message>
        <source>Lunch/Dinner</source>
        <translation>昼食/夕食</translation>
    </message>
</context>
<context>
    <name>DemoModeItem</name>
    <message>
        <source>Platform Info</source>
        <translation>プラットフォーム情報</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>デモモード</translation>
    </message>
    <message>
        <source>Flash discarded products</source>
        <translation>廃棄した商品を点滅</translation>
    </message>
    <message>
        <source>Menu editing</source>
        <translation>メニュー編集</translation>
    </message>
    <message>
        <source>Mains supply</source>
        <translation>商用電源</translation>
    </message>
    <message>
        <source>Cloud route VESK</source>
        <translation>クラウド経路 VESK</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>ファイルのインポート/エクスポート</translation>
    </message>
    <message>
        <source>Screen colors</source>
        <translation>画面の色</translation>
    </message>
    <message>
        <source>Screen test</source>
        <translation>画面テスト</translation>
    </message>
    <message>
        <source>Sound test</source>
        <translation>サウンドテスト</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>タップして PIN を入力</translation>
    </message>
    <message>
        <source>RFID ACCS. TESTING</source>
        <translation>RFIDアクセサリテスト</translation>
    </message>
</context>
<context>
    <name>EcoModeSettingsItem</name>
    <message>
        <source>Shelf heat in eco mode</source>
        <translation>エコモード時の棚の加熱</translation>
    </message>
    <message>
        <source>Turn shelf heat off</source>
        <translation>棚の加熱をオフ</translation>
    </message>
    <message>
        <source>Turn shelf temperature to</source>
        <translation>棚の温度を設定</translation>
    </message>
    <message>
        <source>Suggest eco mode</source>
        <translation>エコモードを提案</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>After no holding for</source>
        <translation>保温なしの時間</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
</context>
<context>
    <name>ErrorLogPanel</name>
    <message>
        <source>Clearing All Error Logs</source>
        <translation>すべてのエラーログを消去</translation>
    </message>
    <message>
        <source>Continue or Cancel</source>
        <translation>続行またはキャンセル</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日付/時刻</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error name</source>
        <translation>エラー名</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>記録数: </translation>
    </message>
    <message>
        <source>First record: </source>
        <translation>最初の記録: </translation>
    </message>
    <message>
        <source>Last record: </source>
        <translation>最後の記録: </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
</context>
<context>
    <name>FilesImportExportItem</name>
    <message>
        <source>Holding Log files exported!</source>
        <translation>保温ログをエクスポートしました！</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>ファイルのインポート/エクスポート</translation>
    </message>
    <message>
        <source>Export Menu Files</source>
        <translation>メニューファイルをエクスポート</translation>
    </message>
    <message>
        <source>Import Menu Files</source>
        <translation>メニューファイルをインポート</translation>
    </message>
    <message>
        <source>Export Screen-shots</source>
        <translation>スクリーンショットをエクスポート</translation>
    </message>
    <message>
        <source>Export Wifi Logs</source>
        <translation>Wi-Fi ログをエクスポート</translation>
    </message>
    <message>
        <source>Export Kernel Log</source>
        <translation>カーネルログをエクスポート</translation>
    </message>
    <message>
        <source>Export Error Log</source>
        <translation>エラーログをエクスポート</translation>
    </message>
    <message>
        <source>Export Holding Log</source>
        <translation>保温ログをエクスポート</translation>
    </message>
    <message>
        <source>Export IoT Log</source>
        <translation>IoT ログをエクスポート</translation>
    </message>
    <message>
        <source>Check Flash Drive</source>
        <translation>USB メモリを確認</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Menu files exported!</source>
        <translation>メニューファイルをエクスポートしました！</translation>
    </message>
    <message>
        <source>Menu files imported!</source>
        <translation>メニューファイルをインポートしました！</translation>
    </message>
    <message>
        <source>Menu files not exported.&lt;br&gt;Check the flash drive.</source>
        <translation>メニューファイルをエクスポートできませんでした。&lt;br&gt;USBメモリを確認してください。</translation>
    </message>
    <message>
        <source>No menu file imported.&lt;br&gt;The cabinet&apos;s menu is unchanged.</source>
        <translation>メニューファイルはインポートされませんでした。&lt;br&gt;キャビネットのメニューは変更されていません。</translation>
    </message>
    <message>
        <source>Flash drive found.</source>
        <translation>USBメモリが見つかりました。</translation>
    </message>
    <message>
        <source>No flash drive found.</source>
        <translation>USBメモリが見つかりません。</translation>
    </message>
    <message>
        <source>Holding Log export failed!</source>
        <translation>保温記録のエクスポートに失敗しました！</translation>
    </message>
    <message>
        <source>Wifi logs exported: %1</source>
        <translation>Wi-Fiログをエクスポートしました: %1</translation>
    </message>
    <message>
        <source>Wifi logs: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Wi-Fiログ: %1 件エクスポート、%2 件はキャビネットに保持。&lt;br&gt;USBメモリを確認してください。</translation>
    </message>
    <message>
        <source>No screen-shots to export!</source>
        <translation>エクスポートするスクリーンショットがありません!</translation>
    </message>
    <message>
        <source>Screen-shots exported to flash drive!</source>
        <translation>スクリーンショットをUSBメモリにエクスポートしました!</translation>
    </message>
    <message>
        <source>Screen-shots: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>スクリーンショット: %1 件エクスポート、%2 件はキャビネットに保持。&lt;br&gt;USBメモリを確認してください。</translation>
    </message>
    <message>
        <source>Kernel log exported!</source>
        <translation>カーネルログをエクスポートしました！</translation>
    </message>
    <message>
        <source>IoT logs exported: %1</source>
        <translation>IoT ログをエクスポートしました: %1</translation>
    </message>
    <message>
        <source>No IoT log to export.</source>
        <translation>エクスポートする IoT ログがありません。</translation>
    </message>
    <message>
        <source>Export failed.&lt;br&gt;Check the flash drive.</source>
        <translation>エクスポートに失敗しました。&lt;br&gt;USB メモリを確認してください。</translation>
    </message>
    <message>
        <source>Error log exported!</source>
        <translation>エラーログをエクスポートしました!</translation>
    </message>
    <message>
        <source>The kernel log is empty: nothing to export.</source>
        <translation>カーネルログは空です。エクスポートするものはありません。</translation>
    </message>
</context>
<context>
    <name>FwVersionsItem</name>
    <message>
        <source>UI software</source>
        <translation>UI ソフトウェア</translation>
    </message>
    <message>
        <source>Other UI software</source>
        <translation>他の UI ソフトウェア</translation>
    </message>
    <message>
        <source>I/O board</source>
        <translation>I/O ボード</translation>
    </message>
    <message>
        <source>I/O board #1</source>
        <translation>I/O ボード 1 番</translation>
    </message>
    <message>
        <source>I/O board #2</source>
        <translation>I/O ボード 2 番</translation>
    </message>
    <message>
        <source>I/O board #3</source>
        <translation>I/O ボード 3 番</translation>
    </message>
    <message>
        <source>I/O board #4</source>
        <translation>I/O ボード 4 番</translation>
    </message>
    <message>
        <source>NFC reader #1</source>
        <translation>NFC リーダー 1 番</translation>
    </message>
    <message>
        <source>NFC reader #2</source>
        <translation>NFC リーダー 2 番</translation>
    </message>
    <message>
        <source>IoT software</source>
        <translation>IoT ソフトウェア</translation>
    </message>
    <message>
        <source>IoT SDK</source>
        <translation>IoT SDK</translation>
    </message>
    <message>
        <source>IoT route</source>
        <translation>IoT 経路</translation>
    </message>
    <message>
        <source>Products hash</source>
        <translation>商品ハッシュ</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>型番</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>店舗番号</translation>
    </message>
    <message>
        <source>Wifi Monitor</source>
        <translation>Wi-Fiモニター</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>未報告</translation>
    </message>
</context>
<context>
    <name>GroupItemEditPanel</name>
    <message>
        <source>No products added to the group!</source>
        <translation>グループに商品が追加されていません！</translation>
    </message>
    <message>
        <source>Group has invalid name!</source>
        <translation>グループ名が無効です！</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>新しいグループ</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>グループを編集</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>外す</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>キャンセルしますか？</translation>
    </message>
</context>
<context>
    <name>HaccpController</name>
    <message>
        <source>Holding log not written: %1</source>
        <translation>保温ログを書き込めません: %1</translation>
    </message>
    <message>
        <source>Holding log cannot be used: %1</source>
        <translation>保温ログを使用できません: %1</translation>
    </message>
</context>
<context>
    <name>HaccpLogPanel</name>
    <message>
        <source>Records could not be stored: those shown may be lost at the next start.</source>
        <translation>記録を保存できませんでした: 表示中の記録は次回起動時に失われる可能性があります。</translation>
    </message>
    <message>
        <source>The holding log cannot be read or written: new records are not stored.</source>
        <translation>保温ログを読み書きできません: 新しい記録は保存されません。</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>商品名</translation>
    </message>
    <message>
        <source>Shelf Number</source>
        <translation>棚番号</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>廃棄</translation>
    </message>
    <message>
        <source>Holding Duration</source>
        <translation>保温時間</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>記録がありません</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>記録数：</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>HeaterDiagnosticBox</name>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Zone </source>
        <translation>ゾーン </translation>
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
        <translation>後: </translation>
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
        <translation>設定:</translation>
    </message>
    <message>
        <source>A:</source>
        <comment>fan speed measured</comment>
        <translation>実際:</translation>
    </message>
</context>
<context>
    <name>HeatersDiagnosticsItem</name>
    <message>
        <source>Fan speed %</source>
        <translation>ファン速度 %</translation>
    </message>
    <message>
        <source>Fan speed must be&lt;br&gt;0 to 100%</source>
        <translation>ファン速度は&lt;br&gt;0～100%にしてください</translation>
    </message>
    <message>
        <source>Set-point</source>
        <translation>設定値</translation>
    </message>
    <message>
        <source>Temperature test disabled
while actively holding.</source>
        <translation>保温中は
温度テストを実行できません。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control Temperature:&lt;/b&gt;</source>
        <translation>&lt;b&gt;制御温度:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cancel
Test</source>
        <translation>テスト
中止</translation>
    </message>
    <message>
        <source>Service
Test</source>
        <translation>サービス
テスト</translation>
    </message>
    <message>
        <source>Raw
Registers</source>
        <translation>生の
レジスタ</translation>
    </message>
    <message>
        <source>Cancel All
Holding</source>
        <translation>保温を
すべて中止</translation>
    </message>
</context>
<context>
    <name>HiddenTagsView</name>
    <message>
        <source>Tags Not Found In Bins</source>
        <translation>ビンに見つからないタグ</translation>
    </message>
    <message>
        <source>Tag #</source>
        <translation>タグ番号</translation>
    </message>
    <message>
        <source>Bin #</source>
        <translation>ビン番号</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>De-Register Tag</source>
        <translation>タグの登録解除</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Carteva Import Unavailable&lt;br&gt;while timers are active!</source>
        <translation>タイマー作動中は&lt;br&gt;Carteva をインポートできません！</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>保温</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Menu Import</source>
        <translation>メニューのインポート</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>KrtErrorController</name>
    <message>
        <source>Error log not written: %1</source>
        <translation>エラーログが書き込まれませんでした: %1</translation>
    </message>
    <message>
        <source>Master I/O communication loss.</source>
        <translation>マスターI/Oボードとの通信が途絶えました。</translation>
    </message>
    <message>
        <source>Master I/O sys config timeout.</source>
        <translation>マスターI/Oボードのシステム設定がタイムアウトしました。</translation>
    </message>
    <message>
        <source>Master I/O sys config error.</source>
        <translation>マスターI/Oボードのシステム設定エラー。</translation>
    </message>
    <message>
        <source>Temperature sensor \3 shorted.</source>
        <translation>温度センサー \3 が短絡しています。</translation>
    </message>
    <message>
        <source>Temperature sensor \3 open.</source>
        <translation>温度センサー \3 が断線しています。</translation>
    </message>
    <message>
        <source>Heater \3 low temp error.</source>
        <translation>ヒーター \3 低温エラー。</translation>
    </message>
    <message>
        <source>Heater \3 high temp error.</source>
        <translation>ヒーター \3 高温エラー。</translation>
    </message>
    <message>
        <source>Temperature sensor \3 reference error.</source>
        <translation>温度センサー \3 の基準エラー。</translation>
    </message>
    <message>
        <source>Cold junction \3 error.</source>
        <translation>冷接点 \3 エラー。</translation>
    </message>
    <message>
        <source>System over temperature error.</source>
        <translation>システム過熱エラー。</translation>
    </message>
    <message>
        <source>Heater \3 over temperature error.</source>
        <translation>ヒーター \3 過熱エラー。</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too low.</source>
        <translation>ゾーン \3 無効。温度が低すぎます。</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too high.</source>
        <translation>ゾーン \3 無効。温度が高すぎます。</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>サブ UI との通信が途絶えました。</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>メイン UI との通信が途絶えました。</translation>
    </message>
    <message>
        <source>I/O board \3 communication loss.</source>
        <translation>I/Oボード \3 との通信が途絶えました。</translation>
    </message>
    <message>
        <source>NFC board \2 communication loss.</source>
        <translation>NFCボード \2 との通信が途絶えました。</translation>
    </message>
    <message>
        <source>Connection refused error. \3</source>
        <translation>エラー: 接続が拒否されました。\3</translation>
    </message>
    <message>
        <source>Remote host closed error. \3</source>
        <translation>エラー: リモートホストが接続を閉じました。\3</translation>
    </message>
    <message>
        <source>Host not found error. \3</source>
        <translation>エラー: ホストが見つかりません。\3</translation>
    </message>
    <message>
        <source>Socket access error. \3</source>
        <translation>ソケットアクセスエラー。\3</translation>
    </message>
    <message>
        <source>Socket resource error. \3</source>
        <translation>ソケットリソースエラー。\3</translation>
    </message>
    <message>
        <source>Socket timeout error.</source>
        <translation>ソケットタイムアウトエラー。</translation>
    </message>
    <message>
        <source>Datagram too large error. \3</source>
        <translation>エラー: データグラムが大きすぎます。\3</translation>
    </message>
    <message>
        <source>Network error. \3</source>
        <translation>ネットワークエラー。\3</translation>
    </message>
    <message>
        <source>Address in use error. \3</source>
        <translation>エラー: アドレスは使用中です。\3</translation>
    </message>
    <message>
        <source>Socket address not available error. \3</source>
        <translation>エラー: ソケットアドレスを使用できません。\3</translation>
    </message>
    <message>
        <source>Unsupported socket operation error. \3</source>
        <translation>エラー: サポートされないソケット操作です。\3</translation>
    </message>
    <message>
        <source>Proxy authentication required error. \3</source>
        <translation>エラー: プロキシ認証が必要です。\3</translation>
    </message>
    <message>
        <source>Ssl handshake failed error. \3</source>
        <translation>エラー: SSLハンドシェイクに失敗しました。\3</translation>
    </message>
    <message>
        <source>Unfinished socket operation error. \3</source>
        <translation>エラー: ソケット操作が完了していません。\3</translation>
    </message>
    <message>
        <source>Proxy connection refused error. \3</source>
        <translation>エラー: プロキシ接続が拒否されました。\3</translation>
    </message>
    <message>
        <source>Proxy connection closed error. \3</source>
        <translation>エラー: プロキシ接続が閉じられました。\3</translation>
    </message>
    <message>
        <source>Proxy connection timeout error. \3</source>
        <translation>エラー: プロキシ接続がタイムアウトしました。\3</translation>
    </message>
    <message>
        <source>Proxy not found error. \3</source>
        <translation>エラー: プロキシが見つかりません。\3</translation>
    </message>
    <message>
        <source>Proxy protocol error. \3</source>
        <translation>プロキシプロトコルエラー。\3</translation>
    </message>
    <message>
        <source>Operation error. \3</source>
        <translation>操作エラー。\3</translation>
    </message>
    <message>
        <source>Ssl internal error. \3</source>
        <translation>SSL内部エラー。\3</translation>
    </message>
    <message>
        <source>Ssl invalid user data error. \3</source>
        <translation>エラー: SSLユーザーデータが無効です。\3</translation>
    </message>
    <message>
        <source>Temporary error. \3</source>
        <translation>一時的なエラー。\3</translation>
    </message>
    <message>
        <source>VESK SDK Error.</source>
        <translation>VESK SDKエラー。</translation>
    </message>
    <message>
        <source>Event handler is not set.</source>
        <translation>イベントハンドラーが設定されていません。</translation>
    </message>
    <message>
        <source>Domain name is not set.</source>
        <translation>ドメイン名が設定されていません。</translation>
    </message>
    <message>
        <source>Root CA file is  null.</source>
        <translation>ルートCAファイルがありません。</translation>
    </message>
    <message>
        <source>Manufacturer name is missing.</source>
        <translation>メーカー名がありません。</translation>
    </message>
    <message>
        <source>Model number is missing.</source>
        <translation>型番がありません。</translation>
    </message>
    <message>
        <source>Serial number is missing.</source>
        <translation>シリアル番号がありません。</translation>
    </message>
    <message>
        <source>Device descriptor is missing.</source>
        <translation>デバイス記述子がありません。</translation>
    </message>
    <message>
        <source>Location number is missing.</source>
        <translation>店舗番号がありません。</translation>
    </message>
    <message>
        <source>Serial number is not alpha-numeric.</source>
        <translation>シリアル番号が英数字ではありません。</translation>
    </message>
    <message>
        <source>Device descriptor format is incorrect.</source>
        <translation>デバイス記述子の形式が正しくありません。</translation>
    </message>
    <message>
        <source>Device software Id is missing.</source>
        <translation>デバイスのソフトウェアIDがありません。</translation>
    </message>
    <message>
        <source>Failed to initialize Vesk.</source>
        <translation>Veskを初期化できませんでした。</translation>
    </message>
    <message>
        <source>Failed to publish due to unauthorized topic.</source>
        <translation>許可されていないトピックのため公開できませんでした。</translation>
    </message>
    <message>
        <source>Failed to subscribe due to unauthorized topic.</source>
        <translation>許可されていないトピックのため購読できませんでした。</translation>
    </message>
    <message>
        <source>Client ID and client secret key is expired or revoked.</source>
        <translation>クライアントIDとクライアントシークレットキーが期限切れか失効しています。</translation>
    </message>
    <message>
        <source>Refresh token is expired or revoked.</source>
        <translation>リフレッシュトークンが期限切れか失効しています。</translation>
    </message>
    <message>
        <source>Unexpected unclassified error.</source>
        <translation>予期しない未分類のエラー。</translation>
    </message>
    <message>
        <source>General underlying TCP/IP error.</source>
        <translation>TCP/IPの一般エラー。</translation>
    </message>
    <message>
        <source>Error connecting to TCP/IP socket.</source>
        <translation>TCP/IPソケットへの接続エラー。</translation>
    </message>
    <message>
        <source>Error reading from TCP/IP socket.</source>
        <translation>TCP/IPソケットからの読み取りエラー。</translation>
    </message>
    <message>
        <source>Error writing to TCP/IP socket.</source>
        <translation>TCP/IPソケットへの書き込みエラー。</translation>
    </message>
    <message>
        <source>General underlying HTTP error.</source>
        <translation>HTTPの一般エラー。</translation>
    </message>
    <message>
        <source>Error on HTTP GET.</source>
        <translation>HTTP GETでエラーが発生しました。</translation>
    </message>
    <message>
        <source>Error on HTTP POST.</source>
        <translation>HTTP POSTでエラーが発生しました。</translation>
    </message>
    <message>
        <source>MQTT connect failed due to SSL hostname error.</source>
        <translation>SSLホスト名エラーのためMQTT接続に失敗しました。</translation>
    </message>
    <message>
        <source>Checksum of the downloaded file does not match with the specified checksum.</source>
        <translation>ダウンロードしたファイルのチェックサムが指定値と一致しません。</translation>
    </message>
    <message>
        <source>Signature of the checksum cannot be validated.</source>
        <translation>チェックサムの署名を検証できません。</translation>
    </message>
    <message>
        <source>Error is returned when the kid does not reference.</source>
        <translation>エラー: キーID (kid) が参照先を持ちません。</translation>
    </message>
    <message>
        <source>Publish or subscribe failed due ping request failure.</source>
        <translation>pingリクエストの失敗により公開または購読できませんでした。</translation>
    </message>
    <message>
        <source>Device init return failed.</source>
        <translation>デバイスの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>Trying to connect to MQTT when there is already a connection.</source>
        <translation>既に接続済みのMQTTに接続しようとしました。</translation>
    </message>
    <message>
        <source>MQTT publish/subscribe failed due to disconnection or failure to connect.</source>
        <translation>切断または接続失敗のためMQTTの公開/購読に失敗しました。</translation>
    </message>
    <message>
        <source>Unknown underlying MQTT error.</source>
        <translation>不明なMQTTエラー。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>不明なエラー。</translation>
    </message>
</context>
<context>
    <name>LanguagesPanel</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>MasterIoManager</name>
    <message>
        <source>I/O Configuration set timed out</source>
        <translation>I/O設定の書き込みがタイムアウトしました</translation>
    </message>
    <message>
        <source>I/O Configuration set error</source>
        <translation>I/O設定の書き込みエラー</translation>
    </message>
    <message>
        <source>&lt;b&gt;NFC ERROR!&lt;/b&gt;&lt;br&gt;Auto tray detection disabled!</source>
        <translation>&lt;b&gt;NFCエラー！&lt;/b&gt;&lt;br&gt;トレイの自動検出は無効です！</translation>
    </message>
</context>
<context>
    <name>MasterSync</name>
    <message>
        <source>Communicating with Secondary UI</source>
        <translation>サブ UI と通信中</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;システムエラー&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>サブ UI との通信が途絶えました。</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>メイン UI との通信が途絶えました。</translation>
    </message>
    <message>
        <source>Checking for Carteva import</source>
        <translation>Carteva のインポートを確認中</translation>
    </message>
    <message>
        <source>Default Day-Part loading</source>
        <translation>既定の時間帯を読み込み中</translation>
    </message>
    <message>
        <source>Checking for Holding Restoration</source>
        <translation>保温の復元を確認中</translation>
    </message>
    <message>
        <source>Waiting for Primary UI.</source>
        <translation>メイン UI を待っています。</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;Secondary UI NOT FOUND!</source>
        <translation>&lt;b&gt;システムエラー&lt;/b&gt;&lt;br&gt;サブ UI が見つかりません！</translation>
    </message>
</context>
<context>
    <name>MbRawRegistersView</name>
    <message>
        <source>I/O Board Registers</source>
        <translation>I/Oボードのレジスタ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>MenuEditNameField</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Silence Alarm</source>
        <translation>アラームを止める</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsItem</name>
    <message>
        <source>Wi-Fi settings applied.</source>
        <translation>Wi-Fi設定を適用しました。</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied.&lt;br&gt;The network in use is unchanged.</source>
        <translation>Wi-Fi設定を適用できませんでした。&lt;br&gt;使用中のネットワークは変更されていません。</translation>
    </message>
    <message>
        <source>Wi-Fi settings saved.&lt;br&gt;Wi-Fi is off.</source>
        <translation>Wi-Fi 設定を保存しました。&lt;br&gt;Wi-Fi はオフです。</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied:&lt;br&gt;no network chosen.</source>
        <translation>Wi-Fi 設定は適用されていません：&lt;br&gt;ネットワークが選択されていません。</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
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
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>デフォルトゲートウェイ</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>タップして PIN を入力</translation>
    </message>
    <message>
        <source>Checking the link</source>
        <translation>接続を確認中</translation>
    </message>
    <message>
        <source>Link good</source>
        <translation>接続良好</translation>
    </message>
    <message>
        <source>No access point</source>
        <translation>アクセスポイントなし</translation>
    </message>
    <message>
        <source>No IP address</source>
        <translation>IPアドレスなし</translation>
    </message>
    <message>
        <source>Gateway not answering</source>
        <translation>ゲートウェイが応答しません</translation>
    </message>
    <message>
        <source>Restarting Wi-Fi</source>
        <translation>Wi-Fiを再起動中</translation>
    </message>
    <message>
        <source>No network configured</source>
        <translation>ネットワーク未設定</translation>
    </message>
</context>
<context>
    <name>NumericInputEdit</name>
    <message>
        <source>Invalid time value</source>
        <translation>時刻の値が無効です</translation>
    </message>
</context>
<context>
    <name>OrientationDialog</name>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>Which way is up on the touchscreen?</source>
        <translation>タッチスクリーンのどちらが上ですか？</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP アドレス：</translation>
    </message>
</context>
<context>
    <name>PasswordsServiceItem</name>
    <message>
        <source>New PIN #</source>
        <translation>新しい PIN</translation>
    </message>
    <message>
        <source>Confirm PIN #</source>
        <translation>PIN の確認</translation>
    </message>
    <message>
        <source>PIN numbers do not match.</source>
        <translation>PIN が一致しません。</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was changed.</source>
        <translation>マネージャー PIN を変更しました。</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>PIN は 4～8 桁です。</translation>
    </message>
    <message>
        <source>Change Manager&apos;s PIN#</source>
        <translation>マネージャー PIN を変更</translation>
    </message>
</context>
<context>
    <name>PressAndGoView</name>
    <message>
        <source>Select Timer To Transfer:</source>
        <translation>移動するタイマーを選択：</translation>
    </message>
</context>
<context>
    <name>ProductItemEditPanel</name>
    <message>
        <source>Product will be removed from group(s)&lt;br&gt;products list</source>
        <translation>商品はグループの&lt;br&gt;商品リストから削除されます</translation>
    </message>
    <message>
        <source>Invalid hold time value!</source>
        <translation>保温時間の値が無効です！</translation>
    </message>
    <message>
        <source>Invalid warning time value!</source>
        <translation>警告時間の値が無効です！</translation>
    </message>
    <message>
        <source>Invalid product name!</source>
        <translation>商品名が無効です！</translation>
    </message>
    <message>
        <source>Invalid reset time value!</source>
        <translation>リセット時間の値が無効です！</translation>
    </message>
    <message>
        <source>Invalid hold temperature!</source>
        <translation>保温温度が無効です！</translation>
    </message>
    <message>
        <source>Invalid fan speed!</source>
        <translation>ファン速度が無効です！</translation>
    </message>
    <message>
        <source>New product</source>
        <translation>新しい商品</translation>
    </message>
    <message>
        <source>Edit product</source>
        <translation>商品を編集</translation>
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
        <translation>商品温度</translation>
    </message>
    <message>
        <source>Lower temperature</source>
        <translation>下限温度</translation>
    </message>
    <message>
        <source>Holding time</source>
        <translation>保温時間</translation>
    </message>
    <message>
        <source>Cook more alert time</source>
        <translation>追加調理アラート時間</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>リセット時間</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>ファン速度</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>ゾーン分割：</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>蓋の種類：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>密閉</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>通気</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>底の種類：</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>False</source>
        <translation>上げ底</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色：</translation>
    </message>
</context>
<context>
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>DayPart Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>タイマー作動中は&lt;br&gt;時間帯を編集できません！</translation>
    </message>
    <message>
        <source>Product Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>タイマー作動中は&lt;br&gt;商品を編集できません！</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN番号</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Max products/groups reached. Can&apos;t add new products/groups!</source>
        <translation>商品/グループが上限に達しました。追加できません！</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete product</source>
        <translation>商品を削除</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>グループを削除</translation>
    </message>
    <message>
        <source>Empty groups are deleted</source>
        <translation>空のグループは削除されました</translation>
    </message>
    <message>
        <source>Product will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>商品は時間帯の&lt;br&gt;割り当てから削除されます</translation>
    </message>
    <message>
        <source>Group will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>グループは時間帯の&lt;br&gt;割り当てから削除されます</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>Changes could not be saved!</source>
        <translation>変更を保存できませんでした！</translation>
    </message>
    <message>
        <source>Products Editing Cancelled&lt;br&gt;due to active timers.</source>
        <translation>タイマー作動中のため&lt;br&gt;商品の編集は取り消されました。</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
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
        <translation>商品温度</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>下限温度</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>保温時間：</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>警告時間：</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>リセット時間：</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>底の種類：</translation>
    </message>
    <message>
        <source>False</source>
        <translation>上げ底</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>ファン速度：</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>蓋の種類：</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>密閉</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>通気</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>ゾーン分割：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色：</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>品目：</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>時間帯</translation>
    </message>
    <message>
        <source>No products</source>
        <translation>商品なし</translation>
    </message>
    <message>
        <source>No groups</source>
        <translation>グループなし</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>外す</translation>
    </message>
    <message>
        <source>Remove Bins day-part assignments?</source>
        <translation>棚の時間帯の割り当てを外しますか？</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>保存中...</translation>
    </message>
</context>
<context>
    <name>ResetConfigurationConfirmation</name>
    <message>
        <source>Reset the cabinet configuration?</source>
        <translation>キャビネット構成をリセットしますか？</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>サービス PIN</translation>
    </message>
</context>
<context>
    <name>RestoreHoldingDialog</name>
    <message>
        <source>Power Interrupted</source>
        <translation>停電がありました</translation>
    </message>
    <message>
        <source>Keep active timers</source>
        <translation>作動中のタイマーを保持</translation>
    </message>
    <message>
        <source>Clear active timers</source>
        <translation>作動中のタイマーを消去</translation>
    </message>
    <message>
        <source>Time without power unknown</source>
        <translation>停電時間は不明です</translation>
    </message>
</context>
<context>
    <name>RfidAccsTesting</name>
    <message>
        <source>RFID Accessory Testing</source>
        <translation>RFIDアクセサリのテスト</translation>
    </message>
    <message>
        <source>Universal Tag</source>
        <translation>ユニバーサルタグ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>SerialModelNumbersDialog</name>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>型番</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>店舗番号</translation>
    </message>
</context>
<context>
    <name>ServiceListView</name>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>時間帯</translation>
    </message>
    <message>
        <source>Cabinet Names</source>
        <translation>キャビネット名</translation>
    </message>
    <message>
        <source>Wi-Fi Networking</source>
        <translation>Wi-Fi ネットワーク</translation>
    </message>
    <message>
        <source>Zone Diagnostics</source>
        <translation>ゾーン診断</translation>
    </message>
    <message>
        <source>Errors Log</source>
        <translation>エラーログ</translation>
    </message>
    <message>
        <source>Holding Log</source>
        <translation>保温ログ</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>システム情報</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>ユーティリティ</translation>
    </message>
    <message>
        <source>Eco Mode Options</source>
        <translation>エコモードのオプション</translation>
    </message>
    <message>
        <source>Heater test unavailable&lt;br&gt;while timers are active!</source>
        <translation>タイマー作動中は&lt;br&gt;ヒーターテストを実行できません！</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>サービス PIN</translation>
    </message>
    <message>
        <source>Changes pending. Please accept or cancel before re-locking.</source>
        <translation>未確定の変更があります。ロックする前に確定または取り消してください。</translation>
    </message>
</context>
<context>
    <name>SystemMonitorPanel</name>
    <message>
        <source>Wifi Monitor</source>
        <translation>Wi-Fiモニター</translation>
    </message>
    <message>
        <source>Wifi quality: </source>
        <translation>Wi-Fi品質: </translation>
    </message>
    <message>
        <source>signal level: </source>
        <translation>信号レベル: </translation>
    </message>
    <message>
        <source>noise: </source>
        <translation>ノイズ: </translation>
    </message>
    <message>
        <source>connected: </source>
        <translation>接続: </translation>
    </message>
    <message>
        <source>ssid: </source>
        <translation>SSID: </translation>
    </message>
    <message>
        <source>mac addr: </source>
        <translation>MACアドレス: </translation>
    </message>
    <message>
        <source>quality: </source>
        <translation>品質: </translation>
    </message>
    <message>
        <source>signal: </source>
        <translation>信号: </translation>
    </message>
    <message>
        <source>date-time: </source>
        <translation>日時: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Auto save</source>
        <translation>自動保存</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>保存しない</translation>
    </message>
</context>
<context>
    <name>SoundManager</name>
    <message>
        <source>Sound files not copied to %1 (%2); the alarms play from the program.</source>
        <translation>サウンドファイルが %1 にコピーされませんでした (%2)。アラームはプログラムから再生されます。</translation>
    </message>
    <message>
        <source>Alarm sound %1 cannot play.</source>
        <translation>アラーム音 %1 を再生できません。</translation>
    </message>
</context>
<context>
    <name>TrayBar</name>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>DISCARD!</source>
        <translation>廃棄！</translation>
    </message>
    <message>
        <source>Cannot start timers until preheat is complete</source>
        <translation>予熱が終わるまでタイマーを開始できません</translation>
    </message>
    <message>
        <source>Product Mismatch</source>
        <translation>商品の不一致</translation>
    </message>
    <message>
        <source>Moved out</source>
        <translation>移動済み</translation>
    </message>
    <message>
        <source>Menu Mismatch</source>
        <translation>メニューの不一致</translation>
    </message>
    <message>
        <source>Invalid product definition</source>
        <translation>商品定義が無効です</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>リセットしますか？</translation>
    </message>
</context>
<context>
    <name>UiSkinItem</name>
    <message>
        <source>Dock-area background color</source>
        <translation>ドック領域の背景色</translation>
    </message>
    <message>
        <source>Page-dots border color</source>
        <translation>ページドットの枠の色</translation>
    </message>
    <message>
        <source>Page-dots fill color</source>
        <translation>ページドットの塗りの色</translation>
    </message>
    <message>
        <source>Service Title font color</source>
        <translation>サービスタイトルの文字色</translation>
    </message>
    <message>
        <source>Service Title font size</source>
        <translation>サービスタイトルの文字サイズ</translation>
    </message>
    <message>
        <source>General Panel background color</source>
        <translation>一般パネルの背景色</translation>
    </message>
    <message>
        <source>Keyboard Button color</source>
        <translation>キーボードボタンの色</translation>
    </message>
    <message>
        <source>Keyboard Button text color</source>
        <translation>キーボードボタンの文字色</translation>
    </message>
    <message>
        <source>Dialog background color</source>
        <translation>ダイアログの背景色</translation>
    </message>
    <message>
        <source>General font color</source>
        <translation>一般の文字色</translation>
    </message>
    <message>
        <source>UI customization</source>
        <translation>UI のカスタマイズ</translation>
    </message>
</context>
<context>
    <name>UpdatesListView</name>
    <message>
        <source>Carteva file imported: </source>
        <translation>Carteva ファイルをインポートしました：</translation>
    </message>
    <message>
        <source>File version is not supported: </source>
        <translation>未対応のファイルバージョン：</translation>
    </message>
    <message>
        <source>Carteva file import failed: </source>
        <translation>Carteva ファイルのインポートに失敗：</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>&lt;b&gt;Carteva&lt;/b&gt; Update</source>
        <translation>&lt;b&gt;Carteva&lt;/b&gt; 更新</translation>
    </message>
    <message>
        <source>No Carteva files found!</source>
        <translation>Carteva ファイルが見つかりません！</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>タップして PIN を入力</translation>
    </message>
    <message>
        <source>Not available on this display</source>
        <translation>このディスプレイでは使用できません</translation>
    </message>
</context>
<context>
    <name>VscrollMessageDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>WifiApSelectDialog</name>
    <message>
        <source>Wifi SSIDs</source>
        <translation>Wi-Fiネットワーク (SSID)</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>MacAddr</source>
        <translation>MACアドレス</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Freq(GHz)</source>
        <translation>周波数 (GHz)</translation>
    </message>
    <message>
        <source>No networks found</source>
        <translation>ネットワークが見つかりません</translation>
    </message>
</context>
<context>
    <name>WifiSettingsDialog</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi設定</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(変更なし)</translation>
    </message>
    <message>
        <source>WPA Enabled</source>
        <translation>WPA有効</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>ID (アイデンティティ)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
</context>
<context>
    <name>ZoneManager</name>
    <message>
        <source>Zone error: temperature too low.</source>
        <translation>ゾーンエラー：温度が低すぎます。</translation>
    </message>
    <message>
        <source>Zone error: temperature too high</source>
        <translation>ゾーンエラー：温度が高すぎます</translation>
    </message>
    <message>
        <source>Zone error: temp. B too low.</source>
        <translation>ゾーンエラー：温度 B が低すぎます。</translation>
    </message>
    <message>
        <source>Zone error: temp. B too high</source>
        <translation>ゾーンエラー：温度 B が高すぎます</translation>
    </message>
    <message>
        <source>I/O board comm loss.</source>
        <translation>I/O ボードとの通信が途絶えました。</translation>
    </message>
    <message>
        <source>Primary I/O board comm lost.</source>
        <translation>メイン I/O ボードとの通信が失われました。</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>メイン UI との通信が途絶えました。</translation>
    </message>
    <message>
        <source>Zone error: temperature sensor error</source>
        <translation>ゾーンエラー：温度センサーの故障</translation>
    </message>
</context>
<context>
    <name>ZoneOptionsView</name>
    <message>
        <source>Eco Mode</source>
        <translation>エコモード</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>ZoneView</name>
    <message>
        <source>Eco Mode</source>
        <translation>エコモード</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Exit Eco Mode?</source>
        <translation>エコモードを終了しますか？</translation>
    </message>
    <message>
        <source>Power On?</source>
        <translation>電源を入れますか？</translation>
    </message>
    <message>
        <source>Enter Eco Mode?</source>
        <translation>エコモードにしますか？</translation>
    </message>
</context>
<context>
    <name>ZonesHeatersServiceItem</name>
    <message>
        <source>Tests cancelled. Active timers.</source>
        <translation>テストを中止しました。タイマー作動中です。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>&lt;b&gt;System Error:&lt;/b&gt;&lt;br&gt;Modbus Link Broken.</source>
        <translation>&lt;b&gt;システムエラー：&lt;/b&gt;&lt;br&gt;Modbus リンクが切断されました。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ambient temperature too high!&lt;/b&gt;&lt;br&gt;Move the cabinet away from heat sources and keep its vents clear.</source>
        <translation>&lt;b&gt;周囲温度が高すぎます！&lt;/b&gt;&lt;br&gt;キャビネットを熱源から離し、通気口をふさがないでください。</translation>
    </message>
    <message>
        <source>Two displays use the same role on the cabinet link.&lt;br&gt;Reset the configuration of one of them.</source>
        <translation>2 台のディスプレイがキャビネットのリンク上で同じ役割を使用しています。&lt;br&gt;どちらか一方の設定をリセットしてください。</translation>
    </message>
    <message>
        <source>Two PRIMARY touchscreens detected. Change configuration of the SECONDARY touchscreen.</source>
        <translation>プライマリのタッチスクリーンが 2 台検出されました。セカンダリのタッチスクリーンの設定を変更してください。</translation>
    </message>
    <message>
        <source>File transfer from the other display failed.&lt;br&gt;The file was not saved.</source>
        <translation>もう一方のディスプレイからのファイル転送に失敗しました。&lt;br&gt;ファイルは保存されませんでした。</translation>
    </message>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>清掃モードにしますか？</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>今すぐ画面を清掃しますか？</translation>
    </message>
    <message>
        <source>Waiting for hold&lt;br&gt;restoration confirmation</source>
        <translation>保温の復元の&lt;br&gt;確認を待っています</translation>
    </message>
    <message>
        <source>Unit configuration successful.&lt;br&gt;Reboot the unit.</source>
        <translation>ユニットの構成が完了しました。&lt;br&gt;ユニットを再起動してください。</translation>
    </message>
    <message>
        <source>Unit configuration reset successful.&lt;br&gt;Reboot the unit.</source>
        <translation>ユニットの構成をリセットしました。&lt;br&gt;ユニットを再起動してください。</translation>
    </message>
    <message>
        <source>Save selected configuration?</source>
        <translation>選択した構成を保存しますか？</translation>
    </message>
    <message>
        <source>Reboot the unit</source>
        <translation>ユニットを再起動してください</translation>
    </message>
    <message>
        <source>Invalid display selection</source>
        <translation>ディスプレイの選択が無効です</translation>
    </message>
    <message>
        <source>System backup in progress.&lt;br&gt;DO NOT unplug USB or power off the unit</source>
        <translation>システムのバックアップ中です。&lt;br&gt;USB を抜いたり電源を切ったりしないでください</translation>
    </message>
    <message>
        <source>All holding timers canceled!</source>
        <translation>すべての保温タイマーを中止しました！</translation>
    </message>
    <message>
        <source>&lt;b&gt;EOL Address Detection Started&lt;/b&gt;</source>
        <translation>&lt;b&gt;EOLアドレス検出を開始しました&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>ファームウェアを更新しています...</translation>
    </message>
    <message>
        <source>Menu update in progress...</source>
        <translation>メニューを更新しています...</translation>
    </message>
</context>
</TS>
