<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>CabinetManager</name>
    <message>
        <source>The configuration file is invalid:
%1</source>
        <translation>구성 파일이 잘못되었습니다:
%1</translation>
    </message>
    <message>
        <source>The configuration file must be version %1 or lower
%2</source>
        <translation>구성 파일은 버전 %1 이하여야 합니다
%2</translation>
    </message>
    <message>
        <source>Invalid ID connector!
%1</source>
        <translation>ID 커넥터가 잘못되었습니다!
%1</translation>
    </message>
</context>
<context>
    <name>CabinetSettingsItem</name>
    <message>
        <source>Use first</source>
        <translation>먼저 사용</translation>
    </message>
    <message>
        <source>Split view</source>
        <translation>분할 보기</translation>
    </message>
    <message>
        <source>Group dots</source>
        <translation>점 묶기</translation>
    </message>
    <message>
        <source>Individual day parts</source>
        <translation>개별 시간대</translation>
    </message>
    <message>
        <source>Timer colors</source>
        <translation>타이머 색상</translation>
    </message>
    <message>
        <source>Advanced zone options</source>
        <translation>고급 구역 옵션</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>데모 모드</translation>
    </message>
    <message>
        <source>Label font size</source>
        <translation>라벨 글꼴 크기</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>온도 단위</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>음량</translation>
    </message>
    <message>
        <source>Screen cleaning reminder</source>
        <translation>화면 청소 알림</translation>
    </message>
    <message>
        <source>Reminder after (min)</source>
        <translation>알림 시간(분)</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>January</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12월</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>화</translation>
    </message>
    <message>
        <source>We</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>토</translation>
    </message>
</context>
<context>
    <name>CleaningOptionsPanel</name>
    <message>
        <source>Cannot start clean mode with active timer</source>
        <translation>타이머가 작동 중이면 청소를 시작할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>CleaningPanel</name>
    <message>
        <source>Exit Cleaning Mode?</source>
        <translation>청소 모드를 종료할까요?</translation>
    </message>
    <message>
        <source>Safe to Clean</source>
        <translation>청소해도 안전합니다</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>냉각 중</translation>
    </message>
</context>
<context>
    <name>ConfigurationConfirmDialog</name>
    <message>
        <source>Model number</source>
        <translation>모델 번호</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Touchscreen location</source>
        <translation>터치스크린 위치</translation>
    </message>
</context>
<context>
    <name>ConfigurationDialog</name>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>앞쪽</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤쪽</translation>
    </message>
    <message>
        <source>Cabinet Configuration</source>
        <translation>캐비닛 구성</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>모델 번호</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Select touchscreen location</source>
        <translation>터치스크린 위치를 선택하세요</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 주소:</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>Reserve Cabinet #%1</source>
        <translation>예비 캐비닛 %1번</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>사용 지점 캐비닛 %1번</translation>
    </message>
</context>
<context>
    <name>DateTimeItem</name>
    <message>
        <source>Time zone:</source>
        <translation>시간대:</translation>
    </message>
    <message>
        <source>Use NTP</source>
        <translation>NTP 사용</translation>
    </message>
    <message>
        <source>DST enabled</source>
        <translation>서머타임 사용</translation>
    </message>
    <message>
        <source>Adjustments not allowed
while actively holding.</source>
        <translation>보관 중에는
조정할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DemoModeItem</name>
    <message>
        <source>Platform Info</source>
        <translation>플랫폼 정보</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>데모 모드</translation>
    </message>
    <message>
        <source>Flash discarded products</source>
        <translation>폐기 제품 깜박임</translation>
    </message>
    <message>
        <source>Menu editing</source>
        <translation>메뉴 편집</translation>
    </message>
    <message>
        <source>Mains supply</source>
        <translation>주 전원</translation>
    </message>
    <message>
        <source>Cloud route VESK</source>
        <translation>클라우드 경로 VESK</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>파일 가져오기/내보내기</translation>
    </message>
    <message>
        <source>Screen colors</source>
        <translation>화면 색상</translation>
    </message>
    <message>
        <source>Screen test</source>
        <translation>화면 테스트</translation>
    </message>
    <message>
        <source>Sound test</source>
        <translation>소리 테스트</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>눌러서 PIN 입력</translation>
    </message>
</context>
<context>
    <name>EcoModeSettingsItem</name>
    <message>
        <source>Shelf heat in eco mode</source>
        <translation>절약 모드의 선반 가열</translation>
    </message>
    <message>
        <source>Turn shelf heat off</source>
        <translation>선반 가열 끄기</translation>
    </message>
    <message>
        <source>Turn shelf temperature to</source>
        <translation>선반 온도 설정</translation>
    </message>
    <message>
        <source>Suggest eco mode</source>
        <translation>절약 모드 제안</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>After no holding for</source>
        <translation>보관이 없는 시간</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
