/*
 * Decodes a binary menu image into header, configuration, product and day-part records and
 * announces the outcome through signals. readFile loads the bytes and hands them to parse; both
 * are static and return a Parsed by value, so they use no reader state. deliver then keeps that
 * result in m_last and turns its status into either refusal signals or the records in a fixed
 * order; importCartevaFile chains the two. The checks build on one another: size, header CRC,
 * version, record bounds, record CRCs, then product values.
 */
#include "cartevafilereader.h"

#include "etcCrc.h"
#include "krtclock.h"
#include "menulimits.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {
QString nowText() { return QString::number(KrtClock::instance()->wallSecs()); }

// CRC of a record: over the bytes after its own 16-bit check value.
bool crcMatches(const uchar *rec, int size, quint16 *computed)
{
    *computed = etcCrc(rec + 2, uint32_t(size - 2));
    return *computed == qFromLittleEndian<quint16>(rec);
}

bool inside(qint64 fileSize, qint64 offset, qint64 length)
{
    // The last test subtracts instead of adding offset and length, so large values cannot
    // overflow. In a 100-byte file, offset 90 with length 10 passes (10 <= 10) and with length 11
    // is refused.
    return offset >= 0 && length >= 0 && offset <= fileSize && length <= fileSize - offset;
}

// The fields the stores take from a record, range-checked before any of them
// becomes a signed hold time or set-point.
QString valuesProblem(const ProductTag &p, int index)
{
    using namespace MenuLimits;
    const QString rec = QStringLiteral("record %1 (id %2)").arg(index).arg(p.id);
    QString why;
    if (p.kind == 'p') {
        // Each link stores its result in why and the chain goes on only while that is empty, so
        // why ends up holding the first problem. The pair check comes last because it is given
        // fields that have each passed their own range.
        if ((why = outside(rec, "hold time", p.holdingTime, 0, MaxSeconds)).isEmpty()
            && (why = outside(rec, "warning time", p.warningTime, 0, MaxSeconds)).isEmpty()
            && (why = outside(rec, "upper temperature", p.upperTemp, 0, MaxTempF)).isEmpty()
            && (why = outside(rec, "lower temperature", p.lowerTemp, 0, MaxTempF)).isEmpty()
            && (why = outside(rec, "fan speed", p.fanSpeed, 0, MaxFanPercent)).isEmpty()
            && p.id != 0) // the empty product: nothing is held for it
            why = pairsProblem(rec, p.holdingTime, p.warningTime, p.lowerTemp, p.upperTemp);
    } else if (p.kind == 'g') {
        // Of this kind only upperTemp is checked, and the message calls it plain temperature.
        why = outside(rec, "temperature", p.upperTemp, 0, MaxTempF);
    }
    return why;
}
} // namespace

CartevaFileReader::CartevaFileReader(QObject *parent) : QObject(parent)
{
    // Queued connections look argument types up by name, so the types the record signals carry are
    // registered before anything can be emitted.
    qRegisterMetaType<Configuration_t>("Configuration_t");
    qRegisterMetaType<Product_t>("Product_t");
    qRegisterMetaType<DayPart_t>("DayPart_t");
    qRegisterMetaType<QList<Product_t>>("QList<Product_t>");
}

