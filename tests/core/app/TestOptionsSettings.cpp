/*
 * Checks how the options window's settings are read at start, changed by its controls and stored
 * on close. Tests that touch folders or preferences make an OptionsFolders first, then write
 * preferences or ScummVM's ini file and compare what the functions return with what is stored
 * afterwards. The largest table follows the save folder into scummvm.ini, where the version of the
 * installed ScummVM decides how the section is spelled and how the default is written. The last
 * tests need no folders: they cover version numbers, font names and the list of recent fonts.
 */
#include "common/OptionsFolders.h"

#include "app/OptionsSettings.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "formats/TIniFile.h"
#include "launch/SavePathForm.h"
#include "settings/Preferences.h"

#include <QFile>
#include <QTest>

using namespace OptionsSettings;

// Lets a pointer to a preference travel through a QTest data column and QFETCH, which need the
// type known to the meta-type system.
Q_DECLARE_METATYPE(const Preferences::IntValue *)

class TestOptionsSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWithoutPreferences();
    void toggleStates_data();
    void toggleStates();
    void flipWritesFirst();
    void pathsOnClose_data();
    void pathsOnClose();
    void unwritableScummVMFile();
    void saveFolderAtStart_data();
    void saveFolderAtStart();
    void graphicsFilterAtStart_data();
    void graphicsFilterAtStart();
    void restoreDefaults();
    void separatorAndBrowserStart();
    void defaultSaveFormByVersion_data();
    void defaultSaveFormByVersion();
    void fontNames_data();
    void fontNames();
    void recentFonts();
};

void TestOptionsSettings::defaultsWithoutPreferences()
{
    OptionsFolders f;
    QCOMPARE(iniFolderAtStart(), f.path("config") + "/scummvm/");
    QCOMPARE(defaultIniFolder(), f.path("config") + "/scummvm/");
    QCOMPARE(OptionsSettings::saveFolderAtStart(iniFolderAtStart()), QString("Current Directory"));
    // Nothing stored gives 6, the index restoreDefaultOptions() also sets.
    QCOMPARE(defaultGraphicsFilterAtStart(12), 6);
    QCOMPARE(scummvmIniIn(f.path("config") + "/scummvm/"), f.path("config") + "/scummvm/scummvm.ini");
}

void TestOptionsSettings::toggleStates_data()
{
    QTest::addColumn<const Preferences::IntValue *>("value");
    QTest::addColumn<int>("stored"); // -1: missing
    QTest::addColumn<int>("designed");
    QTest::addColumn<int>("state");

    using namespace Preferences;
    // The value that switches, a missing one, and any other (the control
    // stays as designed).
    for (const IntValue *v : { &balloonhint, &balloonheader, &disablehints, &splashscreen, &minimizeonrun,
             &hideconsolewindow, &defaultfullscreen }) {
        // These controls are designed as off, and a stored 1 alone turns them on.
        QTest::addRow("%s 1", v->name) << v << 1 << 0 << 1;
        QTest::addRow("%s missing", v->name) << v << -1 << 0 << 0;
        QTest::addRow("%s 5", v->name) << v << 5 << 0 << 0;
        QTest::addRow("%s 0", v->name) << v << 0 << 0 << 0;
    }
    // Here the design is on, so the rule turns round: a stored 0 alone switches off, and a missing
    // value or 5 leaves the 1.
    for (const IntValue *v : { &systemtray, &defaultaspectratio, &defaultsubtitles }) {
        QTest::addRow("%s 0", v->name) << v << 0 << 1 << 0;
        QTest::addRow("%s missing", v->name) << v << -1 << 1 << 1;
        QTest::addRow("%s 5", v->name) << v << 5 << 1 << 1;
        QTest::addRow("%s 1", v->name) << v << 1 << 1 << 1;
    }
}

void TestOptionsSettings::toggleStates()
{
    QFETCH(const Preferences::IntValue *, value);
    QFETCH(int, stored);
    QFETCH(int, designed);
    QFETCH(int, state);
    OptionsFolders f;
    // -1 stands for no stored value, so nothing is written and the missing rows run against an
    // absent preference.
    if (stored != -1)
        Preferences::write(*value, stored);
    QCOMPARE(toggleState(*value, designed), state);
    // Reading writes nothing.
    QCOMPARE(Preferences::read(*value).has_value(), stored != -1);
}

