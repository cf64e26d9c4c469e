/*
 * Tests the conversion between tasks and crontab text without touching a crontab. At the bottom
 * are quote and readQuoted for single words; triggerLine puts them together with the schedule and
 * a date guard into a whole line, and readTriggerLine takes such a line apart. Above that, parse
 * splits a text into lines and finds the tasks' blocks, which replaceBlock and removeBlock change
 * by name. Most results are compared with bytes written out in full, and quoted words are also run
 * through a shell.
 */
#include "common/CronSupport.h"
#include "common/TestEnvironment.h"
#include "platform/unix/CrontabText.h"

#include <QDir>
#include <QTest>

using namespace CrontabText;

// The crontab text of tasks, without a crontab: quoting that cron and sh
// both read back, trigger lines, and blocks among other people's lines.
class TestCrontabText : public QObject
{
    Q_OBJECT

private slots:
    void quotedTextReachesShUnchanged_data();
    void quotedTextReachesShUnchanged();
    void lineBreaksCannotBeScheduled();
    void triggerLines_data();
    void triggerLines();
    void linesNotInTheLaunchersForm_data();
    void linesNotInTheLaunchersForm();
    void whatCronCannotExpress();
    void blocks_data();
    void blocks();
    void newBlocksGoToTheEnd();
    void markerWithProgram();
};

void TestCrontabText::quotedTextReachesShUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("/opt/My Games/Ravolt/");
    // A single quote cannot stand inside a single-quoted shell word, so it needs handling of its
    // own.
    QTest::newRow("quotes") << QStringLiteral("it's \"here\"");
    // The shell would expand these unquoted, and also between double quotes.
    QTest::newRow("dollar and backticks") << QStringLiteral("$HOME `id` $(id)");
    QTest::newRow("semicolon and ampersand") << QStringLiteral("a; rm -rf x && b | c");
    // Cron turns a bare % in a command into a line break and passes what follows the first one as
    // input, so quoting for the shell is not enough.
    QTest::newRow("percent") << QStringLiteral("100% %Y%m%d %");
    QTest::newRow("backslash before percent") << QStringLiteral("a\\%b\\\\%c\\");
    QTest::newRow("quote before percent") << QStringLiteral("'%'");
    QTest::newRow("glob and tilde") << QStringLiteral("~/* ?[a]");
    QTest::newRow("not ascii") << QStringLiteral("Spiele/Über");
}

// What sh prints for the quoted word after cron has taken its % rules off
// is the text itself; the reader gives it back too.
void TestCrontabText::quotedTextReachesShUnchanged()
{
    QFETCH(QString, text);
    const QByteArray quoted = quote(text);
    // readQuoted moves this position behind the word it read; ending at the size shows that
    // nothing was left over.
    int pos = 0;
    QCOMPARE(readQuoted(quoted, pos), std::optional<QString>(text));
    QCOMPARE(pos, quoted.size());

    // The format is escaped as well: cron makes %s out of \%s, and printf then prints the word
    // without adding a line break.
    const QByteArray line = "0 0 * * * printf '\\%s' " + quoted;
    const CronSupport::Run r = CronSupport::runAsCron(CronSupport::cronCommand(line), QDir::tempPath(), QDate());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(QString::fromUtf8(r.output), text);
}

void TestCrontabText::lineBreaksCannotBeScheduled()
{
    // A crontab entry is a single line, so no quoting can carry a line break; it would cut the job
    // in two.
    QVERIFY_THROWS_EXCEPTION(SchedulerError, quote(QStringLiteral("/tmp/a\nb")));
    // The break is in the folder and the program is fine, so commandText has to refuse it for the
    // folder too.
    Command command { QStringLiteral("/tmp/a\nb/"), QStringLiteral("/bin/true"), {}, QDate(2026, 1, 1) };
    QVERIFY_THROWS_EXCEPTION(SchedulerError, commandText(command));
}

