/*
 * Checks how TLaunchSettings turns into the command line for a game, from single option fragments
 * up to the complete Run and shortcut forms. The fragment builders each turn one setting into a
 * piece of text, which is empty when there is nothing to pass. The complete forms are checked
 * twice, as one string with its exact blanks and as a list with one entry per argument. Run and
 * shortcut differ in whether the folder is trimmed, in where the saved game stands, and in the
 * blanks between fragments.
 */
#include "common/EveryOption.h"
#include "common/TestEnvironment.h"
#include "launch/CommandLine.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Lets Qt Test carry both types as data columns. The declarations must stand before the first
// addColumn or QFETCH that uses them.
Q_DECLARE_METATYPE(TLaunchSettings)
Q_DECLARE_METATYPE(PathForm)

namespace
{

using Builder = QString (*)(const TLaunchSettings &);

// Starts from default settings and applies one change, so a row names only the fields it is about.
// The result is returned by value and rows share no state.
TLaunchSettings with(const std::function<void(TLaunchSettings &)> &change)
{
    TLaunchSettings s;
    change(s);
    return s;
}

// The state of the monkey example: every option at its plain value.
TLaunchSettings monkey(const QString &folder)
{
    // Capturing folder by reference is fine because with() calls the lambda before it returns.
    // Sound mode 0 adds no fragment, while filter 1 adds -g2x.
    return with([&](TLaunchSettings &s) {
        s.GameTarget = QStringLiteral("monkey");
        s.GamePath = folder;
        s.SoundMode = 0;
        s.GraphicsFilter = 1;
    });
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void fragments_data();
    void fragments();
    void gameFolder_data();
    void gameFolder();
    void pathArgOfMissingFolder();
    void runArguments_data();
    void runArguments();
    void shortcutArguments_data();
    void shortcutArguments();
    void argumentLists_data();
    void argumentLists();
    void splitWords_data();
    void splitWords();
};

void TestCommandLine::fragments_data()
{
    // The builder is stored by name, and fragments() looks the function up in its table. A builder
    // new to these rows has to be added there too.
    QTest::addColumn<QString>("builder");
    QTest::addColumn<TLaunchSettings>("settings");
    QTest::addColumn<QString>("fragment");

    // Wraps the common case of a row: default settings, one change, and the exact fragment
    // expected, including its leading blank.
    auto row = [](const char *tag, const char *builder, const std::function<void(TLaunchSettings &)> &change,
                   const char *fragment) {
        QTest::newRow(tag) << QString::fromLatin1(builder) << with(change) << QString::fromLatin1(fragment);
    };

    // The position in this table is the GraphicsFilter value, so 1 stands for " -g2x" and 9 for "
    // -ghq3x". Reordering the entries would change what a stored filter number means.
    const char *filters[] = { " -gnormal", " -g2x", " -g3x", " -g2xsai", " -gsuper2xsai", " -gsupereagle",
        " -gadvmame2x", " -gadvmame3x", " -ghq2x", " -ghq3x", " -gtv2x", " -gdotmatrix" };
    for (int i = 0; i < 12; ++i)
        QTest::addRow("filter %d", i) << QStringLiteral("GraphicsFilterArg")
                                      << with([i](TLaunchSettings &s) { s.GraphicsFilter = i; })
                                      << QString::fromLatin1(filters[i]);
    row(
        "no filter: no -g", "GraphicsFilterArg", [](TLaunchSettings &s) { s.GraphicsFilter = -1; }, "");

    // Both 0 and -1 leave the sound option out.
    row(
        "sound Automatic", "SoundModeArg", [](TLaunchSettings &s) { s.SoundMode = 0; }, "");
    row(
        "sound before any game", "SoundModeArg", [](TLaunchSettings &s) { s.SoundMode = -1; }, "");
    row(
        "sound Adlib", "SoundModeArg", [](TLaunchSettings &s) { s.SoundMode = 1; }, " -eadlib");
    row(
        "sound Pc Speaker", "SoundModeArg", [](TLaunchSettings &s) { s.SoundMode = 3; }, " -epcspk");
    row(
        "sound Windows MIDI", "SoundModeArg", [](TLaunchSettings &s) { s.SoundMode = 5; }, " -ewindows");
    row(
        "sound No Sound", "SoundModeArg", [](TLaunchSettings &s) { s.SoundMode = 6; }, " -enull");

    row(
        "no platform", "PlatformArg", [](TLaunchSettings &s) { s.Platform = -1; }, "");
    // Index 0 is a real choice here, so only -1 may drop the option. A test for zero would lose
    // pc.
    row(
        "platform Pc", "PlatformArg", [](TLaunchSettings &s) { s.Platform = 0; }, " --platform=pc");
    row(
        "platform Atari-St", "PlatformArg", [](TLaunchSettings &s) { s.Platform = 2; }, " --platform=atari");

    // Unlike the CD drive, platform and filter, a joystick of -1 is still written out.
    row(
        "no joystick still passes -1", "JoystickArg", [](TLaunchSettings &s) { s.Joystick = -1; }, " --joystick=-1");
    // The row label counts from 1, the setting and the argument from 0.
    row(
        "joystick 1", "JoystickArg", [](TLaunchSettings &s) { s.Joystick = 0; }, " --joystick=0");
    row(
        "joystick 2", "JoystickArg", [](TLaunchSettings &s) { s.Joystick = 1; }, " --joystick=1");

    row(
        "no CD drive", "CdDriveArg", [](TLaunchSettings &s) { s.CdDrive = -1; }, "");
    row(
        "first CD drive", "CdDriveArg", [](TLaunchSettings &s) { s.CdDrive = 0; }, " --cdrom=0");
    row(
        "second CD drive", "CdDriveArg", [](TLaunchSettings &s) { s.CdDrive = 1; }, " --cdrom=1");

    // Returns the change to apply instead of applying it. The inner lambda copies the type
    // pointer, which stays valid because the rows pass string literals.
    auto language = [](const char *type, int index) {
        return [type, index](TLaunchSettings &s) {
            s.LanguageType = QString::fromLatin1(type);
            s.Language = index;
        };
    };
    row("Sword1 Czech", "LanguageArg", language("Sword1", 6), " -qcz");
    // The index counts within the list of its own type: 1 gives jp for Dig but de for Zak in the
    // next row.
    row("Dig index 1", "LanguageArg", language("Dig", 1), " -qjp");
    row("Zak German uses Maniac", "LanguageArg", language("Zak", 1), " -qde");
    row("Simon Hebrew", "LanguageArg", language("Simon", 5), " -qhb");
    row("Sky English GB", "LanguageArg", language("Sky", 7), " -qgb");
    row("CMI Korean", "LanguageArg", language("CMI", 8), " -qkr");
    row("nothing chosen", "LanguageArg", language("Sword1", -1), "");
    // The last three rows can't be looked up: an empty type, a type in the wrong case, and an
    // index past the end of its list. Each gives no fragment rather than an error or another
    // game's language.
    row("type without a list", "LanguageArg", language("", 2), "");
    row("type in other case", "LanguageArg", language("sky", 1), "");
    row("index past the row", "LanguageArg", language("Dig", 4), "");

    // Subtitles, fullscreen and aspect ratio write something in both states, so off is stated
    // outright. Dump scripts writes only its on form.
    row(
        "subtitles on", "SubtitlesArg", [](TLaunchSettings &s) { s.Subtitles = true; }, " -n");
    row(
        "subtitles off", "SubtitlesArg", [](TLaunchSettings &s) { s.Subtitles = false; }, " --no-subtitles");
    row(
        "fullscreen on", "FullscreenArg", [](TLaunchSettings &s) { s.Fullscreen = true; }, " -f");
    row(
        "fullscreen off", "FullscreenArg", [](TLaunchSettings &s) { s.Fullscreen = false; }, " -F");
    row(
        "aspect ratio on", "AspectRatioArg", [](TLaunchSettings &s) { s.AspectRatio = true; }, " --aspect-ratio");
    row(
        "aspect ratio off", "AspectRatioArg", [](TLaunchSettings &s) { s.AspectRatio = false; }, " --no-aspect-ratio");
    row(
        "dump scripts on", "DumpScriptsArg", [](TLaunchSettings &s) { s.DumpScripts = true; }, " -u");
    row(
        "dump scripts off", "DumpScriptsArg", [](TLaunchSettings &s) { s.DumpScripts = false; }, "");

    // Zero is a valid volume and has to be passed; leaving it out would hand the choice to the
    // game's own setting.
    row(
        "music volume 0", "MusicVolumeArg", [](TLaunchSettings &s) { s.MusicVolume = 0; }, " -m0");
    row(
        "speech volume 255", "SpeechVolumeArg", [](TLaunchSettings &s) { s.SpeechVolume = 255; }, " -r255");
    row(
        "sfx volume", "SfxVolumeArg", [](TLaunchSettings &s) { s.SfxVolume = 192; }, " -s192");
    row(
        "tempo 50", "MusicTempoArg", [](TLaunchSettings &s) { s.MusicTempo = 50; }, " --tempo=50");
    row(
        "talk speed 0", "TalkSpeedArg", [](TLaunchSettings &s) { s.TalkSpeed = 0; }, " --talkspeed=0");
    row(
        "debug level 0 is passed", "DebugLevelArg", [](TLaunchSettings &s) { s.DebugLevel = 0; }, " -d0");
    row(
        "debug level 10", "DebugLevelArg", [](TLaunchSettings &s) { s.DebugLevel = 10; }, " -d10");

    // With index -1 the fragment still appears, as slot -1.
    row(
        "no saved game", "LoadGameArg", [](TLaunchSettings &s) { s.setLoadGame(-1, QString()); }, " -x-1");
    // The slot comes from the item's text, not from its index in the list: the item has index 1
    // and the result is -x12.
    row(
        "slot 12", "LoadGameArg", [](TLaunchSettings &s) { s.setLoadGame(1, QStringLiteral("12: At the dock")); },
        " -x12");
    row(
        "empty description", "LoadGameArg", [](TLaunchSettings &s) { s.setLoadGame(0, QStringLiteral("0: ")); },
        " -x0");
    // Only the first colon ends the slot number. "3: Act 2: Jail" gives 3, and the colon in the
    // description plays no part.
    row(
        "description with a colon", "LoadGameArg",
        [](TLaunchSettings &s) { s.setLoadGame(0, QStringLiteral("3: Act 2: Jail")); }, " -x3");
    // Without a colon the whole text is taken as the slot.
    row(
        "item without a colon", "LoadGameArg", [](TLaunchSettings &s) { s.setLoadGame(0, QStringLiteral("7")); },
        " -x7");

    row(
        "boot param typed", "BootParamArg", [](TLaunchSettings &s) { s.BootParam = QStringLiteral("300"); }, " -b300");
    row(
        "boot param from a list", "BootParamArg", [](TLaunchSettings &s) { s.BootParam = QStringLiteral("-1"); },
        " -b-1");
    row(
        "no boot param", "BootParamArg", [](TLaunchSettings &s) { s.BootParam.clear(); }, "");

    // The text is passed on as typed, with a single blank put in front.
    row(
        "two other options unchanged", "OtherOptionsArg",
        [](TLaunchSettings &s) { s.OtherOptions = QStringLiteral("--multi-midi --native-mt32"); },
        " --multi-midi --native-mt32");
    row(
        "no other options", "OtherOptionsArg", [](TLaunchSettings &s) { s.OtherOptions.clear(); }, "");
}

void TestCommandLine::fragments()
{
    // Static, so the table is built once although this slot runs for each row.
    static const QHash<QString, Builder> builders {
        { QStringLiteral("BootParamArg"), &BootParamArg },
        { QStringLiteral("CdDriveArg"), &CdDriveArg },
        { QStringLiteral("MusicVolumeArg"), &MusicVolumeArg },
        { QStringLiteral("SpeechVolumeArg"), &SpeechVolumeArg },
        { QStringLiteral("MusicTempoArg"), &MusicTempoArg },
        { QStringLiteral("SfxVolumeArg"), &SfxVolumeArg },
        { QStringLiteral("SoundModeArg"), &SoundModeArg },
        { QStringLiteral("GraphicsFilterArg"), &GraphicsFilterArg },
        { QStringLiteral("SubtitlesArg"), &SubtitlesArg },
        { QStringLiteral("TalkSpeedArg"), &TalkSpeedArg },
        { QStringLiteral("LoadGameArg"), &LoadGameArg },
        { QStringLiteral("LanguageArg"), &LanguageArg },
        { QStringLiteral("PlatformArg"), &PlatformArg },
        { QStringLiteral("JoystickArg"), &JoystickArg },
        { QStringLiteral("DebugLevelArg"), &DebugLevelArg },
        { QStringLiteral("DumpScriptsArg"), &DumpScriptsArg },
        { QStringLiteral("AspectRatioArg"), &AspectRatioArg },
        { QStringLiteral("FullscreenArg"), &FullscreenArg },
        { QStringLiteral("OtherOptionsArg"), &OtherOptionsArg },
    };
    QFETCH(QString, builder);
    QFETCH(TLaunchSettings, settings);
    QFETCH(QString, fragment);
    // Needed before the call below: for a name that is not in the table, value() returns a null
    // function pointer, and calling it would crash instead of failing the row.
    QVERIFY(builders.contains(builder));
    QCOMPARE(builders.value(builder)(settings), fragment);
}

void TestCommandLine::gameFolder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<PathForm>("form");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("folder");

