#pragma once
// The updater's command line and the few personality-file keys it reads.
#include "krtboard.h"

#include <QRegularExpressionMatch>
#include <QString>
#include <QStringList>

struct UpdaterOptions
{
    QString targetPath = QStringLiteral("/root");
    int idConnector = -1;
    bool portraitOption = false;  // "-portrait"
    bool landscapeOption = false; // "-landscape"
    bool autoInstall = false;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    QStringList trace;
    bool help = false;
#if KRT_BOARD_OLDER
    QString serialDevice; // "-sp" followed by the device; empty when not given
    bool cloud = false;   // "-cloud"
    QString scale = QStringLiteral("1.0"); // "-s": only logged
#endif

    // Arguments after the program name; each option must match whole, the
    // first matching argument counts, others are ignored.
    static UpdaterOptions parse(const QStringList &arguments);
    static bool portraitModel(int idConnector);
    // The secondary and mirror positions of the ID connector.
    static bool secondaryModel(int idConnector);
    // The start script's choice: 2 x orientation (0 portrait) + role (0 primary).
    static int displaySelection(bool portrait, bool secondary) { return (portrait ? 0 : 2) + (secondary ? 1 : 0); }
    static QString helpText();
    // The first whole argument matching `pattern`.
    static QRegularExpressionMatch firstMatch(const QStringList &args, const QString &pattern);
    // The options of this board's build only (updaterboardoptions.cpp).
    static void parseBoard(UpdaterOptions &o, const QStringList &args);
    static QString boardHelpText();
};

// Reads "orientationPortrait", "verticalFlip", "hasMirrorDisplay",
// "hasSecondaryDisplay", "nfcEnabled" and "traysPerCabinet" from the first
// regular "*.hcc" file of `dir` in sorted order; leaves each output as it
// is when the file or the key is missing. Returns false when no file was read.
// `secondary`, when given, takes the display's own role ("uiRole" 2 or 3,
// "mirrorDisplay"): the start script installed must match it.
bool readFileIdDisplayOrientation(const QString &dir, bool &portrait, bool &verticalFlip, bool &otherDisplay,
                                  int &nfcBoardCount, bool *secondary = nullptr);
