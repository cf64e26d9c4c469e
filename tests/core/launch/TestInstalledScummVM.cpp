/*
 * Checks how the launcher adapts itself to the installed ScummVM, with a shell script playing that
 * program. The script's version decides what is expected: for 2.4.0 the launcher's own words for
 * filter and sound are written and passed as they are, for 2.7.0 they are translated into keys and
 * options of that version. The tests of settings and arguments share one path: a fixture supplies
 * the folder and the configuration file, the script is written there, and only then
 * InstalledScummVM::read is called, whose result goes into the function under test. The tests at
 * the end, on decisions drawn from detected games, use plain lists and lookup lambdas and need no
 * program.
 */
#include "common/SettingsFixture.h"

#include "common/StandInProgram.h"
#include "common/TestEnvironment.h"
#include "launch/FolderDetection.h"
#include "launch/InstalledScummVM.h"
#include "platform/ProgramLocator.h"

#include <QSignalSpy>
#include <QTest>

namespace
{

// A ScummVM in the launcher's folder of the given version that finds sky
// in every folder and has an ALSA MIDI port.
void writeScummVM(const QString &launcherFolder, const QByteArray &version)
{
    // The case looks only at the first argument, so for --detect the folder has to come second.
    // ${2#--path=} cuts the option's name off, which makes the answer name the very folder that
    // was asked about. printf repeats its format for every argument and so prints one table line
    // for each.
    StandInProgram::writeScript(launcherFolder + "/scummvm",
        "# " + version
            + "\n"
              "case \"$1\" in\n"
              "--version) echo 'ScummVM "
            + version
            + " (Feb 17 2023 14:38:49)';;\n"
              "--detect) printf '%s\\n' 'GameID       Description              Full Path' "
              "'------------ ------------------------ ---------' "
              "'sky:sky      Beneath a Steel Sky      '\"${2#--path=}\";;\n"
              "--list-audio-devices) printf '%s\\n' 'ID           Description' '------------ -----------' "
              "'\"auto\"       <default>' '\"alsa_Midi Through:0\" ALSA' '\"adlib\"      AdLib emulator';;\n"
              "esac\n");
}

// Both numbers are indexes into the launcher's option lists, not ScummVM's words. Index 9 stands
// for hq3x and index 5 for windows, which is what the expected values in the tests below are built
// from.
TLaunchSettings skySettings(const QString &folder)
{
    TLaunchSettings s;
    s.GameTarget = "sky";
    s.GamePath = folder;
    s.GraphicsFilter = 9; // High Quality 3x
    s.SoundMode = 5; // Windows MIDI
    return s;
}

// Collects the matching lines from the whole text, whatever section they stand in, so a test using
// it should have these keys in one section only. The order of the file is kept, which makes a
// comparison check where a key was written as well as its value. Trimming drops the carriage
// return of files with CRLF line ends.
QByteArray sectionLines(const QByteArray &ini)
{
    QByteArrayList keys;
    for (const QByteArray &line : ini.split('\n')) {
        const QByteArray l = line.trimmed();
        for (const char *key : { "gfx_mode=", "scaler=", "scale_factor=", "music_driver=", "gameid=", "engineid=" }) {
            if (l.startsWith(key))
                keys.append(l);
        }
    }
    return keys.join(' ');
}

} // namespace

class TestInstalledScummVM : public QObject
{
    Q_OBJECT

private slots:
    // Without system folders, a ScummVM installed in one of them on the test machine cannot be
    // found in place of the script.
    void initTestCase() { ProgramLocator::setSystemFolders({}); }
    void writeAndReadBack_data();
    void writeAndReadBack();
    void sectionScummVMConverted_data();
    void sectionScummVMConverted();
    void knownSectionKeepsItsIds();
    void argumentsByVersion_data();
    void argumentsByVersion();
    void openGlModeOfEveryGame_data();
    void openGlModeOfEveryGame();
    void earlierOwnSectionFoldedAtRun_data();
    void earlierOwnSectionFoldedAtRun();
    void savesListed();
    void detectionOffTheThread();
    void browseDecision();
    void gameToAdd();
    void runQuestion_data();
    void runQuestion();
};

