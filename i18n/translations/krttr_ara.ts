<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en_US">
<context>
    <name>CabinetManager</name>
    <message>
        <source>The configuration file is invalid:
%1</source>
        <translation>ملف الإعداد غير صالح:
%1</translation>
    </message>
    <message>
        <source>The configuration file must be version %1 or lower
%2</source>
        <translation>يجب أن يكون ملف الإعداد بالإصدار %1 أو أقدم
%2</translation>
    </message>
    <message>
        <source>Invalid ID connector!
%1</source>
        <translation>موصل المعرّف غير صالح!
%1</translation>
    </message>
</context>
<context>
    <name>CabinetNamePanel</name>
    <message>
        <source>This Cabinet&apos;s Name</source>
        <translation>اسم هذه الخزانة</translation>
    </message>
    <message>
        <source>Reserve Cabinet</source>
        <translation>خزانة احتياطية</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet</source>
        <translation>خزانة نقطة الاستخدام</translation>
    </message>
    <message>
        <source>This Cabinet&apos;s Index</source>
        <translation>رقم هذه الخزانة</translation>
    </message>
    <message>
        <source>All Cabinet Names</source>
        <translation>أسماء كل الخزانات</translation>
    </message>
</context>
<context>
    <name>CabinetSettingsItem</name>
    <message>
        <source>Use first</source>
        <translation>استخدم أولاً</translation>
    </message>
    <message>
        <source>Split view</source>
        <translation>عرض مقسّم</translation>
    </message>
    <message>
        <source>Group dots</source>
        <translation>تجميع النقاط</translation>
    </message>
    <message>
        <source>Individual day parts</source>
        <translation>فترات يوم منفصلة</translation>
    </message>
    <message>
        <source>Timer colors</source>
        <translation>ألوان المؤقتات</translation>
    </message>
    <message>
        <source>Advanced zone options</source>
        <translation>خيارات المناطق المتقدمة</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>وضع العرض التجريبي</translation>
    </message>
    <message>
        <source>Label font size</source>
        <translation>حجم خط الملصق</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>وحدة الحرارة</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>Screen cleaning reminder</source>
        <translation>تذكير تنظيف الشاشة</translation>
    </message>
    <message>
        <source>Reminder after (min)</source>
        <translation>التذكير بعد (دقيقة)</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>January</source>
        <translation>يناير</translation>
    </message>
    <message>
        <source>February</source>
        <translation>فبراير</translation>
    </message>
    <message>
        <source>March</source>
        <translation>مارس</translation>
    </message>
    <message>
        <source>April</source>
        <translation>أبريل</translation>
    </message>
    <message>
        <source>May</source>
        <translation>مايو</translation>
    </message>
    <message>
        <source>June</source>
        <translation>يونيو</translation>
    </message>
    <message>
        <source>July</source>
        <translation>يوليو</translation>
    </message>
    <message>
        <source>August</source>
        <translation>أغسطس</translation>
    </message>
    <message>
        <source>September</source>
        <translation>سبتمبر</translation>
    </message>
    <message>
        <source>October</source>
        <translation>أكتوبر</translation>
    </message>
    <message>
        <source>November</source>
        <translation>نوفمبر</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ديسمبر</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>أحد</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>إثن</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>ثلا</translation>
    </message>
    <message>
        <source>We</source>
        <translation>أرب</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>خمي</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>جمع</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>سبت</translation>
    </message>
</context>
<context>
    <name>CleaningOptionsPanel</name>
    <message>
        <source>Cannot start clean mode with active timer</source>
        <translation>لا يمكن بدء التنظيف مع وجود مؤقت نشط</translation>
    </message>
    <message>
        <source>Cleaning Mode</source>
        <translation>وضع التنظيف</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>تنظيف الشاشة</translation>
    </message>
</context>
<context>
    <name>CleaningPanel</name>
    <message>
        <source>Exit Cleaning Mode?</source>
        <translation>الخروج من وضع التنظيف؟</translation>
    </message>
    <message>
        <source>Safe to Clean</source>
        <translation>آمن للتنظيف</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>جارٍ التبريد</translation>
    </message>
</context>
<context>
    <name>ConfigurationConfirmDialog</name>
    <message>
        <source>Model number</source>
        <translation>رقم الطراز</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>الشاشات</translation>
    </message>
    <message>
        <source>Touchscreen location</source>
        <translation>موقع شاشة اللمس</translation>
    </message>
</context>
<context>
    <name>ConfigurationDialog</name>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>خلف</translation>
    </message>
    <message>
        <source>Cabinet Configuration</source>
        <translation>إعداد الخزانة</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>رقم الطراز</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>فحص</translation>
    </message>
    <message>
        <source>Select touchscreen location</source>
        <translation>اختر موقع شاشة اللمس</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>إعداد</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>عنوان IP:</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>Serial &amp; Model Numbers configured. 

Serial#: %1
Model#: %2</source>
        <translation>تم ضبط الرقم التسلسلي ورقم الطراز.

الرقم التسلسلي: %1
رقم الطراز: %2</translation>
    </message>
    <message>
        <source>All service panels unlocked!</source>
        <translation>تم فتح جميع لوحات الخدمة!</translation>
    </message>
    <message>
        <source>All update panels unlocked!</source>
        <translation>تم فتح جميع لوحات التحديث!</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was reset.</source>
        <translation>تمت إعادة تعيين رمز PIN الخاص بالمدير.</translation>
    </message>
    <message>
        <source>Reserve Cabinet #%1</source>
        <translation>خزانة احتياطية رقم %1</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>خزانة نقطة الاستخدام رقم %1</translation>
    </message>
    <message>
        <source>Too many failed attempts.
Call service.</source>
        <translation>محاولات فاشلة كثيرة جدًا.
اتصل بالصيانة.</translation>
    </message>
</context>
<context>
    <name>DateTimeItem</name>
    <message>
        <source>Time zone:</source>
        <translation>المنطقة الزمنية:</translation>
    </message>
    <message>
        <source>Use NTP</source>
        <translation>استخدام NTP</translation>
    </message>
    <message>
        <source>DST enabled</source>
        <translation>التوقيت الصيفي مفعّل</translation>
    </message>
    <message>
        <source>Adjustments not allowed
while actively holding.</source>
        <translation>التعديلات غير مسموحة
أثناء الحفظ الفعلي.</translation>
    </message>
    <message>
        <source>The clock could not be set.
Date and time are unchanged.</source>
        <translation>تعذّر ضبط الساعة.
لم يتغيّر التاريخ والوقت.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;Untick &quot;Use NTP&quot; to set the date and time by hand.</source>
        <translation>خادم الوقت يضبط الساعة.&lt;br&gt;ألغِ تحديد &quot;استخدام NTP&quot; لضبط التاريخ والوقت يدويًا.</translation>
    </message>
    <message>
        <source>The time server sets the clock.&lt;br&gt;The date and time cannot be set by hand on this cabinet.</source>
        <translation>خادم الوقت يضبط الساعة.&lt;br&gt;لا يمكن ضبط التاريخ والوقت يدويًا في هذه الخزانة.</translation>
    </message>
