#pragma once
// The two versions of the settings and identity files the power-cut test
// switches between; values of different lengths, so a mix of two versions
// cannot pass for either.
#include "configurationmanager.h"

inline void fillVariant(ConfigurationManager &m, int variant)
{
    const QString tag = variant == 0 ? QStringLiteral("a") : QStringLiteral("bbbbbbbbbbbbbbbbbbbb");
    m.set_wifiSSID(QStringLiteral("net-") + tag);
    m.set_wifiPassword(QStringLiteral("secret=") + tag.repeated(4));
    m.set_importedMenu(tag.repeated(10));
    m.set_soundLevel(variant == 0 ? 10 : 90);
    m.set_serialNumber(QStringLiteral("SN-") + tag);
    m.set_modelNumber(variant == 0 ? QStringLiteral("FQR22SNT1T") : QStringLiteral("ZPMVRK3SP"));
    m.set_uuidNumber(variant == 0 ? QStringLiteral("00000000-0000-4000-8000-000000000000")
                                  : QStringLiteral("11111111-1111-4111-8111-111111111111"));
}
