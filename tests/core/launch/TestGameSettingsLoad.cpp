/*
 * Tests that loading a game's settings gives the right value for entries that are present, absent,
 * malformed or out of range. A typical test builds a SettingsFixture, writes preferences, a
 * catalogue or a configuration file, then calls LoadGameSettings for the target sky and compares
 * the returned LoadedGame. Except in the fullscreen test, loads start from previousGame(), whose
 * options are already filled, so a field the load forgets to reset shows as a wrong value. Qt Test
 * takes the rows from the _data slot that shares the test's name.
 */
#include "common/EveryOption.h"
#include "common/SettingsFixture.h"
#include "common/TestEnvironment.h"
#include "launch/BootParams.h"
#include "launch/GameSettingsStore.h"

#include <QDir>
#include <QTest>

using PrefList = QList<QPair<QString, int>>;

namespace
{

// Searches the list by stored name and returns a pointer to the Preferences object itself. A
// preference used in a data row has to be listed here; otherwise qFatal ends the program, so a
// mistyped name cannot pass as an unset preference.
const Preferences::IntValue *preference(const QString &name)
{
    for (const Preferences::IntValue *v : { &Preferences::defaultgraphicsfilter, &Preferences::defaultfullscreen,
             &Preferences::defaultaspectratio, &Preferences::defaultsubtitles }) {
        if (name == QLatin1String(v->name))
            return v;
    }
    qFatal("no preference %s", qPrintable(name));
}

void writePreferences(const PrefList &prefs)
{
    for (const auto &p : prefs)
        Preferences::write(*preference(p.first), p.second);
}

// Settings as another game left them, so that a value kept by mistake shows.
// The game chosen before: every option set, the platform other than the
// one the keys table reads.
TLaunchSettings previousGame()
{
    TLaunchSettings s = everyOption();
    // everyOption() has platform mac, index 3, which is also what the platform=mac row of
    // keys_data expects. With 2 instead, neither that row nor the rows expecting -1 can pass on a
    // leftover value.
    s.Platform = 2;
    return s;
}

} // namespace

class TestGameSettingsLoad : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWithoutConfiguration_data();
    void defaultsWithoutConfiguration();
    void keys_data();
    void keys();
    void path_data();
    void path();
    void defaultFullscreenAfterFullscreenGame_data();
    void defaultFullscreenAfterFullscreenGame();
    void catalogueTypes_data();
    void catalogueTypes();
    void unreadableSaveStopsLoading();
    void garbageConfiguration_data();
    void garbageConfiguration();
    void separateReadersOpenTheFileAnew();
};

void TestGameSettingsLoad::defaultsWithoutConfiguration_data()
{
    QTest::addColumn<PrefList>("prefs");
    QTest::addColumn<int>("filter");
    QTest::addColumn<bool>("fullscreen");
    QTest::addColumn<bool>("aspect");
    QTest::addColumn<bool>("subtitles");

    QTest::newRow("no preferences") << PrefList {} << 6 << false << true << true;
    QTest::newRow("preferences set") << PrefList { { "defaultgraphicsfilter", 3 }, { "defaultfullscreen", 1 },
        { "defaultaspectratio", 0 }, { "defaultsubtitles", 0 } }
                                     << 3 << true << false << false;
    // Odd numbers are not treated alike. Filter 40 becomes -1 rather than the default 6.
    // Fullscreen 5 counts as off, while aspect ratio 5 and subtitles -1 count as on, so fullscreen
    // needs a 1 and the other two need a 0 to go off.
    QTest::newRow("other values") << PrefList { { "defaultgraphicsfilter", 40 }, { "defaultfullscreen", 5 },
        { "defaultaspectratio", 5 }, { "defaultsubtitles", -1 } }
                                  << -1 << false << true << true;
}