    // The separator is a parameter, so the Windows form can be checked on any platform.
    const QChar bs('\\');
    const QChar sl('/');
    QTest::newRow("separator appended") << "C:\\Games\\Monkey" << PathForm::Run << bs << "C:\\Games\\Monkey\\";
    // A folder that already ends in the separator gets no second one.
    QTest::newRow("separator not doubled") << "C:\\Games\\" << PathForm::Run << bs << "C:\\Games\\";
    QTest::newRow("Run trims") << "  C:\\Games\\Monkey \t" << PathForm::Run << bs << "C:\\Games\\Monkey\\";
    // The trailing blank is kept, so the separator lands after it and the result ends in a blank
    // and a backslash.
    QTest::newRow("shortcut does not trim")
        << "C:\\Games\\Monkey " << PathForm::Shortcut << bs << "C:\\Games\\Monkey \\";
    // Trimming leaves nothing, and the separator is still appended to the empty text.
    QTest::newRow("blanks only give a lone separator") << "   " << PathForm::Run << sl << "/";
    QTest::newRow("unix folder") << "/games/monkey" << PathForm::Run << sl << "/games/monkey/";
    QTest::newRow("unix blanks kept in the name")
        << "/games/Monkey Island" << PathForm::Run << sl << "/games/Monkey Island/";
    // With / as separator a final backslash is part of the folder name, so the separator is still
    // added.
    QTest::newRow("backslash is no separator here") << "/games/odd\\" << PathForm::Run << sl << "/games/odd\\/";
}

