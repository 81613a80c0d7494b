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
    <name>CabinetNamePanel</name>
    <message>
        <source>This Cabinet&apos;s Name</source>
        <translation>이 캐비닛의 이름</translation>
    </message>
    <message>
        <source>Reserve Cabinet</source>
        <translation>예비 캐비닛</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet</source>
        <translation>사용 지점 캐비닛</translation>
    </message>
    <message>
        <source>This Cabinet&apos;s Index</source>
        <translation>이 캐비닛의 번호</translation>
    </message>
    <message>
        <source>All Cabinet Names</source>
        <translation>모든 캐비닛 이름</translation>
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
    <message>
        <source>Cleaning Mode</source>
        <translation>청소 모드</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>화면 청소</translation>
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
        <source>Serial &amp; Model Numbers configured. 

Serial#: %1
Model#: %2</source>
        <translation>일련번호와 모델 번호가 구성되었습니다.

일련번호: %1
모델 번호: %2</translation>
    </message>
    <message>
        <source>All service panels unlocked!</source>
        <translation>모든 서비스 패널이 잠금 해제되었습니다!</translation>
    </message>
    <message>
        <source>All update panels unlocked!</source>
        <translation>모든 업데이트 패널이 잠금 해제되었습니다!</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was reset.</source>
        <translation>관리자 PIN이 재설정되었습니다.</translation>
    </message>
    <message>
        <source>Reserve Cabinet #%1</source>
        <translation>예비 캐비닛 %1번</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>사용 지점 캐비닛 %1번</translation>
    </message>
    <message>
        <source>Too many failed attempts.
Call service.</source>
        <translation>실패한 시도가 너무 많습니다.
서비스에 문의하십시오.</translation>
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
    <message>
        <source>The clock could not be set.
Date and time are unchanged.</source>
        <translation>시계를 설정할 수 없습니다.
날짜와 시간이 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;Untick &quot;Use NTP&quot; to set the date and time by hand.</source>
        <translation>시간 서버가 시계를 맞춥니다.&lt;br&gt;날짜와 시간을 직접 설정하려면 &quot;NTP 사용&quot;을 해제하십시오.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;The date and time cannot be set by hand on this cabinet.</source>
        <translation>시간 서버가 시계를 맞춥니다.&lt;br&gt;이 캐비닛에서는 날짜와 시간을 직접 설정할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DayPartEditAssignItem</name>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>보온 시간:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>경고 시간:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>보온 온도</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>상한 온도</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>제품 온도</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>하한 온도</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>팬 속도:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>재설정 시간:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>뚜껑 유형:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>일반형</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>통기형</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>바닥 유형:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>가짜</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>구역 분할:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>항목:</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>구역</translation>
    </message>
