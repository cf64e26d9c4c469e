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
    void blocksEndWhereTriggersEnd();
    void markerWithProgram();
};

void TestCrontabText::quotedTextReachesShUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("/opt/My Games/Ravolt/");
    QTest::newRow("quotes") << QStringLiteral("it's \"here\"");
    QTest::newRow("dollar and backticks") << QStringLiteral("$HOME `id` $(id)");
    QTest::newRow("semicolon and ampersand") << QStringLiteral("a; rm -rf x && b | c");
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
    int pos = 0;
    QCOMPARE(readQuoted(quoted, pos), std::optional<QString>(text));
    QCOMPARE(pos, quoted.size());

    const QByteArray line = "0 0 * * * printf '\\%s' " + quoted;
    const CronSupport::Run r = CronSupport::runAsCron(CronSupport::cronCommand(line), QDir::tempPath(), QDate());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(QString::fromUtf8(r.output), text);
}

void TestCrontabText::lineBreaksCannotBeScheduled()
{
    QVERIFY_THROWS_EXCEPTION(SchedulerError, quote(QStringLiteral("/tmp/a\nb")));
    Command command { QStringLiteral("/tmp/a\nb/"), QStringLiteral("/bin/true"), {}, QDate(2026, 1, 1) };
    QVERIFY_THROWS_EXCEPTION(SchedulerError, commandText(command));
}

void TestCrontabText::triggerLines_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QByteArray>("fields");

    QTest::newRow("daily") << int(TaskTrigger::Daily) << 1 << 0 << QByteArray("59 23 * * *");
    QTest::newRow("Monday and Friday") << int(TaskTrigger::Weekly) << 34 << 0 << QByteArray("59 23 * * 1,5");
    QTest::newRow("Sunday and Saturday") << int(TaskTrigger::Weekly) << 65 << 0 << QByteArray("59 23 * * 0,6");
    QTest::newRow("every day of the week")
        << int(TaskTrigger::Weekly) << 127 << 0 << QByteArray("59 23 * * 0,1,2,3,4,5,6");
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
    trigger.setStartTime(QDateTime(QDate(2026, 12, 24), QTime(23, 59, 45)));
    const Command command { QStringLiteral("/opt/Ravolt/"), QStringLiteral("/opt/Ravolt/ScummVMRavolt"),
        { QStringLiteral("-U") }, QDate() };
    const QByteArray line = triggerLine(trigger, command);
    QCOMPARE(line,
        fields
            + " [ \"${RAVOLT_TODAY:-$(date +\\%Y\\%m\\%d)}\" -ge 20261224 ] && cd '/opt/Ravolt/' && exec "
              "'/opt/Ravolt/ScummVMRavolt' '-U'");
    QVERIFY(isTriggerLine(line));

    const ReadTrigger read = readTriggerLine(line);
    QCOMPARE(read.trigger.type, type);
    QCOMPARE(read.trigger.startTime(), QDateTime(QDate(2026, 12, 24), QTime(23, 59)));
    QCOMPARE(read.trigger.flags, flags);
    if (type == TaskTrigger::Weekly)
        QCOMPARE(read.trigger.daysOfTheWeek, days);
    QVERIFY(read.command);
    QCOMPARE(read.command->folder, command.folder);
    QCOMPARE(read.command->program, command.program);
    QCOMPARE(read.command->arguments, command.arguments);
}

void TestCrontabText::linesNotInTheLaunchersForm_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("trigger");

    const QByteArray run = " [ \"${RAVOLT_TODAY:-$(date +\\%Y\\%m\\%d)}\" -ge 20261224 ] && exec '/x'";
    QTest::newRow("day range") << "0 3 * * 1-5" + run << true;
    QTest::newRow("every five minutes") << "*/5 * * * *" + run << true;
    QTest::newRow("day of month") << "0 3 1 * *" + run << true;
    QTest::newRow("hour out of range") << "0 24 * * *" + run << true;
    QTest::newRow("day seven") << "0 3 * * 7" + run << true;
    QTest::newRow("named day") << "0 3 * * mon" + run << true;
    QTest::newRow("keyword") << QByteArray("@daily /usr/bin/backup") << true;
    QTest::newRow("other command") << QByteArray("0 3 * * * /usr/bin/backup --all") << true;
    QTest::newRow("guard edited") << QByteArray("0 3 * * * [ 1 -ge 20261224 ] && exec '/x'") << true;
    QTest::newRow("quote left open") << "0 3 * * *" + run.chopped(1) << true;
    QTest::newRow("comment") << QByteArray("# nightly backup") << false;
    QTest::newRow("comment without blank") << QByteArray("#nightly backup") << false;
    QTest::newRow("environment") << QByteArray("MAILTO=someone") << false;
    QTest::newRow("environment with blanks") << QByteArray("PATH = /usr/bin:/bin") << false;
    QTest::newRow("blank") << QByteArray("") << false;
    QTest::newRow("too few fields") << QByteArray("0 3 * *") << false;
}

