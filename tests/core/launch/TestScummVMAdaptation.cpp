/*
 * Checks the translation between the older ScummVM words that the launcher keeps and what the
 * installed ScummVM understands, in both directions: command line arguments, values read from a
 * section and changes made after a section is written. An Installed value, holding a version and
 * its music devices, steers these functions, and below 2.5 they leave their input alone. Other
 * cases cover the parsers of ScummVM's printed tables, whose devices and detected games feed those
 * translations. The last ones work on the raw INI text, where ScummVM's own section may be spelt
 * in several ways.
 */
#include "common/TestEnvironment.h"
#include "launch/ScummVMAdaptation.h"

#include <QTest>

using namespace ScummVMAdaptation;

namespace
{

// A version is four number strings. 2.4 lies below the first adapted version and serves throughout
// as the counterpart that must change nothing; 2.5 is the first adapted one.
const QStringList v240 { "2", "4", "0", "0" };
const QStringList v250 { "2", "5", "0", "0" };
const QStringList v270 { "2", "7", "0", "0" };

// Leaving out the devices stands for a ScummVM whose device list names nothing, so no MIDI output
// can be chosen from it.
Installed installed(const QStringList &version, const QStringList &devices = {})
{
    return Installed { version, devices };
}

using Section = QMap<QByteArray, QByteArray>;

// Turns each change into one line, such as "sky/scaler=hq" or "sky/gfx_mode removed", so that a
// failed comparison shows readable text. The order of the changes is kept and therefore tested
// too.
QStringList changeTexts(const QList<TIniFile::Change> &changes)
{
    QStringList texts;
    for (const TIniFile::Change &c : changes)
        texts.append(
            QString::fromLatin1(c.section + "/" + c.key + (c.remove ? QByteArray(" removed") : "=" + c.value)));
    return texts;
}

} // namespace

// Most tests pair a slot with its _data slot, which Qt Test calls first for the rows. The expected
// values for 2.4 are mostly checked in the test bodies, by running the same row again with the
// older version.
class TestScummVMAdaptation : public QObject
{
    Q_OBJECT

private slots:
    void adaptedVersions_data();
    void adaptedVersions();
    void filtersBothWays_data();
    void filtersBothWays();
    void argumentsFor_data();
    void argumentsFor();
    void readBack_data();
    void readBack();
    void followUps_data();
    void followUps();
    void detectOutput_data();
    void detectOutput();
    void audioDevices();
    void recursiveDetectOutput();
    void saveList_data();
    void saveList();
    void ownSectionRead_data();
    void ownSectionRead();
    void ownSectionFolded_data();
    void ownSectionFolded();
};

void TestScummVMAdaptation::adaptedVersions_data()
{
    QTest::addColumn<QStringList>("version");
    QTest::addColumn<bool>("adapted");
    // An empty list means that the version could not be read, and it counts as not adapted.
    QTest::newRow("none read") << QStringList() << false;
    // The minor number 5 alone is not enough: the major number decides first. The 3.0.0 row shows
    // the other side, where minor 0 is below 5 and the version is still adapted.
    QTest::newRow("0.5.4.0") << QStringList { "0", "5", "4", "0" } << false;
    QTest::newRow("2.4.1") << QStringList { "2", "4", "1", "0" } << false;
    QTest::newRow("2.5.0") << v250 << true;
    QTest::newRow("2.7.0") << v270 << true;
    QTest::newRow("3.0.0") << QStringList { "3", "0", "0", "0" } << true;
}

void TestScummVMAdaptation::adaptedVersions()
{
    QFETCH(QStringList, version);
    QFETCH(bool, adapted);
    QCOMPARE(adapts(version), adapted);
}

