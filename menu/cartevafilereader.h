#pragma once
// Reader of the PC menu tool's ".krt" file. A file is taken whole or not at
// all: the record signals fire only after every record has passed its check.
#include "cartevatags.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class CartevaFileReader : public QObject
{
    Q_OBJECT
public:
    enum Status {
        Ok,
        FileMissing,
        CannotOpen,
        TooLarge,
        Truncated,        // shorter than the header, or a record lies outside the file
        BadHeaderCrc,
        BadVersion,
        BadRecordCrc,     // configuration, product or day-part record
        BadValues,        // a product's times, temperatures or fan speed cannot be right
    };
    Q_ENUM(Status)

    static constexpr int SupportedVersion = 5;
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

    // What one parse found; the record lists are only meaningful with Ok.
    struct Parsed
    {
        Status status = Truncated;
        QString error;            // log text for a refusal
        bool badConfigurationCrc = false;
        bool badProductCrc = false;
        bool badDaypartCrc = false;
        HeaderTag header;
        ConfigurationTag configuration;
        QList<ProductTag> products; // built-in empty product first
        QList<DayPartTag> dayParts;
    };

    explicit CartevaFileReader(QObject *parent = nullptr);

    // Pure decoding of a file image; never reads outside `data`.
    static Parsed parse(const QByteArray &data);

    // Reads and decodes the file at `fullPath`; touches nothing else, so the
    // file thread may run it.
    static Parsed readFile(const QString &fullPath);
    // Reports a read file through the signals below. `fileName` is the name
    // shown to the user and announced in importedMenu; `method` goes into
    // notifyMenuUpdated (2 automatic import, 0 otherwise).
    Status deliver(const Parsed &parsed, const QString &fullPath, const QString &fileName, int method);
    // readFile and deliver in one go.
    Status importCartevaFile(const QString &fullPath, const QString &fileName, int method);

    const Parsed &last() const { return m_last; }

    // Off: a good file only hands its records to the stores; the caller says
    // "imported" (cartevaDataImported, importedMenu, notifyMenuUpdated) once
    // the stores have saved them. Refusals are always reported here.
    void setReportsSuccess(bool on) { m_reportsSuccess = on; }

signals:
    void badHeaderCrc();
    void invalidFileVersion();
    void badConfigurationCrc();
    void badProductCrc();
    void badDaypartCrc();
    void newConfigData(Configuration_t data);
    void newProductsDataList(QList<Product_t> list);
    void newDayPartData(DayPart_t data, int idx);
    void saveNewDayPartsToJson();
    void cartevaDataImported();
    void cartevaDataImportFailed();
    void importedMenu(QString value);
    void notifyMenuUpdated(QString timeStamp, int method, bool result);

private:
    void fail(const QString &fullPath, int method);

    Parsed m_last;
    bool m_reportsSuccess = true;
};