// The returned state is for the control and the stored one for the next start. Both have to be the
// same new value, so the flips of systemtray are read back.
void TestOptionsSettings::flipWritesFirst()
{
    OptionsFolders f;
    QCOMPARE(flipToggle(Preferences::systemtray, 1), 0);
    QCOMPARE(Preferences::read(Preferences::systemtray), std::optional<int>(0));
    QCOMPARE(flipToggle(Preferences::systemtray, 0), 1);
    QCOMPARE(Preferences::read(Preferences::systemtray), std::optional<int>(1));
    // Any state but 1 counts as off.
    QCOMPARE(flipToggle(Preferences::minimizeonrun, 5), 1);
}

void TestOptionsSettings::pathsOnClose_data()
{
    QTest::addColumn<QString>("iniText"); // "ini": the test's folder; "default": ScummVM's folder
    QTest::addColumn<QString>("saveText"); // "saves", "saves/": a folder of the test
    QTest::addColumn<QByteArray>("version"); // of the ScummVM in the launcher's folder
    QTest::addColumn<QByteArray>("before"); // ScummVM's file; empty: missing
    QTest::addColumn<QString>("shownIni");
    QTest::addColumn<QString>("shownSave");
    QTest::addColumn<QByteArray>("after");

    // One input for several rows: a comment, another section and CR LF line ends, so a rewrite
    // that loses any of them shows in the comparison.
    const QByteArray file = "; mine\r\n[ScummVM]\r\nversioninfo = 0.5.4\r\nsavepath=/old/\r\n\r\n[sky]\r\npath=/g\r\n";
    QTest::newRow("existing folders as typed")
        << "ini"
        << "saves/" << QByteArray("0.5.4.0") << file << "ini"
        << "saves/"
        << QByteArray("; mine\r\n[ScummVM]\r\nversioninfo = 0.5.4\r\nsavepath=%saves/\r\n\r\n[sky]\r\npath=/g\r\n");
    // The path is stored as typed, without a slash added. 2.7 also turns the section name into
    // lower case, while 0.5.4 above leaves it.
    QTest::newRow("save folder without separator")
        << "ini"
        << "saves" << QByteArray("2.7.0.0") << file << "ini"
        << "saves"
        << QByteArray("; mine\r\n[scummvm]\r\nversioninfo = 0.5.4\r\nsavepath=%saves\r\n\r\n[sky]\r\npath=/g\r\n");
    QTest::newRow("Current Directory: empty savepath, other lines kept")
        << "ini"
        << "Current Directory" << QByteArray("0.5.4.0") << file << "ini"
        << "Current Directory"
        << QByteArray("; mine\r\n[ScummVM]\r\nversioninfo = 0.5.4\r\nsavepath=\r\n\r\n[sky]\r\npath=/g\r\n");
    // A folder that does not exist is not stored: the window goes back to Current Directory and
    // the old savepath is emptied.
    QTest::newRow("missing save folder: empty savepath")
        << "ini"
        << "nowhere/" << QByteArray("0.5.4.0") << file << "ini"
        << "Current Directory"
        << QByteArray("; mine\r\n[ScummVM]\r\nversioninfo = 0.5.4\r\nsavepath=\r\n\r\n[sky]\r\npath=/g\r\n");
    QTest::newRow("empty savepath creates the file")
        << "ini"
        << "Current Directory" << QByteArray("0.5.4.0") << QByteArray() << "ini"
        << "Current Directory" << QByteArray("[ScummVM]\r\nsavepath=\r\n");
    // The same input gives 0.5.4 an empty savepath and 2.7 no savepath line at all.
    QTest::newRow("ScummVM 2 reads a missing key as its default")
        << "ini"
        << "Current Directory" << QByteArray("2.7.0.0") << file << "ini"
        << "Current Directory" << QByteArray("; mine\r\n[scummvm]\r\nversioninfo = 0.5.4\r\n\r\n[sky]\r\npath=/g\r\n");
    QTest::newRow("ScummVM 2 and no file: none made")
        << "ini"
        << "Current Directory" << QByteArray("2.7.0.0") << QByteArray() << "ini"
        << "Current Directory" << QByteArray();
    // ScummVM 2 reads only "[scummvm]" as its own; an earlier "[ScummVM]"
    // folds into it, ScummVM's own values and every other line kept.
    QTest::newRow("ScummVM 2 and no file: its own spelling")
        << "ini"
        << "saves/" << QByteArray("2.4.0") << QByteArray() << "ini"
        << "saves/" << QByteArray("[scummvm]\r\nsavepath=%saves/\r\n");
    // gfx_mode is in both sections, and opengl from [scummvm] wins over 2x. The old savepath gives
    // way to the new folder, the line mine = yes moves up unchanged, and the comment between the
    // sections stays although the heading below it goes.
    QTest::newRow("ScummVM 2: earlier section folded in")
        << "ini"
        << "saves/" << QByteArray("2.7.0")
        << QByteArray("[scummvm]\nversioninfo=2.7.0\ngfx_mode=opengl\n\n; kept\n[ScummVM]\nsavepath=/old/\n"
                      "gfx_mode=2x\nmine = yes\n\n[sky]\npath=/g\n")
        << "ini"
        << "saves/"
        << QByteArray("[scummvm]\nversioninfo=2.7.0\ngfx_mode=opengl\nsavepath=%saves/\nmine = yes\n\n; kept\n\n"
                      "[sky]\npath=/g\n");
    // There is no [scummvm] to fold into, so the heading itself is renamed. savepath=/old/ goes,
    // as the default needs no key here, and x=1 keeps its missing line end.
    QTest::newRow("ScummVM 2: earlier section only, renamed")
        << "ini"
        << "Current Directory" << QByteArray("2.7.0") << QByteArray("[sky]\npath=/g\n[ScummVM]\nsavepath=/old/\nx=1")
        << "ini"
        << "Current Directory" << QByteArray("[sky]\npath=/g\n[scummvm]\nx=1");
    QTest::newRow("missing ini folder: the default") << "nowhere"
                                                     << "saves/" << QByteArray("0.5.4.0") << QByteArray() << "default"
                                                     << "saves/" << QByteArray("[ScummVM]\r\nsavepath=%saves/\r\n");
}