// Each filter of the list, as 2.7 converts its old word, and back.
void TestScummVMAdaptation::filtersBothWays_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("scaler");
    QTest::addColumn<int>("factor");
    // The row's index is the filter number handed to scalerOf, so the order here must match the
    // program's filter list: "hq2x" at index 8 has to give scaler "hq" and factor 2. Inserting a
    // row in the middle shifts all later numbers.
    const QList<std::tuple<QString, QString, int>> rows { { "normal", "normal", 1 }, { "2x", "normal", 2 },
        { "3x", "normal", 3 }, { "2xsai", "sai", 2 }, { "super2xsai", "supersai", 2 },
        { "supereagle", "supereagle", 2 }, { "advmame2x", "advmame", 2 }, { "advmame3x", "advmame", 3 },
        { "hq2x", "hq", 2 }, { "hq3x", "hq", 3 }, { "tv2x", "tv", 2 }, { "dotmatrix", "dotmatrix", 2 } };
    for (int i = 0; i < int(rows.size()); ++i) {
        const auto &[word, scaler, factor] = rows[i];
        QTest::newRow(qPrintable(word)) << i << word << scaler << factor;
    }
}

// Follows one filter through the whole cycle: number to scaler and back, command line, written
// section and reading back. A filter that loses information at one of these steps would come back
// as a different word.
void TestScummVMAdaptation::filtersBothWays()
{
    QFETCH(int, filter);
    QFETCH(QString, word);
    QFETCH(QString, scaler);
    QFETCH(int, factor);
    QCOMPARE(scalerOf(filter).name, scaler);
    QCOMPARE(scalerOf(filter).factor, factor);
    // Needs both parts, since "normal", "2x" and "3x" share the scaler "normal" and differ only in
    // the factor.
    QCOMPARE(graphicsFilterOf(scaler, factor), filter);

    // The two long options take the place of the one -g argument, so the path stays in front and
    // the target stays last.
    const QStringList scalerArguments { "--scaler=" + scaler, "--scale-factor=" + QString::number(factor) };
    QCOMPARE(arguments({ "-pX/", "-g" + word, "sky" }, installed(v270)),
        QStringList { "-pX/" } + scalerArguments + QStringList { "sky" });
    // The extra parentheses around the expected list keep the preprocessor from splitting it at
    // its commas.
    QCOMPARE(arguments({ "-pX/", "-g" + word, "sky" }, installed(v240)), (QStringList { "-pX/", "-g" + word, "sky" }));

    // Written: the word goes, scaler and factor come; read back: the word.
    const QList<TIniFile::Change> changes
        = followUpChanges({ "sky", Section { { "gfx_mode", word.toLatin1() } }, true, {}, {} }, installed(v270));
    // The old word has to leave the section because ScummVM would convert it again and it would
    // win over the scaler.
    QCOMPARE(changeTexts(changes),
        (QStringList {
            "sky/gfx_mode removed", "sky/scaler=" + scaler, "sky/scale_factor=" + QString::number(factor) }));
    // A renderer of ScummVM's own that the write replaced comes back.
    const QList<TIniFile::Change> kept
        = followUpChanges({ "sky", Section { { "gfx_mode", word.toLatin1() } }, true, {}, "opengl" }, installed(v270));
    // The last member of the written section carries the replaced renderer, so the first change
    // sets gfx_mode instead of removing it. value(0) gives an empty string if there are no
    // changes, so the test fails rather than reading out of range.
    QCOMPARE(changeTexts(kept).value(0), QString("sky/gfx_mode=opengl"));
    const Section written { { "scaler", scaler.toLatin1() }, { "scale_factor", QByteArray::number(factor) } };
    QCOMPARE(readValues(written, installed(v270)).value("gfx_mode"), word.toLatin1());
    // With 2.4 the scaler keys are not turned into a word, so gfx_mode stays absent and value
    // returns an empty array.
    QCOMPARE(readValues(written, installed(v240)).value("gfx_mode"), QByteArray());
}