// Loads with no configuration file at all. Fields without a preference must come out at fixed
// defaults although previousGame() had them set, so the load has to reset them and not merge into
// the old settings.
void TestGameSettingsLoad::defaultsWithoutConfiguration()
{
    QFETCH(PrefList, prefs);
    QFETCH(int, filter);
    QFETCH(bool, fullscreen);
    QFETCH(bool, aspect);
    QFETCH(bool, subtitles);
    SettingsFixture f;
    writePreferences(prefs);

    const LoadedGame g = LoadGameSettings("sky", previousGame(), 2);
    const TLaunchSettings &s = g.settings;
    QCOMPARE(s.GameTarget, QString("sky"));
    QCOMPARE(s.GamePath, QString());
    QCOMPARE(s.GraphicsFilter, filter);
    QCOMPARE(s.SoundMode, 0);
    QCOMPARE(s.Platform, -1);
    QCOMPARE(s.Joystick, -1);
    QCOMPARE(s.CdDrive, -1);
    QCOMPARE(s.MusicVolume, 192);
    QCOMPARE(s.SfxVolume, 192);
    QCOMPARE(s.SpeechVolume, 192);
    QCOMPARE(s.MusicTempo, 100);
    QCOMPARE(s.TalkSpeed, 60);
    QCOMPARE(s.DebugLevel, 0);
    QCOMPARE(s.Fullscreen, fullscreen);
    QCOMPARE(s.AspectRatio, aspect);
    QCOMPARE(s.Subtitles, subtitles);
    QCOMPARE(s.Language, -1);
    QCOMPARE(s.LanguageType, QString());
    QVERIFY(!g.languageEnabled);
    QCOMPARE(s.BootParam, QString());
    QCOMPARE(g.bootParamType, QString());
    QCOMPARE(s.LoadGame, -1);
    QCOMPARE(s.LoadGameText, QString());
    QVERIFY(!g.savedGames.enabled);
    QVERIFY(g.error.isEmpty());
    // Not touched by a game change.
    QCOMPARE(s.OtherOptions, previousGame().OtherOptions);
    QCOMPARE(s.DumpScripts, true);
    QVERIFY(!QFileInfo::exists(f.iniPath()));
}

void TestGameSettingsLoad::keys_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("expected");

    // The default-option preferences are set against the defaults of the
    // keys, so a present value visibly wins over them.
    QTest::newRow("fullscreen true") << QByteArray("fullscreen=true") << "Fullscreen" << 1;
    // Fullscreen is on for the exact word true; TRUE and 1 turn it off. The 0 expected here cannot
    // come from the fallback, because the preference is 1, which is what the empty value in the
    // row after next yields.
    QTest::newRow("fullscreen TRUE is off") << QByteArray("fullscreen=TRUE") << "Fullscreen" << 0;
    QTest::newRow("fullscreen 1 is off") << QByteArray("fullscreen=1") << "Fullscreen" << 0;
    QTest::newRow("fullscreen empty takes default") << QByteArray("fullscreen=") << "Fullscreen" << 1;
    // Aspect ratio works the other way round: the exact word false turns it off, while 0 and FALSE
    // leave it on. The preference is 0, so an on result must come from the key.
    QTest::newRow("aspect ratio 0 is on") << QByteArray("aspect_ratio=0") << "AspectRatio" << 1;
    QTest::newRow("aspect ratio false") << QByteArray("aspect_ratio=false") << "AspectRatio" << 0;
    QTest::newRow("aspect ratio FALSE is on") << QByteArray("aspect_ratio=FALSE") << "AspectRatio" << 1;
    QTest::newRow("aspect ratio absent takes default") << QByteArray("x=1") << "AspectRatio" << 0;
    QTest::newRow("subtitles false") << QByteArray("subtitles=false") << "Subtitles" << 0;
    QTest::newRow("subtitles yes") << QByteArray("subtitles=yes") << "Subtitles" << 1;
    QTest::newRow("names ignore case") << QByteArray("SubTitles=true") << "Subtitles" << 1;
    QTest::newRow("gfx word") << QByteArray("gfx_mode=hq3x") << "GraphicsFilter" << 9;
    QTest::newRow("gfx first word") << QByteArray("gfx_mode=normal") << "GraphicsFilter" << 0;
    // Words are matched with their case, so HQ3X is as unknown as opengl and both fall back to the
    // preference, 3. An unknown music driver gives 0 instead, and an unknown platform -1.
    QTest::newRow("gfx other case takes default") << QByteArray("gfx_mode=HQ3X") << "GraphicsFilter" << 3;
    QTest::newRow("gfx unknown takes default") << QByteArray("gfx_mode=opengl") << "GraphicsFilter" << 3;
    QTest::newRow("music driver") << QByteArray("music_driver=towns") << "SoundMode" << 4;
    QTest::newRow("music driver last") << QByteArray("music_driver=null") << "SoundMode" << 6;
    QTest::newRow("music driver unknown") << QByteArray("music_driver=mt32") << "SoundMode" << 0;
    QTest::newRow("platform") << QByteArray("platform=mac") << "Platform" << 3;
    QTest::newRow("platform other case") << QByteArray("platform=PC") << "Platform" << -1;
    QTest::newRow("platform unknown") << QByteArray("platform=nes") << "Platform" << -1;
    QTest::newRow("joystick 1") << QByteArray("joystick_num=1") << "Joystick" << 1;
    // Joystick and drive numbers out of range become -1; they are not moved to the nearest valid
    // number.
    QTest::newRow("joystick 5") << QByteArray("joystick_num=5") << "Joystick" << -1;
    QTest::newRow("joystick negative") << QByteArray("joystick_num=-3") << "Joystick" << -1;
    QTest::newRow("joystick not a number") << QByteArray("joystick_num=one") << "Joystick" << -1;
    QTest::newRow("cdrom second drive") << QByteArray("cdrom=1") << "CdDrive" << 1;
    // keys() passes 2 as the number of drives, so indexes 0 and 1 exist and 2 is the first one
    // beyond them.
    QTest::newRow("cdrom beyond the drives") << QByteArray("cdrom=2") << "CdDrive" << -1;
    QTest::newRow("cdrom negative") << QByteArray("cdrom=-1") << "CdDrive" << -1;
    QTest::newRow("cdrom hexadecimal") << QByteArray("cdrom=0x1") << "CdDrive" << 1;
    QTest::newRow("tempo 300") << QByteArray("tempo=300") << "MusicTempo" << 200;
    QTest::newRow("tempo 10") << QByteArray("tempo=10") << "MusicTempo" << 50;
    QTest::newRow("tempo not a number") << QByteArray("tempo=fast") << "MusicTempo" << 100;
    // Numbers outside 50 to 200 are clamped, but text that does not parse as an int gives the
    // default: 99999999999 does not fit and yields 100, not 200, and 120.5 yields 100, not 120.
    QTest::newRow("tempo beyond int") << QByteArray("tempo=99999999999") << "MusicTempo" << 100;
    QTest::newRow("tempo decimal point") << QByteArray("tempo=120.5") << "MusicTempo" << 100;
    QTest::newRow("music volume negative") << QByteArray("music_volume=-5") << "MusicVolume" << 0;
    QTest::newRow("sfx volume 300") << QByteArray("sfx_volume=300") << "SfxVolume" << 255;
    QTest::newRow("speech volume hexadecimal") << QByteArray("speech_volume=0x10") << "SpeechVolume" << 16;
    QTest::newRow("talk speed blanks") << QByteArray("  talkspeed =  42  ") << "TalkSpeed" << 42;
    QTest::newRow("talk speed 101") << QByteArray("talkspeed=101") << "TalkSpeed" << 100;
    // The text opens a second [sky] section after [SKY]. The first one wins and the two are not
    // merged: in the next row tempo is missing from the first section, so the 80 in the second is
    // ignored and the default 100 applies.
    QTest::newRow("first of repeated sections") << QByteArray("tempo=70\n[sky]\ntempo=80") << "MusicTempo" << 70;
    QTest::newRow("only the first section counts") << QByteArray("x=1\n[sky]\ntempo=80") << "MusicTempo" << 100;
    QTest::newRow("first of repeated keys") << QByteArray("tempo=70\ntempo=80") << "MusicTempo" << 70;
}