</context>
<context>
    <name>DayPartEditAssignItem</name>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>وقت الحفظ:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>وقت التحذير:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>درجة حرارة الحفظ</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>درجة الحرارة العليا</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>درجة حرارة المنتج</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>درجة الحرارة الدنيا</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>سرعة المروحة:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>وقت إعادة الضبط:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>نوع الغطاء:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>مصمت</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>مهوّى</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>نوع القاع:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>زائف</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>تقسيمات المنطقة:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>العناصر:</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>المنطقة</translation>
    </message>
</context>
<context>
    <name>DayPartEditPanel</name>
    <message>
        <source>Breakfast</source>
        <translation>الإفطار</translation>
    </message>
    <message>
        <source>Lunch/Dinner</source>
        <translation>الغداء/العشاء</translation>
    </message>
</context>
<context>
    <name>DemoModeItem</name>
    <message>
        <source>Platform Info</source>
        <translation>معلومات المنصة</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <translation>وضع العرض التجريبي</translation>
    </message>
    <message>
        <source>Flash discarded products</source>
        <translation>وميض المنتجات المهملة</translation>
    </message>
    <message>
        <source>Menu editing</source>
        <translation>تحرير القائمة</translation>
    </message>
    <message>
        <source>Mains supply</source>
        <translation>مصدر الكهرباء</translation>
    </message>
    <message>
        <source>Cloud route VESK</source>
        <translation>مسار السحابة VESK</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>استيراد/تصدير الملفات</translation>
    </message>
    <message>
        <source>Screen colors</source>
        <translation>ألوان الشاشة</translation>
    </message>
    <message>
        <source>Screen test</source>
        <translation>اختبار الشاشة</translation>
    </message>
    <message>
        <source>Sound test</source>
        <translation>اختبار الصوت</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>لقطات الشاشة</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>المس لإدخال الرقم السري</translation>
    </message>
    <message>
        <source>RFID ACCS. TESTING</source>
        <translation>اختبار ملحقات RFID</translation>
    </message>
</context>
<context>
    <name>EcoModeSettingsItem</name>
    <message>
        <source>Shelf heat in eco mode</source>
        <translation>تسخين الرفوف في الوضع الاقتصادي</translation>
    </message>
    <message>
        <source>Turn shelf heat off</source>
        <translation>إيقاف تسخين الرفوف</translation>
    </message>
    <message>
        <source>Turn shelf temperature to</source>
        <translation>ضبط حرارة الرفوف على</translation>
    </message>
    <message>
        <source>Suggest eco mode</source>
        <translation>اقتراح الوضع الاقتصادي</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبداً</translation>
    </message>
    <message>
        <source>After no holding for</source>
        <translation>بعد عدم الحفظ لمدة</translation>
    </message>
    <message>
        <source>min</source>
        <translation>دقيقة</translation>
    </message>
</context>
<context>
    <name>ErrorLogPanel</name>
    <message>
        <source>Clearing All Error Logs</source>
        <translation>مسح جميع سجلات الأخطاء</translation>
    </message>
    <message>
        <source>Continue or Cancel</source>
        <translation>متابعة أو إلغاء</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>التاريخ/الوقت</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>Error name</source>
        <translation>اسم الخطأ</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>عدد السجلات: </translation>
    </message>
    <message>
        <source>First record: </source>
        <translation>السجل الأول: </translation>
    </message>
    <message>
        <source>Last record: </source>
        <translation>السجل الأخير: </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
</context>
<context>
    <name>FilesImportExportItem</name>
    <message>
        <source>Holding Log files exported!</source>
        <translation>تم تصدير سجلات الحفظ!</translation>
    </message>
    <message>
        <source>Files Import/Export</source>
        <translation>استيراد/تصدير الملفات</translation>
    </message>
    <message>
        <source>Export Menu Files</source>
        <translation>تصدير ملفات القائمة</translation>
    </message>
    <message>
        <source>Import Menu Files</source>
        <translation>استيراد ملفات القائمة</translation>
    </message>
    <message>
        <source>Export Screen-shots</source>
        <translation>تصدير لقطات الشاشة</translation>
    </message>
    <message>
        <source>Export Wifi Logs</source>
        <translation>تصدير سجلات Wi-Fi</translation>
    </message>
    <message>
        <source>Export Kernel Log</source>
        <translation>تصدير سجل النواة</translation>
    </message>
    <message>
        <source>Export Error Log</source>
        <translation>تصدير سجل الأخطاء</translation>
    </message>
    <message>
        <source>Export Holding Log</source>
        <translation>تصدير سجل الحفظ</translation>
    </message>
    <message>
        <source>Export IoT Log</source>
        <translation>تصدير سجل IoT</translation>
    </message>
    <message>
        <source>Check Flash Drive</source>
        <translation>فحص ذاكرة USB</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Menu files exported!</source>
        <translation>تم تصدير ملفات القائمة!</translation>
    </message>
    <message>
        <source>Menu files imported!</source>
        <translation>تم استيراد ملفات القائمة!</translation>
    </message>
    <message>
        <source>Menu files not exported.&lt;br&gt;Check the flash drive.</source>
        <translation>لم يتم تصدير ملفات القائمة.&lt;br&gt;افحص ذاكرة USB.</translation>
    </message>
    <message>
        <source>No menu file imported.&lt;br&gt;The cabinet&apos;s menu is unchanged.</source>
        <translation>لم يتم استيراد أي ملف قائمة.&lt;br&gt;قائمة الخزانة دون تغيير.</translation>
    </message>
    <message>
        <source>Flash drive found.</source>
        <translation>تم العثور على ذاكرة USB.</translation>
    </message>
    <message>
        <source>No flash drive found.</source>
        <translation>لم يتم العثور على ذاكرة USB.</translation>
    </message>
    <message>
        <source>Holding Log export failed!</source>
        <translation>فشل تصدير سجل الحفظ!</translation>
    </message>
    <message>
        <source>Wifi logs exported: %1</source>
        <translation>تم تصدير سجلات الواي فاي: %1</translation>
    </message>
    <message>
        <source>Wifi logs: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>سجلات الواي فاي: تم تصدير %1، وبقي %2 في الخزانة.&lt;br&gt;افحص وحدة التخزين.</translation>
    </message>
    <message>
        <source>No screen-shots to export!</source>
        <translation>لا توجد لقطات شاشة للتصدير!</translation>
    </message>
    <message>
        <source>Screen-shots exported to flash drive!</source>
        <translation>تم تصدير لقطات الشاشة إلى محرك الأقراص المحمول!</translation>
    </message>
    <message>
        <source>Screen-shots: %1 exported, %2 kept on the cabinet.&lt;br&gt;Check the flash drive.</source>
        <translation>لقطات الشاشة: تم تصدير %1، وبقيت %2 في الخزانة.&lt;br&gt;افحص محرك الأقراص المحمول.</translation>
    </message>
    <message>
        <source>Kernel log exported!</source>
        <translation>تم تصدير سجل النواة!</translation>
    </message>
    <message>
        <source>IoT logs exported: %1</source>
        <translation>تم تصدير سجلات IoT: %1</translation>
    </message>
    <message>
        <source>No IoT log to export.</source>
        <translation>لا يوجد سجل IoT للتصدير.</translation>
    </message>
    <message>
        <source>Export failed.&lt;br&gt;Check the flash drive.</source>
        <translation>فشل التصدير.&lt;br&gt;تحقق من محرك الأقراص المحمول.</translation>
    </message>
    <message>
        <source>Error log exported!</source>
        <translation>تم تصدير سجل الأخطاء!</translation>
    </message>
    <message>
        <source>The kernel log is empty: nothing to export.</source>
        <translation>سجل النواة فارغ: لا شيء للتصدير.</translation>
    </message>