</context>
<context>
    <name>DayPartEditPanel</name>
    <message>
        <source>Breakfast</source>
        <translation>아침</translation>
    </message>
    <message>
        <source>Lunch/Dinner</source>
        <translation>점심/저녁</translation>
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
    <message>
        <source>RFID ACCS. TESTING</source>
        <translation>RFID 액세서리 테스트</translation>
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
    <name>ErrorLogPanel</name>
    <message>
        <source>Clearing All Error Logs</source>
        <translation>모든 오류 기록 지우기</translation>
    </message>
    <message>
        <source>Continue or Cancel</source>
        <translation>계속 또는 취소</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error name</source>
        <translation>오류 이름</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>기록 수: </translation>
    </message>
    <message>
        <source>First record: </source>
        <translation>첫 기록: </translation>
    </message>
    <message>
        <source>Last record: </source>
        <translation>마지막 기록: </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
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
    <message>
        <source>Menu files not exported.&lt;br&gt;Check the flash drive.</source>
        <translation>메뉴 파일을 내보내지 못했습니다.&lt;br&gt;USB 드라이브를 확인하십시오.</translation>
    </message>
    <message>
        <source>No menu file imported.&lt;br&gt;The cabinet&apos;s menu is unchanged.</source>
        <translation>가져온 메뉴 파일이 없습니다.&lt;br&gt;캐비닛 메뉴는 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Flash drive found.</source>
        <translation>USB 드라이브를 찾았습니다.</translation>
    </message>
    <message>
        <source>No flash drive found.</source>
        <translation>USB 드라이브가 없습니다.</translation>
    </message>
    <message>
        <source>Holding Log export failed!</source>
        <translation>보관 기록 내보내기에 실패했습니다!</translation>
    </message>
    <message>
        <source>Wifi logs exported: %1</source>
        <translation>Wi-Fi 로그 내보냄: %1</translation>
    </message>
    <message>
        <source>Wifi logs: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>Wi-Fi 로그: %1개 내보냄, %2개는 캐비닛에 남음.&lt;br&gt;USB 드라이브를 확인하십시오.</translation>
    </message>
    <message>
        <source>No screen-shots to export!</source>
        <translation>내보낼 스크린샷이 없습니다!</translation>
    </message>
    <message>
        <source>Screen-shots exported to flash drive!</source>
        <translation>스크린샷을 USB 드라이브로 내보냈습니다!</translation>
    </message>
    <message>
        <source>Screen-shots: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>스크린샷: %1개 내보냄, %2개는 캐비닛에 보관.&lt;br&gt;USB 드라이브를 확인하십시오.</translation>
    </message>
    <message>
        <source>Kernel log exported!</source>
        <translation>커널 로그를 내보냈습니다!</translation>
    </message>
    <message>
        <source>IoT logs exported: %1</source>
        <translation>IoT 로그 내보내기 완료: %1</translation>
    </message>
    <message>
        <source>No IoT log to export.</source>
        <translation>내보낼 IoT 로그가 없습니다.</translation>
    </message>
    <message>
        <source>Export failed.&lt;br&gt;Check the flash drive.</source>
        <translation>내보내기에 실패했습니다.&lt;br&gt;USB 드라이브를 확인하십시오.</translation>
    </message>
    <message>
        <source>Error log exported!</source>
        <translation>오류 로그를 내보냈습니다!</translation>
    </message>
    <message>
        <source>The kernel log is empty: nothing to export.</source>
        <translation>커널 로그가 비어 있습니다. 내보낼 항목이 없습니다.</translation>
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
    <message>
        <source>Wifi Monitor</source>
        <translation>Wi-Fi 모니터</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>보고되지 않음</translation>
    </message>
</context>
<context>
    <name>GroupItemEditPanel</name>
    <message>
        <source>No products added to the group!</source>
        <translation>그룹에 추가된 제품이 없습니다!</translation>
    </message>
    <message>
        <source>Group has invalid name!</source>
        <translation>그룹 이름이 잘못되었습니다!</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>그룹 편집</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>취소할까요?</translation>
    </message>
</context>
<context>
    <name>HaccpController</name>
    <message>
        <source>Holding log not written: %1</source>
        <translation>보관 로그를 기록하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Holding log cannot be used: %1</source>
        <translation>보관 로그를 사용할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>HaccpLogPanel</name>
    <message>
        <source>Records could not be stored: those shown may be lost at the next start.</source>
        <translation>기록을 저장하지 못했습니다: 표시된 기록은 다음 시작 시 사라질 수 있습니다.</translation>
    </message>
    <message>
        <source>The holding log cannot be read or written: new records are not stored.</source>
        <translation>보관 로그를 읽거나 쓸 수 없습니다: 새 기록이 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>제품 이름</translation>
    </message>
    <message>
        <source>Shelf Number</source>
        <translation>선반 번호</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>폐기됨</translation>
    </message>
    <message>
        <source>Holding Duration</source>
        <translation>보관 시간</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>기록 없음</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>기록 수: </translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>모두 보기</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