void TestGameSettingsLoad::keys()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, field);
    QFETCH(int, expected);
    SettingsFixture f;
    writePreferences({ { "defaultgraphicsfilter", 3 }, { "defaultfullscreen", 1 }, { "defaultaspectratio", 0 },
        { "defaultsubtitles", 0 } });
    // The neighbouring sections hold tempo and fullscreen values too, so a reader that strays
    // outside the game's section returns 150 or 90 where a row expects the default tempo. The
    // header is [SKY] while the target is sky, so section names must match regardless of case.
    f.writeIni("# ScummVM\n[scummvm]\ntempo=150\nfullscreen=true\n\n[SKY]\n" + lines + "\n\n[other]\ntempo=90\n");

    const LoadedGame g = LoadGameSettings("sky", previousGame(), 2);
    QVERIFY(g.error.isEmpty());
    QCOMPARE(SettingsFixture::field(g.settings, field), expected);
}

void TestGameSettingsLoad::path_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("kept");

    QTest::newRow("existing folder") << QByteArray("%1") << true;
    QTest::newRow("blanks around it") << QByteArray("   %1   ") << true;
    QTest::newRow("folder gone") << QByteArray("%1/gone") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

void TestGameSettingsLoad::path()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, kept);
    SettingsFixture f;
    const QString folder = f.path("Beneath a Steel Sky é");
    QVERIFY(QDir().mkpath(folder));
    // The folder is known only at run time, hence the %1 in the rows. Blanks around it survive
    // into the file and must be trimmed by the load, while those inside the folder name must stay.
    const QByteArray stored = QByteArray(value).replace("%1", folder.toUtf8());
    f.writeIni("[sky]\npath=" + stored + "\n");

    const LoadedGame g = LoadGameSettings("sky", previousGame(), 0);
    QCOMPARE(g.settings.GamePath, kept ? folder : QString());
}