void TestCrontabText::triggerLines_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QByteArray>("fields");

    // The day value has no effect on a daily trigger, whose three last fields are all stars.
    QTest::newRow("daily") << int(TaskTrigger::Daily) << 1 << 0 << QByteArray("59 23 * * *");
    // Sunday is bit 0, so 34 = 2 + 32 sets bits 1 and 5, which are cron's days 1 and 5.
    QTest::newRow("Monday and Friday") << int(TaskTrigger::Weekly) << 34 << 0 << QByteArray("59 23 * * 1,5");
    // 65 = 1 + 64 sets bits 0 and 6.
    QTest::newRow("Sunday and Saturday") << int(TaskTrigger::Weekly) << 65 << 0 << QByteArray("59 23 * * 0,6");
    // All seven bits are set, yet the days are listed one by one. A star would read back as a
    // daily trigger.
    QTest::newRow("every day of the week")
        << int(TaskTrigger::Weekly) << 127 << 0 << QByteArray("59 23 * * 0,1,2,3,4,5,6");
    // A disabled trigger stays in the crontab as a line that cron takes for a comment, with the #
    // directly before the minute.
    QTest::newRow("disabled") << int(TaskTrigger::Daily) << 1 << TaskTrigger::DisabledFlag
                              << QByteArray("#59 23 * * *");
}

void TestCrontabText::triggerLines()
{
    QFETCH(int, type);
    QFETCH(int, days);
    QFETCH(int, flags);
    QFETCH(QByteArray, fields);

    TaskTrigger trigger;
    trigger.type = type;
    trigger.daysOfTheWeek = days;
    trigger.flags = flags;
    // The 45 seconds are lost on writing, so the time read back below is 23:59.
    trigger.setStartTime(QDateTime(QDate(2026, 12, 24), QTime(23, 59, 45)));
    // The command's own date is left null: the 20261224 expected in the guard comes from the
    // trigger's start time.
    const Command command { QStringLiteral("/opt/Ravolt/"), QStringLiteral("/opt/Ravolt/ScummVMRavolt"),
        { QStringLiteral("-U") }, QDate() };
    const QByteArray line = triggerLine(trigger, command);
    // The parts are chained with &&, so the program does not start before the date or when its
    // folder cannot be entered. With exec it takes the shell's place.
    QCOMPARE(line,
        fields
            + " [ \"$(date +\\%Y\\%m\\%d)\" -ge 20261224 ] && cd '/opt/Ravolt/' && exec "
              "'/opt/Ravolt/ScummVMRavolt' '-U'");
    QVERIFY(isTriggerLine(line));

    const ReadTrigger read = readTriggerLine(line);
    QCOMPARE(read.trigger.type, type);
    QCOMPARE(read.trigger.startTime(), QDateTime(QDate(2026, 12, 24), QTime(23, 59)));
    QCOMPARE(read.trigger.flags, flags);
    // A daily line has a star for the weekday, so there are no days to read back.
    if (type == TaskTrigger::Weekly)
        QCOMPARE(read.trigger.daysOfTheWeek, days);
    // The command is filled in when the line has the launcher's form, and has to be checked before
    // it is used.
    QVERIFY(read.command);
    QCOMPARE(read.command->folder, command.folder);
    QCOMPARE(read.command->program, command.program);
    QCOMPARE(read.command->arguments, command.arguments);
    QVERIFY(!read.command->oldGuard);

    // An earlier version's guard let the environment stand in for today:
    // its lines are still the launcher's, marked to be written anew.
    QByteArray old = line;
    old.replace("\"$(date +\\%Y\\%m\\%d)\"", "\"${RAVOLT_TODAY:-$(date +\\%Y\\%m\\%d)}\"");
    // If the search text no longer matched, replace would change nothing and the checks below
    // would compare a line with itself.
    QVERIFY(old != line);
    const ReadTrigger oldRead = readTriggerLine(old);
    QCOMPARE(oldRead.trigger.type, type);
    QCOMPARE(oldRead.trigger.startTime(), read.trigger.startTime());
    QVERIFY(oldRead.command && oldRead.command->oldGuard);
    // sameRun looks past the form of the guard: the two commands are equal although oldGuard is
    // set for one of them.
    QVERIFY(oldRead.command->sameRun(*read.command));
}

