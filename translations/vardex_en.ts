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
    <name>engine</name>
    <message numerus="yes">
        <source>The unit announced %n record(s).</source>
        <translation>
            <numerusform>The unit announced %n record.</numerusform>
            <numerusform>The unit announced %n records.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) arrived: the list is incomplete and is not taken as the unit&apos;s list.</source>
        <translation>
            <numerusform>%n record arrived: the list is incomplete and is not taken as the unit&apos;s list.</numerusform>
            <numerusform>%n records arrived: the list is incomplete and is not taken as the unit&apos;s list.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s list did not download completely (%n record(s) arrived): nothing was written.</source>
        <translation>
            <numerusform>The unit&apos;s list did not download completely (%n record arrived): nothing was written.</numerusform>
            <numerusform>The unit&apos;s list did not download completely (%n records arrived): nothing was written.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The list has %n problem(s):</source>
        <translation>
            <numerusform>The list has %n problem:</numerusform>
            <numerusform>The list has %n problems:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added, %1 changed, %2 removed, %3 unchanged</source>
        <translation>
            <numerusform>%n added, %1 changed, %2 removed, %3 unchanged</numerusform>
            <numerusform>%n added, %1 changed, %2 removed, %3 unchanged</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sync: %n written, %1 unchanged, %2 failed</source>
        <translation>
            <numerusform>Sync: %n written, %1 unchanged, %2 failed</numerusform>
            <numerusform>Sync: %n written, %1 unchanged, %2 failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out (no free slot)</source>
        <translation>
            <numerusform>, %n left out (no free slot)</numerusform>
            <numerusform>, %n left out (no free slot)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The unit was erased and now holds %1 of the %n record(s) of the list</source>
        <translation>
            <numerusform>The unit was erased and now holds %1 of the %n record of the list</numerusform>
            <numerusform>The unit was erased and now holds %1 of the %n records of the list</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n record(s) written, %2 failed, %3 not tried</source>
        <translation>
            <numerusform>%1 of %n record written, %2 failed, %3 not tried</numerusform>
            <numerusform>%1 of %n records written, %2 failed, %3 not tried</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out (the unit holds 1000)</source>
        <translation>
            <numerusform>, %n left out (the unit holds 1000)</numerusform>
            <numerusform>, %n left out (the unit holds 1000)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) were changed both on the unit&apos;s keypad and in this list:</source>
        <translation>
            <numerusform>%n slot was changed both on the unit&apos;s keypad and in this list:</numerusform>
            <numerusform>%n slots were changed both on the unit&apos;s keypad and in this list:</numerusform>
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
        <source>Sync writes %n of the unit&apos;s slots (nothing is erased first).</source>
        <translation>
            <numerusform>Sync writes %n of the unit&apos;s slots (nothing is erased first).</numerusform>
            <numerusform>Sync writes %n of the unit&apos;s slots (nothing is erased first).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) changed on the unit&apos;s keypad since the list was downloaded are kept.</source>
        <translation>
            <numerusform>%n slot changed on the unit&apos;s keypad since the list was downloaded is kept.</numerusform>
            <numerusform>%n slots changed on the unit&apos;s keypad since the list was downloaded are kept.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) changed both on the keypad and in the list: %1.</source>
        <translation>
            <numerusform>%n slot changed both on the keypad and in the list: %1.</numerusform>
            <numerusform>%n slots changed both on the keypad and in the list: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) find no free slot and are left out.</source>
        <translation>
            <numerusform>%n record finds no free slot and is left out.</numerusform>
            <numerusform>%n records find no free slot and are left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the unit&apos;s list just downloaded (%n record(s))</source>
        <translation>
            <numerusform>the unit&apos;s list just downloaded (%n record)</numerusform>
            <numerusform>the unit&apos;s list just downloaded (%n records)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Against %1 (%n record(s)): %2.</source>
        <translation>
            <numerusform>Against %1 (%n record): %2.</numerusform>
            <numerusform>Against %1 (%n records): %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n record(s) of this list differ from %1.</source>
        <translation>
            <numerusform>Only %n record of this list differs from %1.</numerusform>
            <numerusform>Only %n records of this list differ from %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WriteAllData erases the unit&apos;s directory and writes the %n record(s) of this list.</source>
        <translation>
            <numerusform>WriteAllData erases the unit&apos;s directory and writes the %n record of this list.</numerusform>
            <numerusform>WriteAllData erases the unit&apos;s directory and writes the %n records of this list.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) are no event</source>
        <translation>
            <numerusform>%n line is no event</numerusform>
            <numerusform>%n lines are no event</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s reply had %n line(s) where %1 and OK belong: the boxes keep their values.</source>
        <translation>
            <numerusform>The unit&apos;s reply had %n line where %1 and OK belong: the boxes keep their values.</numerusform>
            <numerusform>The unit&apos;s reply had %n lines where %1 and OK belong: the boxes keep their values.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s reply had %n line(s) where 10 messages and OK belong: the messages were not read.</source>
        <translation>
            <numerusform>The unit&apos;s reply had %n line where 10 messages and OK belong: the messages were not read.</numerusform>
            <numerusform>The unit&apos;s reply had %n lines where 10 messages and OK belong: the messages were not read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the site&apos;s latest list (%1 records; the %n slot(s) to write read from the unit)</source>
        <translation>
            <numerusform>the site&apos;s latest list (%1 records; the %n slot to write read from the unit)</numerusform>
            <numerusform>the site&apos;s latest list (%1 records; the %n slots to write read from the unit)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only %1 of %n slot(s) read could tell it apart</source>
        <translation>
            <numerusform>only %1 of %n slot read could tell it apart</numerusform>
            <numerusform>only %1 of %n slots read could tell it apart</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n slot(s) read differ</source>
        <translation>
            <numerusform>%1 of %n slot read differs</numerusform>
            <numerusform>%1 of %n slots read differ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An upload to %1 was cut at record %2 of %n on %3.</source>
        <translation>
            <numerusform>An upload to %1 was cut at record %2 of %n on %3.</numerusform>
            <numerusform>An upload to %1 was cut at record %2 of %n on %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n more damaged journal(s) are kept beside it.</source>
        <translation>
            <numerusform> %n more damaged journal is kept beside it.</numerusform>
            <numerusform> %n more damaged journals are kept beside it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 line(s)</source>
        <translation>
            <numerusform>%1 line</numerusform>
            <numerusform>%1 lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 line(s)</source>
        <translation>
            <numerusform>%1 of about %2 line</numerusform>
            <numerusform>%1 of about %2 lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 line(s)</source>
        <translation>
            <numerusform>%1 of %2 line</numerusform>
            <numerusform>%1 of %2 lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 event(s)</source>
        <translation>
            <numerusform>%1 event</numerusform>
            <numerusform>%1 events</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 event(s)</source>
        <translation>
            <numerusform>%1 of about %2 event</numerusform>
            <numerusform>%1 of about %2 events</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 event(s)</source>
        <translation>
            <numerusform>%1 of %2 event</numerusform>
            <numerusform>%1 of %2 events</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 site(s)</source>
        <translation>
            <numerusform>%1 site</numerusform>
            <numerusform>%1 sites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 site(s)</source>
        <translation>
            <numerusform>%1 of about %2 site</numerusform>
            <numerusform>%1 of about %2 sites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 site(s)</source>
        <translation>
            <numerusform>%1 of %2 site</numerusform>
            <numerusform>%1 of %2 sites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 record(s)</source>
        <translation>
            <numerusform>%1 record</numerusform>
            <numerusform>%1 records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 record(s)</source>
        <translation>
            <numerusform>%1 of about %2 record</numerusform>
            <numerusform>%1 of about %2 records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 record(s)</source>
        <translation>
            <numerusform>%1 of %2 record</numerusform>
            <numerusform>%1 of %2 records</numerusform>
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
