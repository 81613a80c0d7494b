#pragma once
// Where the bins of a cabinet live: which display shows which bins, and the
// cabinet values the holding coordination needs. Filled by the application
// object from its configuration.
#include <QtGlobal>

struct HoldingLayout
{
    enum { MaxBins = 20, MaxZones = 10 };

    int traysPerCabinet = 10;
    int numberOfZones = 5;
    int traysPerZone = 2;
    int uiRole = 0; // 0 sole, 1 primary, 2 secondary, 3 mirror
    bool iAmMaster = true;
    bool hasSecondaryDisplay = false;
    bool hasMirrorDisplay = false;
    bool nfcEnabled = false;

    // Half of the bins when the cabinet has a second display of its own bins.
    int traysOnThisUI() const
    {
        return (!hasSecondaryDisplay && uiRole != 2) ? traysPerCabinet : traysPerCabinet / 2;
    }
    bool isBinOnThisUI(int bin) const
    {
        if (uiRole == 2)
            return bin >= traysOnThisUI() && bin < traysPerCabinet;
        return bin >= 0 && bin < traysOnThisUI();
    }
    bool validBin(int bin) const { return bin >= 0 && bin < traysPerCabinet && bin < MaxBins; }
    int senderNodeId() const { return iAmMaster ? 1 : 2; }
};
