/*
 * Gives C++ and QML one set of named integers, grouped by subject. Q_ENUM registers each
 * enumeration with the meta-object system, which lets QML read the values by name.
 */
#pragma once
#include <QObject>

// The enumerations that the screens and the personality values share. Only a
// holder for QML ("KrtDefines" in "KrtDefs" 1.0); never instantiated.
class KrtDefs : public QObject
{
    Q_OBJECT
public:
    explicit KrtDefs(QObject *parent = nullptr);

    enum KRT_ZONE_TEMP_HANDLING_tag {
        KRT_ZONE_TEMP_HANDLING_AVERAGED = 0,
        KRT_ZONE_TEMP_HANDLING_INDIVIDUAL = 1
    };
    Q_ENUM(KRT_ZONE_TEMP_HANDLING_tag)

    enum KRT_ZONE_TEMP_LAYOUT_tag {
        KRT_ZONE_TEMP_LAYOUT_FRONT_BACK = 0,
        KRT_ZONE_TEMP_LAYOUT_LEFT_RIGHT = 1,
        KRT_ZONE_TEMP_LAYOUT_TOP_BOTTOM = 2
    };
    Q_ENUM(KRT_ZONE_TEMP_LAYOUT_tag)

    enum CV_IMPORT_SOURCE_tag { CV_IMPORT_SOURCE_USB = 0, CV_IMPORT_SOURCE_LOCAL = 1 };
    Q_ENUM(CV_IMPORT_SOURCE_tag)

    enum KRT_IO_BOARD_TYPE_tag { KRT_IO_BOARD_12_HEATERS = 0, KRT_IO_BOARD_04_HEATERS = 1 };
    Q_ENUM(KRT_IO_BOARD_TYPE_tag)

    enum KRT_SCREEN_CLEAING_tag { KRT_MIN_TIMER_SCREEN_CLEAING = 5, KRT_MAX_TIMER_SCREEN_CLEAING = 1440 };
    Q_ENUM(KRT_SCREEN_CLEAING_tag)

    enum CUSTOMER_ID_tag {
        // settingsstore.cpp repeats the values 1, 2 and 3 as constants of its own, so a
        // renumbering here has to be carried over there.
        CUSTOMER_ID_HV = 0,
        CUSTOMER_ID_Qeb = 1,
        CUSTOMER_ID_TUMEX = 2,
        CUSTOMER_ID_ZOR = 3,
        CUSTOMER_ID_X = 4,
        CUSTOMER_ID_PELAR = 5
    };
    Q_ENUM(CUSTOMER_ID_tag)

    enum KRT_TEMP_EDIT_RANGE_tag {
        // Both units describe the same limits: 275 F is exactly 135 C, and 90 F is 32.2 C, rounded
        // to 32.
        KRT_MAX_TEMP_ZOR_F = 275,
        KRT_MAX_TEMP_ZOR_C = 135,
        KRT_MIN_TEMP_ZOR_F = 90,
        KRT_MIN_TEMP_ZOR_C = 32
    };
    Q_ENUM(KRT_TEMP_EDIT_RANGE_tag)
};