void TestGameSettingsLoad::defaultFullscreenAfterFullscreenGame_data()
{
    QTest::addColumn<PrefList>("prefs");
    QTest::addColumn<bool>("fullscreen");
    QTest::newRow("preference absent") << PrefList {} << false;
    QTest::newRow("preference 0") << PrefList { { "defaultfullscreen", 0 } } << false;
    QTest::newRow("preference 1") << PrefList { { "defaultfullscreen", 1 } } << true;
}

// Chains two loads: queen turns fullscreen on in its section, and its settings become the starting
// point for sky, which has no such key. The result for sky has to come from the preference, not
// from queen.
void TestGameSettingsLoad::defaultFullscreenAfterFullscreenGame()
{
    QFETCH(PrefList, prefs);
    QFETCH(bool, fullscreen);
    SettingsFixture f;
    writePreferences(prefs);
    f.writeIni("[queen]\nfullscreen=true\n[sky]\ntempo=90\n");

    const LoadedGame first = LoadGameSettings("queen", TLaunchSettings(), 0);
    // Without this check the rows expecting false would pass even if the fullscreen key were not
    // read at all.
    QVERIFY(first.settings.Fullscreen);
    const LoadedGame second = LoadGameSettings("sky", first.settings, 0);
    QCOMPARE(second.settings.Fullscreen, fullscreen);
}

// The index is the position of the code in the list of the language type, so it depends on both:
// de is 1 for Sky, but Dig has no such code and gives -1.
void TestGameSettingsLoad::catalogueTypes_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("bootType");

    QTest::newRow("Dig") << QByteArray("languagetype=Dig") << QByteArray("zh") << true << "Dig" << 2 << "";
    QTest::newRow("Zak uses Maniac codes")
        << QByteArray("languagetype=Zak") << QByteArray("es") << true << "Zak" << 4 << "";
    QTest::newRow("Sky last code") << QByteArray("languagetype=Sky") << QByteArray("gb") << true << "Sky" << 7 << "";
    QTest::newRow("code of another row") << QByteArray("languagetype=Dig") << QByteArray("de") << true << "Dig" << -1
                                         << "";
    QTest::newRow("codes compare exactly")
        << QByteArray("languagetype=CMI") << QByteArray("ZH") << true << "CMI" << -1 << "";
    // A type without a code list still enables the language choice and keeps its name, but no code
    // can match, so the index is -1. A missing or empty type disables the choice.
    QTest::newRow("type without a row") << QByteArray("languagetype=Klingon") << QByteArray("en") << true << "Klingon"
                                        << -1 << "";
    QTest::newRow("no type") << QByteArray("longname=Sky") << QByteArray("en") << false << "" << -1 << "";
    QTest::newRow("empty type") << QByteArray("languagetype=") << QByteArray("en") << false << "" << -1 << "";
    QTest::newRow("boot type") << QByteArray("languagetype=Sky\r\nbootparamtype=Sky") << QByteArray("de") << true
                               << "Sky" << 1 << "Sky";
}

void TestGameSettingsLoad::catalogueTypes()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, language);
    QFETCH(bool, enabled);
    QFETCH(QString, type);
    QFETCH(int, index);
    QFETCH(QString, bootType);
    SettingsFixture f;
    // [monkey] stands first with types of its own, so a reader that ignores section headers would
    // pick up CMI and Monkey, for instance in the rows where sky has no type.
    f.writeCatalogue("[monkey]\r\nlanguagetype=CMI\r\nbootparamtype=Monkey\r\n\r\n[Sky]\r\n" + entry + "\r\n");
    f.writeIni("[sky]\nlanguage=" + language + "\n");

    const LoadedGame g = LoadGameSettings("sky", previousGame(), 0);
    QCOMPARE(g.languageEnabled, enabled);
    QCOMPARE(g.languageType, type);
    QCOMPARE(g.settings.LanguageType, type);
    QCOMPARE(g.languageIndex, index);
    QCOMPARE(g.settings.Language, index);
    QCOMPARE(g.bootParamType, bootType);
    // The box is refilled: with the type's items, or emptied.
    QCOMPARE(g.bootParamItems, std::optional<QStringList>(FillBootParamList(bootType)));
    QCOMPARE(ReadLanguage("sky", type), index);
}