// Each row gives the arguments before and after adaptation. The stored column matters only when a
// filter is among the arguments: it then decides whether a -g argument must come before the scaler
// options.
void TestScummVMAdaptation::argumentsFor_data()
{
    QTest::addColumn<QStringList>("version");
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QByteArray>("stored"); // the section's gfx_mode
    QTest::addColumn<QStringList>("passed");

    // Contains an ALSA device with its port in the id. The expected argument is the bare "alsa",
    // not this full id.
    const QStringList alsa { "auto", "null", "alsa_Midi Through:0", "adlib" };
    QTest::newRow("renamed option") << v270 << QStringList() << QStringList { "--floppy-intro", "sky" } << QByteArray()
                                    << QStringList { "--alt-intro", "sky" };
    // The "--no-" prefix survives the renaming, so switching the option off still works.
    QTest::newRow("renamed, inverted") << v270 << QStringList() << QStringList { "--no-floppy-intro" } << QByteArray()
                                       << QStringList { "--no-alt-intro" };
    QTest::newRow("renamed kept for 2.4") << v240 << QStringList() << QStringList { "--floppy-intro" } << QByteArray()
                                          << QStringList { "--floppy-intro" };
    QTest::newRow("known options unchanged")
        << v270 << QStringList()
        << QStringList { "--multi-midi", "--native-mt32", "--demo-mode", "--alt-intro", "--copy-protection" }
        << QByteArray()
        << QStringList { "--multi-midi", "--native-mt32", "--demo-mode", "--alt-intro", "--copy-protection" };
    // Only known words are translated. "-gbogus" has the form of a filter but names none, so it
    // reaches ScummVM as typed.
    QTest::newRow("typed unknown text stays") << v270 << QStringList() << QStringList { "--no-such", "-gbogus", "x" }
                                              << QByteArray() << QStringList { "--no-such", "-gbogus", "x" };
    // The long form --gfx-mode= is recognised like -g and replaced by the same pair.
    QTest::newRow("typed long filter") << v270 << QStringList() << QStringList { "--gfx-mode=hq2x" } << QByteArray()
                                       << QStringList { "--scaler=hq", "--scale-factor=2" };
    QTest::newRow("Windows MIDI: ALSA listed")
        << v270 << alsa << QStringList { "-ewindows" } << QByteArray() << QStringList { "-ealsa" };
    QTest::newRow("Windows MIDI: plain alsa id")
        << v270 << QStringList { "alsa" } << QStringList { "-ewindows" } << QByteArray() << QStringList { "-ealsa" };
    // No listed id is an ALSA one, and "seq" is not taken as a substitute, so the argument stays
    // as it was.
    QTest::newRow("Windows MIDI: none listed")
        << v270 << QStringList { "auto", "seq", "adlib" } << QStringList { "-ewindows" } << QByteArray()
        << QStringList { "-ewindows" };
    // A ScummVM that lists "windows" itself needs no substitute, even with ALSA beside it.
    QTest::newRow("Windows MIDI: Windows' own")
        << v270 << QStringList { "windows", "alsa" } << QStringList { "-ewindows" } << QByteArray()
        << QStringList { "-ewindows" };
    QTest::newRow("Windows MIDI for 2.4")
        << v240 << alsa << QStringList { "-ewindows" } << QByteArray() << QStringList { "-ewindows" };
    QTest::newRow("other sound modes stay")
        << v270 << alsa << QStringList { "-eadlib", "-epcjr", "-epcspk", "-etowns", "-enull" } << QByteArray()
        << QStringList { "-eadlib", "-epcjr", "-epcspk", "-etowns", "-enull" };
    // All three arguments would change with 2.7. Without a known version there is no ground for
    // translating them, so even the ALSA device in the list has no effect.
    QTest::newRow("no version: nothing changes")
        << QStringList() << alsa << QStringList { "-ghq3x", "-ewindows", "--floppy-intro" } << QByteArray()
        << QStringList { "-ghq3x", "-ewindows", "--floppy-intro" };
    // An old word in the section would win over the scaler.
    QTest::newRow("old word stored") << v270 << QStringList() << QStringList { "-gnormal" } << QByteArray("hq3x")
                                     << QStringList { "-gdefault", "--scaler=normal", "--scale-factor=1" };
    // Unlike "hq3x" in the row above, a stored "normal" needs no -gdefault in front of the scaler
    // options.
    QTest::newRow("stored normal is ignored by ScummVM")
        << v270 << QStringList() << QStringList { "-gnormal" } << QByteArray("normal")
        << QStringList { "--scaler=normal", "--scale-factor=1" };
    // OpenGL draws without the scalers: the mode that honours them is named.
    QTest::newRow("stored OpenGL mode gives way")
        << v270 << QStringList() << QStringList { "-g3x" } << QByteArray("opengl")
        << QStringList { "-gsurfacesdl", "--scaler=normal", "--scale-factor=3" };
    // The stored mode is compared without regard to case, and the long option form leads to the
    // same result as -g.
    QTest::newRow("OpenGL mode in capitals")
        << v270 << QStringList() << QStringList { "--gfx-mode=normal" } << QByteArray("OpenGL")
        << QStringList { "-gsurfacesdl", "--scaler=normal", "--scale-factor=1" };
    // Without a filter argument there is nothing for the renderer to honour, so the stored OpenGL
    // mode is left in force.
    QTest::newRow("OpenGL mode, no filter chosen")
        << v270 << QStringList() << QStringList { "sky" } << QByteArray("opengl") << QStringList { "sky" };
    QTest::newRow("OpenGL mode, 2.4") << v240 << QStringList() << QStringList { "-g3x" } << QByteArray("opengl")
                                      << QStringList { "-g3x" };
    // The software mode already draws through the scalers, so no -g argument is added to override
    // it.
    QTest::newRow("software mode stays") << v270 << QStringList() << QStringList { "-g3x" } << QByteArray("surfacesdl")
                                         << QStringList { "--scaler=normal", "--scale-factor=3" };
    // The stored word is only overridden when the command line asks for a filter; here it keeps
    // its effect.
    QTest::newRow("old word stored, no filter chosen")
        << v270 << QStringList() << QStringList { "sky" } << QByteArray("hq3x") << QStringList { "sky" };
    QTest::newRow("old word stored, 2.4")
        << v240 << QStringList() << QStringList { "-gnormal" } << QByteArray("hq3x") << QStringList { "-gnormal" };
}