void TestCrontabText::linesNotInTheLaunchersForm_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("trigger");

    // A complete command in the launcher's form, so that in the rows using it whole the schedule
    // alone makes the line foreign.
    const QByteArray run = " [ \"${RAVOLT_TODAY:-$(date +\\%Y\\%m\\%d)}\" -ge 20261224 ] && exec '/x'";
    QTest::newRow("day range") << "0 3 * * 1-5" + run << true;
    QTest::newRow("every five minutes") << "*/5 * * * *" + run << true;
    QTest::newRow("day of month") << "0 3 1 * *" + run << true;
    QTest::newRow("hour out of range") << "0 24 * * *" + run << true;
    // Cron accepts 7 for Sunday as well, but the launcher writes 0, so a 7 points to another hand.
    QTest::newRow("day seven") << "0 3 * * 7" + run << true;
    QTest::newRow("named day") << "0 3 * * mon" + run << true;
    QTest::newRow("keyword") << QByteArray("@daily /usr/bin/backup") << true;
    QTest::newRow("other command") << QByteArray("0 3 * * * /usr/bin/backup --all") << true;
    QTest::newRow("guard edited") << QByteArray("0 3 * * * [ 1 -ge 20261224 ] && exec '/x'") << true;
    // Cutting the last character removes the closing quote of '/x'.
    QTest::newRow("quote left open") << "0 3 * * *" + run.chopped(1) << true;
    QTest::newRow("comment") << QByteArray("# nightly backup") << false;
    // Starts like a disabled trigger, with no blank after the #, but no schedule follows.
    QTest::newRow("comment without blank") << QByteArray("#nightly backup") << false;
    QTest::newRow("environment") << QByteArray("MAILTO=someone") << false;
    QTest::newRow("environment with blanks") << QByteArray("PATH = /usr/bin:/bin") << false;
    QTest::newRow("blank") << QByteArray("") << false;
    // Five schedule fields and a command are needed, and this line has four fields in all.
    QTest::newRow("too few fields") << QByteArray("0 3 * *") << false;
}

// Hand-edited lines are triggers of any other type; lines that are not
// jobs end a task's block.
void TestCrontabText::linesNotInTheLaunchersForm()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, trigger);
    QCOMPARE(isTriggerLine(line), trigger);
    // Reading does not fail on foreign lines: jobs and non-jobs alike come back with this type.
    QCOMPARE(readTriggerLine(line).trigger.type, int(TaskTrigger::OtherType));
}

void TestCrontabText::whatCronCannotExpress()
{
    const Command command { QString(), QStringLiteral("/x"), {}, QDate() };
    TaskTrigger weekly;
    weekly.type = TaskTrigger::Weekly;
    weekly.beginDate = QDate(2026, 1, 1);
    // No weekday is set, so the day field would have nothing to list.
    weekly.daysOfTheWeek = 0;
    QVERIFY_THROWS_EXCEPTION(SchedulerError, triggerLine(weekly, command));
    // Monday is now set, which leaves the interval of two weeks as the one reason to refuse.
    // Cron's fields cannot say "every second week".
    weekly.daysOfTheWeek = 2;
    weekly.weeksInterval = 2;
    QVERIFY_THROWS_EXCEPTION(SchedulerError, triggerLine(weekly, command));
    // The type is left at its default, for which no line can be written.
    TaskTrigger other;
    other.beginDate = QDate(2026, 1, 1);
    QVERIFY_THROWS_EXCEPTION(SchedulerError, triggerLine(other, command));
}

void TestCrontabText::blocks_data()
{
    QTest::addColumn<QByteArray>("text");
    // Per block: name, first line, line count, whether it has its end marker.
    QTest::addColumn<QStringList>("blocks");

    const QByteArray ours = "0 3 * * * [ \"$(date +\\%Y\\%m\\%d)\" -ge 20261224 ] && exec '/x' '-U'\n";
    const QByteArray old = "0 3 * * * [ \"${RAVOLT_TODAY:-$(date +\\%Y\\%m\\%d)}\" -ge 20261224 ] && exec '/x' '-U'\n";
    // The second line has the fields of a disabled trigger, but its command is not the launcher's,
    // so it must not be drawn into a block without an end marker.
    const QByteArray theirs = "30 2 * * * /usr/local/bin/backup-my-saves\n#15 3 * * 0 /usr/bin/disabled-job-of-mine\n";

    QTest::newRow("jobs after the end marker are not the task's")
        << "MAILTO=\"\"\n# task: A.job\n" + ours + "# end task: A.job\n" + theirs << QStringList { "A.job 1 3 ended" };
    // Marker, hand-edited job, note, trigger and end marker make five lines: between the markers
    // the form of a line does not matter.
    QTest::newRow("whatever stands between the markers is the task's") << "# task: A.job\n0 3 * * 1-5 /x -U\n# a note\n"
            + ours + "# end task: A.job\n" + theirs << QStringList { "A.job 0 5 ended" };
    // Without an end marker the block takes lines in either the old or the new guard form and
    // stops at the first foreign one: the marker and two triggers make three.
    QTest::newRow("earlier version: the launcher's lines only")
        << "# task: A.job\n" + old + ours + theirs << QStringList { "A.job 0 3 open" };
    // The foreign job comes right after the marker, so the block is the marker alone, and the
    // launcher's line behind it is no longer part of it.
    QTest::newRow("earlier version: a hand-edited line ends it")
        << "# task: A.job\n0 3 * * 1-5 /x -U\n" + ours << QStringList { "A.job 0 1 open" };
    QTest::newRow("another task's end marker does not end it")
        << "# task: A.job\n" + ours + "# end task: B.job\n" + theirs << QStringList { "A.job 0 2 open" };
    QTest::newRow("the next task's marker comes before the end marker")
        << "# task: A.job\n" + theirs + "# task: B.job\n" + ours + "# end task: B.job\n# end task: A.job\n"
        << QStringList { "A.job 0 1 open", "B.job 3 3 ended" };
    QTest::newRow("two tasks, each ended")
        << "# task: A.job\n# end task: A.job\n\n# task: B.job\n" + ours + "# end task: B.job\n" + theirs
        << QStringList { "A.job 0 2 ended", "B.job 3 3 ended" };
}

