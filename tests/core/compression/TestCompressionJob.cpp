/*
 * Runs a CompressionJob from start to end against real files and a real shell. A job is built from
 * tool, settings, chosen file and program folder; writeFiles puts a batch file and a script there,
 * run executes the script, openResultFolder shows the result and cleanUp removes the leavings, in
 * that order. The shell script from writeTool takes the place of the compression tool, and what it
 * records is compared with the choices made. Program and game folder carry the hostile name, so
 * their paths have to survive quoting. init rebuilds them before every test, because the tests
 * share one temporary root.
 */
#include "common/StandInProgram.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "compression/CompressionFiles.h"
#include "compression/CompressionJob.h"
#include "compression/CompressionScript.h"
#include "platform/AppError.h"
#include "platform/ProgramLocator.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace CompressionTools;

namespace
{

// A name with everything a shell would act on.
const QString hostile = QStringLiteral("a b & c 'q' \"dq\" $HOME `touch bq` ; touch semi $(touch dollar)");

} // namespace

// A run of Go after the file is chosen, with a stand-in tool that records
// its arguments and leaves a result and temporary files as the real ones
// do; the script runs under the real shell without a terminal.
class TestCompressionJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void runsToolWithChoicesAndCleansUp_data();
    void runsToolWithChoicesAndCleansUp();
    void consoleShowsPathsUnchanged();
    void failingToolReportsInConsoleOnly();
    void unwrittenBatchRunsNothing();
    void overwriteQuestion();
    void pausesAtATerminal();
    void shownOutput_data();
    void shownOutput();

private:
    QString programFolder() const { return m_root.filePath("launcher " + hostile) + '/'; }
    QString toolsFolder() const { return programFolder() + "tools"; }
    QString gameFolder() const { return m_root.filePath("game " + hostile); }
    QString record() const { return m_root.filePath("tool.rec"); }
    QString openedRecord() const { return m_root.filePath("opened.rec"); }
    // The tool of the tools folder: records, then leaves what the exit code
    // file says (0: a lower-case result and the temporary files).
    void writeTool(int exitCode) const;
    QByteArray runScript() const;

    QTemporaryDir m_root;
    QTemporaryDir m_bin;
    QByteArray m_path;
    QTimer m_watchdog;
};

void TestCompressionJob::initTestCase()
{
    m_path = qgetenv("PATH");
    // Like PATH, these folders are set for the whole process, so cleanupTestCase has to put both
    // back.
    ProgramLocator::setSystemFolders({});
    StandInProgram::writeRecorder(m_bin.filePath("xdg-open"), openedRecord());
    qputenv("PATH", (m_bin.path() + ":/bin:/usr/bin").toLocal8Bit());
    // A run that hangs fails the test instead of stalling it.
    m_watchdog.setSingleShot(true);
    // The timer needs a running event loop to fire, and qFatal ends the whole program, not just
    // this test.
    connect(&m_watchdog, &QTimer::timeout, [] { qFatal("the compression run did not end"); });
}

void TestCompressionJob::cleanupTestCase()
{
    qputenv("PATH", m_path);
    ProgramLocator::resetSystemFolders();
}

void TestCompressionJob::init()
{
    QDir(programFolder()).removeRecursively();
    QDir(gameFolder()).removeRecursively();
    QVERIFY(QDir().mkpath(toolsFolder()));
    QVERIFY(QDir().mkpath(gameFolder()));
    TestSupport::writeFile(gameFolder() + "/MONSTER.SOU", "SOU ");
    QFile::remove(record());
    QFile::remove(openedRecord());
}

void TestCompressionJob::writeTool(int exitCode) const
{
    const QByteArray rec = CompressionScript::Quoted(record());
    QByteArray body = "{ printf '%s\\0' \"$(pwd)\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } > " + rec + "\n";
    // The result is named after the last argument. "$#" is its number, so with eleven arguments
    // eval reads "${11}"; basename, cut and tr then turn the path into "monster", and monster.so3
    // lands in the working folder.
    if (exitCode == 0)
        body += "for e in raw idx mp3 ogg fla sb tbl dat; do : > tempfile.$e; done\n"
                "name=$(basename \"$(eval echo \\${$#})\" | cut -d. -f1 | tr A-Z a-z)\n"
                ": > \"$name.so3\"\n";
    body += "exit " + QByteArray::number(exitCode) + "\n";
    StandInProgram::writeScript(toolsFolder() + "/compress_scumm_sou", body);
}

