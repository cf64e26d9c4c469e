#include "common/MainfrmFixture.h"

#include "common/TestEnvironment.h"
#include "platform/DesktopEntry.h"
#include "platform/ProgramLocator.h"
#include "platform/WindowSystem.h"
#include "widgets/ClickLabel.h"
#include "widgets/ToggleImage.h"
#include "widgets/TrackBar.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

namespace
{

// Compared whole with the box text, so the wording has to match to the character for both buttons.
const QString NotFound = "ScummVM.exe not found. Make sure it is located in the same folder as this program, or "
                         "click 'Daily Build' to automatically download and unpack the latest daily build to the "
                         "current folder.";

// The window's options at start, for sky in /g/.
const QStringList DefaultArguments { "-p/g/", "-m192", "-r192", "--tempo=100", "-s192", "-gadvmame2x", "-n",
    "--talkspeed=60", "-x-1", "--joystick=-1", "-d0", "--aspect-ratio", "-F", "sky" };

// Hidden files count too, so a leftover dot file beside the shortcut would fail the size and
// isEmpty checks.
QStringList desktopFiles(const QString &folder)
{
    // Gives bare names, so callers put the folder in front again; a folder that does not exist
    // gives an empty list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// The words of a desktop file's Exec line.
QStringList execWords(const QString &file)
{
    // The first Exec line wins, whatever group of the file it stands in.
    for (const QByteArray &line : TestSupport::readFile(file).split('\n')) {
        if (line.startsWith("Exec=")) {
            // The 5 is the length of "Exec=", so only the value reaches the parser.
            const std::optional<QStringList> words = DesktopEntry::parseExecValue(QString::fromUtf8(line.mid(5)));
            // A value that cannot be parsed becomes one marker word, which shows up in a failed
            // comparison and is not mistaken for a file without an Exec line.
            return words ? *words : QStringList { "<unparsable>" };
        }
    }
    return {};
}

} // namespace

class TestMainfrmRun : public QObject
{
    Q_OBJECT

private slots:
    // Some tests let the window close itself. Qt would then quit the application with its last
    // window and cut short later waits on the event loop.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void inputChecks_data();
    void inputChecks();
    void noScummVMAnywhere();
    void oldVersion_data();
    void oldVersion();
    void saveSettingsOff_data();
    void saveSettingsOff();
    void saveSettingsOn();
    void closeOnRun();
    void minimizeOnRun_data();
    void minimizeOnRun();
    void shortcutArguments();
    void shortcutReplaced();
    void shortcutNameNotAFile();
    void argumentListsThroughWindow_data();
    void argumentListsThroughWindow();
};

// Three gaps in the input times two buttons make six rows. With game and path both missing only
// the game is reported, so the order of the checks is part of what is tested.
void TestMainfrmRun::inputChecks_data()
{
    QTest::addColumn<bool>("game");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("shortcut");
    QTest::addColumn<QString>("message");

    for (bool shortcut : { false, true }) {
        const char *button = shortcut ? "shortcut: " : "run: ";
        QTest::addRow("%sno game, no path", button) << false << "" << shortcut << "No game selected";
        QTest::addRow("%sno game", button) << false << "/g" << shortcut << "No game selected";
        QTest::addRow("%sno path", button) << true << "" << shortcut << "No path selected";
    }
}

// A refused click must leave no trace: one box, no start, no settings file, no shortcut, and the
// window still open.
void TestMainfrmRun::inputChecks()
{
    QFETCH(bool, game);
    QFETCH(QString, path);
    QFETCH(bool, shortcut);
    QFETCH(QString, message);
    MainfrmFixture f;
    // The program is there, so the message can only come from the missing input.
    f.writeStandIn();
    TMainfrm *w = f.createShown();
    if (game)
        QVERIFY(f.chooseGame("sky"));
    control<QLineEdit>(w, "editboxpath")->setText(path);
    // Saving has to be on here; with it off, a missing settings file would prove nothing.
    if (!control<ToggleImage>(w, "imgWriteIni")->state())
        QTest::mouseClick(control<ClickLabel>(w, "lblwriteini"), Qt::LeftButton);

    QTest::mouseClick(
        shortcut ? control<QPushButton>(w, "btnShortcut") : control<QPushButton>(w, "btnrun"), Qt::LeftButton);
    QCOMPARE(f.boxTexts(), QStringList { message });
    // A failed QCOMPARE returns from the test, so the first box is sure to exist once the texts
    // have matched.
    QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Information);
    // This comes before the look at the record: right after the click, a missing record could just
    // mean that a started program has not written it yet.
    QVERIFY(StandInProgram::laterProgramHasRun(f.dir()));
    QVERIFY(!QFile::exists(f.record()));
    QVERIFY(!QFile::exists(f.iniPath()));
    QVERIFY(desktopFiles(f.desktop()).isEmpty());
    QVERIFY(w->isVisible());
}