// Where a block ends, and that changing or removing one keeps every line
// outside it byte for byte.
void TestCrontabText::blocks()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, blocks);
    const Document doc = parse(text);
    // Parsing and writing back without a change must give the same bytes.
    QCOMPARE(doc.text(), text);
    QStringList found;
    for (const Block &b : doc.blocks)
        found.append(QStringLiteral("%1 %2 %3 %4")
                         .arg(b.marker.name)
                         .arg(b.first)
                         .arg(b.count)
                         .arg(b.ended ? QStringLiteral("ended") : QStringLiteral("open")));
    QCOMPARE(found, blocks);

    // Every row has at least one block. The lines before and after it are cut from the untouched
    // document to serve as the expected result.
    const Block first = doc.blocks[0];
    const QList<QByteArray> before = doc.lines.mid(0, first.first);
    const QList<QByteArray> after = doc.lines.mid(first.first + first.count);
    // Both edits work on copies, so that each starts from the same parsed text.
    Document removed = doc;
    removed.removeBlock(first.marker.name);
    QCOMPARE(removed.lines, before + after);

    Document replaced = doc;
    const QList<QByteArray> block { "# task: A.job", "1 1 * * * /d", "# end task: A.job" };
    replaced.replaceBlock(first.marker.name, block);
    QCOMPARE(replaced.lines, before + block + after);
    // The block list must follow the change, also in rows where the old block had another length
    // or no end marker.
    QCOMPARE(replaced.blocks[0].count, 3);
    QVERIFY(replaced.blocks[0].ended);
}

void TestCrontabText::newBlocksGoToTheEnd()
{
    Document doc = parse("MAILTO=\"\"\n1 1 * * * /x\n");
    // There is no block of this name yet, so replaceBlock adds one behind the last line.
    doc.replaceBlock(QStringLiteral("A.job"), { "# task: A.job", "# end task: A.job" });
    QCOMPARE(doc.text(), QByteArray("MAILTO=\"\"\n1 1 * * * /x\n# task: A.job\n# end task: A.job\n"));
    // Removing a name that is not there changes nothing and does not fail.
    doc.removeBlock(QStringLiteral("B.job"));
    QCOMPARE(doc.blocks.size(), 1);
    QCOMPARE(endMarkerLine(QStringLiteral("A.job")), QByteArray("# end task: A.job"));
    QVERIFY_THROWS_EXCEPTION(SchedulerError, endMarkerLine(QStringLiteral("a\nb")));
}

void TestCrontabText::markerWithProgram()
{
    // The path contains the very text that separates name and program in a marker, as well as
    // quotes and a %. It comes back whole only if the reader splits at the first separator and
    // then undoes the quoting.
    const QString program = QStringLiteral("/opt/a | program: 'b'/Ravolt%");
    const QByteArray line = markerLine(QStringLiteral("Ravolt Get Daily Build.job"), program);
    const std::optional<Marker> marker = readMarker(line);
    QVERIFY(marker);
    QCOMPARE(marker->name, QStringLiteral("Ravolt Get Daily Build.job"));
    QCOMPARE(marker->program, std::optional<QString>(program));
    // A | is refused in the name, where it would be mixed up with the separator, while the quoted
    // program may contain it.
    QVERIFY_THROWS_EXCEPTION(SchedulerError, markerLine(QStringLiteral("a|b"), program));
    QVERIFY_THROWS_EXCEPTION(SchedulerError, markerLine(QStringLiteral("a\nb"), program));
}

RAVOLT_TEST_GUILESS_MAIN(TestCrontabText)
#include "TestCrontabText.moc"