void TestScummVMAdaptation::argumentsFor()
{
    QFETCH(QStringList, version);
    QFETCH(QStringList, devices);
    QFETCH(QStringList, given);
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, passed);
    // Compares the whole list, so an additional, missing or reordered argument fails as well.
    QCOMPARE(arguments(given, installed(version, devices), stored), passed);
}

// An empty gfxMode means that the section's own value, if there is one, must come back unchanged.
// An empty musicDriver means that no driver is expected.
void TestScummVMAdaptation::readBack_data()
{
    QTest::addColumn<Section>("section");
    QTest::addColumn<QByteArray>("gfxMode");
    QTest::addColumn<QByteArray>("musicDriver");

    QTest::newRow("scaler only") << Section { { "scaler", "hq" }, { "scale_factor", "3" } } << QByteArray("hq3x")
                                 << QByteArray();
    // A missing scale_factor counts as 2, which makes "advmame" read as "advmame2x" and not as
    // "advmame3x".
    QTest::newRow("scaler without factor: ScummVM's 2")
        << Section { { "scaler", "advmame" } } << QByteArray("advmame2x") << QByteArray();
    // A stored "normal" does not hide the scaler, in contrast to the "2x" further down, which
    // does.
    QTest::newRow("scaler over a kept normal")
        << Section { { "scaler", "hq" }, { "scale_factor", "3" }, { "gfx_mode", "normal" } } << QByteArray("hq3x")
        << QByteArray();
    // ScummVM converts the word at its next start, so the word decides.
    QTest::newRow("old word not yet converted")
        << Section { { "scaler", "hq" }, { "scale_factor", "3" }, { "gfx_mode", "2x" } } << QByteArray("2x")
        << QByteArray();
    // The list has "hq" with factors 2 and 3 only. Factor 4 matches no entry, so no word is made
    // up for it.
    QTest::newRow("no filter of the list")
        << Section { { "scaler", "hq" }, { "scale_factor", "4" } } << QByteArray() << QByteArray();
    QTest::newRow("ALSA as Windows MIDI")
        << Section { { "music_driver", "alsa" } } << QByteArray() << QByteArray("windows");
    // Any ALSA id reads back as "windows", the reverse of passing -ealsa for -ewindows. The port
    // is not part of the word read back.
    QTest::newRow("ALSA device as Windows MIDI")
        << Section { { "music_driver", "alsa_Midi Through:0" } } << QByteArray() << QByteArray("windows");
    QTest::newRow("other driver stays") << Section { { "music_driver", "adlib" } } << QByteArray()
                                        << QByteArray("adlib");
}