// Runs the script directly, not through the job, to get at its console output. writeFiles has to
// come first. With the null device as input there's no terminal, so the script doesn't pause.
QByteArray TestCompressionJob::runScript() const
{
    QProcess sh;
    sh.setStandardInputFile(QProcess::nullDevice());
    sh.start("/bin/sh", { CompressionFiles::scriptFile(programFolder()) });
    if (!sh.waitForFinished(20000))
        qFatal("script did not end");
    return sh.readAllStandardOutput();
}

void TestCompressionJob::runsToolWithChoicesAndCleansUp_data()
{
    QTest::addColumn<int>("compressor");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("mp3") << 0 << QStringList { "--mp3", "--vbr", "-b", "24", "-B", "24", "-V", "4", "-q", "2" };
    QTest::newRow("flac as typed") << 2 << QStringList { "--flac", "--best", "-b", "1152", "-f" };
}

void TestCompressionJob::runsToolWithChoicesAndCleansUp()
{
    QFETCH(int, compressor);
    QFETCH(QStringList, options);
    writeTool(0);
    const QString chosen = gameFolder() + "/MONSTER.SOU";
    CompressionJob job(0, defaultsFor(static_cast<Compressor>(compressor)), chosen, programFolder(), "1.4.0");
    job.writeFiles();
    QVERIFY(QFile::exists(CompressionFiles::batchFile(programFolder())));

    m_watchdog.start(60000);
    QVERIFY(job.run());
    m_watchdog.stop();
    // The record starts with the working folder, so this also shows that the script changed into
    // the tools folder. The chosen path has to arrive as one argument in spite of its blanks.
    QCOMPARE(StandInProgram::readRecord(record()), QStringList { toolsFolder() } + options + QStringList { chosen });
    QCOMPARE(job.openResultFolder(), compressor == 0); // the stand-in writes .so3 only
    if (compressor == 0) {
        // The opener runs on its own, so its record may turn up only after openResultFolder has
        // returned.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(openedRecord()), 10000);
        QCOMPARE(StandInProgram::readRecord(openedRecord()).mid(1),
            QStringList { QUrl::fromLocalFile(toolsFolder()).toString(QUrl::FullyEncoded) });
    }
    job.cleanUp();
    QCOMPARE(QDir(toolsFolder()).entryList(QDir::Files), QStringList({ "compress_scumm_sou", "monster.so3" }));
    QCOMPARE(QDir(programFolder()).entryList(QDir::Files), QStringList());
    QVERIFY(QFile::exists(chosen));
}

void TestCompressionJob::consoleShowsPathsUnchanged()
{
    writeTool(0);
    const QString chosen = gameFolder() + "/MONSTER.SOU";
    CompressionJob job(0, defaultsFor(Compressor::Vorbis), chosen, programFolder(), "1.4.0");
    job.writeFiles();
    const QStringList output = QString::fromLocal8Bit(runScript()).split('\n');
    const QString stars(30, '*');
    QCOMPARE(output,
        QStringList({ job.command().batchLine(chosen), stars, "All Done!", stars,
            "New file is " + toolsFolder() + "/MONSTER.sog", "Remember to move it to your game folder", stars,
            "ScummVM Ravolt 1.4.0", stars, "" }));
    QCOMPARE(StandInProgram::readRecord(record()).last(), chosen);
    // Nothing in the names ran.
    for (const char *name : { "bq", "semi", "dollar" }) {
        // touch makes its file in the current folder, so both the tools and the program folder are
        // searched.
        QVERIFY2(!QFile::exists(toolsFolder() + "/" + name), name);
        QVERIFY2(!QFile::exists(programFolder() + name), name);
    }
}

void TestCompressionJob::failingToolReportsInConsoleOnly()
{
    writeTool(3);
    CompressionJob job(0, defaultsFor(Compressor::Mp3), gameFolder() + "/MONSTER.SOU", programFolder(), "1.4.0");
    job.writeFiles();
    const QStringList output = QString::fromLocal8Bit(runScript()).split('\n');
    // No pause without a terminal to answer it.
    QCOMPARE(output.mid(1), QStringList({ "Something went wrong!", "" }));
    // run says that the script ran, not that the tool succeeded; the missing result is what makes
    // openResultFolder false.
    QVERIFY(job.run());
    QVERIFY(!job.openResultFolder());
    // A tool that is not there fails the same way in the console.
    QFile::remove(toolsFolder() + "/compress_scumm_sou");
    CompressionJob missing(0, defaultsFor(Compressor::Mp3), gameFolder() + "/MONSTER.SOU", programFolder(), "1.4.0");
    missing.writeFiles();
    QVERIFY(runScript().contains("Something went wrong!"));
    job.cleanUp();
    QCOMPARE(QDir(programFolder()).entryList(QDir::Files), QStringList());
}