void TestCommandLine::gameFolder()
{
    QFETCH(QString, text);
    QFETCH(PathForm, form);
    QFETCH(QChar, separator);
    QFETCH(QString, folder);
    QCOMPARE(CommandLine::gameFolder(text, form, separator), folder);
}

void TestCommandLine::pathArgOfMissingFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TLaunchSettings s;
    // The folder is never created, so both forms must be built from the text alone. Run trims the
    // final blank before adding the separator; the shortcut keeps it. Neither result begins with a
    // blank, unlike the option fragments.
    s.GamePath = dir.path() + QStringLiteral("/not here ");
    QCOMPARE(PathArg(s, PathForm::Run), QStringLiteral("-p") + dir.path() + QStringLiteral("/not here/"));
    QCOMPARE(PathArg(s, PathForm::Shortcut), QStringLiteral("-p") + dir.path() + QStringLiteral("/not here /"));
}

void TestCommandLine::runArguments_data()
{
    QTest::addColumn<TLaunchSettings>("settings");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("arguments");

    // The uneven blanks are part of the expectation. Each fragment brings its own leading blank
    // and the Run form adds one more before each, so an empty fragment still leaves one behind.
    // After the folder, the boot parameter and CD drive are empty: two blanks from them plus two
    // for the volume make the four before -m192.
    QTest::newRow("monkey example, Windows form")
        << monkey(QStringLiteral("C:\\Games\\Monkey")) << QChar('\\')
        << "-pC:\\Games\\Monkey\\    -m192  -r192  --tempo=100  -s192   -g2x  -n  --talkspeed=60  -x-1    "
           "--joystick=-1  -d0   --aspect-ratio  -F   monkey";
    QTest::newRow("monkey example, unix folder")
        << monkey(QStringLiteral("/games/monkey/")) << QChar('/')
        << "-p/games/monkey/    -m192  -r192  --tempo=100  -s192   -g2x  -n  --talkspeed=60  -x-1    "
           "--joystick=-1  -d0   --aspect-ratio  -F   monkey";
    // Default settings add neither a sound nor a filter fragment, so four blanks stand before -n
    // where the monkey rows have -g2x in between.
    QTest::newRow("every optional fragment empty")
        << with([](TLaunchSettings &s) {
               s.GameTarget = QStringLiteral("sky");
               s.GamePath = QStringLiteral("/g");
           })
        << QChar('/')
        << "-p/g/    -m192  -r192  --tempo=100  -s192    -n  --talkspeed=60  -x-1    --joystick=-1  -d0   "
           "--aspect-ratio  -F   sky";
    // With no fragment empty, the gaps are exactly two blanks throughout.
    QTest::newRow("every fragment present")
        << everyOption() << QChar('/')
        << "-p/g/  -b300  --cdrom=1  -m10  -r20  --tempo=150  -s30  -eadlib  -ghq3x  --no-subtitles  "
           "--talkspeed=70  -x12  -qcz  --platform=mac  --joystick=1  -d3  -u  --no-aspect-ratio  -f  "
           "--alt-intro  sword1";
}