void TestScummVMAdaptation::readBack()
{
    // The Section alias keeps the comma of its QMap type out of the macro's arguments.
    QFETCH(Section, section);
    QFETCH(QByteArray, gfxMode);
    QFETCH(QByteArray, musicDriver);
    const Section read = readValues(section, installed(v270));
    // Falls back to the section's own value for rows with an empty gfxMode, so those rows check
    // that readValues neither adds nor alters the mode.
    QCOMPARE(read.value("gfx_mode"), gfxMode.isEmpty() ? section.value("gfx_mode") : gfxMode);
    QCOMPARE(read.value("music_driver"), musicDriver);
    // For 2.4 the complete map must come back as it went in, not just the two keys looked at
    // above.
    QCOMPARE(readValues(section, installed(v240)), section);
}

// The changes are those still needed after a section named "sky" has been written. hadGameId tells
// whether it already had a gameid, and detected holds the games found for it.
void TestScummVMAdaptation::followUps_data()
{
    QTest::addColumn<Section>("written");
    QTest::addColumn<bool>("hadGameId");
    QTest::addColumn<QList<DetectedGame>>("detected");
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<QStringList>("changes");

    const DetectedGame sky { "sky", "sky", "Beneath a Steel Sky" };
    const DetectedGame queen { "queen", "queen", "Flight of the Amazon Queen" };
    // A section with a gameid gets no identifying keys, and "adlib" needs no translation, so the
    // list of changes is empty.
    QTest::newRow("known section, nothing to adapt")
        << Section { { "music_driver", "adlib" } } << true << QList<DetectedGame>() << QStringList() << QStringList();
    // The stored driver becomes the bare "alsa" although the device list names a port, the same
    // choice as on the command line.
    QTest::newRow("Windows MIDI with ALSA")
        << Section { { "music_driver", "windows" } } << true << QList<DetectedGame>() << QStringList { "alsa_Port:0" }
        << QStringList { "sky/music_driver=alsa" };
    // Without an ALSA device "windows" is left in the section, since there is nothing to replace
    // it with.
    QTest::newRow("Windows MIDI without a system output")
        << Section { { "music_driver", "windows" } } << true << QList<DetectedGame>() << QStringList { "adlib" }
        << QStringList();
    QTest::newRow("new section, one game found") << Section() << false << QList<DetectedGame> { sky } << QStringList()
                                                 << QStringList { "sky/gameid=sky", "sky/engineid=sky" };
    // With no detected game the section's name serves as the gameid. The engineid is left out
    // because nothing tells which engine it is.
    QTest::newRow("new section, nothing found")
        << Section() << false << QList<DetectedGame>() << QStringList() << QStringList { "sky/gameid=sky" };
    // "queen" comes first but "sky" matches the section, so the choice goes by the game id and not
    // by position.
    QTest::newRow("new section, several found, one the target")
        << Section() << false << QList<DetectedGame> { queen, sky } << QStringList()
        << QStringList { "sky/gameid=sky", "sky/engineid=sky" };
    // Neither result matches the section, so none is picked: the gameid falls back to the
    // section's name and no engineid is written.
    QTest::newRow("new section, several others found") << Section() << false << QList<DetectedGame> { queen, queen }
                                                       << QStringList() << QStringList { "sky/gameid=sky" };
}

