#include "common/OddFiles.h"
#include "common/StandInProgram.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "launch/RunGame.h"
#include "launch/Shortcut.h"
#include "platform/DesktopEntry.h"
#include "platform/DesktopShortcut.h"
#include "platform/Paths.h"
#include "platform/ProgramLocator.h"
#include "settings/Preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{

// The keys of a desktop entry file, values unescaped except Exec.
QMap<QString, QString> entryKeys(const QString &fileName)
{
    // The map stays empty if the first line is not the group header, so every later key comparison
    // against a real value fails. Empty lines are dropped before that check.
    QMap<QString, QString> keys;
    const QStringList lines = QString::fromUtf8(TestSupport::readFile(fileName)).split(u'\n', Qt::SkipEmptyParts);
    if (lines.value(0) != "[Desktop Entry]")
        return keys;
    for (const QString &line : lines.mid(1)) {
        // A line without '=' gives -1 here, and left(-1) is the whole line, so it becomes a key of
        // its own and upsets a check of the key count.
        const qsizetype eq = line.indexOf(u'=');
        const QString key = line.left(eq);
        if (keys.contains(key))
            qFatal("key %s twice", qPrintable(key));
        // Exec stays raw because parseExecValue has to see it as it stands in the file. A value
        // that cannot be unescaped becomes "?", which matches none of the expected values.
        keys[key] = key == "Exec" ? line.mid(eq + 1) : DesktopEntry::unescapeString(line.mid(eq + 1)).value_or("?");
    }
    return keys;
}

// QFile::permissions reports the current user's access in the User flags beside the Owner flags,
// so both sets are needed for an exact comparison.
const QFile::Permissions Mode0755 = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
    | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

} // namespace

// QTest runs the private slots in the order declared, with init and cleanup around each test and
// each data row. A slot ending in _data only supplies the rows for the slot of the same name.
class TestShortcut : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writesTheEntry();
    void argumentsSurviveTheFile_data();
    void argumentsSurviveTheFile();
    void secondWriteReplacesTheFirst();
    void linkOnTheDesktopIsReplaced();
    void invalidNamesWriteNothing_data();
    void invalidNamesWriteNothing();
    void missingDesktopFolder();
    void configuredDesktopFolderIsCreated();
    void missingProgram();
    void existingIconIsKept();
    void desktopStartsShortcutWithExactArguments_data();
    void desktopStartsShortcutWithExactArguments();

private:
    QString desktop() const { return m_home->filePath("Desktop"); }
    // Hidden files are listed too, so a temporary file left on the desktop makes a comparison
    // fail.
    QStringList desktopFiles() const { return QDir(desktop()).entryList(QDir::Files | QDir::Hidden); }

    // Held by pointer so that init can swap in an empty folder for each run; the assignment
    // deletes the folder of the run before.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QTemporaryDir> m_launcher;
    QString m_program;
};

void TestShortcut::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    m_launcher = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(desktop()));
    Paths::setDesktopFolder(desktop());
    Paths::setLauncherFolder(m_launcher->path());
    ProgramLocator::setSystemFolders({});
    m_program = Paths::launcherFile("scummvm");
    StandInProgram::writeScript(m_program, "exit 0\n");
}

// QTest calls this after a failed test as well, so the settings do not leak into the next one. The
// temporary folders themselves stay until the next init or the end of the object.
void TestShortcut::cleanup()
{
    TestEnvironment::resetDesktopFolder();
    TestEnvironment::resetLauncherFolder();
    ProgramLocator::resetSystemFolders();
}

void TestShortcut::writesTheEntry()
{
    // The leading blanks belong to the arguments and must come back from the file unchanged.
    const QStringList arguments { "-p/games/sky/", " -m192", " -r192", " sky" };
    QVERIFY(CreateGameShortcut("Beneath a Steel Sky (sky)", "Beneath a Steel Sky", arguments, "PNGDATA"));

    const QString file = QDir(desktop()).filePath("Beneath a Steel Sky (sky).desktop");
    QCOMPARE(desktopFiles(), QStringList { QFileInfo(file).fileName() });
    QCOMPARE(QFile::permissions(file), Mode0755);
    const QMap<QString, QString> keys = entryKeys(file);
    QCOMPARE(keys.value("Type"), "Application");
    QCOMPARE(keys.value("Name"), "Beneath a Steel Sky (sky)");
    QCOMPARE(keys.value("Comment"), "Beneath a Steel Sky");
    // The parsed list starts with the program's full path, followed by the four arguments, so five
    // items in all.
    QCOMPARE(DesktopEntry::parseExecValue(keys.value("Exec")),
        std::optional<QStringList>(QStringList { m_program } + arguments));
    QCOMPARE(keys.value("Path"), Paths::launcherFolder());
    QCOMPARE(keys.value("Icon"), LauncherIconFile());
    QCOMPARE(keys.value("Terminal"), "false");
    // Type, Name, Comment, Exec, Path, Icon and Terminal make seven; an extra key fails here
    // although no line above looks for it.
    QCOMPARE(keys.size(), 7);
    QCOMPARE(TestSupport::readFile(LauncherIconFile()), QByteArray("PNGDATA"));
}