// Pins down the order of a load that fails half way: graphics filter and language come before the
// saved games; boot parameter, joystick, tempo and platform come after them. The error is returned
// in LoadedGame, and the later fields keep the previous game's values.
void TestGameSettingsLoad::unreadableSaveStopsLoading()
{
    SettingsFixture f;
    const QString saves = f.path("saves/");
    // A folder named like a saved game cannot be opened as a file, even by a user whom permission
    // bits do not stop.
    QVERIFY(QDir().mkpath(saves + "sky.s03"));
    TestSupport::writeFile(saves + "sky.s01", QByteArray(12, 'x') + "First");
    f.writeCatalogue("[sky]\r\nlanguagetype=Sky\r\nbootparamtype=Sky\r\n");
    f.writeIni("[scummvm]\nsavepath=" + saves.toUtf8()
        + "\n[sky]\ngfx_mode=hq2x\nlanguage=fr\njoystick_num=0\ntempo=120\nplatform=pc\n");

    const TLaunchSettings before = previousGame();
    const LoadedGame g = LoadGameSettings("sky", before, 2);
    QCOMPARE(g.error, QString("Cannot open file \"%1sky.s03\". It is a folder.").arg(saves));
    QCOMPARE(g.savedGames.items, QStringList { "1: First" });
    // Applied before the saved games...
    QCOMPARE(g.settings.GraphicsFilter, 8);
    QCOMPARE(g.settings.Language, 2);
    QCOMPARE(g.settings.LoadGame, -1);
    // ...and nothing after them.
    QCOMPARE(g.settings.BootParam, before.BootParam);
    QCOMPARE(g.bootParamType, QString());
    QCOMPARE(g.bootParamItems, std::nullopt); // the box is left alone
    // The file holds joystick 0 and tempo 120 while everyOption() has 1 and 150, so a key read
    // after the failure would show.
    QCOMPARE(g.settings.Joystick, before.Joystick);
    QCOMPARE(g.settings.MusicTempo, before.MusicTempo);
    QCOMPARE(g.settings.Platform, before.Platform);
    QCOMPARE(g.settings.DebugLevel, before.DebugLevel);
}

void TestGameSettingsLoad::garbageConfiguration_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("tempo");
    QByteArray noise(64 * 1024, Qt::Uninitialized);
    // A fixed formula gives the same noise in each run, so a failure can be repeated. The loop
    // fills the whole array, which Qt::Uninitialized leaves unset.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + (i >> 3)) & 0xFF);
    QTest::newRow("binary noise") << noise << 100;
    QTest::newRow("no line ends") << QByteArray(2 * 1024 * 1024, '[') << 100;
    // The huge path names no existing folder, so GamePath is expected empty, yet the key after it
    // must still be read.
    QTest::newRow("huge value") << "[sky]\npath=" + QByteArray(4 * 1024 * 1024, 'x') + "\ntempo=90\n" << 90;
    // Without the closing bracket the line opens no section, so tempo belongs to none and is
    // ignored, just like the key before the first header in the next row.
    QTest::newRow("header without end") << QByteArray("[sky\ntempo=90\n") << 100;
    QTest::newRow("keys before any section") << QByteArray("tempo=90\n[other]\n") << 100;
}

void TestGameSettingsLoad::garbageConfiguration()
{
    QFETCH(QByteArray, text);
    QFETCH(int, tempo);
    SettingsFixture f;
    f.writeIni(text);
    const LoadedGame g = LoadGameSettings("sky", previousGame(), 2);
    QVERIFY(g.error.isEmpty());
    QCOMPARE(g.settings.GamePath, QString());
    QCOMPARE(g.settings.GraphicsFilter, 6);
    QCOMPARE(g.settings.MusicTempo, tempo);
}

// Rewrites the file between two rounds of calls. A reader that kept the first contents would
// return 10, 2 and 1 again; the second round must give 1 for 2x and the defaults 0 and -1 for the
// two removed keys.
void TestGameSettingsLoad::separateReadersOpenTheFileAnew()
{
    SettingsFixture f;
    f.writeIni("[sky]\ngfx_mode=tv2x\nmusic_driver=pcjr\nplatform=amiga\n");
    QCOMPARE(ReadGraphicsFilter("sky"), 10);
    QCOMPARE(ReadSoundMode("sky"), 2);
    QCOMPARE(ReadPlatform("sky"), 1);
    f.writeIni("[sky]\ngfx_mode=2x\n");
    QCOMPARE(ReadGraphicsFilter("sky"), 1);
    QCOMPARE(ReadSoundMode("sky"), 0);
    QCOMPARE(ReadPlatform("sky"), -1);
    QCOMPARE(ReadGraphicsFilter("none"), 6);
}

RAVOLT_TEST_GUILESS_MAIN(TestGameSettingsLoad)
#include "TestGameSettingsLoad.moc"