void TestScummVMAdaptation::followUps()
{
    QFETCH(Section, written);
    QFETCH(bool, hadGameId);
    QFETCH(QList<DetectedGame>, detected);
    QFETCH(QStringList, devices);
    QFETCH(QStringList, changes);
    const WrittenSection section { "sky", written, hadGameId, detected, {} };
    QCOMPARE(changeTexts(followUpChanges(section, installed(v270, devices))), changes);
    // For 2.4 there are no changes at all, so even a new section is not given a gameid here.
    QCOMPARE(changeTexts(followUpChanges(section, installed(v240, devices))), QStringList());
}

// The games column shows what is kept of a table line: engine and game from either side of the
// colon, then the description without its padding and without the path.
void TestScummVMAdaptation::detectOutput_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QStringList>("games"); // engine:game|description

    const QByteArray header
        = "GameID                         Description                                                "
          "Full Path\n"
          "------------------------------ ----------------------------------------------------------"
          " ---------------------------------------------------------\n";
    QTest::newRow("one game") << header
            + "sky:sky                        Beneath a Steel Sky (v0.0372 CD/DOS)                       "
              "/usr/share/scummvm/beneath-a-steel-sky\n"
                              << QStringList { "sky:sky|Beneath a Steel Sky (v0.0372 CD/DOS)" };
    // "monkey" is the beginning of "monkey2", so both must come out as separate games. The blank
    // in "/g/a b" must not draw part of the path into the description.
    QTest::newRow("two games") << header
            + "scumm:monkey                   The Secret of Monkey Island (CD/DOS/English)               /g/a b\n"
              "scumm:monkey2                  Monkey Island 2: LeChuck's Revenge (DOS/English)           /g/a b\n"
                               << QStringList { "scumm:monkey|The Secret of Monkey Island (CD/DOS/English)",
                                      "scumm:monkey2|Monkey Island 2: LeChuck's Revenge (DOS/English)" };
    // This text and the refusal below have no table header with its dashed rule, so their words
    // must not be taken for games.
    QTest::newRow("nothing found") << QByteArray("WARNING: ScummVM could not find any game in /tmp\n") << QStringList();
    QTest::newRow("an old ScummVM's refusal")
        << QByteArray("scummvm: Unrecognized option '--detect'\nUsage: scummvm [OPTIONS]... [GAME]\n") << QStringList();
    QTest::newRow("empty") << QByteArray() << QStringList();
}

void TestScummVMAdaptation::detectOutput()
{
    QFETCH(QByteArray, output);
    QFETCH(QStringList, games);
    QStringList found;
    for (const DetectedGame &g : parseDetectedGames(output))
        found.append(g.engineId + ":" + g.gameId + "|" + g.description);
    QCOMPARE(found, games);
}

void TestScummVMAdaptation::recursiveDetectOutput()
{
    // ScummVM 2.7's recursive lines; a description wider than its column
    // pushes the folder right, and folders may hold blanks.
    const QByteArray output
        = "GameID                         Description                                                Full Path\n"
          "------------------------------ ---------------------------------------------------------- "
          "---------------------------------------------------------\n"
          "lure:lure                      Lure of the Temptress (VGA/DOS/English)                    /g/lure/en\n"
          "drascula:drascula              Drascula: The Vampire Strikes Back (DOS/English)           /g/my games/dr\n"
          "ags:long                       A Description Far Longer Than The Column Of Descriptions Is /g/long\n";
    // The last description has 59 characters in a column of 58, which moves its path one place to
    // the right of the others.
    const QList<FoundGame> found = parseFoundGames(output);
    // Checked before the elements are read: a failing QCOMPARE returns here, so found[2] is not
    // reached on a shorter list.
    QCOMPARE(found.size(), 3);
    QCOMPARE(found[0].game.gameId, QString("lure"));
    QCOMPARE(found[0].game.description, QString("Lure of the Temptress (VGA/DOS/English)"));
    QCOMPARE(found[0].path, QString("/g/lure/en"));
    // The blank inside the folder is kept, so the path runs to the end of the line and is not cut
    // at a blank.
    QCOMPARE(found[1].path, QString("/g/my games/dr"));
    QCOMPARE(found[2].path, QString("/g/long"));
    // The plain detection reads the same games.
    QCOMPARE(parseDetectedGames(output).size(), 3);
}

