#pragma once
// The cabinet a settings object is built for in tests: configured, and by
// default the primary display.
#include "configurationmanager.h"

namespace KrtTest {
inline CabinetProfile configuredCabinet(bool master = true)
{
    CabinetProfile c;
    c.isConfigured = true;
    c.iAmMaster = master;
    return c;
}
} // namespace KrtTest