void TestCommandLine::runArguments()
{
    QFETCH(TLaunchSettings, settings);
    QFETCH(QChar, separator);
    QFETCH(QString, arguments);
    QCOMPARE(CommandLine::runArguments(settings, separator), arguments);
    // BuildRunArguments() takes no separator, so it can match only the rows written for the
    // platform the test runs on. The other rows are checked through the call above alone.
    if (separator == CommandLine::separator())
        QCOMPARE(BuildRunArguments(settings), arguments);
}

void TestCommandLine::shortcutArguments_data()
{
    QTest::addColumn<TLaunchSettings>("settings");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("arguments");

    // Here the fragments are joined without an added blank, so empty ones leave no trace and the
    // gaps are single. The blank before the last backslash of the folder comes from the untrimmed
    // path.
    QTest::newRow("monkey, untrimmed path, Windows form")
        << monkey(QStringLiteral("C:\\Games\\Monkey ")) << QChar('\\')
        << "-pC:\\Games\\Monkey \\ -m192 -r192 --tempo=100 -s192 -g2x -n --talkspeed=60 --joystick=-1 -x-1 -d0 "
           "--aspect-ratio -F monkey";
    // -x12 stands after --joystick=1 here, while the Run form has it before -qcz.
    QTest::newRow("saved game after language, platform and joystick")
        << everyOption() << QChar('/')
        << "-p/g/ -b300 --cdrom=1 -m10 -r20 --tempo=150 -s30 -eadlib -ghq3x --no-subtitles --talkspeed=70 -qcz "
           "--platform=mac --joystick=1 -x12 -d3 -u --no-aspect-ratio -f --alt-intro sword1";
}