void TestScummVMAdaptation::audioDevices()
{
    const QByteArray output = "ID                             Description\n"
                              "------------------------------ ------------------------------------------------\n"
                              "\"auto\"                         <default>\n"
                              "\"alsa_Midi Through:0\"          ALSA - Midi Through Port-0\n"
                              "\"adlib\"                        AdLib emulator\n";
    // The quotes mark where an id ends, so "alsa_Midi Through:0" keeps its blank. They are
    // stripped, and the two header lines yield no device.
    QCOMPARE(parseMusicDevices(output), (QStringList { "auto", "alsa_Midi Through:0", "adlib" }));
    // The parsed list goes straight into the choice of a MIDI device, which answers with the
    // driver name "alsa" and not with the id of the port.
    QCOMPARE(systemMidiDevice(parseMusicDevices(output)), QString("alsa"));
}

void TestScummVMAdaptation::saveList_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QStringList>("items");

    // The configuration and title lines come before the dashed rule; rows are taken only after it.
    // The items have the same "slot: description" form as those read from save files.
    const QByteArray head = "Using configuration file: /c/scummvm.ini\n"
                            "Save states for target 'sky' (gameid 'sky:sky'):\n"
                            "  Slot Description                                           \n"
                            "  ---- ------------------------------------------------------\n";
    QTest::newRow("2.7's listing") << head + "  0    Autosave\n  1    First save\n  12   In the lift\n"
                                   << QStringList { "0: Autosave", "1: First save", "12: In the lift" };
    // The line's carriage return and trailing blanks go, while the double blanks between the words
    // stay. Slot 100 has no description and still gives an item.
    QTest::newRow("CR LF, blanks and UTF-8 kept inside") << head + "  3    Caf\xc3\xa9  au  lait \r\n  100  \r\n"
                                                         << QStringList { "3: Caf\u00e9  au  lait", "100: " };
    QTest::newRow("none") << QByteArray("There are no save states for target 'sky' (gameid 'sky:sky'):\n")
                          << QStringList();
    // The line for slot 7 looks like a row, but the warning before it has already ended the table.
    QTest::newRow("warnings after the list end it") << head + "  2    Two\nWARNING: something\n  7    not a save\n"
                                                    << QStringList { "2: Two" };
    QTest::newRow("nothing") << QByteArray() << QStringList();
    // A rule with no line ending and nothing after it gives an empty list; the parser must not
    // expect more text to follow.
    QTest::newRow("a rule alone") << QByteArray("----") << QStringList();
}

void TestScummVMAdaptation::saveList()
{
    QFETCH(QByteArray, output);
    QFETCH(QStringList, items);
    QCOMPARE(parseSaveList(output), items);
}

// The value "?" is the fallback that the test passes in. It shows that the key was not found,
// which an empty result could not tell apart from a key stored without a value.
void TestScummVMAdaptation::ownSectionRead_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("version");
    QTest::addColumn<QByteArray>("value");

    const QStringList v160 { "1", "6", "0", "0" };
    QTest::newRow("2.7: its own section") << QByteArray("[scummvm]\nsavepath = /s \n") << v270 << QByteArray("/s");
    // The lower-case section exists but has no savepath, so the search goes on to the other
    // spelling instead of stopping at the first section.
    QTest::newRow("2.7: an earlier spelling still read")
        << QByteArray("[scummvm]\nversioninfo=2.7.0\n[ScummVM]\nsavepath=/old\n") << v270 << QByteArray("/old");
    // The lower-case section wins although it stands second, so for 2.7 the spelling decides and
    // not the position.
    QTest::newRow("2.7: its own wins wherever it stands")
        << QByteArray("[ScummVM]\nsavepath=/old\n[scummvm]\nsavepath=/new\n") << v270 << QByteArray("/new");
    // A key present with an empty value ends the search, so "/old" must not come through.
    QTest::newRow("2.7: an empty value counts")
        << QByteArray("[scummvm]\nsavepath=\n[ScummVM]\nsavepath=/old\n") << v270 << QByteArray("");
    QTest::newRow("2.7: game sections do not") << QByteArray("[sky]\nsavepath=/g\n") << v270 << QByteArray("?");
    // For 1.6 the position decides: the first section wins whatever its spelling, the opposite of
    // the 2.7 row with the same text.
    QTest::newRow("1.6: the first section of any spelling")
        << QByteArray("[ScummVM]\nsavepath=/old\n[scummvm]\nsavepath=/new\n") << v160 << QByteArray("/old");
    // The byte order mark in front of the first section must not keep its header from being
    // recognised.
    QTest::newRow("no version: as before")
        << QByteArray("\xEF\xBB\xBF[ScummVM]\r\nsavepath=/old\r\n") << QStringList() << QByteArray("/old");
}