// Works in stages and returns at the first stage that fails, with status and error filled in. A
// refused result may already hold decoded records, so look at status before using them.
CartevaFileReader::Parsed CartevaFileReader::parse(const QByteArray &data)
{
    Parsed r;
    const qint64 size = data.size();
    const uchar *base = reinterpret_cast<const uchar *>(data.constData());
    // The header CRC runs over HeaderTag::Size bytes, so this test must come first; an empty file
    // ends here too.
    if (size < HeaderTag::Size) {
        r.status = Truncated;
        r.error = QStringLiteral("file of %1 bytes is shorter than its %2-byte header").arg(size).arg(HeaderTag::Size);
        return r;
    }
    quint16 computed = 0;
    if (!crcMatches(base, HeaderTag::Size, &computed)) {
        r.status = BadHeaderCrc;
        r.error = QStringLiteral("header crc fail: computedCrc = %1; header.crc = %2")
                      .arg(computed).arg(qFromLittleEndian<quint16>(base));
        return r;
    }
    r.header = HeaderTag::fromBytes(base);
    if (r.header.version != SupportedVersion) {
        r.status = BadVersion;
        r.error = QStringLiteral("Carteva file version %1 not supported!").arg(r.header.version);
        return r;
    }
    // Offsets and the count come from the file: every record must lie inside it.
    const qint64 productsLen = qint64(ProductTag::Size) * r.header.productCount;
    // The offsets are later added to base without another test, so this and the next two bounds
    // checks must stay ahead of the record reads.
    if (!inside(size, r.header.configurationOffset, ConfigurationTag::kSize)) {
        r.status = Truncated;
        r.error = QStringLiteral("configuration record at offset %1 lies outside the file (%2 bytes)")
                      .arg(r.header.configurationOffset).arg(size);
        return r;
    }
    // productsLen was computed in 64 bits, so a large count cannot wrap round to a small length. A
    // count of zero passes if the offset is within the file, and leaves just the built-in product
    // in the list.
    if (!inside(size, r.header.productsOffset, productsLen)) {
        r.status = Truncated;
        r.error = QStringLiteral("%1 product records at offset %2 reach past the end of the file (%3 bytes)")
                      .arg(r.header.productCount).arg(r.header.productsOffset).arg(size);
        return r;
    }
    if (!inside(size, r.header.dayPartsOffset, 2 * DayPartTag::Size)) {
        r.status = Truncated;
        r.error = QStringLiteral("day-part records at offset %1 reach past the end of the file (%2 bytes)")
                      .arg(r.header.dayPartsOffset).arg(size);
        return r;
    }

    // Record CRC failures are gathered, so one refusal can name a bad configuration, product and
    // day part together. Products and day parts each stop at their first bad record: with products
    // 2 and 5 damaged, just 2 is logged.
    QStringList crcErrors;
    const uchar *cfg = base + r.header.configurationOffset;
    r.configuration = ConfigurationTag::fromBytes(data.mid(qint64(r.header.configurationOffset), ConfigurationTag::kSize));
    if (!crcMatches(cfg, ConfigurationTag::kSize, &computed)) {
        crcErrors << QStringLiteral("Carteva import config crc fail: computedCrc = %1; configData.crc = %2")
                         .arg(computed).arg(r.configuration.crc);
        r.badConfigurationCrc = true;
    }
    // The built-in entry takes index 0, which puts file record i at list index i + 1.
    r.products << ProductTag::emptyProduct();
    for (int i = 0; i < r.header.productCount; ++i) {
        const uchar *p = base + r.header.productsOffset + qint64(ProductTag::Size) * i;
        r.products << ProductTag::fromBytes(p);
        if (!crcMatches(p, ProductTag::Size, &computed)) {
            crcErrors << QStringLiteral("Carteva import product crc fail: computedCrc = %1; product[i].crc = %2 (record %3)")
                             .arg(computed).arg(r.products.last().crc).arg(i);
            r.badProductCrc = true;
            break;
        }
    }
    for (int k = 0; k < 2; ++k) {
        const uchar *d = base + r.header.dayPartsOffset + qint64(DayPartTag::Size) * k;
        r.dayParts << DayPartTag::fromBytes(d);
        if (!crcMatches(d, DayPartTag::Size, &computed)) {
            crcErrors << QStringLiteral("Carteva import daypart crc fail: computedCrc = %1; daypart[%2].crc = %3")
                             .arg(computed).arg(k).arg(r.dayParts.last().crc);
            r.badDaypartCrc = true;
            break;
        }
    }
    if (!crcErrors.isEmpty()) {
        r.status = BadRecordCrc;
        r.error = crcErrors.join(QStringLiteral("; "));
        return r;
    }
    // Starts past the built-in product, and i - 1 turns the list index back into the file's record
    // number: index 3 is reported as record 2.
    for (int i = 1; i < r.products.size(); ++i) {
        const QString why = valuesProblem(r.products.at(i), i - 1);
        if (!why.isEmpty()) {
            r.status = BadValues;
            r.error = QStringLiteral("product ") + why;
            return r;
        }
    }
    r.status = Ok;
    return r;
}