</context>
<context>
    <name>FilesImportExportItem</name>
    <message>
        <source>Holding Log files exported!</source>
        <translation>보관 로그를 내보냈습니다!</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>파일 가져오기/내보내기</translation>
    </message>
    <message>
        <source>Export Menu Files</source>
        <translation>메뉴 파일 내보내기</translation>
    </message>
    <message>
        <source>Import Menu Files</source>
        <translation>메뉴 파일 가져오기</translation>
    </message>
    <message>
        <source>Export Screen-shots</source>
        <translation>스크린샷 내보내기</translation>
    </message>
    <message>
        <source>Export Wifi Logs</source>
        <translation>Wi-Fi 로그 내보내기</translation>
    </message>
    <message>
        <source>Export Kernel Log</source>
        <translation>커널 로그 내보내기</translation>
    </message>
    <message>
        <source>Export Error Log</source>
        <translation>오류 로그 내보내기</translation>
    </message>
    <message>
        <source>Export Holding Log</source>
        <translation>보관 로그 내보내기</translation>
    </message>
    <message>
        <source>Export IoT Log</source>
        <translation>IoT 로그 내보내기</translation>
    </message>
    <message>
        <source>Check Flash Drive</source>
        <translation>USB 드라이브 확인</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Menu files exported!</source>
        <translation>메뉴 파일을 내보냈습니다!</translation>
    </message>
    <message>
        <source>Menu files imported!</source>
        <translation>메뉴 파일을 가져왔습니다!</translation>
    </message>
</context>
<context>
    <name>FwVersionsItem</name>
    <message>
        <source>UI software</source>
        <translation>UI 소프트웨어</translation>
    </message>
    <message>
        <source>Other UI software</source>
        <translation>다른 UI 소프트웨어</translation>
    </message>
    <message>
        <source>I/O board</source>
        <translation>I/O 보드</translation>
    </message>
    <message>
        <source>I/O board #1</source>
        <translation>I/O 보드 1번</translation>
    </message>
    <message>
        <source>I/O board #2</source>
        <translation>I/O 보드 2번</translation>
    </message>
    <message>
        <source>I/O board #3</source>
        <translation>I/O 보드 3번</translation>
    </message>
    <message>
        <source>I/O board #4</source>
        <translation>I/O 보드 4번</translation>
    </message>
    <message>
        <source>NFC reader #1</source>
        <translation>NFC 리더 1번</translation>
    </message>
    <message>
        <source>NFC reader #2</source>
        <translation>NFC 리더 2번</translation>
    </message>
    <message>
        <source>IoT software</source>
        <translation>IoT 소프트웨어</translation>
    </message>
    <message>
        <source>IoT SDK</source>
        <translation>IoT SDK</translation>
    </message>
    <message>
        <source>IoT route</source>
        <translation>IoT 경로</translation>
    </message>
    <message>
        <source>Products hash</source>
        <translation>제품 해시</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>모델 번호</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>매장 번호</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Carteva Import Unavailable&lt;br&gt;while timers are active!</source>
        <translation>타이머 작동 중에는&lt;br&gt;Carteva 가져오기를 할 수 없습니다!</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>보관</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>Menu Import</source>
        <translation>메뉴 가져오기</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>LanguagesPanel</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>MasterSync</name>
    <message>
        <source>Communicating with Secondary UI</source>
        <translation>보조 UI와 통신 중</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;시스템 오류&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>보조 UI 통신 끊김.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>주 UI 통신 끊김.</translation>
    </message>
    <message>
        <source>Checking for Carteva import</source>
        <translation>Carteva 가져오기 확인 중</translation>
    </message>
    <message>
        <source>Default Day-Part loading</source>
        <translation>기본 시간대 불러오는 중</translation>
    </message>
    <message>
        <source>Checking for Holding Restoration</source>
        <translation>보관 복원 확인 중</translation>
    </message>
    <message>
        <source>Waiting for Primary UI.</source>
        <translation>주 UI를 기다리는 중.</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;Secondary UI NOT FOUND!</source>
        <translation>&lt;b&gt;시스템 오류&lt;/b&gt;&lt;br&gt;보조 UI를 찾을 수 없습니다!</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Silence Alarm</source>
        <translation>알람 끄기</translation>
    </message>
</context>
<context>
    <name>NumericInputEdit</name>
    <message>
        <source>Invalid time value</source>
        <translation>잘못된 시간 값</translation>
    </message>