void TestOptionsSettings::pathsOnClose()
{
    QFETCH(QString, iniText);
    QFETCH(QString, saveText);
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, before);
    QFETCH(QString, shownIni);
    QFETCH(QString, shownSave);
    QFETCH(QByteArray, after);

    OptionsFolders f;
    f.folder("ini");
    f.folder("saves");
    f.writeScummVM(version);
    // The rows hold short names because the temporary folder is known only while the test runs:
    // "saves/" becomes that folder's path with the slash kept, and "Current Directory" passes
    // through since it is not a path.
    auto resolve = [&](const QString &text) {
        if (text == "default")
            return f.path("config") + "/scummvm/";
        return text == "Current Directory" ? text : f.path(text);
    };
    const QString iniFolder = resolve(shownIni);
    const QString file = scummvmIniIn(iniFolder);
    // An empty before means that the file does not exist, which is another case than an empty
    // file.
    if (!before.isEmpty())
        TestSupport::writeFile(file, before);

    const ClosedPaths shown = storePathsOnClose(resolve(iniText), resolve(saveText));
    QCOMPARE(shown.iniFolder, iniFolder);
    QCOMPARE(shown.saveFolder, resolve(shownSave));
    // The stored preference is the folder that was used in the end, which for a missing one is the
    // default and not the text typed.
    QCOMPARE(Preferences::read(Preferences::inipath), std::optional<QString>(iniFolder));
    // An empty after means that no file may be made.
    if (after.isEmpty()) {
        QVERIFY(!QFile::exists(file));
    } else {
        after.replace("%saves", f.path("saves").toUtf8());
        QCOMPARE(TestSupport::readFile(file), after);
    }
}