</context>
<context>
    <name>FwVersionsItem</name>
    <message>
        <source>UI software</source>
        <translation>برنامج الواجهة</translation>
    </message>
    <message>
        <source>Other UI software</source>
        <translation>برنامج الواجهة الأخرى</translation>
    </message>
    <message>
        <source>I/O board</source>
        <translation>لوحة الإدخال/الإخراج</translation>
    </message>
    <message>
        <source>I/O board #1</source>
        <translation>لوحة الإدخال/الإخراج رقم 1</translation>
    </message>
    <message>
        <source>I/O board #2</source>
        <translation>لوحة الإدخال/الإخراج رقم 2</translation>
    </message>
    <message>
        <source>I/O board #3</source>
        <translation>لوحة الإدخال/الإخراج رقم 3</translation>
    </message>
    <message>
        <source>I/O board #4</source>
        <translation>لوحة الإدخال/الإخراج رقم 4</translation>
    </message>
    <message>
        <source>NFC reader #1</source>
        <translation>قارئ NFC رقم 1</translation>
    </message>
    <message>
        <source>NFC reader #2</source>
        <translation>قارئ NFC رقم 2</translation>
    </message>
    <message>
        <source>IoT software</source>
        <translation>برنامج IoT</translation>
    </message>
    <message>
        <source>IoT SDK</source>
        <translation>حزمة تطوير IoT</translation>
    </message>
    <message>
        <source>IoT route</source>
        <translation>مسار IoT</translation>
    </message>
    <message>
        <source>Products hash</source>
        <translation>بصمة المنتجات</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>رقم الطراز</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>رقم المتجر</translation>
    </message>
    <message>
        <source>Wifi Monitor</source>
        <translation>مراقب Wi-Fi</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>لم يُبلَّغ</translation>
    </message>
</context>
<context>
    <name>GroupItemEditPanel</name>
    <message>
        <source>No products added to the group!</source>
        <translation>لم تتم إضافة منتجات إلى المجموعة!</translation>
    </message>
    <message>
        <source>Group has invalid name!</source>
        <translation>اسم المجموعة غير صالح!</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>مجموعة جديدة</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>تحرير المجموعة</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>إلغاء؟</translation>
    </message>
</context>
<context>
    <name>HaccpController</name>
    <message>
        <source>Holding log not written: %1</source>
        <translation>لم تتم كتابة سجل الحفظ: %1</translation>
    </message>
    <message>
        <source>Holding log cannot be used: %1</source>
        <translation>لا يمكن استخدام سجل الحفظ: %1</translation>
    </message>
</context>
<context>
    <name>HaccpLogPanel</name>
    <message>
        <source>Records could not be stored: those shown may be lost at the next start.</source>
        <translation>تعذر حفظ السجلات: قد تُفقد السجلات المعروضة عند التشغيل التالي.</translation>
    </message>
    <message>
        <source>The holding log cannot be read or written: new records are not stored.</source>
        <translation>لا يمكن قراءة سجل الحفظ أو الكتابة فيه: لا يتم حفظ السجلات الجديدة.</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>اسم المنتج</translation>
    </message>
    <message>
        <source>Shelf Number</source>
        <translation>رقم الرف</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>وقت البدء</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>تم التخلص منه</translation>
    </message>
    <message>
        <source>Holding Duration</source>
        <translation>مدة الحفظ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>لا توجد سجلات</translation>
    </message>
    <message>
        <source>Number of records: </source>
        <translation>عدد السجلات: </translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>عرض الكل</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>HeaterDiagnosticBox</name>
    <message>
        <source>OFF</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Zone </source>
        <translation>المنطقة </translation>
    </message>
    <message>
        <source>U: </source>
        <comment>upper probe</comment>
        <translation>أعلى: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>lower probe</comment>
        <translation>أسفل: </translation>
    </message>
    <message>
        <source>F: </source>
        <comment>front probe</comment>
        <translation>أمام: </translation>
    </message>
    <message>
        <source>B: </source>
        <comment>back probe</comment>
        <translation>خلف: </translation>
    </message>
    <message>
        <source>R: </source>
        <comment>right probe</comment>
        <translation>يمين: </translation>
    </message>
    <message>
        <source>L: </source>
        <comment>left probe</comment>
        <translation>يسار: </translation>
    </message>
    <message>
        <source>S:</source>
        <comment>fan speed set</comment>
        <translation>مضبوط:</translation>
    </message>
    <message>
        <source>A:</source>
        <comment>fan speed measured</comment>
        <translation>فعلي:</translation>
    </message>
</context>
<context>
    <name>HeatersDiagnosticsItem</name>
    <message>
        <source>Fan speed %</source>
        <translation>سرعة المروحة %</translation>
    </message>
    <message>
        <source>Fan speed must be&lt;br&gt;0 to 100%</source>
        <translation>يجب أن تكون سرعة المروحة&lt;br&gt;من 0 إلى 100%</translation>
    </message>
    <message>
        <source>Set-point</source>
        <translation>نقطة الضبط</translation>
    </message>
    <message>
        <source>Temperature test disabled
while actively holding.</source>
        <translation>اختبار الحرارة معطّل
أثناء الحفظ النشط.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control Temperature:&lt;/b&gt;</source>
        <translation>&lt;b&gt;درجة حرارة التحكم:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cancel
Test</source>
        <translation>إلغاء
الاختبار</translation>
    </message>
    <message>
        <source>Service
Test</source>
        <translation>اختبار
الصيانة</translation>
    </message>
    <message>
        <source>Raw
Registers</source>
        <translation>السجلات
الخام</translation>
    </message>
    <message>
        <source>Cancel All
Holding</source>
        <translation>إلغاء كل
الحفظ</translation>
    </message>