</context>
<context>
    <name>HeaterDiagnosticBox</name>
    <message>
        <source>OFF</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Zone </source>
        <translation>구역 </translation>
    </message>
    <message>
        <source>U: </source>
        <comment>upper probe</comment>
        <translation>상: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>lower probe</comment>
        <translation>하: </translation>
    </message>
    <message>
        <source>F: </source>
        <comment>front probe</comment>
        <translation>전: </translation>
    </message>
    <message>
        <source>B: </source>
        <comment>back probe</comment>
        <translation>후: </translation>
    </message>
    <message>
        <source>R: </source>
        <comment>right probe</comment>
        <translation>우: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>left probe</comment>
        <translation>좌: </translation>
    </message>
    <message>
        <source>S:</source>
        <comment>fan speed set</comment>
        <translation>설정:</translation>
    </message>
    <message>
        <source>A:</source>
        <comment>fan speed measured</comment>
        <translation>실제:</translation>
    </message>
</context>
<context>
    <name>HeatersDiagnosticsItem</name>
    <message>
        <source>Fan speed %</source>
        <translation>팬 속도 %</translation>
    </message>
    <message>
        <source>Fan speed must be&lt;br&gt;0 to 100%</source>
        <translation>팬 속도는&lt;br&gt;0~100%여야 합니다</translation>
    </message>
    <message>
        <source>Set-point</source>
        <translation>설정값</translation>
    </message>
    <message>
        <source>Temperature test disabled
while actively holding.</source>
        <translation>보관 중에는
온도 테스트를 할 수 없습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control Temperature:&lt;/b&gt;</source>
        <translation>&lt;b&gt;제어 온도:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cancel
Test</source>
        <translation>테스트
취소</translation>
    </message>
    <message>
        <source>Service
Test</source>
        <translation>서비스
테스트</translation>
    </message>
    <message>
        <source>Raw
Registers</source>
        <translation>원시
레지스터</translation>
    </message>
    <message>
        <source>Cancel All
Holding</source>
        <translation>보관
모두 취소</translation>
    </message>
