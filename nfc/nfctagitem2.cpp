#include "nfctagitem2.h"

#include "krtclock.h"

NfcTagItem2::NfcTagItem2() : lastSeenTimeStamp(KrtClock::instance()->wallSecs()) {}

// A copy is a new sighting: the flags start clear and the last-seen time is now.
NfcTagItem2::NfcTagItem2(const NfcTagItem2 &o)
    : uid(o.uid),
      holdStatus(o.holdStatus),
      positionField(o.positionField),
      expTime(o.expTime),
      activationTimeStamp(o.activationTimeStamp),
      crc32(o.crc32),
      batchId(o.batchId),
      lastSeenTimeStamp(KrtClock::instance()->wallSecs()),
      productId(o.productId)
{
}

void NfcTagItem2::setHoldStatus(quint8 v)
{
    holdStatus = v;
    if (v < 3)
        holdExpired = false;
}