void TestOptionsSettings::unwritableScummVMFile()
{
    OptionsFolders f;
    f.writeScummVM("0.5.4.0");
    // A folder where ScummVM's file should be: the write fails.
    QVERIFY(QDir().mkpath(f.path("ini/scummvm.ini")));
    const ClosedPaths shown = storePathsOnClose(f.path("ini/"), f.folder("saves"));
    QCOMPARE(shown.iniFolder, f.path("ini/"));
    // The save folder exists, yet Current Directory is shown: the path did not reach ScummVM's
    // file, so showing it would claim a setting that ScummVM does not have. The ini folder above
    // is still shown as typed.
    QCOMPARE(shown.saveFolder, QString("Current Directory"));
}

void TestOptionsSettings::saveFolderAtStart_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: missing
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("version"); // of the ScummVM in the launcher's folder; empty: none

    QTest::newRow("missing file") << QByteArray() << "Current Directory" << QByteArray();
    QTest::newRow("no savepath") << QByteArray("[scummvm]\nversioninfo=2.7.0\n") << "Current Directory" << QByteArray();
    QTest::newRow("empty savepath") << QByteArray("[ScummVM]\r\nsavepath=\r\n") << "Current Directory" << QByteArray();
    // Spaces around the equals sign and after the path are dropped, and no slash is added.
    QTest::newRow("ScummVM's own form") << QByteArray("[scummvm]\nsavepath = /home/me/saves \n") << "/home/me/saves"
                                        << QByteArray();
    QTest::newRow("other section only") << QByteArray("[sky]\nsavepath=/s/\n") << "Current Directory" << QByteArray();
    QTest::newRow("UTF-8 folder") << QByteArray("[scummvm]\nsavepath=/home/m\xc3\xa9/\n") << "/home/m\u00e9/"
                                  << QByteArray();
    // Where the spellings differ, the installed version decides.
    const QByteArray both = "[scummvm]\nversioninfo=2.7.0\n\n[ScummVM]\nsavepath=/old/\n";
    // 2.7 falls back to the [ScummVM] section when [scummvm] has no savepath; 1.9 does not, so the
    // same file shows Current Directory there.
    QTest::newRow("earlier section behind ScummVM 2's, for 2.7") << both << "/old/" << QByteArray("2.7.0");
    QTest::newRow("earlier section behind ScummVM 2's, for 1.9") << both << "Current Directory" << QByteArray("1.9.0");
    QTest::newRow("ScummVM 2's value wins for 2.7")
        << QByteArray("[ScummVM]\nsavepath=/old/\n[scummvm]\nsavepath=/new/\n") << "/new/" << QByteArray("2.7.0");
}

void TestOptionsSettings::saveFolderAtStart()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    QFETCH(QByteArray, version);
    OptionsFolders f;
    if (!version.isEmpty())
        f.writeScummVM(version);
    const QString folder = f.folder("ini") + "/";
    if (!file.isEmpty())
        TestSupport::writeFile(scummvmIniIn(folder), file);
    QCOMPARE(OptionsSettings::saveFolderAtStart(folder), shown);
}

void TestOptionsSettings::graphicsFilterAtStart_data()
{
    QTest::addColumn<int>("stored"); // -1: missing
    QTest::addColumn<int>("index");

    QTest::newRow("missing") << -1 << 6;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("11") << 11 << 11;
    // The test passes 12 as the list's length, so 11 is the last index and 12 falls back to 6, as
    // a negative one does.
    QTest::newRow("past the list") << 12 << 6;
    QTest::newRow("negative") << -5 << 6;
}

void TestOptionsSettings::graphicsFilterAtStart()
{
    QFETCH(int, stored);
    QFETCH(int, index);
    OptionsFolders f;
    if (stored != -1)
        Preferences::write(Preferences::defaultgraphicsfilter, stored);
    QCOMPARE(defaultGraphicsFilterAtStart(12), index);
}

