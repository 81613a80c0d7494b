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
        <source>Reserve Cabinet #%1</source>
        <translation>予備キャビネット %1 番</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>提供用キャビネット %1 番</translation>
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
    <name>LanguagesPanel</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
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
        <source>Manager's PIN# was changed.</source>
        <translation>マネージャー PIN を変更しました。</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>PIN は 4～8 桁です。</translation>
    </message>
    <message>
        <source>Change Manager's PIN#</source>
        <translation>マネージャー PIN を変更</translation>
    </message>
</context>
<context>
    <name>PlaceholderSettingsItem</name>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>タップして PIN を入力</translation>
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
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
    <name>main</name>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>清掃モードにしますか？</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>今すぐ画面を清掃しますか？</translation>
    </message>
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
</context>
</TS>