void TestMainfrmRun::noScummVMAnywhere()
{
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir emptyPath;
    qputenv("PATH", emptyPath.path().toLocal8Bit());
    ProgramLocator::setSystemFolders({});
    // The guard also runs when a check returns early, so later tests get their PATH and system
    // folders back. It is declared after emptyPath and is therefore destroyed first: PATH is
    // restored before the folder is deleted.
    auto restore = qScopeGuard([&] {
        qputenv("PATH", path);
        ProgramLocator::resetSystemFolders();
    });

    // A new fixture for each button keeps the first button's box out of the second one's list.
    for (const char *button : { "btnrun", "btnShortcut" }) {
        MainfrmFixture f;
        TMainfrm *w = f.createShown();
        QVERIFY(f.chooseGame("sky"));
        control<QLineEdit>(w, "editboxpath")->setText("/g");
        QTest::mouseClick(control<QPushButton>(w, button), Qt::LeftButton);
        QCOMPARE(f.boxTexts(), QStringList { NotFound });
        QVERIFY(!QFile::exists(f.iniPath()));
        QVERIFY(desktopFiles(f.desktop()).isEmpty());
    }
}

void TestMainfrmRun::oldVersion_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QStringList>("arguments");

    // One word becomes two in the same place: "-s192 -gadvmame2x -n" turns into "-s192
    // --scaler=advmame --scale-factor=2 -n".
    QStringList adapted = DefaultArguments;
    adapted.replace(adapted.indexOf("-gadvmame2x"), "--scaler=advmame");
    adapted.insert(adapted.indexOf("--scaler=advmame") + 1, "--scale-factor=2");
    QTest::newRow("0.5.3.0") << QByteArray("0.5.3.0") << true << DefaultArguments;
    QTest::newRow("0.5.4.0") << QByteArray("0.5.4.0") << false << DefaultArguments;
    QTest::newRow("0.6.0.0") << QByteArray("0.6.0.0") << false << DefaultArguments;
    QTest::newRow("2.4.0") << QByteArray("2.4.0") << false << DefaultArguments;
    // From 2.5 on a filter is a scaler and a factor.
    QTest::newRow("2.7.0") << QByteArray("2.7.0") << false << adapted;
}

