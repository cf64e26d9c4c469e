/*
 * Checks the steps of running a game: testing the input, finding the program, reading its version,
 * warning about an old one, choosing the console's show mode and starting it. Shell scripts
 * written into temporary folders play ScummVM, so each row decides what is found and what it
 * answers. The launcher folder, the system folders and PATH belong to the whole process, so init
 * sets them before every row and cleanup puts them back after it. Preferences are not part of
 * that, and the tests that write them set them back themselves.
 */
#include "common/StandInProgram.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "launch/RunGame.h"
#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/ProgramLocator.h"
#include "platform/ProgramVersion.h"
#include "settings/Preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using StandInProgram::writeScript;

// Lets ShowMode be the type of a data column and be read by QFETCH. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(ShowMode)

namespace
{
const QString NotFound = QStringLiteral(
    "ScummVM.exe not found. Make sure it is located in the same folder as this program, or click 'Daily Build' to "
    "automatically download and unpack the latest daily build to the current folder.");
}

// Each test gets an empty launcher folder, a search path of its own and no
// system folders, so only the stand-ins it writes can be found.
class TestRunGame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void inputChecks_data();
    void inputChecks();
    void programLookupOrder_data();
    void programLookupOrder();
    void version_data();
    void version();
    void versionOfHangingProgram();
    void oldVersionMessage_data();
    void oldVersionMessage();
    void showMode_data();
    void showMode();
    void startPassesExactArguments_data();
    void startPassesExactArguments();

private:
    QString launcherDir() const { return m_launcher->path(); }
    QString pathDir() const { return m_searchPath->path(); }
    QString systemDir() const { return m_system->path(); }

    // Each folder is held by a pointer so that init can replace it. Assigning a new QTemporaryDir
    // destroys the old one, which also removes its folder with the scripts of the row before.
    std::unique_ptr<QTemporaryDir> m_launcher;
    std::unique_ptr<QTemporaryDir> m_searchPath;
    std::unique_ptr<QTemporaryDir> m_system;
    QByteArray m_oldPath;
};

void TestRunGame::init()
{
    // The folders have to exist before their paths are handed on below.
    m_launcher = std::make_unique<QTemporaryDir>();
    m_searchPath = std::make_unique<QTemporaryDir>();
    m_system = std::make_unique<QTemporaryDir>();
    Paths::setLauncherFolder(launcherDir());
    ProgramLocator::setSystemFolders({ systemDir() });
    // The old value is kept before PATH is changed, as cleanup needs it to restore the
    // environment.
    m_oldPath = qgetenv("PATH");
    // The stand-ins need a shell and mv; ScummVM itself is not on these.
    qputenv("PATH", (pathDir() + QStringLiteral(":/bin")).toLocal8Bit());
}

void TestRunGame::cleanup()
{
    qputenv("PATH", m_oldPath);
    ProgramLocator::resetSystemFolders();
    TestEnvironment::resetLauncherFolder();
}

void TestRunGame::inputChecks_data()
{
    QTest::addColumn<bool>("gameSelected");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("programThere");
    QTest::addColumn<QString>("message");

    // The checks have a fixed order: game, path, program. This row breaks all three conditions and
    // must report only the first.
    QTest::newRow("no game even without path or program") << false << QString() << false << "No game selected";
    QTest::newRow("no game") << false << "/games/sky/" << true << "No game selected";
    QTest::newRow("empty path") << true << QString() << true << "No path selected";
    QTest::newRow("empty path before missing program") << true << QString() << false << "No path selected";
    // Only an empty path is refused. A path of blanks is accepted, and an empty message means that
    // the run may go on.
    QTest::newRow("blanks pass the path check") << true << "   " << true << QString();
    QTest::newRow("missing program") << true << "/games/sky/" << false << NotFound;
    QTest::newRow("all there") << true << "/games/sky/" << true << QString();
}

void TestRunGame::inputChecks()
{
    QFETCH(bool, gameSelected);
    QFETCH(QString, path);
    QFETCH(bool, programThere);
    QFETCH(QString, message);
    // The rows with a missing program write no script. As init has left every search folder empty,
    // nothing can be found then.
    if (programThere)
        writeScript(Paths::launcherFile("scummvm"), "exit 0\n");
    QCOMPARE(CheckRunInputs(gameSelected, path), message);
}

void TestRunGame::programLookupOrder_data()
{
    QTest::addColumn<QStringList>("present"); // folders holding an executable scummvm
    QTest::addColumn<QString>("found"); // which one counts

    QTest::newRow("launcher folder first") << QStringList { "launcher", "path", "system" } << "launcher";
    QTest::newRow("then the search path") << QStringList { "path", "system" } << "path";
    QTest::newRow("then the games folder") << QStringList { "system" } << "system";
    QTest::newRow("none") << QStringList {} << QString();
    // A plain file with the right name does not count as the program. The search goes on to the
    // next folder instead of stopping with an error.
    QTest::newRow("not executable in the launcher folder") << QStringList { "launcher-plain", "path" } << "path";
}