</context>
<context>
    <name>OrientationDialog</name>
    <message>
        <source>Orientation</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Which way is up on the touchscreen?</source>
        <translation>터치스크린의 어느 쪽이 위입니까?</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 주소:</translation>
    </message>
</context>
<context>
    <name>PasswordsServiceItem</name>
    <message>
        <source>New PIN #</source>
        <translation>새 PIN</translation>
    </message>
    <message>
        <source>Confirm PIN #</source>
        <translation>PIN 확인</translation>
    </message>
    <message>
        <source>PIN numbers do not match.</source>
        <translation>PIN이 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Manager's PIN# was changed.</source>
        <translation>관리자 PIN이 변경되었습니다.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>PIN은 4~8자리입니다.</translation>
    </message>
    <message>
        <source>Change Manager's PIN#</source>
        <translation>관리자 PIN 변경</translation>
    </message>
</context>
<context>
    <name>PlaceholderSettingsItem</name>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>눌러서 PIN 입력</translation>
    </message>
</context>
<context>
    <name>PressAndGoView</name>
    <message>
        <source>Select Timer To Transfer:</source>
        <translation>옮길 타이머를 선택하세요:</translation>
    </message>
</context>
<context>
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ResetConfigurationConfirmation</name>
    <message>
        <source>Reset the cabinet configuration?</source>
        <translation>캐비닛 구성을 초기화할까요?</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>서비스 PIN</translation>
    </message>
</context>
<context>
    <name>RestoreHoldingDialog</name>
    <message>
        <source>Power Interrupted</source>
        <translation>정전 발생</translation>
    </message>
    <message>
        <source>Keep active timers</source>
        <translation>작동 중인 타이머 유지</translation>
    </message>
    <message>
        <source>Clear active timers</source>
        <translation>작동 중인 타이머 지우기</translation>
    </message>
</context>
<context>
    <name>SerialModelNumbersDialog</name>
    <message>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>모델 번호</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>매장 번호</translation>
    </message>
</context>
<context>
    <name>ServiceListView</name>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>시간대별 메뉴</translation>
    </message>
    <message>
        <source>Cabinet Names</source>
        <translation>캐비닛 이름</translation>
    </message>
    <message>
        <source>Wi-Fi Networking</source>
        <translation>Wi-Fi 네트워크</translation>
    </message>
    <message>
        <source>Zone Diagnostics</source>
        <translation>구역 진단</translation>
    </message>
    <message>
        <source>Errors Log</source>
        <translation>오류 로그</translation>
    </message>
    <message>
        <source>Holding Log</source>
        <translation>보관 로그</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>시스템 정보</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>유틸리티</translation>
    </message>
    <message>
        <source>Eco Mode Options</source>
        <translation>절약 모드 옵션</translation>
    </message>
    <message>
        <source>Heater test unavailable&lt;br&gt;while timers are active!</source>
        <translation>타이머 작동 중에는&lt;br&gt;히터 테스트를 할 수 없습니다!</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>서비스 PIN</translation>
    </message>
    <message>
        <source>Changes pending. Please accept or cancel before re-locking.</source>
        <translation>변경 사항이 있습니다. 다시 잠그기 전에 적용하거나 취소하세요.</translation>
    </message>
</context>
<context>
    <name>TrayBar</name>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>DISCARD!</source>
        <translation>폐기!</translation>
    </message>
    <message>
        <source>Cannot start timers until preheat is complete</source>
        <translation>예열이 끝나야 타이머를 시작할 수 있습니다</translation>
    </message>
    <message>
        <source>Product Mismatch</source>
        <translation>제품 불일치</translation>
    </message>
    <message>
        <source>Menu Mismatch</source>
        <translation>메뉴 불일치</translation>
    </message>
    <message>
        <source>Invalid product definition</source>
        <translation>잘못된 제품 정의</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>초기화할까요?</translation>
    </message>
</context>
<context>
    <name>UiSkinItem</name>
    <message>
        <source>Dock-area background color</source>
        <translation>도크 영역 배경색</translation>
    </message>
    <message>
        <source>Page-dots border color</source>
        <translation>페이지 점 테두리 색</translation>
    </message>
    <message>
        <source>Page-dots fill color</source>
        <translation>페이지 점 채우기 색</translation>
    </message>
    <message>
        <source>Service Title font color</source>
        <translation>서비스 제목 글꼴 색</translation>
    </message>
    <message>
        <source>Service Title font size</source>
        <translation>서비스 제목 글꼴 크기</translation>
    </message>
    <message>
        <source>General Panel background color</source>
        <translation>일반 패널 배경색</translation>
    </message>
    <message>
        <source>Keyboard Button color</source>
        <translation>키보드 버튼 색</translation>
    </message>
    <message>
        <source>Keyboard Button text color</source>
        <translation>키보드 버튼 글자 색</translation>
    </message>
    <message>
        <source>Dialog background color</source>
        <translation>대화 상자 배경색</translation>
    </message>
    <message>
        <source>General font color</source>
        <translation>일반 글꼴 색</translation>
    </message>
    <message>
        <source>UI customization</source>
        <translation>UI 사용자 지정</translation>
    </message>
