<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>cli</name>
    <message numerus="yes">
        <source>the download was incomplete: %n record(s) arrived; nothing was written to standard output.</source>
        <translation>
            <numerusform>the download was incomplete: %n record arrived; nothing was written to standard output.</numerusform>
            <numerusform>the download was incomplete: %n records arrived; nothing was written to standard output.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) written to standard output</source>
        <translation>
            <numerusform>%n record written to standard output</numerusform>
            <numerusform>%n records written to standard output</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) saved to %1</source>
        <translation>
            <numerusform>%n record saved to %1</numerusform>
            <numerusform>%n records saved to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the download was incomplete: %n record(s) arrived (%1)</source>
        <translation>
            <numerusform>the download was incomplete: %n record arrived (%1)</numerusform>
            <numerusform>the download was incomplete: %n records arrived (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged line(s)</source>
        <translation>
            <numerusform>%n damaged line</numerusform>
            <numerusform>%n damaged lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n problem(s)</source>
        <translation>
            <numerusform>%1: %2, %n problem</numerusform>
            <numerusform>%1: %2, %n problems</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s)</source>
        <translation>
            <numerusform>%n record</numerusform>
            <numerusform>%n records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n error(s): the unit will not take the list as it stands.</source>
        <translation>
            <numerusform>%1 holds %n error: the unit will not take the list as it stands.</numerusform>
            <numerusform>%1 holds %n errors: the unit will not take the list as it stands.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n value(s) the unit will not take as they stand (listed above); nothing was sent. Mend them, or --force to write the list as the unit takes it.</source>
        <translation>
            <numerusform>%1 holds %n value the unit will not take as it stands (listed above); nothing was sent. Mend it, or --force to write the list as the unit takes it.</numerusform>
            <numerusform>%1 holds %n values the unit will not take as they stand (listed above); nothing was sent. Mend them, or --force to write the list as the unit takes it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>settings written: %n setting(s) changed</source>
        <translation>
            <numerusform>settings written: %n setting changed</numerusform>
            <numerusform>settings written: %n settings changed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) of %1 differ on the unit (unit -&gt; file):</source>
        <translation>
            <numerusform>%n setting of %1 differs on the unit (unit -&gt; file):</numerusform>
            <numerusform>%n settings of %1 differ on the unit (unit -&gt; file):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Note: %n backup folder(s) kept before sites taken in as sites (vardex site list).</source>
        <translation>
            <numerusform>Note: %n backup folder kept before sites taken in as sites (vardex site list).</numerusform>
            <numerusform>Note: %n backup folders kept before sites taken in as sites (vardex site list).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n resident(s)</source>
        <translation>
            <numerusform>%n resident</numerusform>
            <numerusform>%n residents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove the site &quot;%1&quot; and its history (%n snapshot(s))? Its backups are kept aside.</source>
        <translation>
            <numerusform>Remove the site &quot;%1&quot; and its history (%n snapshot)? Its backups are kept aside.</numerusform>
            <numerusform>Remove the site &quot;%1&quot; and its history (%n snapshots)? Its backups are kept aside.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped: %1 of %n site(s) not reached</source>
        <translation>
            <numerusform>stopped: %1 of %n site not reached</numerusform>
            <numerusform>stopped: %1 of %n sites not reached</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n site backup(s) failed</source>
        <translation>
            <numerusform>%1 of %n site backup failed</numerusform>
            <numerusform>%1 of %n site backups failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n saved their file but not their history</source>
        <translation>
            <numerusform>%1 of %n saved its file but not its history</numerusform>
            <numerusform>%1 of %n saved their file but not their history</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n event(s) written to %1</source>
        <translation>
            <numerusform>%n event written to %1</numerusform>
            <numerusform>%n events written to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) were changed both on the unit&apos;s keypad and in the list (listed above); nothing was written. --keep-unit or --keep-mine settles them.</source>
        <translation>
            <numerusform>%n slot was changed both on the unit&apos;s keypad and in the list (listed above); nothing was written. --keep-unit or --keep-mine settles it.</numerusform>
            <numerusform>%n slots were changed both on the unit&apos;s keypad and in the list (listed above); nothing was written. --keep-unit or --keep-mine settles them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n event(s) saved to %1%2; the unit&apos;s clock read %3 %4</source>
        <translation>
            <numerusform>%n event saved to %1%2; the unit&apos;s clock read %3 %4</numerusform>
            <numerusform>%n events saved to %1%2; the unit&apos;s clock read %3 %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>directory</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s):</source>
        <translation>
            <numerusform>%n problem:</numerusform>
            <numerusform>%n problems:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) changed to what the unit takes:</source>
        <translation>
            <numerusform>%n value changed to what the unit takes:</numerusform>
            <numerusform>%n values changed to what the unit takes:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sites</name>
    <message numerus="yes">
        <source>%n record(s)</source>
        <translation>
            <numerusform>%n record</numerusform>
            <numerusform>%n records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s); %1</source>
        <translation>
            <numerusform>%n record; %1</numerusform>
            <numerusform>%n records; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s), file saved, history not stored: %1</source>
        <translation>
            <numerusform>%n record, file saved, history not stored: %1</numerusform>
            <numerusform>%n records, file saved, history not stored: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vardex site backup of %1: %n site(s), %2</source>
        <translation>
            <numerusform>Vardex site backup of %1: %n site, %2</numerusform>
            <numerusform>Vardex site backup of %1: %n sites, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vardex site backup: no batch in the last %n day(s) (%1)</source>
        <translation>
            <numerusform>Vardex site backup: no batch in the last %n day (%1)</numerusform>
            <numerusform>Vardex site backup: no batch in the last %n days (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n site(s)</source>
        <translation>
            <numerusform>%n site</numerusform>
            <numerusform>%n sites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... and %n more</numerusform>
            <numerusform>... and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not reached for %n day(s) or more: %1</source>
        <translation>
            <numerusform>Not reached for %n day or more: %1</numerusform>
            <numerusform>Not reached for %n days or more: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vardex site backup: no batch in the last %n day(s)</source>
        <translation>
            <numerusform>Vardex site backup: no batch in the last %n day</numerusform>
            <numerusform>Vardex site backup: no batch in the last %n days</numerusform>
        </translation>
    </message>
</context>
</TS>