</context>
<context>
    <name>HiddenTagsView</name>
    <message>
        <source>Tags Not Found In Bins</source>
        <translation>بطاقات غير موجودة في الرفوف</translation>
    </message>
    <message>
        <source>Tag #</source>
        <translation>رقم البطاقة</translation>
    </message>
    <message>
        <source>Bin #</source>
        <translation>رقم الرف</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>De-Register Tag</source>
        <translation>إلغاء تسجيل البطاقة</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Carteva Import Unavailable&lt;br&gt;while timers are active!</source>
        <translation>استيراد Carteva غير متاح&lt;br&gt;أثناء عمل المؤقتات!</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>الحفظ</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>المنتجات</translation>
    </message>
    <message>
        <source>Menu Import</source>
        <translation>استيراد القائمة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>KrtErrorController</name>
    <message>
        <source>Error log not written: %1</source>
        <translation>لم تتم كتابة سجل الأخطاء: %1</translation>
    </message>
    <message>
        <source>Master I/O communication loss.</source>
        <translation>فقدان الاتصال بلوحة الإدخال/الإخراج الرئيسية.</translation>
    </message>
    <message>
        <source>Master I/O sys config timeout.</source>
        <translation>انتهت مهلة إعداد النظام للوحة الإدخال/الإخراج الرئيسية.</translation>
    </message>
    <message>
        <source>Master I/O sys config error.</source>
        <translation>خطأ في إعداد النظام للوحة الإدخال/الإخراج الرئيسية.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 shorted.</source>
        <translation>دائرة قصر في حساس الحرارة \3.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 open.</source>
        <translation>حساس الحرارة \3 مفتوح.</translation>
    </message>
    <message>
        <source>Heater \3 low temp error.</source>
        <translation>السخان \3: خطأ انخفاض الحرارة.</translation>
    </message>
    <message>
        <source>Heater \3 high temp error.</source>
        <translation>السخان \3: خطأ ارتفاع الحرارة.</translation>
    </message>
    <message>
        <source>Temperature sensor \3 reference error.</source>
        <translation>خطأ مرجعي في حساس الحرارة \3.</translation>
    </message>
    <message>
        <source>Cold junction \3 error.</source>
        <translation>خطأ في الوصلة الباردة \3.</translation>
    </message>
    <message>
        <source>System over temperature error.</source>
        <translation>خطأ ارتفاع حرارة النظام.</translation>
    </message>
    <message>
        <source>Heater \3 over temperature error.</source>
        <translation>خطأ ارتفاع حرارة السخان \3.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too low.</source>
        <translation>تم تعطيل المنطقة \3. درجة الحرارة منخفضة جدًا.</translation>
    </message>
    <message>
        <source>Zone \3 Disabled. Temperature too high.</source>
        <translation>تم تعطيل المنطقة \3. درجة الحرارة مرتفعة جدًا.</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>انقطاع الاتصال بالواجهة الثانوية.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>انقطاع الاتصال بالواجهة الرئيسية.</translation>
    </message>
    <message>
        <source>I/O board \3 communication loss.</source>
        <translation>فقدان الاتصال بلوحة الإدخال/الإخراج \3.</translation>
    </message>
    <message>
        <source>NFC board \2 communication loss.</source>
        <translation>فقدان الاتصال بلوحة NFC \2.</translation>
    </message>
    <message>
        <source>Connection refused error. \3</source>
        <translation>خطأ: تم رفض الاتصال. \3</translation>
    </message>
    <message>
        <source>Remote host closed error. \3</source>
        <translation>خطأ: أغلق المضيف البعيد الاتصال. \3</translation>
    </message>
    <message>
        <source>Host not found error. \3</source>
        <translation>خطأ: لم يتم العثور على المضيف. \3</translation>
    </message>
    <message>
        <source>Socket access error. \3</source>
        <translation>خطأ في الوصول إلى المقبس. \3</translation>
    </message>
    <message>
        <source>Socket resource error. \3</source>
        <translation>خطأ في موارد المقبس. \3</translation>
    </message>
    <message>
        <source>Socket timeout error.</source>
        <translation>خطأ: انتهت مهلة المقبس.</translation>
    </message>
    <message>
        <source>Datagram too large error. \3</source>
        <translation>خطأ: مخطط البيانات كبير جدًا. \3</translation>
    </message>
    <message>
        <source>Network error. \3</source>
        <translation>خطأ في الشبكة. \3</translation>
    </message>
    <message>
        <source>Address in use error. \3</source>
        <translation>خطأ: العنوان قيد الاستخدام. \3</translation>
    </message>
    <message>
        <source>Socket address not available error. \3</source>
        <translation>خطأ: عنوان المقبس غير متاح. \3</translation>
    </message>
    <message>
        <source>Unsupported socket operation error. \3</source>
        <translation>خطأ: عملية مقبس غير مدعومة. \3</translation>
    </message>
    <message>
        <source>Proxy authentication required error. \3</source>
        <translation>خطأ: مطلوب مصادقة الوكيل. \3</translation>
    </message>
    <message>
        <source>Ssl handshake failed error. \3</source>
        <translation>خطأ: فشل تأسيس اتصال SSL. \3</translation>
    </message>
    <message>
        <source>Unfinished socket operation error. \3</source>
        <translation>خطأ: عملية مقبس غير مكتملة. \3</translation>
    </message>
    <message>
        <source>Proxy connection refused error. \3</source>
        <translation>خطأ: رفض الوكيل الاتصال. \3</translation>
    </message>
    <message>
        <source>Proxy connection closed error. \3</source>
        <translation>خطأ: أغلق الوكيل الاتصال. \3</translation>
    </message>
    <message>
        <source>Proxy connection timeout error. \3</source>
        <translation>خطأ: انتهت مهلة الاتصال بالوكيل. \3</translation>
    </message>
    <message>
        <source>Proxy not found error. \3</source>
        <translation>خطأ: لم يتم العثور على الوكيل. \3</translation>
    </message>
    <message>
        <source>Proxy protocol error. \3</source>
        <translation>خطأ في بروتوكول الوكيل. \3</translation>
    </message>
    <message>
        <source>Operation error. \3</source>
        <translation>خطأ في العملية. \3</translation>
    </message>
    <message>
        <source>Ssl internal error. \3</source>
        <translation>خطأ SSL داخلي. \3</translation>
    </message>
    <message>
        <source>Ssl invalid user data error. \3</source>
        <translation>خطأ: بيانات مستخدم SSL غير صالحة. \3</translation>
    </message>
    <message>
        <source>Temporary error. \3</source>
        <translation>خطأ مؤقت. \3</translation>
    </message>
    <message>
        <source>VESK SDK Error.</source>
        <translation>خطأ في VESK SDK.</translation>
    </message>
    <message>
        <source>Event handler is not set.</source>
        <translation>لم يتم تعيين معالج الأحداث.</translation>
    </message>
    <message>
        <source>Domain name is not set.</source>
        <translation>لم يتم تعيين اسم النطاق.</translation>
    </message>
    <message>
        <source>Root CA file is  null.</source>
        <translation>ملف شهادة الجذر فارغ.</translation>
    </message>
    <message>
        <source>Manufacturer name is missing.</source>
        <translation>اسم الشركة المصنعة مفقود.</translation>
    </message>
    <message>
        <source>Model number is missing.</source>
        <translation>رقم الطراز مفقود.</translation>
    </message>
    <message>
        <source>Serial number is missing.</source>
        <translation>الرقم التسلسلي مفقود.</translation>
    </message>
    <message>
        <source>Device descriptor is missing.</source>
        <translation>واصف الجهاز مفقود.</translation>
    </message>
    <message>
        <source>Location number is missing.</source>
        <translation>رقم الموقع مفقود.</translation>
    </message>
    <message>
        <source>Serial number is not alpha-numeric.</source>
        <translation>الرقم التسلسلي ليس أبجديًا رقميًا.</translation>
    </message>
    <message>
        <source>Device descriptor format is incorrect.</source>
        <translation>تنسيق واصف الجهاز غير صحيح.</translation>
    </message>
    <message>
        <source>Device software Id is missing.</source>
        <translation>معرّف برنامج الجهاز مفقود.</translation>
    </message>
    <message>
        <source>Failed to initialize Vesk.</source>
        <translation>فشل تهيئة Vesk.</translation>
    </message>
    <message>
        <source>Failed to publish due to unauthorized topic.</source>
        <translation>فشل النشر بسبب موضوع غير مصرّح به.</translation>
    </message>
    <message>
        <source>Failed to subscribe due to unauthorized topic.</source>
        <translation>فشل الاشتراك بسبب موضوع غير مصرّح به.</translation>
    </message>
    <message>
        <source>Client ID and client secret key is expired or revoked.</source>
        <translation>انتهت صلاحية معرّف العميل والمفتاح السري أو تم إلغاؤهما.</translation>
    </message>
    <message>
        <source>Refresh token is expired or revoked.</source>
        <translation>انتهت صلاحية رمز التحديث أو تم إلغاؤه.</translation>
    </message>
    <message>
        <source>Unexpected unclassified error.</source>
        <translation>خطأ غير متوقع وغير مصنّف.</translation>
    </message>
    <message>
        <source>General underlying TCP/IP error.</source>
        <translation>خطأ عام في TCP/IP.</translation>
    </message>
    <message>
        <source>Error connecting to TCP/IP socket.</source>
        <translation>خطأ في الاتصال بمقبس TCP/IP.</translation>
    </message>
    <message>
        <source>Error reading from TCP/IP socket.</source>
        <translation>خطأ في القراءة من مقبس TCP/IP.</translation>
    </message>
    <message>
        <source>Error writing to TCP/IP socket.</source>
        <translation>خطأ في الكتابة إلى مقبس TCP/IP.</translation>
    </message>
    <message>
        <source>General underlying HTTP error.</source>
        <translation>خطأ عام في HTTP.</translation>
    </message>
    <message>
        <source>Error on HTTP GET.</source>
        <translation>خطأ في طلب HTTP GET.</translation>
    </message>
    <message>
        <source>Error on HTTP POST.</source>
        <translation>خطأ في طلب HTTP POST.</translation>
    </message>
    <message>
        <source>MQTT connect failed due to SSL hostname error.</source>
        <translation>فشل اتصال MQTT بسبب خطأ في اسم مضيف SSL.</translation>
    </message>
    <message>
        <source>Checksum of the downloaded file does not match with the specified checksum.</source>
        <translation>المجموع الاختباري للملف الذي تم تنزيله لا يطابق المجموع المحدد.</translation>
    </message>
    <message>
        <source>Signature of the checksum cannot be validated.</source>
        <translation>لا يمكن التحقق من توقيع المجموع الاختباري.</translation>
    </message>
    <message>
        <source>Error is returned when the kid does not reference.</source>
        <translation>خطأ: معرّف المفتاح (kid) لا يشير إلى أي مفتاح.</translation>
    </message>
    <message>
        <source>Publish or subscribe failed due ping request failure.</source>
        <translation>فشل النشر أو الاشتراك بسبب فشل طلب ping.</translation>
    </message>
    <message>
        <source>Device init return failed.</source>
        <translation>فشلت تهيئة الجهاز.</translation>
    </message>
    <message>
        <source>Trying to connect to MQTT when there is already a connection.</source>
        <translation>محاولة الاتصال بـ MQTT مع وجود اتصال قائم بالفعل.</translation>
    </message>
    <message>
        <source>MQTT publish/subscribe failed due to disconnection or failure to connect.</source>
        <translation>فشل النشر/الاشتراك في MQTT بسبب قطع الاتصال أو تعذّر الاتصال.</translation>
    </message>
    <message>
        <source>Unknown underlying MQTT error.</source>
        <translation>خطأ MQTT غير معروف.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>خطأ غير معروف.</translation>
    </message>