</context>
<context>
    <name>HiddenTagsView</name>
    <message>
        <source>Tags Not Found In Bins</source>
        <translation>빈에서 찾을 수 없는 태그</translation>
    </message>
    <message>
        <source>Tag #</source>
        <translation>태그 번호</translation>
    </message>
    <message>
        <source>Bin #</source>
        <translation>빈 번호</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>De-Register Tag</source>
        <translation>태그 등록 해제</translation>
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
    <name>KrtErrorController</name>
    <message>
        <source>Error log not written: %1</source>
        <translation>오류 로그를 기록하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Master I/O communication loss.</source>
        <translation>마스터 I/O 보드와 통신이 끊겼습니다.</translation>
    </message>
    <message>
        <source>Master I/O sys config timeout.</source>
        <translation>마스터 I/O 보드 시스템 설정 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>Master I/O sys config error.</source>
        <translation>마스터 I/O 보드 시스템 설정 오류.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 shorted.</source>
        <translation>온도 센서 \3 단락.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 open.</source>
        <translation>온도 센서 \3 단선.</translation>
    </message>
    <message>
        <source>Heater \3 low temp error.</source>
        <translation>히터 \3 저온 오류.</translation>
    </message>
    <message>
        <source>Heater \3 high temp error.</source>
        <translation>히터 \3 고온 오류.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 reference error.</source>
        <translation>온도 센서 \3 기준 오류.</translation>
    </message>
    <message>
        <source>Cold junction \3 error.</source>
        <translation>냉접점 \3 오류.</translation>
    </message>
    <message>
        <source>System over temperature error.</source>
        <translation>시스템 과열 오류.</translation>
    </message>
    <message>
        <source>Heater \3 over temperature error.</source>
        <translation>히터 \3 과열 오류.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too low.</source>
        <translation>구역 \3 비활성화. 온도가 너무 낮습니다.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too high.</source>
        <translation>구역 \3 비활성화. 온도가 너무 높습니다.</translation>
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
        <source>I/O board \3 communication loss.</source>
        <translation>I/O 보드 \3 와 통신이 끊겼습니다.</translation>
    </message>
    <message>
        <source>NFC board \2 communication loss.</source>
        <translation>NFC 보드 \2 와 통신이 끊겼습니다.</translation>
    </message>
    <message>
        <source>Connection refused error. \3</source>
        <translation>오류: 연결이 거부되었습니다. \3</translation>
    </message>
    <message>
        <source>Remote host closed error. \3</source>
        <translation>오류: 원격 호스트가 연결을 닫았습니다. \3</translation>
    </message>
    <message>
        <source>Host not found error. \3</source>
        <translation>오류: 호스트를 찾을 수 없습니다. \3</translation>
    </message>
    <message>
        <source>Socket access error. \3</source>
        <translation>소켓 접근 오류. \3</translation>
    </message>
    <message>
        <source>Socket resource error. \3</source>
        <translation>소켓 자원 오류. \3</translation>
    </message>
    <message>
        <source>Socket timeout error.</source>
        <translation>소켓 시간 초과 오류.</translation>
    </message>
    <message>
        <source>Datagram too large error. \3</source>
        <translation>오류: 데이터그램이 너무 큽니다. \3</translation>
    </message>
    <message>
        <source>Network error. \3</source>
        <translation>네트워크 오류. \3</translation>
    </message>
    <message>
        <source>Address in use error. \3</source>
        <translation>오류: 주소가 이미 사용 중입니다. \3</translation>
    </message>
    <message>
        <source>Socket address not available error. \3</source>
        <translation>오류: 소켓 주소를 사용할 수 없습니다. \3</translation>
    </message>
    <message>
        <source>Unsupported socket operation error. \3</source>
        <translation>오류: 지원되지 않는 소켓 작업입니다. \3</translation>
    </message>
    <message>
        <source>Proxy authentication required error. \3</source>
        <translation>오류: 프록시 인증이 필요합니다. \3</translation>
    </message>
    <message>
        <source>Ssl handshake failed error. \3</source>
        <translation>오류: SSL 핸드셰이크 실패. \3</translation>
    </message>
    <message>
        <source>Unfinished socket operation error. \3</source>
        <translation>오류: 소켓 작업이 완료되지 않았습니다. \3</translation>
    </message>
    <message>
        <source>Proxy connection refused error. \3</source>
        <translation>오류: 프록시 연결이 거부되었습니다. \3</translation>
    </message>
    <message>
        <source>Proxy connection closed error. \3</source>
        <translation>오류: 프록시 연결이 닫혔습니다. \3</translation>
    </message>
    <message>
        <source>Proxy connection timeout error. \3</source>
        <translation>오류: 프록시 연결 시간 초과. \3</translation>
    </message>
    <message>
        <source>Proxy not found error. \3</source>
        <translation>오류: 프록시를 찾을 수 없습니다. \3</translation>
    </message>
    <message>
        <source>Proxy protocol error. \3</source>
        <translation>프록시 프로토콜 오류. \3</translation>
    </message>
    <message>
        <source>Operation error. \3</source>
        <translation>작업 오류. \3</translation>
    </message>
    <message>
        <source>Ssl internal error. \3</source>
        <translation>SSL 내부 오류. \3</translation>
    </message>
    <message>
        <source>Ssl invalid user data error. \3</source>
        <translation>오류: 잘못된 SSL 사용자 데이터. \3</translation>
    </message>
    <message>
        <source>Temporary error. \3</source>
        <translation>일시적 오류. \3</translation>
    </message>
    <message>
        <source>VESK SDK Error.</source>
        <translation>VESK SDK 오류.</translation>
    </message>
    <message>
        <source>Event handler is not set.</source>
        <translation>이벤트 처리기가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Domain name is not set.</source>
        <translation>도메인 이름이 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Root CA file is  null.</source>
        <translation>루트 CA 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Manufacturer name is missing.</source>
        <translation>제조업체 이름이 없습니다.</translation>
    </message>
    <message>
        <source>Model number is missing.</source>
        <translation>모델 번호가 없습니다.</translation>
    </message>
    <message>
        <source>Serial number is missing.</source>
        <translation>일련번호가 없습니다.</translation>
    </message>
    <message>
        <source>Device descriptor is missing.</source>
        <translation>장치 설명자가 없습니다.</translation>
    </message>
    <message>
        <source>Location number is missing.</source>
        <translation>매장 번호가 없습니다.</translation>
    </message>
    <message>
        <source>Serial number is not alpha-numeric.</source>
        <translation>일련번호가 영숫자가 아닙니다.</translation>
    </message>
    <message>
        <source>Device descriptor format is incorrect.</source>
        <translation>장치 설명자 형식이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Device software Id is missing.</source>
        <translation>장치 소프트웨어 ID가 없습니다.</translation>
    </message>
    <message>
        <source>Failed to initialize Vesk.</source>
        <translation>Vesk를 초기화하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to publish due to unauthorized topic.</source>
        <translation>허가되지 않은 토픽이라 게시하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to subscribe due to unauthorized topic.</source>
        <translation>허가되지 않은 토픽이라 구독하지 못했습니다.</translation>
    </message>
    <message>
        <source>Client ID and client secret key is expired or revoked.</source>
        <translation>클라이언트 ID와 클라이언트 비밀 키가 만료되었거나 취소되었습니다.</translation>
    </message>
    <message>
        <source>Refresh token is expired or revoked.</source>
        <translation>새로 고침 토큰이 만료되었거나 취소되었습니다.</translation>
    </message>
    <message>
        <source>Unexpected unclassified error.</source>
        <translation>예기치 않은 미분류 오류.</translation>
    </message>
    <message>
        <source>General underlying TCP/IP error.</source>
        <translation>일반 TCP/IP 오류.</translation>
    </message>
    <message>
        <source>Error connecting to TCP/IP socket.</source>
        <translation>TCP/IP 소켓 연결 오류.</translation>
    </message>
    <message>
        <source>Error reading from TCP/IP socket.</source>
        <translation>TCP/IP 소켓 읽기 오류.</translation>
    </message>
    <message>
        <source>Error writing to TCP/IP socket.</source>
        <translation>TCP/IP 소켓 쓰기 오류.</translation>
    </message>
    <message>
        <source>General underlying HTTP error.</source>
        <translation>일반 HTTP 오류.</translation>
    </message>
    <message>
        <source>Error on HTTP GET.</source>
        <translation>HTTP GET 오류.</translation>
    </message>
    <message>
        <source>Error on HTTP POST.</source>
        <translation>HTTP POST 오류.</translation>
    </message>
    <message>
        <source>MQTT connect failed due to SSL hostname error.</source>
        <translation>SSL 호스트 이름 오류로 MQTT 연결에 실패했습니다.</translation>
    </message>
    <message>
        <source>Checksum of the downloaded file does not match with the specified checksum.</source>
        <translation>다운로드한 파일의 체크섬이 지정된 체크섬과 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Signature of the checksum cannot be validated.</source>
        <translation>체크섬 서명을 검증할 수 없습니다.</translation>
    </message>
    <message>
        <source>Error is returned when the kid does not reference.</source>
        <translation>오류: 키 ID(kid)가 참조하는 키가 없습니다.</translation>
    </message>
    <message>
        <source>Publish or subscribe failed due ping request failure.</source>
        <translation>ping 요청 실패로 게시 또는 구독에 실패했습니다.</translation>
    </message>
    <message>
        <source>Device init return failed.</source>
        <translation>장치 초기화에 실패했습니다.</translation>
    </message>
    <message>
        <source>Trying to connect to MQTT when there is already a connection.</source>
        <translation>이미 연결된 상태에서 MQTT 연결을 시도했습니다.</translation>
    </message>
    <message>
        <source>MQTT publish/subscribe failed due to disconnection or failure to connect.</source>
        <translation>연결 끊김 또는 연결 실패로 MQTT 게시/구독에 실패했습니다.</translation>
    </message>
    <message>
        <source>Unknown underlying MQTT error.</source>
        <translation>알 수 없는 MQTT 오류.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>알 수 없는 오류.</translation>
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
    <name>MasterIoManager</name>
    <message>
        <source>I/O Configuration set timed out</source>
        <translation>I/O 설정 적용 시간 초과</translation>
    </message>
    <message>
        <source>I/O Configuration set error</source>
        <translation>I/O 설정 적용 오류</translation>
    </message>
    <message>
        <source>&lt;b&gt;NFC ERROR!&lt;/b&gt;&lt;br&gt;Auto tray detection disabled!</source>
        <translation>&lt;b&gt;NFC 오류!&lt;/b&gt;&lt;br&gt;트레이 자동 감지가 꺼졌습니다!</translation>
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
    <name>MbRawRegistersView</name>
    <message>
        <source>I/O Board Registers</source>
        <translation>I/O 보드 레지스터</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>MenuEditNameField</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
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
    <name>NetworkSettingsItem</name>
    <message>
        <source>Wi-Fi settings applied.</source>
        <translation>Wi-Fi 설정이 적용되었습니다.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied.&lt;br&gt;The network in use is unchanged.</source>
        <translation>Wi-Fi 설정이 적용되지 않았습니다.&lt;br&gt;사용 중인 네트워크는 그대로입니다.</translation>
    </message>
    <message>
        <source>Wi-Fi settings saved.&lt;br&gt;Wi-Fi is off.</source>
        <translation>Wi-Fi 설정이 저장되었습니다.&lt;br&gt;Wi-Fi가 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied:&lt;br&gt;no network chosen.</source>
        <translation>Wi-Fi 설정이 적용되지 않았습니다:&lt;br&gt;선택한 네트워크가 없습니다.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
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
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>기본 게이트웨이</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>눌러서 PIN 입력</translation>
    </message>
    <message>
        <source>Checking the link</source>
        <translation>연결 확인 중</translation>
    </message>
    <message>
        <source>Link good</source>
        <translation>연결 양호</translation>
    </message>
    <message>
        <source>No access point</source>
        <translation>액세스 포인트 없음</translation>
    </message>
    <message>
        <source>No IP address</source>
        <translation>IP 주소 없음</translation>
    </message>
    <message>
        <source>Gateway not answering</source>
        <translation>게이트웨이 응답 없음</translation>
    </message>
    <message>
        <source>Restarting Wi-Fi</source>
        <translation>Wi-Fi 다시 시작 중</translation>
    </message>
    <message>
        <source>No network configured</source>
        <translation>설정된 네트워크 없음</translation>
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
        <source>Manager&apos;s PIN# was changed.</source>
        <translation>관리자 PIN이 변경되었습니다.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>PIN은 4~8자리입니다.</translation>
    </message>
    <message>
        <source>Change Manager&apos;s PIN#</source>
        <translation>관리자 PIN 변경</translation>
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
    <name>ProductItemEditPanel</name>
    <message>
        <source>Product will be removed from group(s)&lt;br&gt;products list</source>
        <translation>제품이 그룹의&lt;br&gt;제품 목록에서 제거됩니다</translation>
    </message>
    <message>
        <source>Invalid hold time value!</source>
        <translation>보온 시간 값이 잘못되었습니다!</translation>
    </message>
    <message>
        <source>Invalid warning time value!</source>
        <translation>경고 시간 값이 잘못되었습니다!</translation>
    </message>
    <message>
        <source>Invalid product name!</source>
        <translation>제품 이름이 잘못되었습니다!</translation>
    </message>
    <message>
        <source>Invalid reset time value!</source>
        <translation>재설정 시간 값이 잘못되었습니다!</translation>
    </message>
    <message>
        <source>Invalid hold temperature!</source>
        <translation>보온 온도가 잘못되었습니다!</translation>
    </message>
    <message>
        <source>Invalid fan speed!</source>
        <translation>팬 속도가 잘못되었습니다!</translation>
    </message>
    <message>
        <source>New product</source>
        <translation>새 제품</translation>
    </message>
    <message>
        <source>Edit product</source>
        <translation>제품 편집</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>보온 온도</translation>
    </message>
    <message>
        <source>Upper temperature</source>
        <translation>상한 온도</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>제품 온도</translation>
    </message>
    <message>
        <source>Lower temperature</source>
        <translation>하한 온도</translation>
    </message>
    <message>
        <source>Holding time</source>
        <translation>보온 시간</translation>
    </message>
    <message>
        <source>Cook more alert time</source>
        <translation>추가 조리 알림 시간</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>재설정 시간</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>팬 속도</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>구역 분할:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>뚜껑 유형:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>일반형</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>통기형</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>바닥 유형:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>False</source>
        <translation>가짜</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>색상:</translation>
    </message>