void TestRunGame::programLookupOrder()
{
    QFETCH(QStringList, present);
    QFETCH(QString, found);
    // The map is built anew for each row because init makes new folders every time.
    const QMap<QString, QString> folders { { "launcher", launcherDir() }, { "path", pathDir() },
        { "system", systemDir() } };
    for (const QString &where : present) {
        if (where == "launcher-plain")
            TestSupport::writeFile(Paths::launcherFile("scummvm"), "not a program");
        else
            writeScript(folders[where] + "/scummvm", "exit 0\n");
    }
    const QString expected = found.isEmpty() ? QString() : QFileInfo(folders[found] + "/scummvm").absoluteFilePath();
    QCOMPARE(ScummVMProgramPath(), expected);
    // The input check must agree with the search: it passes exactly when a program was found.
    QCOMPARE(CheckRunInputs(true, "/g/").isEmpty(), !found.isEmpty());
}

void TestRunGame::version_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("error");

    auto says = [](const char *line) { return "echo '" + QByteArray(line) + "'\n"; };
    // The number is made by writing the version's first four parts side by side, with 0 for a
    // missing one, and reading the digits as an integer. So 0.5.3 gives 0, 5, 3, 0 and from that
    // 530.
    QTest::newRow("0.5.3") << says("ScummVM 0.5.3 (Jan 1 2004 00:00:00)") << 530 << QString();
    QTest::newRow("0.5.4.0") << says("ScummVM 0.5.4.0 (Jan 1 2004 00:00:00)") << 540 << QString();
    QTest::newRow("0.7.1") << says("ScummVM 0.7.1 (Feb 2 2005 00:00:00)") << 710 << QString();
    // A part may have more than one digit: 0, 10, 0, 0 gives 01000, which is 1000.
    QTest::newRow("0.10.0") << says("ScummVM 0.10.0 (Jun 1 2007 00:00:00)") << 1000 << QString();
    QTest::newRow("2.7.0") << says("ScummVM 2.7.0 (Feb 17 2023 14:38:49)") << 2700 << QString();
    // Text directly after the digits ends the version. The 12 behind "git" is not taken as a part,
    // and the missing fourth part becomes 0.
    QTest::newRow("development build") << says("ScummVM 2.9.0git12-gabc (Jan 1 2024)") << 2900 << QString();
    // Each part loses its leading zeros before the parts are joined: 02, 07, 01 and 003 give 2, 7,
    // 1 and 3, so 2713.
    QTest::newRow("leading zeros dropped") << says("ScummVM 02.07.01.003") << 2713 << QString();
    // The fifth part is ignored, which leaves 1234.
    QTest::newRow("more than four numbers") << says("ScummVM 1.2.3.4.5") << 1234 << QString();
    QTest::newRow("first-run note before the version")
        << says("Default configuration file missing, creating a new one") + says("ScummVM 2.7.0 (Feb 17 2023)") << 2700
        << QString();
    QTest::newRow("version only on stderr")
        << QByteArray("echo 'ScummVM 2.7.0' >&2\n") << 0 << "File contains no version information";
    QTest::newRow("no version") << says("ScummVM (unknown build)") << 0 << "File contains no version information";
    // At least two parts joined by a dot are needed before the text counts as a version.
    QTest::newRow("a lone number is no version") << says("ScummVM 2") << 0 << "File contains no version information";
    QTest::newRow("fails without output") << QByteArray("exit 3\n") << 0 << "File contains no version information";
    // The parts 99, 999, 999 and 99 join to 9999999999, which does not fit an int. The error names
    // the joined digits, not the version as printed.
    QTest::newRow("digits beyond an integer")
        << says("ScummVM 99.999.999.99") << 0 << "'9999999999' is not a valid integer value";
    // The parts 2147, 483, 64 and 7 join to 2147483647, the highest value a 32-bit int can hold,
    // so this row must still succeed.
    QTest::newRow("largest integer") << says("ScummVM 2147.483.64.7") << 2147483647 << QString();
}

void TestRunGame::version()
{
    QFETCH(QByteArray, script);
    QFETCH(int, number);
    QFETCH(QString, error);
    // The guard ends the script with 9 unless it is called with --version, so a call with another
    // first argument would find no version.
    writeScript(Paths::launcherFile("scummvm"), "[ \"$1\" = --version ] || exit 9\n" + script);
    try {
        const int version = GetScummVMVersion();
        // Reached only if nothing was thrown, so a row that expects an error fails here.
        QVERIFY2(error.isEmpty(), "expected an error");
        QCOMPARE(version, number);
    } catch (const AppError &e) {
        // A row that expects a number has an empty error text, so an unexpected exception fails
        // this comparison with its message shown.
        QCOMPARE(e.message(), error);
    }
}