</context>
<context>
    <name>UpdatesListView</name>
    <message>
        <source>Carteva file imported: </source>
        <translation>Carteva 파일을 가져왔습니다: </translation>
    </message>
    <message>
        <source>File version is not supported: </source>
        <translation>지원하지 않는 파일 버전: </translation>
    </message>
    <message>
        <source>Carteva file import failed: </source>
        <translation>Carteva 파일 가져오기 실패: </translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>&lt;b&gt;Carteva&lt;/b&gt; Update</source>
        <translation>&lt;b&gt;Carteva&lt;/b&gt; 업데이트</translation>
    </message>
    <message>
        <source>No Carteva files found!</source>
        <translation>Carteva 파일이 없습니다!</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>눌러서 PIN 입력</translation>
    </message>
    <message>
        <source>Not available on this display</source>
        <translation>이 디스플레이에서는 사용할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>VscrollMessageDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ZoneManager</name>
    <message>
        <source>Zone error: temperature too low.</source>
        <translation>구역 오류: 온도가 너무 낮습니다.</translation>
    </message>
    <message>
        <source>Zone error: temperature too high</source>
        <translation>구역 오류: 온도가 너무 높습니다</translation>
    </message>
    <message>
        <source>Zone error: temp. B too low.</source>
        <translation>구역 오류: 온도 B가 너무 낮습니다.</translation>
    </message>
    <message>
        <source>Zone error: temp. B too high</source>
        <translation>구역 오류: 온도 B가 너무 높습니다</translation>
    </message>
    <message>
        <source>I/O board comm loss.</source>
        <translation>I/O 보드 통신 끊김.</translation>
    </message>
    <message>
        <source>Primary I/O board comm lost.</source>
        <translation>주 I/O 보드 통신이 끊겼습니다.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>주 UI 통신 끊김.</translation>
    </message>
    <message>
        <source>Zone error: temperature sensor error</source>
        <translation>구역 오류: 온도 센서 오류</translation>
    </message>
</context>
<context>
    <name>ZoneOptionsView</name>
    <message>
        <source>Eco Mode</source>
        <translation>절약 모드</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
</context>
<context>
    <name>ZoneView</name>
    <message>
        <source>Eco Mode</source>
        <translation>절약 모드</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Exit Eco Mode?</source>
        <translation>절약 모드를 종료할까요?</translation>
    </message>
    <message>
        <source>Power On?</source>
        <translation>전원을 켤까요?</translation>
    </message>
    <message>
        <source>Enter Eco Mode?</source>
        <translation>절약 모드로 들어갈까요?</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>청소 모드로 들어갈까요?</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>지금 화면을 청소할까요?</translation>
    </message>
    <message>
        <source>Power Interrupted</source>
        <translation>정전 발생</translation>
    </message>
    <message>
        <source>Keep active timers</source>
        <translation>작동 중인 타이머 유지</translation>
    </message>
    <message>
        <source>Clear active timers</source>
        <translation>작동 중인 타이머 지우기</translation>
    </message>
    <message>
        <source>Waiting for hold&lt;br&gt;restoration confirmation</source>
        <translation>보관 복원 확인을&lt;br&gt;기다리는 중</translation>
    </message>
    <message>
        <source>Unit configuration successful.&lt;br&gt;Reboot the unit.</source>
        <translation>장치 구성이 완료되었습니다.&lt;br&gt;장치를 재부팅하세요.</translation>
    </message>
    <message>
        <source>Unit configuration reset successful.&lt;br&gt;Reboot the unit.</source>
        <translation>장치 구성 초기화가 완료되었습니다.&lt;br&gt;장치를 재부팅하세요.</translation>
    </message>
    <message>
        <source>Save selected configuration?</source>
        <translation>선택한 구성을 저장할까요?</translation>
    </message>
    <message>
        <source>Reboot the unit</source>
        <translation>장치를 재부팅하세요</translation>
    </message>
    <message>
        <source>Invalid display selection</source>
        <translation>잘못된 디스플레이 선택</translation>
    </message>
    <message>
        <source>System backup in progress.&lt;br&gt;DO NOT unplug USB or power off the unit</source>
        <translation>시스템 백업 중입니다.&lt;br&gt;USB를 뽑거나 장치 전원을 끄지 마세요</translation>
    </message>
</context>
</TS>