</context>
<context>
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>DayPart Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>타이머 작동 중에는&lt;br&gt;시간대를 편집할 수 없습니다!</translation>
    </message>
    <message>
        <source>Product Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>타이머 작동 중에는&lt;br&gt;제품을 편집할 수 없습니다!</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>PIN 번호</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Max products/groups reached. Can&apos;t add new products/groups!</source>
        <translation>최대 제품/그룹 수에 도달했습니다. 더 추가할 수 없습니다!</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete product</source>
        <translation>제품 삭제</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>그룹 삭제</translation>
    </message>
    <message>
        <source>Empty groups are deleted</source>
        <translation>빈 그룹이 삭제되었습니다</translation>
    </message>
    <message>
        <source>Product will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>제품이 시간대&lt;br&gt;지정에서 제거됩니다</translation>
    </message>
    <message>
        <source>Group will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>그룹이 시간대&lt;br&gt;지정에서 제거됩니다</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>변경 사항을 저장할까요?</translation>
    </message>
    <message>
        <source>Changes could not be saved!</source>
        <translation>변경 사항을 저장할 수 없습니다!</translation>
    </message>
    <message>
        <source>Products Editing Cancelled&lt;br&gt;due to active timers.</source>
        <translation>타이머 작동으로&lt;br&gt;제품 편집이 취소되었습니다.</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>보온 온도</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>상한 온도</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>제품 온도</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>하한 온도</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>보온 시간:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>경고 시간:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>재설정 시간:</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>바닥 유형:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>가짜</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>팬 속도:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>뚜껑 유형:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>일반형</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>통기형</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>구역 분할:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>색상:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>항목:</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>시간대</translation>
    </message>
    <message>
        <source>No products</source>
        <translation>제품 없음</translation>
    </message>
    <message>
        <source>No groups</source>
        <translation>그룹 없음</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove Bins day-part assignments?</source>
        <translation>칸의 시간대 지정을 제거할까요?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>저장 중...</translation>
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
    <message>
        <source>Time without power unknown</source>
        <translation>정전 시간을 알 수 없음</translation>
    </message>