void TestMainfrmRun::oldVersion()
{
    QFETCH(QByteArray, version);
    QFETCH(bool, warned);
    QFETCH(QStringList, arguments);
    MainfrmFixture f;
    // Close On Run counts as on while it was never written, so tests that want the window to stay
    // switch it off first.
    Preferences::write(Preferences::closeonrun, 0);
    f.writeStandIn(version);
    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("sky"));
    control<QLineEdit>(w, "editboxpath")->setText("/g");

    QTest::mouseClick(control<QPushButton>(w, "btnrun"), Qt::LeftButton);
    // A version has one of three outcomes: the warning, the question from folder detection, or no
    // box. The arguments are compared in all three.
    if (warned) {
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Plain);
        QVERIFY2(f.boxes[0].text.startsWith("Really old version of ScummVM detected (0530). Either click 'Daily "
                                            "Build' to get the newest version"),
            qPrintable(f.boxes[0].text));
        QVERIFY(f.boxes[0].text.endsWith("/files/ScummVMRavolt1.3.2.zip"));
    } else if (version.startsWith("2.7")) {
        // That version's detection is asked first; it finds no game in /g,
        // and the fixture's answer runs anyway.
        QCOMPARE(f.boxTexts(), QStringList { "ScummVM finds no game in this folder.\nRun anyway?" });
        QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Confirmation);
    } else {
        QCOMPARE(f.boxTexts(), QStringList());
    }
    // Run goes on after the box.
    QCOMPARE(f.startedArguments(), arguments);
}

void TestMainfrmRun::saveSettingsOff_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("file kept byte for byte") << true;
    QTest::newRow("file not created") << false;
}

// Run with saving off must neither change nor create the settings file, even though the tempo in
// the window differs from the stored one.
void TestMainfrmRun::saveSettingsOff()
{
    QFETCH(bool, existing);
    MainfrmFixture f;
    Preferences::write(Preferences::alwayswriteini, 0);
    Preferences::write(Preferences::closeonrun, 0);
    // Mixed line ends, a comment and a blank after 120 are here because reading and rewriting the
    // file would be likely to even them out. Comparing the bytes catches that as well as a changed
    // value.
    const QByteArray text = "# mine\r\n[scummvm]\nversioninfo=2.7.0\n\n[sky]\ntempo=120 \n";
    if (existing)
        TestSupport::writeFile(f.iniPath(), text);
    f.writeStandIn();
    TMainfrm *w = f.createShown();
    QCOMPARE(control<ToggleImage>(w, "imgWriteIni")->state(), 0);
    QVERIFY(f.chooseGame("sky"));
    control<QLineEdit>(w, "editboxpath")->setText("/g");
    control<TrackBar>(w, "trackbarMusicTempo")->setValue(150);

    QTest::mouseClick(control<QPushButton>(w, "btnrun"), Qt::LeftButton);
    // The program has to have started first, or an untouched file would say nothing about Run.
    QVERIFY(!f.startedArguments().isEmpty());
    if (existing)
        QCOMPARE(TestSupport::readFile(f.iniPath()), text);
    else
        QVERIFY(!QFile::exists(f.iniPath()));
    // Create Shortcut never writes it either.
    QTest::mouseClick(control<ClickLabel>(w, "lblwriteini"), Qt::LeftButton);
    // Saving has just been ticked again, so a file still untouched after this click is due to the
    // shortcut button and not to the toggle.
    QTest::mouseClick(control<QPushButton>(w, "btnShortcut"), Qt::LeftButton);
    QCOMPARE(desktopFiles(f.desktop()).size(), 1);
    if (existing)
        QCOMPARE(TestSupport::readFile(f.iniPath()), text);
    else
        QVERIFY(!QFile::exists(f.iniPath()));
    // Checked last, so it covers both clicks.
    QVERIFY(f.boxes.isEmpty());
}