// Hand-edited lines are triggers of any other type; lines that are not
// jobs end a task's block.
void TestCrontabText::linesNotInTheLaunchersForm()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, trigger);
    QCOMPARE(isTriggerLine(line), trigger);
    QCOMPARE(readTriggerLine(line).trigger.type, int(TaskTrigger::OtherType));
}

void TestCrontabText::whatCronCannotExpress()
{
    const Command command { QString(), QStringLiteral("/x"), {}, QDate() };
    TaskTrigger weekly;
    weekly.type = TaskTrigger::Weekly;
    weekly.beginDate = QDate(2026, 1, 1);
    weekly.daysOfTheWeek = 0;
    QVERIFY_THROWS_EXCEPTION(SchedulerError, triggerLine(weekly, command));
    weekly.daysOfTheWeek = 2;
    weekly.weeksInterval = 2;
    QVERIFY_THROWS_EXCEPTION(SchedulerError, triggerLine(weekly, command));
    TaskTrigger other;
    other.beginDate = QDate(2026, 1, 1);
    QVERIFY_THROWS_EXCEPTION(SchedulerError, triggerLine(other, command));
}

void TestCrontabText::blocksEndWhereTriggersEnd()
{
    const QByteArray text = "MAILTO=\"\"\n"
                            "# task: First.job\n"
                            "0 3 * * * /a\n"
                            "#0 4 * * * /b\n"
                            "\n"
                            "# task: Second.job\n"
                            "# a comment of someone else\n"
                            "5 5 * * * /c\n"
                            "# task: Third.job\n";
    const Document doc = parse(text);
    QCOMPARE(doc.text(), text);
    QCOMPARE(doc.blocks.size(), 3);
    QCOMPARE(doc.blocks[0].marker.name, QStringLiteral("First.job"));
    QCOMPARE(doc.blocks[0].first, 1);
    QCOMPARE(doc.blocks[0].count, 3);
    QCOMPARE(doc.blocks[1].count, 1);
    QCOMPARE(doc.blocks[2].count, 1);

    Document changed = doc;
    changed.replaceBlock(QStringLiteral("Second.job"), { "# task: Second.job", "1 1 * * * /d" });
    QCOMPARE(changed.text(), QByteArray(text).replace("# task: Second.job\n", "# task: Second.job\n1 1 * * * /d\n"));
    changed.removeBlock(QStringLiteral("First.job"));
    QVERIFY(!changed.text().contains("/a\n"));
    QVERIFY(!changed.text().contains("/b\n"));
    QVERIFY(changed.text().startsWith("MAILTO=\"\"\n\n# task: Second.job\n"));
    changed.replaceBlock(QStringLiteral("Fourth.job"), { "# task: Fourth.job" });
    QVERIFY(changed.text().endsWith("# task: Third.job\n# task: Fourth.job\n"));
}

void TestCrontabText::markerWithProgram()
{
    const QString program = QStringLiteral("/opt/a | program: 'b'/Ravolt%");
    const QByteArray line = markerLine(QStringLiteral("Ravolt Get Daily Build.job"), program);
    const std::optional<Marker> marker = readMarker(line);
    QVERIFY(marker);
    QCOMPARE(marker->name, QStringLiteral("Ravolt Get Daily Build.job"));
    QCOMPARE(marker->program, std::optional<QString>(program));
    QVERIFY_THROWS_EXCEPTION(SchedulerError, markerLine(QStringLiteral("a|b"), program));
    QVERIFY_THROWS_EXCEPTION(SchedulerError, markerLine(QStringLiteral("a\nb"), program));
}

RAVOLT_TEST_GUILESS_MAIN(TestCrontabText)
#include "TestCrontabText.moc"