</context>
<context>
    <name>RfidAccsTesting</name>
    <message>
        <source>RFID Accessory Testing</source>
        <translation>RFID 액세서리 테스트</translation>
    </message>
    <message>
        <source>Universal Tag</source>
        <translation>범용 태그</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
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
    <name>SystemMonitorPanel</name>
    <message>
        <source>Wifi Monitor</source>
        <translation>Wi-Fi 모니터</translation>
    </message>
    <message>
        <source>Wifi quality: </source>
        <translation>Wi-Fi 품질: </translation>
    </message>
    <message>
        <source>signal level: </source>
        <translation>신호 레벨: </translation>
    </message>
    <message>
        <source>noise: </source>
        <translation>잡음: </translation>
    </message>
    <message>
        <source>connected: </source>
        <translation>연결됨: </translation>
    </message>
    <message>
        <source>ssid: </source>
        <translation>SSID: </translation>
    </message>
    <message>
        <source>mac addr: </source>
        <translation>MAC 주소: </translation>
    </message>
    <message>
        <source>quality: </source>
        <translation>품질: </translation>
    </message>
    <message>
        <source>signal: </source>
        <translation>신호: </translation>
    </message>
    <message>
        <source>date-time: </source>
        <translation>날짜-시간: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Auto save</source>
        <translation>자동 저장</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>저장 안 함</translation>
    </message>