// The counterpart with saving on: the game's section is added, and what the file held before stays
// in front of it unchanged.
void TestMainfrmRun::saveSettingsOn()
{
    MainfrmFixture f;
    Preferences::write(Preferences::closeonrun, 0);
    TestSupport::writeFile(f.iniPath(), "# mine\n[scummvm]\nversioninfo=2.7.0\n");
    f.writeStandIn();
    TMainfrm *w = f.createShown();
    QCOMPARE(control<ToggleImage>(w, "imgWriteIni")->state(), 1); // never written: ticked
    QVERIFY(f.chooseGame("sky"));
    QVERIFY(QDir().mkpath(f.path("sky")));
    control<QLineEdit>(w, "editboxpath")->setText(f.path("sky"));
    control<TrackBar>(w, "trackbarMusicTempo")->setValue(150);

    QTest::mouseClick(control<QPushButton>(w, "btnrun"), Qt::LeftButton);
    QVERIFY(!f.startedArguments().isEmpty());
    const QByteArray ini = TestSupport::readFile(f.iniPath());
    // The old text must still be the very beginning of the file, comment included.
    QVERIFY2(ini.startsWith("# mine\n[scummvm]\nversioninfo=2.7.0\n"), ini.constData());
    QVERIFY2(ini.contains("[sky]\n"), ini.constData());
    // The line breaks on both sides pin the whole line, so a longer key ending in tempo or a value
    // such as 1500 would not pass.
    QVERIFY2(ini.contains("\ntempo=150\n"), ini.constData());
    // Left open at the end, so the path may be stored with or without a closing slash.
    QVERIFY2(ini.contains("\npath=" + f.path("sky").toUtf8()), ini.constData());
    QVERIFY(f.boxes.isEmpty());
}

void TestMainfrmRun::closeOnRun()
{
    MainfrmFixture f;
    // Minimizing is asked for as well, to show that closing wins when both are on.
    Preferences::write(Preferences::minimizeonrun, 1);
    f.writeStandIn();
    TMainfrm *w = f.createShown();
    // This preference was not written, so the toggle shows its default.
    QCOMPARE(control<ToggleImage>(w, "imgCloseOnRun")->state(), 1);
    QVERIFY(f.chooseGame("sky"));
    control<QLineEdit>(w, "editboxpath")->setText("/g");
    QTest::mouseClick(control<QPushButton>(w, "btnrun"), Qt::LeftButton);
    QCOMPARE(f.startedArguments(), DefaultArguments);
    QVERIFY(!w->isVisible());

    // Off: the window stays, and minimizeonrun then minimizes it.
    MainfrmFixture g;
    g.writeStandIn();
    TMainfrm *v = g.createShown();
    // One click takes the toggle from its default, on, to off.
    QTest::mouseClick(control<ClickLabel>(v, "lblcloseonrun"), Qt::LeftButton);
    QVERIFY(g.chooseGame("sky"));
    control<QLineEdit>(v, "editboxpath")->setText("/g");
    QTest::mouseClick(control<QPushButton>(v, "btnrun"), Qt::LeftButton);
    QVERIFY(!g.startedArguments().isEmpty());
    QVERIFY(v->isVisible());
    QVERIFY(!v->isMinimized());
}

void TestMainfrmRun::minimizeOnRun_data()
{
    // Without a tray (the offscreen desktop has none) the window is only
    // minimized where the window manager can give it back.
    QTest::addColumn<bool>("windowManagerRestores");
    QTest::newRow("window manager keeps minimized windows") << true;
    QTest::newRow("nothing to restore it from") << false;
}

void TestMainfrmRun::minimizeOnRun()
{
    QFETCH(bool, windowManagerRestores);
    // Overrides what the window system would report, so both cases can be tested on one desktop.
    WindowSystem::setRestoresMinimizedWindows(windowManagerRestores);
    // An empty optional takes the override away again, also after a failed check.
    auto restore = qScopeGuard([] { WindowSystem::setRestoresMinimizedWindows(std::nullopt); });
    MainfrmFixture f;
    // With Close On Run left on, the window would close and there would be no minimized state to
    // look at.
    Preferences::write(Preferences::closeonrun, 0);
    Preferences::write(Preferences::minimizeonrun, 1);
    f.writeStandIn();
    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("sky"));
    control<QLineEdit>(w, "editboxpath")->setText("/g");
    QTest::mouseClick(control<QPushButton>(w, "btnrun"), Qt::LeftButton);
    QVERIFY(!f.startedArguments().isEmpty());
    // The cast turns the flag test into a plain bool, the type QCOMPARE needs on both sides.
    QCOMPARE(bool(w->windowState() & Qt::WindowMinimized), windowManagerRestores);
}