void TestInstalledScummVM::writeAndReadBack_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("keys");
    QTest::newRow("2.4.0: the exact keys") << QByteArray("2.4.0") << QByteArray("gfx_mode=hq3x music_driver=windows");
    // For 2.7.0, hq3x is split into scaler=hq and scale_factor=3. The word windows becomes alsa,
    // matching the ALSA port in the script's device list, and the new section also gets its two
    // ids.
    QTest::newRow("2.7.0: what 2.7 reads")
        << QByteArray("2.7.0") << QByteArray("music_driver=alsa scaler=hq scale_factor=3 gameid=sky engineid=sky");
}

void TestInstalledScummVM::writeAndReadBack()
{
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, keys);
    SettingsFixture f;
    writeScummVM(f.dir(), version);
    // One result serves both the write and the load below, so both work for the same version.
    const ScummVMAdaptation::Installed installed = InstalledScummVM::read({ "-ewindows" });
    WriteAdaptedGameSettings(skySettings(f.path("sky")), installed);
    QCOMPARE(sectionLines(f.ini()), keys);

    // The way back has to undo the translation: for 2.7.0 the file says hq, 3 and alsa, yet the
    // load must give the indexes 9 and 5 that were saved.
    const LoadedGame loaded = LoadAdaptedGameSettings("sky", TLaunchSettings(), 0, installed);
    QCOMPARE(loaded.settings.GraphicsFilter, 9);
    QCOMPARE(loaded.settings.SoundMode, 5);
}

void TestInstalledScummVM::sectionScummVMConverted_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("sound");
    // The section has no gfx_mode, the key that 2.4.0 uses, so the filter is expected to be 6. The
    // driver alsa is read as sound mode 0, Automatic.
    QTest::newRow("2.4.0 knows no scaler: the default") << QByteArray("2.4.0") << 6 << 0;
    // Scaler normal with factor 3 is read as filter 2, the plain 3x, and alsa as sound mode 5.
    QTest::newRow("2.7.0") << QByteArray("2.7.0") << 2 << 5;
}

// After a game run 2.7 has turned gfx_mode into scaler and factor.
void TestInstalledScummVM::sectionScummVMConverted()
{
    QFETCH(QByteArray, version);
    QFETCH(int, filter);
    QFETCH(int, sound);
    SettingsFixture f;
    writeScummVM(f.dir(), version);
    f.writeIni("[sky]\r\nscale_factor=3\r\nscaler=normal\r\nmusic_driver=alsa\r\n");
    const LoadedGame loaded = LoadAdaptedGameSettings("sky", TLaunchSettings(), 0, InstalledScummVM::read({}));
    QCOMPARE(loaded.settings.GraphicsFilter, filter);
    QCOMPARE(loaded.settings.SoundMode, sound);
}

// Writes to a section that already has its ids. They must stay once each, in their old place at
// the top, while a new section gets them last, as the 2.7.0 row of writeAndReadBack shows. The
// mode opengl is kept too, and the keys the section lacked follow it: filter 0 becomes scaler
// normal with factor 1, sound mode 1 becomes adlib.
void TestInstalledScummVM::knownSectionKeepsItsIds()
{
    SettingsFixture f;
    writeScummVM(f.dir(), "2.7.0");
    f.writeIni("[sky]\r\ngameid=sky\r\nengineid=sky\r\ngfx_mode=opengl\r\n");
    TLaunchSettings s = skySettings(f.path("sky"));
    s.GraphicsFilter = 0;
    s.SoundMode = 1;
    WriteAdaptedGameSettings(s, InstalledScummVM::read({}));
    QCOMPARE(sectionLines(f.ini()),
        QByteArray("gameid=sky engineid=sky gfx_mode=opengl music_driver=adlib scaler=normal scale_factor=1"));
}

void TestInstalledScummVM::argumentsByVersion_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QStringList>("passed");
    const QStringList given { "-ghq3x", "-ewindows", "--floppy-intro", "sky" };
    QTest::newRow("2.4.0") << QByteArray("2.4.0") << given;
    // The option -ghq3x turns into two arguments, so four given arguments become five. The target
    // is passed unchanged and stays last.
    QTest::newRow("2.7.0") << QByteArray("2.7.0")
                           << QStringList { "--scaler=hq", "--scale-factor=3", "-ealsa", "--alt-intro", "sky" };
}