</context>
<context>
    <name>SoundManager</name>
    <message>
        <source>Sound files not copied to %1 (%2); the alarms play from the program.</source>
        <translation>사운드 파일이 %1에 복사되지 않았습니다(%2). 경보는 프로그램에서 재생됩니다.</translation>
    </message>
    <message>
        <source>Alarm sound %1 cannot play.</source>
        <translation>경보음 %1을(를) 재생할 수 없습니다.</translation>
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
        <source>Moved out</source>
        <translation>이동됨</translation>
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
    <name>WifiApSelectDialog</name>
    <message>
        <source>Wifi SSIDs</source>
        <translation>Wi-Fi 네트워크(SSID)</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>MacAddr</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>신호</translation>
    </message>
    <message>
        <source>Freq(GHz)</source>
        <translation>주파수(GHz)</translation>
    </message>
    <message>
        <source>No networks found</source>
        <translation>네트워크를 찾을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>WifiSettingsDialog</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi 설정</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(변경 없음)</translation>
    </message>
    <message>
        <source>WPA Enabled</source>
        <translation>WPA 사용</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>ID(아이덴티티)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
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
    <name>ZonesHeatersServiceItem</name>
    <message>
        <source>Tests cancelled. Active timers.</source>
        <translation>테스트가 취소되었습니다. 타이머 작동 중.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>&lt;b&gt;System Error:&lt;/b&gt;&lt;br&gt;Modbus Link Broken.</source>
        <translation>&lt;b&gt;시스템 오류:&lt;/b&gt;&lt;br&gt;Modbus 링크가 끊어졌습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ambient temperature too high!&lt;/b&gt;&lt;br&gt;Move the cabinet away from heat sources and keep its vents clear.</source>
        <translation>&lt;b&gt;주변 온도가 너무 높습니다!&lt;/b&gt;&lt;br&gt;캐비닛을 열원에서 멀리 두고 통풍구를 막지 마십시오.</translation>
    </message>
    <message>
        <source>Two displays use the same role on the cabinet link.&lt;br&gt;Reset the configuration of one of them.</source>
        <translation>두 디스플레이가 캐비닛 링크에서 같은 역할을 사용하고 있습니다.&lt;br&gt;둘 중 하나의 구성을 초기화하십시오.</translation>
    </message>
    <message>
        <source>Two PRIMARY touchscreens detected. Change configuration of the SECONDARY touchscreen.</source>
        <translation>기본 터치스크린이 두 대 감지되었습니다. 보조 터치스크린의 구성을 변경하십시오.</translation>
    </message>
    <message>
        <source>File transfer from the other display failed.&lt;br&gt;The file was not saved.</source>
        <translation>다른 디스플레이에서 파일 전송에 실패했습니다.&lt;br&gt;파일이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>청소 모드로 들어갈까요?</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>지금 화면을 청소할까요?</translation>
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
    <message>
        <source>All holding timers canceled!</source>
        <translation>모든 보관 타이머가 취소되었습니다!</translation>
    </message>
    <message>
        <source>&lt;b&gt;EOL Address Detection Started&lt;/b&gt;</source>
        <translation>&lt;b&gt;EOL 주소 감지 시작됨&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>펌웨어 업데이트 중...</translation>
    </message>
    <message>
        <source>Menu update in progress...</source>
        <translation>메뉴 업데이트 중...</translation>
    </message>
</context>
</TS>