void TestRunGame::versionOfHangingProgram()
{
    // Each program would leave a mark if it were let run to its end.
    const QString ranOn = launcherDir() + "/ran-on";
    const QString silent = launcherDir() + "/silent";
    writeScript(silent, "sleep 5\n: > '" + ranOn.toLocal8Bit() + "'\n");
    // The limit is 300 milliseconds, while the script sleeps for five seconds before it makes its
    // mark. If the call had waited for the script to end, the mark would exist by the next line.
    QVERIFY(ProgramVersion::versionNumbers(silent, 300).isEmpty());
    QVERIFY(!QFile::exists(ranOn));

    // A program that keeps running after its version line is not waited for.
    const QString chatty = launcherDir() + "/chatty";
    writeScript(chatty, "echo 'ScummVM 2.7.0'\nsleep 5\n: > '" + ranOn.toLocal8Bit() + "'\n");
    // The limit of a minute is far longer than the script runs, so only an early return on the
    // version line can come before the mark. The result has four parts, with a 0 added to 2.7.0.
    QCOMPARE(ProgramVersion::versionNumbers(chatty, 60000), (QStringList { "2", "7", "0", "0" }));
    QVERIFY(!QFile::exists(ranOn));
}

void TestRunGame::oldVersionMessage_data()
{
    QTest::addColumn<QString>("site"); // empty: the default
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("message");

    // The 0 before %1 is fixed text, so the number 530 is shown as 0530. The second placeholder
    // takes the site without a slash at its end.
    const QString text = "Really old version of ScummVM detected (0%1). Either click 'Daily Build' to get the newest "
                         "version or download the ancient version 1.3.2 of ScummVM Ravolt from "
                         "%2/files/ScummVMRavolt1.3.2.zip";
    QTest::newRow("0.5.3.0") << QString() << 530 << text.arg("530", "https://ravolt.example.org");
    QTest::newRow("site from the setting")
        << "http://127.0.0.1:8080" << 539 << text.arg("539", "http://127.0.0.1:8080");
    // The slash at the end of the setting must be dropped, as the text adds its own before
    // "files".
    QTest::newRow("no doubled slash") << "http://mirror.test/" << 100 << text.arg("100", "http://mirror.test");
    QTest::newRow("0.5.4.0") << QString() << 540 << QString();
    QTest::newRow("0.6.0.0") << QString() << 600 << QString();
}

void TestRunGame::oldVersionMessage()
{
    QFETCH(QString, site);
    QFETCH(int, version);
    QFETCH(QString, message);
    // An empty site leaves the setting untouched, so those rows check the default address.
    if (!site.isEmpty())
        Preferences::write(Preferences::ravoltsite, site);
    QCOMPARE(OldVersionMessage(version), message);
    if (!site.isEmpty())
        Preferences::write(Preferences::ravoltsite, Preferences::defaultRavoltSite());
}

void TestRunGame::showMode_data()
{
    QTest::addColumn<int>("stored"); // -1: absent
    QTest::addColumn<ShowMode>("mode");

    // This row has to stay first. The test leaves a 0 stored after every row, so further down the
    // setting would no longer be absent.
    QTest::newRow("absent") << -1 << ShowMode::Minimized;
    // Only the value 1 hides the console. Every other row, including 2, expects it minimized.
    QTest::newRow("1") << 1 << ShowMode::Hidden;
    QTest::newRow("0") << 0 << ShowMode::Minimized;
    QTest::newRow("2") << 2 << ShowMode::Minimized;
}

void TestRunGame::showMode()
{
    QFETCH(int, stored);
    QFETCH(ShowMode, mode);
    if (stored >= 0)
        Preferences::write(Preferences::hideconsolewindow, stored);
    QCOMPARE(ScummVMShowMode(), mode);
    Preferences::write(Preferences::hideconsolewindow, 0);
}

void TestRunGame::startPassesExactArguments_data()
{
    QTest::addColumn<QStringList>("arguments");

    // The whole text from -p to the last slash is one argument. The blanks must not split it, and
    // the quotes must arrive as ordinary characters.
    QTest::newRow("folder with blanks, ampersand and quotes")
        << QStringList { "-p/home/me/Games/Monkey & \"Co\" 'Ltd'/", "monkey" };
    QTest::newRow("two options") << QStringList { "--fullscreen", "--aspect-ratio", "sky" };
    // No shell may come between the launcher and the program, or $HOME, the star and the command
    // substitutions would be replaced. The empty string must arrive as an argument of its own.
    QTest::newRow("shell words stay words")
        << QStringList { "$HOME", "`id`", "$(id)", "a;b", "*", "~", "x|y", "", "back\\slash", "%f" };
}

void TestRunGame::startPassesExactArguments()
{
    QFETCH(QStringList, arguments);
    const QString record = launcherDir() + "/record";
    StandInProgram::writeRecorder(Paths::launcherFile("scummvm"), record);
    // The folder must outlive the started program's use of it, so the object lives until the end
    // of the test.
    QTemporaryDir current;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(current.path()));
    StartScummVM(arguments, ShowMode::Minimized);
    // The working folder belongs to the whole process and is put back right after the start,
    // before any check that could leave the function.
    QDir::setCurrent(before);
    // The record is written by a separate process, so the test polls for it for up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 10000);
    // The record begins with the folder the program ran in, followed by its arguments. The
    // canonical path is used because the temporary folder may be reached through a symbolic link.
    QCOMPARE(StandInProgram::readRecord(record), QStringList { QDir(current.path()).canonicalPath() } + arguments);
}

RAVOLT_TEST_GUILESS_MAIN(TestRunGame)
#include "TestRunGame.moc"