</context>
<context>
    <name>LanguagesPanel</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
</context>
<context>
    <name>MasterIoManager</name>
    <message>
        <source>I/O Configuration set timed out</source>
        <translation>انتهت مهلة ضبط إعدادات الإدخال/الإخراج</translation>
    </message>
    <message>
        <source>I/O Configuration set error</source>
        <translation>خطأ في ضبط إعدادات الإدخال/الإخراج</translation>
    </message>
    <message>
        <source>&lt;b&gt;NFC ERROR!&lt;/b&gt;&lt;br&gt;Auto tray detection disabled!</source>
        <translation>&lt;b&gt;خطأ NFC!&lt;/b&gt;&lt;br&gt;تم تعطيل الكشف التلقائي عن الصواني!</translation>
    </message>
</context>
<context>
    <name>MasterSync</name>
    <message>
        <source>Communicating with Secondary UI</source>
        <translation>جارٍ الاتصال بالواجهة الثانوية</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;خطأ في النظام&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Secondary UI communication loss.</source>
        <translation>انقطاع الاتصال بالواجهة الثانوية.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>انقطاع الاتصال بالواجهة الرئيسية.</translation>
    </message>
    <message>
        <source>Checking for Carteva import</source>
        <translation>جارٍ البحث عن استيراد Carteva</translation>
    </message>
    <message>
        <source>Default Day-Part loading</source>
        <translation>جارٍ تحميل فترة اليوم الافتراضية</translation>
    </message>
    <message>
        <source>Checking for Holding Restoration</source>
        <translation>جارٍ التحقق من استعادة الحفظ</translation>
    </message>
    <message>
        <source>Waiting for Primary UI.</source>
        <translation>بانتظار الواجهة الرئيسية.</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Error&lt;/b&gt;&lt;br&gt;Secondary UI NOT FOUND!</source>
        <translation>&lt;b&gt;خطأ في النظام&lt;/b&gt;&lt;br&gt;لم يتم العثور على الواجهة الثانوية!</translation>
    </message>
</context>
<context>
    <name>MbRawRegistersView</name>
    <message>
        <source>I/O Board Registers</source>
        <translation>سجلات لوحة الإدخال/الإخراج</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>MenuEditNameField</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Silence Alarm</source>
        <translation>إسكات الإنذار</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsItem</name>
    <message>
        <source>Wi-Fi settings applied.</source>
        <translation>تم تطبيق إعدادات Wi-Fi.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied.&lt;br&gt;The network in use is unchanged.</source>
        <translation>لم يتم تطبيق إعدادات Wi-Fi.&lt;br&gt;الشبكة المستخدمة لم تتغير.</translation>
    </message>
    <message>
        <source>Wi-Fi settings saved.&lt;br&gt;Wi-Fi is off.</source>
        <translation>تم حفظ إعدادات Wi-Fi.&lt;br&gt;شبكة Wi-Fi متوقفة.</translation>
    </message>
    <message>
        <source>Wi-Fi settings not applied:&lt;br&gt;no network chosen.</source>
        <translation>لم يتم تطبيق إعدادات Wi-Fi:&lt;br&gt;لم يتم اختيار شبكة.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>مفعّل</translation>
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
        <translation>عنوان IP</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>قناع الشبكة</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>البوابة الافتراضية</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>المس لإدخال الرقم السري</translation>
    </message>
    <message>
        <source>Checking the link</source>
        <translation>جارٍ فحص الاتصال</translation>
    </message>
    <message>
        <source>Link good</source>
        <translation>الاتصال جيد</translation>
    </message>
    <message>
        <source>No access point</source>
        <translation>لا توجد نقطة وصول</translation>
    </message>
    <message>
        <source>No IP address</source>
        <translation>لا يوجد عنوان IP</translation>
    </message>
    <message>
        <source>Gateway not answering</source>
        <translation>البوابة لا تستجيب</translation>
    </message>
    <message>
        <source>Restarting Wi-Fi</source>
        <translation>إعادة تشغيل Wi-Fi</translation>
    </message>
    <message>
        <source>No network configured</source>
        <translation>لم يتم تكوين أي شبكة</translation>
    </message>