void TestCompressionJob::unwrittenBatchRunsNothing()
{
    writeTool(0);
    // An older script of an interrupted run is still there; the batch file
    // cannot be replaced.
    TestSupport::writeFile(CompressionFiles::scriptFile(programFolder()), "touch \"$0.ran\"\n");
    // A folder of the same name makes the batch file impossible to write, whatever the rights of
    // the user.
    QVERIFY(QDir().mkpath(CompressionFiles::batchFile(programFolder())));
    CompressionJob job(0, defaultsFor(Compressor::Mp3), gameFolder() + "/MONSTER.SOU", programFolder(), "1.4.0");
    QString message;
    try {
        job.writeFiles();
    } catch (const AppError &e) {
        message = e.message();
    }
    QCOMPARE(message, "Unable to write to " + CompressionFiles::batchFile(programFolder()));
    // The failed write has to hold back the run, or the old script would be started with its stale
    // command.
    QVERIFY(!job.run());
    QVERIFY(!QFile::exists(CompressionFiles::scriptFile(programFolder()) + ".ran"));
    QVERIFY(!QFile::exists(record()));
    // cleanUp also removes a script this job didn't write.
    job.cleanUp();
    QVERIFY(!QFile::exists(CompressionFiles::scriptFile(programFolder())));
}

void TestCompressionJob::overwriteQuestion()
{
    const QString simonFile = gameFolder() + "/simon2.voc";
    CompressionJob job(1, defaultsFor(Compressor::Vorbis), simonFile, programFolder(), "1.4.0");
    QVERIFY(!job.resultAlreadyThere());
    // Tool 1 is asked about the tools folder, though its result goes beside
    // the chosen file, and about the file it really overwrites there.
    TestSupport::writeFile(toolsFolder() + "/SIMON2.OGG", "x");
    QVERIFY(job.resultAlreadyThere());
    QCOMPARE(job.overwriteQuestion(),
        "A compressed .ogg file already exists in the tools folder, if you continue it will be overwritten.\r"
        "Do you want to continue?");
    // Removed so that the second answer can come only from the file in the game folder.
    QFile::remove(toolsFolder() + "/SIMON2.OGG");
    TestSupport::writeFile(gameFolder() + "/simon2.ogg", "x");
    QVERIFY(job.resultAlreadyThere());
    QCOMPARE(job.overwriteQuestion(),
        "A compressed .ogg file already exists in " + gameFolder()
            + ", if you continue it will be overwritten.\rDo you want to continue?");
    QCOMPARE(job.expectedResult(), gameFolder() + "/simon2.ogg");
}

void TestCompressionJob::pausesAtATerminal()
{
    writeTool(0);
    CompressionJob job(0, defaultsFor(Compressor::Mp3), gameFolder() + "/MONSTER.SOU", programFolder(), "1.4.0");
    job.writeFiles();
    // util-linux's script gives the run a terminal of its own.
    QProcess terminal;
    // The -c option hands its text to a shell, hence the quoting; -e passes on the exit code, and
    // /dev/null takes the log.
    terminal.start("script",
        { "-qec",
            "/bin/sh "
                + QString::fromLocal8Bit(CompressionScript::Quoted(CompressionFiles::scriptFile(programFolder()))),
            "/dev/null" });
    QVERIFY(terminal.waitForStarted(20000));
    // The line end is sent ahead and waits in the terminal until the script asks for Enter;
    // without it the run would hang until the timeout.
    terminal.write("\n");
    if (!terminal.waitForFinished(20000))
        qFatal("the script did not end");
    const QByteArray output = terminal.readAllStandardOutput();
    QVERIFY2(output.contains("All Done!"), output.constData());
    QVERIFY2(output.contains("Press Enter to continue . . . "), output.constData());
}

void TestCompressionJob::shownOutput_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("shown");
    // The pair counts as one line end, while a carriage return on its own, as in the next row,
    // becomes one too.
    QTest::newRow("lines") << "a\r\nb\n"
                           << "a\nb\n";
    QTest::newRow("progress by carriage returns") << "10%\r20%\r"
                                                  << "10%\n20%\n";
    // Escape sequences vanish whole, and so does a lone escape at the end.
    QTest::newRow("terminal controls") << "x\x1b[K\x1b[1;32mgreen\x1b[0m\x1b"
                                       << "xgreen";
    QTest::newRow("brackets of the text stay") << "[ 0] [K"
                                               << "[ 0] [K";
}

void TestCompressionJob::shownOutput()
{
    QFETCH(QString, output);
    QFETCH(QString, shown);
    QCOMPARE(CompressionScript::ShownOutput(output), shown);
}

RAVOLT_TEST_GUILESS_MAIN(TestCompressionJob)
#include "TestCompressionJob.moc"