void TestInstalledScummVM::argumentsByVersion()
{
    QFETCH(QByteArray, version);
    QFETCH(QStringList, passed);
    SettingsFixture f;
    writeScummVM(f.dir(), version);
    const QStringList given { "-ghq3x", "-ewindows", "--floppy-intro", "sky" };
    QCOMPARE(ScummVMAdaptation::arguments(given, InstalledScummVM::read(given)), passed);
}

void TestInstalledScummVM::openGlModeOfEveryGame_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QStringList>("passed");
    // The mode stands in ScummVM's own section, not in that of the game. The text ends inside
    // [sky], so a line appended to it, as in the second row, belongs to the game.
    const QByteArray general = "[scummvm]\ngfx_mode=opengl\n[sky]\npath=/g\n";
    // With opengl set for every game, -gsurfacesdl has to be passed ahead of the scaler options
    // that -g3x turns into.
    QTest::newRow("2.7: ScummVM's own mode gives way") << QByteArray(
        "2.7.0") << general << QStringList { "-gsurfacesdl", "--scaler=normal", "--scale-factor=3", "sky" };
    // The game's section names a mode itself, so no -g option is added and only the scaler and its
    // factor are passed.
    QTest::newRow("2.7: the game's own mode decides") << QByteArray("2.7.0") << general + "gfx_mode=surfacesdl\n"
                                                      << QStringList { "--scaler=normal", "--scale-factor=3", "sky" };
    QTest::newRow("2.4: exact") << QByteArray("2.4.0") << general << QStringList { "-g3x", "sky" };
}

void TestInstalledScummVM::openGlModeOfEveryGame()
{
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, passed);
    SettingsFixture f;
    writeScummVM(f.dir(), version);
    f.writeIni(ini);
    const QStringList given { "-g3x", "sky" };
    // Unlike ScummVMAdaptation::arguments, this call also takes the target, since the expected
    // result depends on the mode in the game's section.
    QCOMPARE(AdaptedArguments(given, "sky", InstalledScummVM::read(given)), passed);
}

void TestInstalledScummVM::earlierOwnSectionFoldedAtRun_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("folded");
    QTest::newRow("2.7") << QByteArray("2.7.0") << true;
    QTest::newRow("2.4: the exact write") << QByteArray("2.4.0") << false;
}

// Run's write of a game's settings also moves an earlier "[ScummVM]".
void TestInstalledScummVM::earlierOwnSectionFoldedAtRun()
{
    QFETCH(QByteArray, version);
    QFETCH(bool, folded);
    SettingsFixture f;
    writeScummVM(f.dir(), version);
    // Two sections differ only in case. After the fold, savepath must stand directly below
    // versioninfo in the lower-case section, with the blank line between the sections gone.
    f.writeIni("[scummvm]\nversioninfo=2.7.0\n\n[ScummVM]\nsavepath=/s\n\n[sky]\ngameid=sky\n");
    WriteAdaptedGameSettings(skySettings(f.path("sky")), InstalledScummVM::read({}));
    // The search is case-sensitive, so the lower-case header does not count as a match. For 2.4.0
    // the old section must still be there after the write.
    QCOMPARE(f.ini().contains("[ScummVM]"), !folded);
    QCOMPARE(f.ini().startsWith("[scummvm]\nversioninfo=2.7.0\nsavepath=/s\n"), folded);
    QVERIFY(f.ini().contains("[sky]"));
}

// The saves come from the program asked with the configuration file.
void TestInstalledScummVM::savesListed()
{
    SettingsFixture f;
    // The script compares its first three arguments, joined by blanks, with one exact text and
    // exits with 1 on any difference. A changed option, order or file name therefore gives no list
    // at all.
    StandInProgram::writeScript(f.path("scummvm"),
        "[ \"$1 $2 $3\" = '--list-saves --config=/c/scummvm.ini --game=sky' ] || exit 1\n"
        "printf '%s\\n' \"Save states for target 'sky' (gameid 'sky:sky'):\" '  Slot Description' "
        "'  ---- -----------' '  0    Autosave' '  4    In the lift'\n");
    // The title and the two header lines are dropped, and the padding between slot and description
    // shrinks to a colon and a blank: "  4    In the lift" becomes "4: In the lift".
    QCOMPARE(InstalledScummVM::listSaves(f.path("scummvm"), "/c/scummvm.ini", "sky"),
        (QStringList { "0: Autosave", "4: In the lift" }));
    // Another configuration file makes the script fail, and a failed program gives an empty list
    // rather than an error. An empty program path, checked next, does the same.
    QCOMPARE(InstalledScummVM::listSaves(f.path("scummvm"), "/c/other.ini", "sky"), QStringList());
    QCOMPARE(InstalledScummVM::listSaves(QString(), "/c/scummvm.ini", "sky"), QStringList());
}