</context>
<context>
    <name>NumericInputEdit</name>
    <message>
        <source>Invalid time value</source>
        <translation>قيمة الوقت غير صالحة</translation>
    </message>
</context>
<context>
    <name>OrientationDialog</name>
    <message>
        <source>Orientation</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Which way is up on the touchscreen?</source>
        <translation>أي جانب من شاشة اللمس هو الأعلى؟</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>عنوان IP:</translation>
    </message>
</context>
<context>
    <name>PasswordsServiceItem</name>
    <message>
        <source>New PIN #</source>
        <translation>رقم سري جديد</translation>
    </message>
    <message>
        <source>Confirm PIN #</source>
        <translation>تأكيد الرقم السري</translation>
    </message>
    <message>
        <source>PIN numbers do not match.</source>
        <translation>الأرقام السرية غير متطابقة.</translation>
    </message>
    <message>
        <source>Manager&apos;s PIN# was changed.</source>
        <translation>تم تغيير الرقم السري للمدير.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>يتكون الرقم السري من 4 إلى 8 أرقام.</translation>
    </message>
    <message>
        <source>Change Manager&apos;s PIN#</source>
        <translation>تغيير الرقم السري للمدير</translation>
    </message>
</context>
<context>
    <name>PressAndGoView</name>
    <message>
        <source>Select Timer To Transfer:</source>
        <translation>اختر المؤقت المراد نقله:</translation>
    </message>
</context>
<context>
    <name>ProductItemEditPanel</name>
    <message>
        <source>Product will be removed from group(s)&lt;br&gt;products list</source>
        <translation>ستتم إزالة المنتج من&lt;br&gt;قائمة منتجات المجموعات</translation>
    </message>
    <message>
        <source>Invalid hold time value!</source>
        <translation>قيمة وقت حفظ غير صالحة!</translation>
    </message>
    <message>
        <source>Invalid warning time value!</source>
        <translation>قيمة وقت تحذير غير صالحة!</translation>
    </message>
    <message>
        <source>Invalid product name!</source>
        <translation>اسم منتج غير صالح!</translation>
    </message>
    <message>
        <source>Invalid reset time value!</source>
        <translation>قيمة وقت إعادة ضبط غير صالحة!</translation>
    </message>
    <message>
        <source>Invalid hold temperature!</source>
        <translation>درجة حرارة حفظ غير صالحة!</translation>
    </message>
    <message>
        <source>Invalid fan speed!</source>
        <translation>سرعة مروحة غير صالحة!</translation>
    </message>
    <message>
        <source>New product</source>
        <translation>منتج جديد</translation>
    </message>
    <message>
        <source>Edit product</source>
        <translation>تحرير المنتج</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>درجة حرارة الحفظ</translation>
    </message>
    <message>
        <source>Upper temperature</source>
        <translation>درجة الحرارة العليا</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>درجة حرارة المنتج</translation>
    </message>
    <message>
        <source>Lower temperature</source>
        <translation>درجة الحرارة الدنيا</translation>
    </message>
    <message>
        <source>Holding time</source>
        <translation>وقت الحفظ</translation>
    </message>
    <message>
        <source>Cook more alert time</source>
        <translation>وقت تنبيه طهي المزيد</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>وقت إعادة الضبط</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>سرعة المروحة</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>تقسيمات المنطقة:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>نوع الغطاء:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>مصمت</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>مهوّى</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>نوع القاع:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>False</source>
        <translation>زائف</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>اللون:</translation>
    </message>
</context>
<context>
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>المنتجات</translation>
    </message>
    <message>
        <source>DayPart Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>تحرير فترات اليوم غير متاح&lt;br&gt;أثناء عمل المؤقتات!</translation>
    </message>
    <message>
        <source>Product Editing Unavailable&lt;br&gt;while timers are active!</source>
        <translation>تحرير المنتجات غير متاح&lt;br&gt;أثناء عمل المؤقتات!</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>رقم PIN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Max products/groups reached. Can&apos;t add new products/groups!</source>
        <translation>تم بلوغ الحد الأقصى للمنتجات/المجموعات. لا يمكن إضافة المزيد!</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete product</source>
        <translation>حذف المنتج</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>حذف المجموعة</translation>
    </message>
    <message>
        <source>Empty groups are deleted</source>
        <translation>تم حذف المجموعات الفارغة</translation>
    </message>
    <message>
        <source>Product will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>ستتم إزالة المنتج من&lt;br&gt;تعيينات فترات اليوم</translation>
    </message>
    <message>
        <source>Group will be removed from day-part(s)&lt;br&gt;assignments</source>
        <translation>ستتم إزالة المجموعة من&lt;br&gt;تعيينات فترات اليوم</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>Changes could not be saved!</source>
        <translation>تعذر حفظ التغييرات!</translation>
    </message>
    <message>
        <source>Products Editing Cancelled&lt;br&gt;due to active timers.</source>
        <translation>تم إلغاء تحرير المنتجات&lt;br&gt;بسبب المؤقتات النشطة.</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>المعرف:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Hold Temp</source>
        <translation>درجة حرارة الحفظ</translation>
    </message>
    <message>
        <source>Upper Temperature</source>
        <translation>درجة الحرارة العليا</translation>
    </message>
    <message>
        <source>Product temp</source>
        <translation>درجة حرارة المنتج</translation>
    </message>
    <message>
        <source>Lower Temperature</source>
        <translation>درجة الحرارة الدنيا</translation>
    </message>
    <message>
        <source>Hold time:</source>
        <translation>وقت الحفظ:</translation>
    </message>
    <message>
        <source>Warning time:</source>
        <translation>وقت التحذير:</translation>
    </message>
    <message>
        <source>Reset time:</source>
        <translation>وقت إعادة الضبط:</translation>
    </message>
    <message>
        <source>Bottom type:</source>
        <translation>نوع القاع:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>زائف</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Fan Speed:</source>
        <translation>سرعة المروحة:</translation>
    </message>
    <message>
        <source>Lid type:</source>
        <translation>نوع الغطاء:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>مصمت</translation>
    </message>
    <message>
        <source>Vented</source>
        <translation>مهوّى</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Zone splits:</source>
        <translation>تقسيمات المنطقة:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>العناصر:</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>المجموعات</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>فترات اليوم</translation>
    </message>
    <message>
        <source>No products</source>
        <translation>لا توجد منتجات</translation>
    </message>
    <message>
        <source>No groups</source>
        <translation>لا توجد مجموعات</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Remove Bins day-part assignments?</source>
        <translation>إزالة تعيينات فترات اليوم للرفوف؟</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>جارٍ الحفظ...</translation>
    </message>