// Takes a path full of characters that need quoting through the desktop file and back, so both the
// writing of the Exec line and its order are checked.
void TestMainfrmRun::shortcutArguments()
{
    MainfrmFixture f;
    f.writeStandIn();
    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("sky"));
    // Leading blanks stay in a shortcut; Other Options split into words.
    control<QLineEdit>(w, "editboxpath")->setText("  /games/Sky & \"Co\" 'x'");
    control<QComboBox>(w, "comboboxOther")->setEditText("--native-mt32 --alt-intro");
    // Switches from windowed to full screen, which turns -F into -f in the expected list.
    QTest::mouseClick(control<ClickLabel>(w, "lblfullscreen"), Qt::LeftButton);

    QTest::mouseClick(control<QPushButton>(w, "btnShortcut"), Qt::LeftButton);
    QVERIFY(f.boxes.isEmpty());
    const QStringList files = desktopFiles(f.desktop());
    QCOMPARE(files.size(), 1);
    // The file is named after the text the list shows, while the Comment line below holds the
    // game's long name.
    const QString shown = control<ImageListBox>(w, "comboboxgame")
                              ->visibleText(control<ImageListBox>(w, "comboboxgame")->currentIndex());
    QCOMPARE(files[0], shown + ".desktop");
    const QByteArray entry = TestSupport::readFile(f.desktop() + "/" + files[0]);
    QVERIFY2(entry.contains("\nComment=Beneath A Steel Sky\n"), entry.constData());
    QVERIFY2(entry.contains("\nPath=" + Paths::launcherFolder().toUtf8() + "\n"), entry.constData());

    // The list is edited step by step from the defaults. After -p and the unchanged sound words it
    // ends as "--talkspeed=60 --joystick=-1 -x-1 -d0 --aspect-ratio -f --native-mt32 --alt-intro
    // sky".
    QStringList expected = DefaultArguments;
    expected[0] = "-p  /games/Sky & \"Co\" 'x'/";
    // The game has to come last, after the other options, so it is taken out here and added again
    // at the end. Whole words are compared, so the path is not touched.
    expected.removeOne("sky");
    expected.replace(expected.indexOf("-F"), "-f");
    // The shortcut's own order puts the joystick before the saved game.
    expected.move(expected.indexOf("--joystick=-1"), expected.indexOf("-x-1"));
    expected += QStringList { "--native-mt32", "--alt-intro", "sky" };
    // The first word is the program's full path in the launcher's folder, not a bare name left to
    // PATH.
    QCOMPARE(execWords(f.desktop() + "/" + files[0]), QStringList { Paths::launcherFile("scummvm") } + expected);
    QVERIFY(!QFile::exists(f.record())); // nothing started
    QVERIFY(w->isVisible());
}

// A second shortcut for the same game overwrites the first one under the same name.
void TestMainfrmRun::shortcutReplaced()
{
    MainfrmFixture f;
    f.writeStandIn();
    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("sky"));
    control<QLineEdit>(w, "editboxpath")->setText("/g");
    QTest::mouseClick(control<QPushButton>(w, "btnShortcut"), Qt::LeftButton);
    const QStringList first = desktopFiles(f.desktop());
    QCOMPARE(first.size(), 1);
    QVERIFY(!execWords(f.desktop() + "/" + first[0]).contains("-f"));

    QTest::mouseClick(control<ClickLabel>(w, "lblfullscreen"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(w, "btnShortcut"), Qt::LeftButton);
    // The same list as before means no second, renamed file and no hidden leftover from the
    // writing.
    QCOMPARE(desktopFiles(f.desktop()), first);
    QVERIFY(execWords(f.desktop() + "/" + first[0]).contains("-f"));
    QVERIFY(f.boxes.isEmpty());
}