void TestScummVMAdaptation::ownSectionRead()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, version);
    QFETCH(QByteArray, value);
    QCOMPARE(readOwnValue(text, "savepath", version, "?"), value);
}

// Folding merges the other spellings of ScummVM's own section into [scummvm]. The rows compare the
// full text, because unrelated lines and their endings have to stay as they are.
void TestScummVMAdaptation::ownSectionFolded_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("folded");

    // With nothing to merge, the text comes back byte for byte, still with CR LF and without an
    // ending on the last line.
    QTest::newRow("nothing to fold") << QByteArray("; c\r\n[scummvm]\r\nx=1\r\n[sky]\r\npath=/g")
                                     << QByteArray("; c\r\n[scummvm]\r\nx=1\r\n[sky]\r\npath=/g");
    QTest::newRow("no own section") << QByteArray("[sky]\npath=/g\n") << QByteArray("[sky]\npath=/g\n");
    // With no [scummvm] present, the header is rewritten where it stands and the section stays
    // behind [sky]. The blanks inside the brackets do not hinder the match.
    QTest::newRow("the earlier one renamed in place")
        << QByteArray("[sky]\r\npath=/g\r\n[ ScummVM ]\r\nsavepath=/s\r\n")
        << QByteArray("[sky]\r\npath=/g\r\n[scummvm]\r\nsavepath=/s\r\n");
    // SAVEPATH matches the existing savepath regardless of case, so "/old" is dropped and "/new"
    // stays. The extrapath line is new and moves, blanks included, behind the last key and before
    // the empty line. The old header disappears, while the comment and the line without a key stay
    // where they were.
    QTest::newRow("keys moved, ScummVM's own kept, comments stay")
        << QByteArray("[scummvm]\nversioninfo=2.7.0\nsavepath=/new\n\n[sky]\npath=/g\n\n[ScummVM]\n; mine\n"
                      "SAVEPATH=/old\nextrapath = /x \nlone line\n")
        << QByteArray("[scummvm]\nversioninfo=2.7.0\nsavepath=/new\nextrapath = /x \n\n[sky]\npath=/g\n\n; mine\n"
                      "lone line\n");
    // The first spelling is renamed and becomes the target, so a=1 is already there when a=2 is
    // met and the latter is dropped. b=3 moves up and gains a line ending.
    QTest::newRow("two earlier ones, first key wins")
        << QByteArray("[ScummVM]\na=1\n[SCUMMVM]\na=2\nb=3") << QByteArray("[scummvm]\na=1\nb=3\n");
    // With no key to follow, the moved line goes right below the header. It gets the ending it
    // lacked, so that text added later does not run into it.
    QTest::newRow("own section without keys, last line without an ending")
        << QByteArray("[scummvm]\n[ScummVM]\nsavepath=/s") << QByteArray("[scummvm]\nsavepath=/s\n");
}

void TestScummVMAdaptation::ownSectionFolded()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, folded);
    QCOMPARE(withOwnSectionFolded(text), folded);
    // Folding twice changes nothing more.
    QCOMPARE(withOwnSectionFolded(folded), folded);
}

// The moc output is included after the main function because the Q_OBJECT class is declared in a
// source file, not in a header.
RAVOLT_TEST_GUILESS_MAIN(TestScummVMAdaptation)
#include "TestScummVMAdaptation.moc"