void TestCommandLine::shortcutArguments()
{
    QFETCH(TLaunchSettings, settings);
    QFETCH(QChar, separator);
    QFETCH(QString, arguments);
    QCOMPARE(CommandLine::shortcutArguments(settings, separator), arguments);
    // As in runArguments(), the version without a separator is compared only where the row uses
    // the platform's own.
    if (separator == CommandLine::separator())
        QCOMPARE(BuildShortcutArguments(settings), arguments);
}

void TestCommandLine::argumentLists_data()
{
    QTest::addColumn<TLaunchSettings>("settings");
    QTest::addColumn<bool>("shortcut");
    QTest::addColumn<QStringList>("arguments");

    // The arguments shared by the monkey rows, in Run order with -x-1 before --joystick. The
    // shortcut row can't use them and spells out its own list.
    const QStringList plain { "-m192", "-r192", "--tempo=100", "-s192", "-g2x", "-n", "--talkspeed=60", "-x-1",
        "--joystick=-1", "-d0", "--aspect-ratio", "-F" };
    // The blanks inside the name stay in one entry without any quoting; only those at the ends are
    // trimmed.
    QTest::newRow("folder with blanks is one argument")
        << monkey(QStringLiteral(" /games/Monkey Island 1 ")) << false
        << QStringList { "-p/games/Monkey Island 1/" } + plain + QStringList { "monkey" };
    // The folder is never split into words, so its quotes are ordinary characters. In the other
    // options, quotes group words and are removed.
    QTest::newRow("ampersand and quote stay in the folder")
        << monkey(QStringLiteral("/games/Sam & Max \"Hit\" 'Road'")) << false
        << QStringList { "-p/games/Sam & Max \"Hit\" 'Road'/" } + plain + QStringList { "monkey" };
    QTest::newRow("shortcut keeps the blank")
        << monkey(QStringLiteral("/games/monkey ")) << true
        << QStringList { "-p/games/monkey /", "-m192", "-r192", "--tempo=100", "-s192", "-g2x", "-n", "--talkspeed=60",
               "--joystick=-1", "-x-1", "-d0", "--aspect-ratio", "-F", "monkey" };

    TLaunchSettings two = monkey(QStringLiteral("/g"));
    // The two blanks between the options must not yield an empty argument.
    two.OtherOptions = QStringLiteral("--multi-midi  --native-mt32");
    QTest::newRow("two other options") << two << false
                                       << QStringList { "-p/g/" } + plain
            + QStringList { "--multi-midi", "--native-mt32", "monkey" };

    TLaunchSettings quoted = monkey(QStringLiteral("/g"));
    // The quotes keep the blank of the path inside one argument and are then dropped. The target
    // still comes last, after the other options.
    quoted.OtherOptions = QStringLiteral("--savepath=\"/home/me/my saves\" --alt-intro");
    QTest::newRow("quoted other option") << quoted << false
                                         << QStringList { "-p/g/" } + plain
            + QStringList { "--savepath=/home/me/my saves", "--alt-intro", "monkey" };

    QTest::newRow("every fragment, Run order")
        << everyOption() << false
        << QStringList { "-p/g/", "-b300", "--cdrom=1", "-m10", "-r20", "--tempo=150", "-s30", "-eadlib", "-ghq3x",
               "--no-subtitles", "--talkspeed=70", "-x12", "-qcz", "--platform=mac", "--joystick=1", "-d3", "-u",
               "--no-aspect-ratio", "-f", "--alt-intro", "sword1" };
    // The settings are those of the row above, so the place of -x12 is the only difference between
    // the two lists.
    QTest::newRow("every fragment, shortcut order")
        << everyOption() << true
        << QStringList { "-p/g/", "-b300", "--cdrom=1", "-m10", "-r20", "--tempo=150", "-s30", "-eadlib", "-ghq3x",
               "--no-subtitles", "--talkspeed=70", "-qcz", "--platform=mac", "--joystick=1", "-x12", "-d3", "-u",
               "--no-aspect-ratio", "-f", "--alt-intro", "sword1" };
}