void TestShortcut::argumentsSurviveTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("longname");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("path typed with leading blanks")
        << "Monkey Island (monkey)"
        << "The Secret of Monkey Island" << QStringList { "-p  /g/Monkey/", " monkey" };
    // The new line inside the first argument must be escaped in the file, as a raw one would split
    // Exec into two lines for entryKeys. "%%" must come back as two percent signs, not as one.
    QTest::newRow("every special character")
        << "Sam & Max: Hit the Road (samnmax)"
        << "Sam & Max \"Hit\" the Road"
        << QStringList { "-p/g/a \"b\" 'c' \\d $e `f` %g ;h &i |j\nk/", "--extra=%%", "samnmax" };
    QTest::newRow("name with blanks at the ends and a new line") << " Odd\nName "
                                                                 << "long\nname" << QStringList { "-p/g/", "sky" };
}

void TestShortcut::argumentsSurviveTheFile()
{
    QFETCH(QString, name);
    QFETCH(QString, longname);
    QFETCH(QStringList, arguments);
    QVERIFY(CreateGameShortcut(name, longname, arguments));
    // The path is asked of DesktopShortcut, so the row with a new line in its name does not depend
    // on how such a file is called.
    const QMap<QString, QString> keys = entryKeys(DesktopShortcut::fileName(desktop(), name));
    QCOMPARE(keys.value("Name"), name);
    QCOMPARE(keys.value("Comment"), longname);
    QCOMPARE(DesktopEntry::parseExecValue(keys.value("Exec")),
        std::optional<QStringList>(QStringList { m_program } + arguments));
}

void TestShortcut::secondWriteReplacesTheFirst()
{
    QVERIFY(CreateGameShortcut("Sky", "Beneath a Steel Sky", { "-p/old/", "sky" }));
    QVERIFY(CreateGameShortcut("Sky", "Beneath a Steel Sky", { "-p/new/", "-f", "sky" }));
    // One file means the second write neither took another name nor left a working copy behind.
    QCOMPARE(desktopFiles(), QStringList { "Sky.desktop" });
    const QString file = QDir(desktop()).filePath("Sky.desktop");
    QCOMPARE(QFile::permissions(file), Mode0755);
    QCOMPARE(DesktopEntry::parseExecValue(entryKeys(file).value("Exec")),
        std::optional<QStringList>({ m_program, "-p/new/", "-f", "sky" }));
}

void TestShortcut::linkOnTheDesktopIsReplaced()
{
    // The entry of that name is replaced; what a link there points to is
    // neither written nor made executable.
    const QString notes = m_home->filePath("notes.txt");
    TestSupport::writeFile(notes, "my notes\n");
    // Starting at owner read and write only makes an execute bit set through the link visible in
    // the check below.
    QVERIFY(QFile::setPermissions(notes, QFile::ReadOwner | QFile::WriteOwner));
    const QString entry = QDir(desktop()).filePath("Beneath A Steel Sky.desktop");
    QVERIFY(OddFiles::makeLink(notes, entry));

    QVERIFY(CreateGameShortcut("Beneath A Steel Sky", "Beneath a Steel Sky", { "-p/g/", "sky" }));
    QCOMPARE(TestSupport::readFile(notes), QByteArray("my notes\n"));
    QCOMPARE(QFile::permissions(notes), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QVERIFY(!QFileInfo(entry).isSymLink());
    QCOMPARE(QFile::permissions(entry), Mode0755);
    QCOMPARE(entryKeys(entry).value("Name"), QString("Beneath A Steel Sky"));
}

void TestShortcut::invalidNamesWriteNothing_data()
{
    QTest::addColumn<QString>("name");
    // Used as a path, this name would mean a file in a folder "AC".
    QTest::newRow("slash") << "AC/DC (acdc)";
    QTest::newRow("parent folder") << "..";
    QTest::newRow("this folder") << ".";
    QTest::newRow("empty") << "";
    // Joined from three pieces because a plain literal would end at the NUL.
    QTest::newRow("NUL") << QString("a") + QChar(0) + "b";
    // Longer than the 255 bytes that common Linux file systems allow for one file name.
    QTest::newRow("too long") << QString(300, u'x');
}

void TestShortcut::invalidNamesWriteNothing()
{
    QFETCH(QString, name);
    QVERIFY(!CreateGameShortcut(name, "Long name", { "-p/g/", "sky" }, "PNGDATA"));
    QCOMPARE(desktopFiles(), QStringList {});
    // The folder above the desktop is checked too, in case a name such as ".." leads out of it.
    // Desktop itself is a folder and so is not listed.
    QCOMPARE(QDir(m_home->path()).entryList(QDir::Files | QDir::Hidden), QStringList {});
}

void TestShortcut::missingDesktopFolder()
{
    // Unlike a desktop named by the user folders, one set through setDesktopFolder is not created
    // when it is missing.
    QVERIFY(QDir(desktop()).removeRecursively());
    QVERIFY(!CreateGameShortcut("Sky", "Beneath a Steel Sky", { "-p/g/", "sky" }));
    QVERIFY(!QFileInfo::exists(desktop()));
}

void TestShortcut::configuredDesktopFolderIsCreated()
{
    // A fresh account: the desktop's user folders name the desktop, which
    // does not exist yet; the shortcut creates it, as their own tool would.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(".config").toLocal8Bit());
    // Replaces the folder set by init, so that the one named in user-dirs.dirs counts.
    Paths::setDesktopFolder(QString());
    // Runs on every return, a failed check included. It is declared after home, so the environment
    // is put back before that folder is deleted.
    auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        Paths::setDesktopFolder(desktop());
    });
    QVERIFY(QDir(home.path()).mkpath(".config"));
    TestSupport::writeFile(home.filePath(".config/user-dirs.dirs"), "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");

    QVERIFY(CreateGameShortcut("Sky", "Beneath a Steel Sky", { "-p/g/", "sky" }, "PNGDATA"));
    // The test itself made only .config, so Bureau can exist only if the shortcut created it.
    QCOMPARE(QDir(home.filePath("Bureau")).entryList(QDir::Files), QStringList { "Sky.desktop" });
}