</context>
<context>
    <name>ResetConfigurationConfirmation</name>
    <message>
        <source>Reset the cabinet configuration?</source>
        <translation>إعادة ضبط إعداد الخزانة؟</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>الرقم السري للصيانة</translation>
    </message>
</context>
<context>
    <name>RestoreHoldingDialog</name>
    <message>
        <source>Power Interrupted</source>
        <translation>انقطاع الكهرباء</translation>
    </message>
    <message>
        <source>Keep active timers</source>
        <translation>الإبقاء على المؤقتات النشطة</translation>
    </message>
    <message>
        <source>Clear active timers</source>
        <translation>مسح المؤقتات النشطة</translation>
    </message>
    <message>
        <source>Time without power unknown</source>
        <translation>مدة انقطاع الكهرباء غير معروفة</translation>
    </message>
</context>
<context>
    <name>RfidAccsTesting</name>
    <message>
        <source>RFID Accessory Testing</source>
        <translation>اختبار ملحقات RFID</translation>
    </message>
    <message>
        <source>Universal Tag</source>
        <translation>بطاقة عامة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>SerialModelNumbersDialog</name>
    <message>
        <source>Serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Model number</source>
        <translation>رقم الطراز</translation>
    </message>
    <message>
        <source>Store number</source>
        <translation>رقم المتجر</translation>
    </message>
</context>
<context>
    <name>ServiceListView</name>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Day-Parts</source>
        <translation>فترات اليوم</translation>
    </message>
    <message>
        <source>Cabinet Names</source>
        <translation>أسماء الخزانات</translation>
    </message>
    <message>
        <source>Wi-Fi Networking</source>
        <translation>شبكة Wi-Fi</translation>
    </message>
    <message>
        <source>Zone Diagnostics</source>
        <translation>تشخيص المناطق</translation>
    </message>
    <message>
        <source>Errors Log</source>
        <translation>سجل الأخطاء</translation>
    </message>
    <message>
        <source>Holding Log</source>
        <translation>سجل الحفظ</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>معلومات النظام</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Eco Mode Options</source>
        <translation>خيارات الوضع الاقتصادي</translation>
    </message>
    <message>
        <source>Heater test unavailable&lt;br&gt;while timers are active!</source>
        <translation>اختبار السخانات غير متاح&lt;br&gt;أثناء عمل المؤقتات!</translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>الرقم السري</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Service PIN #</source>
        <translation>الرقم السري للصيانة</translation>
    </message>
    <message>
        <source>Changes pending. Please accept or cancel before re-locking.</source>
        <translation>توجد تغييرات معلّقة. يرجى القبول أو الإلغاء قبل إعادة القفل.</translation>
    </message>
</context>
<context>
    <name>SystemMonitorPanel</name>
    <message>
        <source>Wifi Monitor</source>
        <translation>مراقب Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi quality: </source>
        <translation>جودة Wi-Fi: </translation>
    </message>
    <message>
        <source>signal level: </source>
        <translation>مستوى الإشارة: </translation>
    </message>
    <message>
        <source>noise: </source>
        <translation>الضوضاء: </translation>
    </message>
    <message>
        <source>connected: </source>
        <translation>متصل: </translation>
    </message>
    <message>
        <source>ssid: </source>
        <translation>SSID: </translation>
    </message>
    <message>
        <source>mac addr: </source>
        <translation>عنوان MAC: </translation>
    </message>
    <message>
        <source>quality: </source>
        <translation>الجودة: </translation>
    </message>
    <message>
        <source>signal: </source>
        <translation>الإشارة: </translation>
    </message>
    <message>
        <source>date-time: </source>
        <translation>التاريخ والوقت: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Auto save</source>
        <translation>حفظ تلقائي</translation>
    </message>
    <message>
        <source>No save</source>
        <translation>بدون حفظ</translation>
    </message>
</context>
<context>
    <name>SoundManager</name>
    <message>
        <source>Sound files not copied to %1 (%2); the alarms play from the program.</source>
        <translation>لم يتم نسخ ملفات الصوت إلى %1 (%2)؛ تُشغَّل الإنذارات من البرنامج.</translation>
    </message>
    <message>
        <source>Alarm sound %1 cannot play.</source>
        <translation>لا يمكن تشغيل صوت الإنذار %1.</translation>
    </message>
</context>
<context>
    <name>TrayBar</name>
    <message>
        <source>Waiting</source>
        <translation>انتظار</translation>
    </message>
    <message>
        <source>DISCARD!</source>
        <translation>تخلّص منه!</translation>
    </message>
    <message>
        <source>Cannot start timers until preheat is complete</source>
        <translation>لا يمكن تشغيل المؤقتات قبل اكتمال التسخين المسبق</translation>
    </message>
    <message>
        <source>Product Mismatch</source>
        <translation>المنتج غير مطابق</translation>
    </message>
    <message>
        <source>Moved out</source>
        <translation>تم النقل</translation>
    </message>
    <message>
        <source>Menu Mismatch</source>
        <translation>القائمة غير مطابقة</translation>
    </message>
    <message>
        <source>Invalid product definition</source>
        <translation>تعريف المنتج غير صالح</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>إعادة الضبط؟</translation>
    </message>
</context>
<context>
    <name>UiSkinItem</name>
    <message>
        <source>Dock-area background color</source>
        <translation>لون خلفية شريط الإرساء</translation>
    </message>
    <message>
        <source>Page-dots border color</source>
        <translation>لون إطار نقاط الصفحات</translation>
    </message>
    <message>
        <source>Page-dots fill color</source>
        <translation>لون تعبئة نقاط الصفحات</translation>
    </message>
    <message>
        <source>Service Title font color</source>
        <translation>لون خط عنوان الصيانة</translation>
    </message>
    <message>
        <source>Service Title font size</source>
        <translation>حجم خط عنوان الصيانة</translation>
    </message>
    <message>
        <source>General Panel background color</source>
        <translation>لون خلفية اللوحة العامة</translation>
    </message>
    <message>
        <source>Keyboard Button color</source>
        <translation>لون أزرار لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Keyboard Button text color</source>
        <translation>لون نص أزرار لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Dialog background color</source>
        <translation>لون خلفية مربعات الحوار</translation>
    </message>
    <message>
        <source>General font color</source>
        <translation>لون الخط العام</translation>
    </message>
    <message>
        <source>UI customization</source>
        <translation>تخصيص الواجهة</translation>
    </message>