void TestInstalledScummVM::detectionOffTheThread()
{
    SettingsFixture f;
    writeScummVM(f.dir(), "2.7.0");
    FolderDetection detection;
    QSignalSpy spy(&detection, &FolderDetection::detected);
    detection.start(f.path("a b"));
    // The result is delivered by a signal, so the detection must still count as busy right after
    // start. The wait below runs the event loop until the signal comes, for ten seconds at the
    // longest.
    QVERIFY(detection.isBusy());
    QVERIFY(spy.wait(10000));
    // The signal carries the folder first and the games second. The blank in the folder's name
    // checks that it reaches the program as one argument and comes back whole.
    QCOMPARE(spy.at(0).at(0).toString(), f.path("a b"));
    const auto games = spy.at(0).at(1).value<QList<ScummVMAdaptation::DetectedGame>>();
    QCOMPARE(games.size(), 1);
    QCOMPARE(games[0].gameId, QString("sky"));

    // An older ScummVM is not asked.
    writeScummVM(f.dir(), "2.4.0 ");
    // The script answers --detect with sky whatever its version is, so an empty list here shows
    // that the version alone decided.
    QVERIFY(InstalledScummVM::detectGames(f.dir() + "/scummvm", f.dir()).isEmpty());
}

void TestInstalledScummVM::gameToAdd()
{
    using ScummVMAdaptation::DetectedGame;
    const DetectedGame lure { "lure", "lure", "Lure of the Temptress" };
    const DetectedGame sky { "sky", "sky", "Beneath a Steel Sky" };
    // Plays the game list, which holds only sky. It ignores case, as targets may be written in
    // either.
    auto has = [](const QString &t) { return t.compare("sky", Qt::CaseInsensitive) == 0; };
    // value_or turns a missing result into an empty game, so the comparison fails instead of
    // reading an empty optional.
    QCOMPARE(DetectedGameToAdd({ lure }, has).value_or(DetectedGame()).gameId, QString("lure"));
    QVERIFY(!DetectedGameToAdd({ sky }, has));
    QVERIFY(!DetectedGameToAdd({}, has));
    // Several games: Browse names them, it does not add one of them.
    QVERIFY(!DetectedGameToAdd({ lure, sky }, has));
    QCOMPARE(AddDetectedGameQuestion(lure),
        QString(
            "This folder holds Lure of the Temptress, which the game list does not have.\rAdd it to the game list?"));
}