void TestCommandLine::argumentLists()
{
    QFETCH(TLaunchSettings, settings);
    QFETCH(bool, shortcut);
    QFETCH(QStringList, arguments);
    QCOMPARE(shortcut ? BuildShortcutArgumentList(settings) : BuildRunArgumentList(settings), arguments);
}

void TestCommandLine::splitWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("empty") << "" << QStringList {};
    QTest::newRow("blanks only") << "  \t " << QStringList {};
    QTest::newRow("one") << "--alt-intro" << QStringList { "--alt-intro" };
    QTest::newRow("runs of blanks and tabs") << "  a \t  b  " << QStringList { "a", "b" };
    QTest::newRow("quoted value is one word") << "--foo \"a b\"" << QStringList { "--foo", "a b" };
    // Quotes may open and close in the middle of a word: a"b c"d is read as one word, ab cd, and
    // the blank after d ends it.
    QTest::newRow("quotes inside a word") << "a\"b c\"d e" << QStringList { "ab cd", "e" };
    // A pair of quotes with nothing between them still makes a word, which is how an empty
    // argument can be passed.
    QTest::newRow("empty quotes are an empty word") << "a \"\" b" << QStringList { "a", "", "b" };
    // A missing closing quote is no error. The rest of the text, with both its blanks, becomes one
    // word.
    QTest::newRow("unclosed quote runs to the end") << "x \"a  b" << QStringList { "x", "a  b" };
    QTest::newRow("backslashes are plain") << "C:\\a\\ b\\\"c d\"" << QStringList { "C:\\a\\", "b\\c d" };
    // Characters with a meaning in a shell are copied as they are; only blanks, tabs and double
    // quotes shape the words.
    QTest::newRow("shell characters are plain") << "a;b $(c) &" << QStringList { "a;b", "$(c)", "&" };
}

void TestCommandLine::splitWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(CommandLine::splitWords(text), words);
}

RAVOLT_TEST_GUILESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