void TestShortcut::missingProgram()
{
    QVERIFY(QFile::remove(m_program));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    QVERIFY(!CreateGameShortcut("Sky", "Beneath a Steel Sky", { "-p/g/", "sky" }));
    qputenv("PATH", path);
    QCOMPARE(desktopFiles(), QStringList {});
}

void TestShortcut::existingIconIsKept()
{
    // The icon file is there before the shortcut is made, so the "NEW" data passed below must not
    // overwrite it.
    TestSupport::writeFile(LauncherIconFile(), "OLD");
    QVERIFY(CreateGameShortcut("Sky", "Beneath a Steel Sky", { "sky" }, "NEW"));
    QCOMPARE(TestSupport::readFile(LauncherIconFile()), QByteArray("OLD"));
}

void TestShortcut::desktopStartsShortcutWithExactArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("folder with blanks, ampersand and quotes")
        << QStringList { "-p/home/me/Games/Monkey & \"Co\" 'Ltd'/", " monkey" };
    // A shell would expand "$HOME", "`id`", "~" and "*", and the entry format gives "%f" and "%%"
    // a meaning. The empty string must arrive as an argument of its own and not vanish.
    QTest::newRow("characters a shell or the format would act on")
        << QStringList { "$HOME", "`id`", "\\", "\\\\x", "%f", "%%", "a;b", "~", "*", "", "new\nline" };
}

void TestShortcut::desktopStartsShortcutWithExactArguments()
{
    QFETCH(QStringList, arguments);
    const QString gio = QStandardPaths::findExecutable("gio");
    RAVOLT_REQUIRE_INSTALLED(!gio.isEmpty(), "gio (libglib2.0-bin)");

    QTemporaryDir launcher;
    QTemporaryDir desktop;
    // The folder's name holds a blank, "$", "&" and quotes, so the program's path and the Path key
    // are put to the same test as the arguments.
    Paths::setLauncherFolder(launcher.path() + "/Ravolt $HOME & 'co'");
    QVERIFY(QDir().mkpath(Paths::launcherFolder()));
    Paths::setDesktopFolder(desktop.path());
    const QString record = launcher.filePath("record");
    StandInProgram::writeRecorder(Paths::launcherFile("scummvm"), record);

    QVERIFY(CreateGameShortcut("Monkey Island (monkey)", "The Secret of Monkey Island", arguments));
    QProcess launch;
    launch.start(gio, { "launch", DesktopShortcut::fileName(desktop.path(), "Monkey Island (monkey)") });
    QVERIFY(launch.waitForFinished(10000));
    // gio can finish before the program it started has written its record, so the file is polled
    // for.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 10000);
    // It runs in the launcher's folder, as the Path key says.
    QCOMPARE(
        StandInProgram::readRecord(record), QStringList { QDir(Paths::launcherFolder()).canonicalPath() } + arguments);
}

RAVOLT_TEST_GUILESS_MAIN(TestShortcut)
#include "TestShortcut.moc"