// Takes its reason from m_last, so deliver must have stored the result before calling it.
void CartevaFileReader::fail(const QString &fullPath, int method)
{
    qWarning().noquote() << "Carteva import of" << fullPath << "refused:" << m_last.error;
    emit cartevaDataImportFailed();
    emit notifyMenuUpdated(nowText(), method, false);
}

CartevaFileReader::Parsed CartevaFileReader::readFile(const QString &fullPath)
{
    Parsed r;
    QFileInfo fi(fullPath);
    if (!fi.exists()) {
        r.status = FileMissing;
        r.error = QStringLiteral("file does not exist");
        return r;
    }
    if (fi.size() > MaxFileSize) {
        r.status = TooLarge;
        r.error = QStringLiteral("file of %1 bytes is larger than any menu").arg(fi.size());
        return r;
    }
    QFile f(fullPath);
    if (!f.open(QIODevice::ReadOnly)) {
        r.status = CannotOpen;
        r.error = QStringLiteral("cannot open: %1").arg(f.errorString());
        return r;
    }
    // The read is capped as well, so a file that grows after the size test cannot fill memory.
    const QByteArray data = f.read(MaxFileSize + 1);
    f.close();
    return parse(data);
}

CartevaFileReader::Status CartevaFileReader::importCartevaFile(const QString &fullPath, const QString &fileName,
                                                               int method)
{
    qDebug().noquote() << "Carteva import of" << fullPath;
    return deliver(readFile(fullPath), fullPath, fileName, method);
}

CartevaFileReader::Status CartevaFileReader::deliver(const Parsed &parsed, const QString &fullPath,
                                                     const QString &fileName, int method)
{
    m_last = parsed;
    switch (m_last.status) {
    case Ok:
        break;
    case BadHeaderCrc:
        emit badHeaderCrc();
        fail(fullPath, method);
        return m_last.status;
    case BadVersion:
        // The screen shows its own text for this one; the cloud still hears of it.
        qWarning().noquote() << "Carteva import of" << fullPath << "refused:" << m_last.error;
        emit invalidFileVersion();
        emit notifyMenuUpdated(nowText(), method, false);
        return m_last.status;
    // The three flags are independent, so up to three specific signals go out before the general
    // failure.
    case BadRecordCrc:
        if (m_last.badConfigurationCrc)
            emit badConfigurationCrc();
        if (m_last.badProductCrc)
            emit badProductCrc();
        if (m_last.badDaypartCrc)
            emit badDaypartCrc();
        fail(fullPath, method);
        return m_last.status;
    default:
        fail(fullPath, method);
        return m_last.status;
    }

    // The save request goes last, when both day parts have been sent. Indexes 0 and 1 exist
    // because parse returns Ok only after appending both.
    emit newConfigData(m_last.configuration);
    emit newProductsDataList(m_last.products);
    emit newDayPartData(m_last.dayParts.at(0), 0);
    emit newDayPartData(m_last.dayParts.at(1), 1);
    emit saveNewDayPartsToJson();
    if (!m_reportsSuccess)
        return Ok;
    emit cartevaDataImported();
    // One stamp serves both signals. The two-argument arg fills both markers in one pass, so a %2
    // inside fileName stays as it is.
    const QString now = nowText();
    emit importedMenu(QStringLiteral("%1|%2").arg(fileName, now));
    emit notifyMenuUpdated(now, method, true);
    return Ok;
}
