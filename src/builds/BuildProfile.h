#pragma once

#include <QString>

namespace vardex {

// Everything that tells the three programs apart. Shared code reads the profile; nothing switches at run
// time.
struct BuildProfile
{
    QString programName;  // "Vardexprj33"
    QString versionTag;   // "V1.33" in the caption
    QString aboutVersion; // "1.33   Jun 2009"
    bool newAtStartup = true;
    bool corvo1Option = true; // the "Corvo1 Compatibility" box and its hint
    int tooltipMs = 5500;     // 0: the platform's default
    QString phoneListMenuCaption = QStringLiteral("phonelist");
    QString directoryTableName = QStringLiteral("kbmMemTable");
    bool resetTableOnDefine = true;
    bool columnWidths = true;
    bool digitsOnlyPhone = false;
    bool plainEditBoxes = false;
    bool titleClickRefresh = false;
    bool okMovesOn = true;
    bool clearPanel1OnLogon = true;
    int pinPauseUnits = 4000;
    int remoteNumberLength = 20;
    int parameterRecordLength = 388;
    int lcdSpeedMax = 50;
    int waitAfterWriteParamsUnits = 600;
    int waitAfterReadParamsUnits = 700;
    int phoneListFileLimit = 0; // 0: no limit
    int eventFileLimit = 0;
    bool olderSerialLayer = false;
    bool aviAnimation = false;

    QString caption() const;

    static const BuildProfile& v133();
    static const BuildProfile& v132();
    static const BuildProfile& v121();
};

} // namespace vardex