// A game whose shown name contains a slash cannot become a file name; the user gets an error box
// and no desktop file is made.
void TestMainfrmRun::shortcutNameNotAFile()
{
    MainfrmFixture f;
    f.writeCatalogue("[acdc]\r\nlongname=AC/DC Rock Quest\r\ngametype=Other\r\nIsDemo=0\r\ncompatibility=10\r\n\r\n"
                     "[sky]\r\nlongname=Beneath A Steel Sky\r\ngametype=Revolution\r\nIsDemo=0\r\n");
    f.writeStandIn();
    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("acdc"));
    // Checks the test's own ground: without a slash in the shown name, the error below would have
    // another cause.
    QVERIFY(control<ImageListBox>(w, "comboboxgame")
                ->visibleText(control<ImageListBox>(w, "comboboxgame")->currentIndex())
                .contains('/'));
    control<QLineEdit>(w, "editboxpath")->setText("/g");
    QTest::mouseClick(control<QPushButton>(w, "btnShortcut"), Qt::LeftButton);
    QCOMPARE(f.boxTexts(), QStringList { "Error" });
    QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Information);
    // The search goes into subfolders because a slash taken as a separator would put "DC Rock
    // Quest.desktop" into a folder called AC.
    QDirIterator all(f.dir(), QDir::Files, QDirIterator::Subdirectories);
    while (all.hasNext())
        QVERIFY2(!all.next().endsWith(".desktop"), qPrintable(all.filePath()));
}

void TestMainfrmRun::argumentListsThroughWindow_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QStringList>("arguments"); // without the folder's

    // Neither the -p word nor the game is in here: the folder lies inside the fixture and is known
    // only while the test runs, and the game goes after the other options.
    const QStringList plain { "-m192", "-r192", "--tempo=100", "-s192", "-gadvmame2x", "-n", "--talkspeed=60", "-x-1",
        "--joystick=-1", "-d0", "--aspect-ratio", "-F" };
    QTest::newRow("blanks, ampersand and quotes") << "Sky & Co's \"best\" games"
                                                  << "" << plain + QStringList { "sky" };
    // Two blanks stand between the options; splitting must not make an empty word of them.
    QTest::newRow("two other options") << "sky"
                                       << "--native-mt32  --alt-intro"
                                       << plain + QStringList { "--native-mt32", "--alt-intro", "sky" };
}

void TestMainfrmRun::argumentListsThroughWindow()
{
    QFETCH(QString, folder);
    QFETCH(QString, other);
    QFETCH(QStringList, arguments);
    MainfrmFixture f;
    Preferences::write(Preferences::closeonrun, 0);
    f.writeStandIn();
    const QString game = f.path(folder);
    QVERIFY(QDir().mkpath(game));

    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("sky"));
    // Run trims the typed path.
    control<QLineEdit>(w, "editboxpath")->setText("  " + game + "  ");
    control<QComboBox>(w, "comboboxOther")->setEditText(other);
    QTest::mouseClick(control<QPushButton>(w, "btnrun"), Qt::LeftButton);
    // The texts are joined for the failure message, so an unexpected box can be read in the test's
    // output.
    QVERIFY2(f.boxes.isEmpty(), qPrintable(f.boxTexts().join('\n')));
    // The folder stays one word despite its blanks and quotes, loses the blanks typed around it
    // and gains the closing slash.
    QCOMPARE(f.startedArguments(), QStringList { "-p" + game + "/" } + arguments);
    // ScummVM works in the launcher's current folder.
    QCOMPARE(StandInProgram::readRecord(f.record()).value(0), QDir::currentPath());
}

// The class with Q_OBJECT stands in a .cpp file, so moc's output for it has to be included here at
// the end.
RAVOLT_TEST_MAIN(TestMainfrmRun)
#include "TestMainfrmRun.moc"
