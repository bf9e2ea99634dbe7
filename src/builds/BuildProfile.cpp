/*
 * Supplies the three fixed descriptions of a build that shared code reads, and the caption made
 * from one. Each accessor fills a local static on its first call and hands out a reference to it
 * from then on. The struct's member initialisers describe V1.33, and the two older builds assign
 * only where they differ, so a changed default reaches each profile that doesn't set that field.
 */
#include "BuildProfile.h"

namespace vardex {

QString BuildProfile::caption() const
{
    return QStringLiteral("Orvane Vardex Programmer   =Vardex-Pro=  ") + versionTag;
}

const BuildProfile& BuildProfile::v133()
{
    // The lambda runs once, on the first call; the object is const and lives until the program
    // ends, so callers such as profileNamed may keep its address.
    static const BuildProfile profile = [] {
        BuildProfile p;
        p.programName = QStringLiteral("Vardexprj33");
        p.versionTag = QStringLiteral("V1.33");
        p.aboutVersion = QStringLiteral("1.33   Jun 2009");
        return p;
    }();
    return profile;
}

const BuildProfile& BuildProfile::v132()
{
    static const BuildProfile profile = [] {
        BuildProfile p;
        p.programName = QStringLiteral("Vardexprj31");
        p.versionTag = QStringLiteral("V1.32");
        p.aboutVersion = QStringLiteral("1.32   Nov 2007");
        p.corvo1Option = false;
        p.tooltipMs = 0;
        p.titleClickRefresh = true;
        p.remoteNumberLength = 16;
        p.parameterRecordLength = 387;
        return p;
    }();
    return profile;
}

const BuildProfile& BuildProfile::v121()
{
    static const BuildProfile profile = [] {
        BuildProfile p;
        p.programName = QStringLiteral("Vardexprj2");
        p.versionTag = QStringLiteral("V1.2.1");
        p.aboutVersion = QStringLiteral("1.2.1");
        p.newAtStartup = false;
        p.corvo1Option = false;
        p.tooltipMs = 0;
        p.phoneListMenuCaption = QStringLiteral("Phonelist");
        p.directoryTableName = QStringLiteral("Vardexlist");
        p.resetTableOnDefine = false;
        p.columnWidths = false;
        p.digitsOnlyPhone = true;
        p.plainEditBoxes = true;
        p.okMovesOn = false;
        p.clearPanel1OnLogon = false;
        p.pinPauseUnits = 2000;
        p.remoteNumberLength = 16;
        p.parameterRecordLength = 387;
        p.lcdSpeedMax = 40;
        p.waitAfterWriteParamsUnits = 500;
        p.waitAfterReadParamsUnits = 500;
        // A real limit: the default 0 means none, so of the three profiles only this one makes a
        // backup pass 1000 to csv::write.
        p.phoneListFileLimit = 1000;
        p.eventFileLimit = 60;
        p.olderSerialLayer = true;
        p.aviAnimation = true;
        return p;
    }();
    return profile;
}

} // namespace vardex