void TestOptionsSettings::restoreDefaults()
{
    OptionsFolders f;
    Preferences::write(Preferences::defaultaspectratio, 0);
    Preferences::write(Preferences::defaultfullscreen, 1);
    Preferences::write(Preferences::defaultsubtitles, 0);
    Preferences::write(Preferences::defaultgraphicsfilter, 2);
    const DefaultOptions d = restoreDefaultOptions();
    QCOMPARE(d.aspectRatio, 1);
    QCOMPARE(d.fullscreen, 0);
    QCOMPARE(d.subtitles, 1);
    QCOMPARE(d.graphicsFilter, 6);
    // The returned values are for the controls. The preferences are read as well, since a restore
    // that changed the window alone would be lost.
    QCOMPARE(Preferences::read(Preferences::defaultaspectratio), std::optional<int>(1));
    QCOMPARE(Preferences::read(Preferences::defaultfullscreen), std::optional<int>(0));
    QCOMPARE(Preferences::read(Preferences::defaultsubtitles), std::optional<int>(1));
    QCOMPARE(Preferences::read(Preferences::defaultgraphicsfilter), std::optional<int>(6));
}

void TestOptionsSettings::separatorAndBrowserStart()
{
    OptionsFolders f;
    QCOMPARE(withFinalSeparator("/home/me"), QString("/home/me/"));
    QCOMPARE(withFinalSeparator("/home/me/"), QString("/home/me/"));
    // The root is its own separator and must not become two slashes.
    QCOMPARE(withFinalSeparator("/"), QString("/"));
    QCOMPARE(browserStart(f.folder("ini")), f.path("ini"));
    QCOMPARE(browserStart(f.path("nowhere")), QString());
    QCOMPARE(browserStart("Current Directory"), QString());
}

void TestOptionsSettings::defaultSaveFormByVersion_data()
{
    QTest::addColumn<QStringList>("version");
    QTest::addColumn<bool>("noKey");

    QTest::newRow("none known") << QStringList() << false;
    QTest::newRow("0.5.4") << QStringList { "0", "5", "4", "0" } << false;
    QTest::newRow("1.9.0") << QStringList { "1", "9", "0", "0" } << false;
    QTest::newRow("2.7.0") << QStringList { "2", "7", "0", "0" } << true;
    // Needs a comparison by number: as text, "10" sorts before "2" and would count as an old
    // version.
    QTest::newRow("10.0") << QStringList { "10", "0", "0", "0" } << true;
    // A version that is no number, or not known at all, is treated as an old one, which gets the
    // key.
    QTest::newRow("not a number") << QStringList { "x" } << false;
}

void TestOptionsSettings::defaultSaveFormByVersion()
{
    QFETCH(QStringList, version);
    QFETCH(bool, noKey);
    QCOMPARE(SavePathForm::defaultFormFor(version) == SavePathForm::DefaultForm::NoKey, noKey);
}

void TestOptionsSettings::fontNames_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("names");

    // Tahoma is added at its sorted place even when it is not installed. Sorting ignores case: by
    // character code arial would come after Verdana.
    QTest::newRow("Tahoma missing: shown anyway") << QStringList { "DejaVu Sans", "Verdana", "arial" }
                                                  << QStringList { "arial", "DejaVu Sans", "Tahoma", "Verdana" };
    QTest::newRow("Tahoma installed: once")
        << QStringList { "Tahoma", "Courier" } << QStringList { "Courier", "Tahoma" };
    QTest::newRow("nothing installed") << QStringList() << QStringList { "Tahoma" };
    QTest::newRow("repeats once") << QStringList { "B", "A", "B" } << QStringList { "A", "B", "Tahoma" };
}

void TestOptionsSettings::fontNames()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, names);
    QCOMPARE(fontListNames(installed), names);
}

// Newest first, at most three names. Using A, B, A gives A, B; C makes it C, A, B; D pushes out B,
// the one unused for longest, and leaves D, C, A.
void TestOptionsSettings::recentFonts()
{
    RecentFonts recent;
    QVERIFY(recent.names().isEmpty());
    recent.use("A");
    recent.use("B");
    recent.use("A"); // used again: back on top, once
    QCOMPARE(recent.names(), QStringList({ "A", "B" }));
    recent.use("C");
    recent.use("D");
    QCOMPARE(recent.names(), QStringList({ "D", "C", "A" }));
}

RAVOLT_TEST_GUILESS_MAIN(TestOptionsSettings)
#include "TestOptionsSettings.moc"