</context>
<context>
    <name>UpdatesListView</name>
    <message>
        <source>Carteva file imported: </source>
        <translation>تم استيراد ملف Carteva: </translation>
    </message>
    <message>
        <source>File version is not supported: </source>
        <translation>إصدار الملف غير مدعوم: </translation>
    </message>
    <message>
        <source>Carteva file import failed: </source>
        <translation>فشل استيراد ملف Carteva: </translation>
    </message>
    <message>
        <source>PIN #</source>
        <translation>الرقم السري</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>&lt;b&gt;Carteva&lt;/b&gt; Update</source>
        <translation>تحديث &lt;b&gt;Carteva&lt;/b&gt;</translation>
    </message>
    <message>
        <source>No Carteva files found!</source>
        <translation>لم يتم العثور على ملفات Carteva!</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث القائمة</translation>
    </message>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>المس لإدخال الرقم السري</translation>
    </message>
    <message>
        <source>Not available on this display</source>
        <translation>غير متاح على هذه الشاشة</translation>
    </message>
</context>
<context>
    <name>VscrollMessageDialog</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>WifiApSelectDialog</name>
    <message>
        <source>Wifi SSIDs</source>
        <translation>شبكات Wi-Fi (SSID)</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>MacAddr</source>
        <translation>عنوان MAC</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>الإشارة</translation>
    </message>
    <message>
        <source>Freq(GHz)</source>
        <translation>التردد (GHz)</translation>
    </message>
    <message>
        <source>No networks found</source>
        <translation>لم يتم العثور على شبكات</translation>
    </message>
</context>
<context>
    <name>WifiSettingsDialog</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>إعدادات Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(دون تغيير)</translation>
    </message>
    <message>
        <source>WPA Enabled</source>
        <translation>WPA مفعّل</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>الهوية</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(بدون)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>ZoneManager</name>
    <message>
        <source>Zone error: temperature too low.</source>
        <translation>خطأ في المنطقة: الحرارة منخفضة جداً.</translation>
    </message>
    <message>
        <source>Zone error: temperature too high</source>
        <translation>خطأ في المنطقة: الحرارة مرتفعة جداً</translation>
    </message>
    <message>
        <source>Zone error: temp. B too low.</source>
        <translation>خطأ في المنطقة: الحرارة B منخفضة جداً.</translation>
    </message>
    <message>
        <source>Zone error: temp. B too high</source>
        <translation>خطأ في المنطقة: الحرارة B مرتفعة جداً</translation>
    </message>
    <message>
        <source>I/O board comm loss.</source>
        <translation>انقطاع الاتصال بلوحة الإدخال/الإخراج.</translation>
    </message>
    <message>
        <source>Primary I/O board comm lost.</source>
        <translation>فُقد الاتصال بلوحة الإدخال/الإخراج الرئيسية.</translation>
    </message>
    <message>
        <source>Primary UI communication loss.</source>
        <translation>انقطاع الاتصال بالواجهة الرئيسية.</translation>
    </message>
    <message>
        <source>Zone error: temperature sensor error</source>
        <translation>خطأ في المنطقة: عطل في حساس الحرارة</translation>
    </message>
</context>
<context>
    <name>ZoneOptionsView</name>
    <message>
        <source>Eco Mode</source>
        <translation>الوضع الاقتصادي</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>ZoneView</name>
    <message>
        <source>Eco Mode</source>
        <translation>الوضع الاقتصادي</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Exit Eco Mode?</source>
        <translation>الخروج من الوضع الاقتصادي؟</translation>
    </message>
    <message>
        <source>Power On?</source>
        <translation>تشغيل؟</translation>
    </message>
    <message>
        <source>Enter Eco Mode?</source>
        <translation>الدخول في الوضع الاقتصادي؟</translation>
    </message>
</context>
<context>
    <name>ZonesHeatersServiceItem</name>
    <message>
        <source>Tests cancelled. Active timers.</source>
        <translation>تم إلغاء الاختبارات. توجد مؤقتات نشطة.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>&lt;b&gt;System Error:&lt;/b&gt;&lt;br&gt;Modbus Link Broken.</source>
        <translation>&lt;b&gt;خطأ في النظام:&lt;/b&gt;&lt;br&gt;انقطع اتصال Modbus.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ambient temperature too high!&lt;/b&gt;&lt;br&gt;Move the cabinet away from heat sources and keep its vents clear.</source>
        <translation>&lt;b&gt;درجة الحرارة المحيطة مرتفعة جدًا!&lt;/b&gt;&lt;br&gt;أبعد الخزانة عن مصادر الحرارة وأبقِ فتحات التهوية فيها مكشوفة.</translation>
    </message>
    <message>
        <source>Two displays use the same role on the cabinet link.&lt;br&gt;Reset the configuration of one of them.</source>
        <translation>شاشتان تستخدمان الدور نفسه على وصلة الخزانة.&lt;br&gt;أعد ضبط إعدادات إحداهما.</translation>
    </message>
    <message>
        <source>Two PRIMARY touchscreens detected. Change configuration of the SECONDARY touchscreen.</source>
        <translation>تم اكتشاف شاشتي لمس رئيسيتين. غيّر إعدادات شاشة اللمس الثانوية.</translation>
    </message>
    <message>
        <source>File transfer from the other display failed.&lt;br&gt;The file was not saved.</source>
        <translation>فشل نقل الملف من الشاشة الأخرى.&lt;br&gt;لم يتم حفظ الملف.</translation>
    </message>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>الدخول في وضع التنظيف؟</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>تنظيف الشاشة الآن؟</translation>
    </message>
    <message>
        <source>Waiting for hold&lt;br&gt;restoration confirmation</source>
        <translation>بانتظار تأكيد&lt;br&gt;استعادة الحفظ</translation>
    </message>
    <message>
        <source>Unit configuration successful.&lt;br&gt;Reboot the unit.</source>
        <translation>تم إعداد الوحدة بنجاح.&lt;br&gt;أعد تشغيل الوحدة.</translation>
    </message>
    <message>
        <source>Unit configuration reset successful.&lt;br&gt;Reboot the unit.</source>
        <translation>تمت إعادة ضبط إعداد الوحدة بنجاح.&lt;br&gt;أعد تشغيل الوحدة.</translation>
    </message>
    <message>
        <source>Save selected configuration?</source>
        <translation>حفظ الإعداد المختار؟</translation>
    </message>
    <message>
        <source>Reboot the unit</source>
        <translation>أعد تشغيل الوحدة</translation>
    </message>
    <message>
        <source>Invalid display selection</source>
        <translation>اختيار الشاشة غير صالح</translation>
    </message>
    <message>
        <source>System backup in progress.&lt;br&gt;DO NOT unplug USB or power off the unit</source>
        <translation>النسخ الاحتياطي للنظام جارٍ.&lt;br&gt;لا تفصل USB ولا تطفئ الوحدة</translation>
    </message>
    <message>
        <source>All holding timers canceled!</source>
        <translation>تم إلغاء جميع مؤقتات الحفظ!</translation>
    </message>
    <message>
        <source>&lt;b&gt;EOL Address Detection Started&lt;/b&gt;</source>
        <translation>&lt;b&gt;بدأ اكتشاف عنوان EOL&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>جارٍ تحديث البرنامج الثابت...</translation>
    </message>
    <message>
        <source>Menu update in progress...</source>
        <translation>جارٍ تحديث القائمة...</translation>
    </message>
</context>
</TS>
