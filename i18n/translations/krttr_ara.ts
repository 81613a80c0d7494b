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
        <source>Reserve Cabinet #%1</source>
        <translation>خزانة احتياطية رقم %1</translation>
    </message>
    <message>
        <source>Point-of-Use Cabinet #%1</source>
        <translation>خزانة نقطة الاستخدام رقم %1</translation>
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
    <name>LanguagesPanel</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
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
        <source>Manager's PIN# was changed.</source>
        <translation>تم تغيير الرقم السري للمدير.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>يتكون الرقم السري من 4 إلى 8 أرقام.</translation>
    </message>
    <message>
        <source>Change Manager's PIN#</source>
        <translation>تغيير الرقم السري للمدير</translation>
    </message>
</context>
<context>
    <name>PlaceholderSettingsItem</name>
    <message>
        <source>Tap to enter the PIN</source>
        <translation>المس لإدخال الرقم السري</translation>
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
    <name>ProductsListPanel</name>
    <message>
        <source>Products</source>
        <translation>المنتجات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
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
    <name>main</name>
    <message>
        <source>Enter Cleaning Mode?</source>
        <translation>الدخول في وضع التنظيف؟</translation>
    </message>
    <message>
        <source>Clean Screen Now?</source>
        <translation>تنظيف الشاشة الآن؟</translation>
    </message>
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
</context>
</TS>