// The decision depends on the chosen target, the games found and the catalogue's names. It gives a
// target to choose, a name to show, or neither, and never both in the cases below. A single game
// is chosen only if no target is chosen yet and the catalogue knows the game.
void TestInstalledScummVM::browseDecision()
{
    const QList<ScummVMAdaptation::DetectedGame> sky { { "sky", "sky", "Beneath a Steel Sky (CD)" } };
    auto catalogue = [](const QString &t) { return t == "sky" ? QString("Beneath a Steel Sky") : QString(); };
    auto none = [](const QString &) { return QString(); };
    BrowseDetection d = DecideBrowseDetection(QString(), sky, catalogue);
    QCOMPARE(d.chooseTarget, QString("sky"));
    QVERIFY(d.nameGame.isEmpty());
    // Another target is already chosen. It is left alone and the game found is only named, by the
    // catalogue's name without the "(CD)" of the description.
    d = DecideBrowseDetection("monkey", sky, catalogue);
    QVERIFY(d.chooseTarget.isEmpty());
    QCOMPARE(d.nameGame, QString("Beneath a Steel Sky"));
    // A game the catalogue does not know is named by its description from the detection.
    d = DecideBrowseDetection("monkey", sky, none);
    QCOMPARE(d.nameGame, QString("Beneath a Steel Sky (CD)"));
    // The chosen target is compared without regard to case, so SKY already is the game found and
    // there is nothing to say.
    d = DecideBrowseDetection("SKY", sky, catalogue);
    QVERIFY(d.chooseTarget.isEmpty() && d.nameGame.isEmpty());
    // Nothing is chosen and the catalogue does not know the game, so it can neither be chosen nor
    // is it named.
    d = DecideBrowseDetection(QString(), sky, none);
    QVERIFY(d.chooseTarget.isEmpty() && d.nameGame.isEmpty());
    d = DecideBrowseDetection("monkey", {}, catalogue);
    QVERIFY(d.chooseTarget.isEmpty() && d.nameGame.isEmpty());

    // Several games: all named once, none chosen, whatever is chosen now.
    const QList<ScummVMAdaptation::DetectedGame> three { { "queen", "queen", "Flight of the Amazon Queen" },
        { "sky", "sky", "Beneath a Steel Sky (CD)" }, { "sky", "sky", "Beneath a Steel Sky (Floppy)" },
        { "scumm", "monkey", "The Secret of Monkey Island" } };
    // The two sky entries share one catalogue name and merge into one, so four entries give three
    // names. The same text is expected even when sky, one of the games found, is already chosen.
    for (const QString &chosen : { QString(), QString("sky"), QString("atlantis") }) {
        d = DecideBrowseDetection(chosen, three, catalogue);
        QVERIFY(d.chooseTarget.isEmpty());
        QCOMPARE(
            d.nameGame, QString("Flight of the Amazon Queen, Beneath a Steel Sky and The Secret of Monkey Island"));
    }
    QCOMPARE(DecideBrowseDetection(QString(), three.mid(0, 2), catalogue).nameGame,
        QString("Flight of the Amazon Queen and Beneath a Steel Sky"));
}

void TestInstalledScummVM::runQuestion_data()
{
    using Games = std::optional<QList<ScummVMAdaptation::DetectedGame>>;
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<Games>("games");
    QTest::addColumn<QString>("question");

    const QList<ScummVMAdaptation::DetectedGame> queen { { "queen", "queen", "Flight of the Amazon Queen" } };
    const QList<ScummVMAdaptation::DetectedGame> sky { { "sky", "sky", "Beneath a Steel Sky (CD)" } };
    // An empty optional means that the detection gave no answer, and Run then goes on without a
    // question. An optional holding an empty list, as in the next row, means that it found no
    // game, which does lead to a question.
    QTest::newRow("no answer: nothing asked") << "sky" << Games() << QString();
    QTest::newRow("no game found") << "sky" << Games(QList<ScummVMAdaptation::DetectedGame>())
                                   << "ScummVM finds no game in this folder.\nRun anyway?";
    QTest::newRow("its own game") << "SKY" << Games(sky) << QString();
    QTest::newRow("another game, named")
        << "sky" << Games(queen)
        << "This folder holds Flight of the Amazon Queen, not Beneath a Steel Sky.\nRun anyway?";
    // The catalogue has no name for comi, so the question falls back to the target itself. Both
    // games found are named, joined by "and".
    QTest::newRow("a target the catalogue does not name")
        << "comi" << Games(queen + sky)
        << "This folder holds Flight of the Amazon Queen and Beneath a Steel Sky, not comi.\nRun anyway?";
    // One match among the games found is enough to run without a question.
    QTest::newRow("its own among others") << "sky" << Games(queen + sky) << QString();
}

void TestInstalledScummVM::runQuestion()
{
    using Games = std::optional<QList<ScummVMAdaptation::DetectedGame>>;
    QFETCH(QString, chosen);
    // The type must be the one the column was added with, as QFETCH checks it. The alias is
    // therefore the same in both functions.
    QFETCH(Games, games);
    QFETCH(QString, question);
    auto catalogue = [](const QString &t) { return t == "sky" ? QString("Beneath a Steel Sky") : QString(); };
    QCOMPARE(RunDetectionQuestion(chosen, games, catalogue), question);
}

RAVOLT_TEST_GUILESS_MAIN(TestInstalledScummVM)
#include "TestInstalledScummVM.moc"
