/*
 * Pins the launcher's option lists: the label, picture and command line fragment of each item, and
 * the position it stands at. The position matters because the settings store an index, which
 * GameOptionWords turns into the word for the configuration file and LaunchOptions into the option
 * for the command line. The fixed lists and the language lists are therefore compared item by item
 * with expected tables and then checked against those words. The last test fills a language list
 * for a game and selects the stored index through a reader function passed in by the caller.
 */
#include "common/TestEnvironment.h"
#include "launch/GameOptionWords.h"
#include "launch/LaunchOptions.h"
#include "launch/TLaunchSettings.h"

#include <QTest>

using LaunchOptions::OptionItem;

namespace
{

// Keeps the order of the items, so comparing the result also checks the index of each label.
QStringList labels(const QList<OptionItem> &items)
{
    QStringList l;
    for (const OptionItem &item : items)
        l.append(item.label);
    return l;
}

QList<int> pictures(const QList<OptionItem> &items)
{
    QList<int> p;
    for (const OptionItem &item : items)
        p.append(item.picture);
    return p;
}

} // namespace

class TestLaunchOptions : public QObject
{
    Q_OBJECT

private slots:
    void itemText();
    void fixedLists_data();
    void fixedLists();
    void fragmentsFollowTheStoredWords();
    void languageLists_data();
    void languageLists();
    void otherItems();
    void fillLanguageList_data();
    void fillLanguageList();
};

void TestLaunchOptions::itemText()
{
    // An item's text is an image tag with the picture number, one blank and the label: picture 16
    // gives idx:16. The expected strings are exact, so any change in the markup shows up here.
    QCOMPARE(LaunchOptions::itemText(LaunchOptions::graphicsFilters().at(0)),
        QStringLiteral("<IMG src=\"idx:16\" align=\"middle\"> Normal"));
    // The label's trailing blank is part of the item.
    QCOMPARE(LaunchOptions::itemTexts(LaunchOptions::graphicsFilters()).at(2),
        QStringLiteral("<IMG src=\"idx:18\" align=\"middle\"> 3x "));
    // A drive has no option item behind it. Its text always uses picture 0, and the drive's name
    // is shown as given, whether it is a device name or a letter with a colon.
    QCOMPARE(LaunchOptions::cdDriveItemText(QStringLiteral("sr0")),
        QStringLiteral("<IMG src=\"idx:0\" align=\"middle\"> sr0"));
    QCOMPARE(LaunchOptions::cdDriveItemText(QStringLiteral("D:")),
        QStringLiteral("<IMG src=\"idx:0\" align=\"middle\"> D:"));
}

void TestLaunchOptions::fixedLists_data()
{
    QTest::addColumn<QList<OptionItem>>("items");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("pictures");
    QTest::addColumn<QStringList>("fragments");

    // Picture numbers cannot be worked out from the index: both Advanced Mame filters share 22,
    // and the two High Quality filters have 25 and 26 although 23 and 24 come after them. Each
    // fragment starts with a blank, so fragments can be put one after another.
    QTest::newRow("graphics filter") << LaunchOptions::graphicsFilters()
                                     << QStringList { "Normal", "2x (Default)", "3x ", "2x Sai ", "Super 2x Sai",
                                            "Supereagle", "Advanced Mame 2x", "Advanced Mame 3x", "High Quality 2x",
                                            "High Quality 3x", "Tv 2x", "Dotmatrix" }
                                     << QList<int> { 16, 17, 18, 19, 20, 21, 22, 22, 25, 26, 23, 24 }
                                     << QStringList { " -gnormal", " -g2x", " -g3x", " -g2xsai", " -gsuper2xsai",
                                            " -gsupereagle", " -gadvmame2x", " -gadvmame3x", " -ghq2x", " -ghq3x",
                                            " -gtv2x", " -gdotmatrix" };
    // Automatic has an empty fragment, so choosing it adds no option to the command line.
    QTest::newRow("sound mode") << LaunchOptions::soundModes()
                                << QStringList { "Automatic", "Adlib", "Pc Jr", "Pc Speaker", "Fm Towns",
                                       "Windows MIDI", "No Sound" }
                                << QList<int> { 13, 13, 13, 13, 13, 14, 15 }
                                << QStringList { "", " -eadlib", " -epcjr", " -epcspk", " -etowns", " -ewindows",
                                       " -enull" };
    QTest::newRow("platform") << LaunchOptions::platforms() << QStringList { "Pc", "Amiga", "Atari-St", "Mac" }
                              << QList<int> { 31, 32, 33, 34 }
                              << QStringList { " --platform=pc", " --platform=amiga", " --platform=atari",
                                     " --platform=mac" };
    // The label is one higher than the number passed: the item "1" stands for --joystick=0.
    QTest::newRow("joystick counts labels from 1")
        << LaunchOptions::joysticks() << QStringList { "1", "2" } << QList<int> { 27, 27 }
        << QStringList { " --joystick=0", " --joystick=1" };
    // These ten items have no fragment, so choosing one of them passes nothing. The lists made for
    // a language type, tested further down, do carry a -q option.
    QTest::newRow("initial language list")
        << LaunchOptions::initialLanguages()
        << QStringList { "English (default)", "German", "French", "Italian", "Portuguese", "Spanish", "Japanese",
               "Chinese", "Korean", "Hebrew" }
        << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } << QStringList(10, QString());
}

void TestLaunchOptions::fixedLists()
{
    QFETCH(QList<OptionItem>, items);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, pictures);
    QFETCH(QStringList, fragments);
    // QFETCH declares local variables called labels and pictures, which hide the helper functions
    // of the same names. The leading :: reaches the helpers.
    QCOMPARE(::labels(items), labels);
    QCOMPARE(::pictures(items), pictures);
    QStringList f;
    for (const OptionItem &item : items)
        f.append(item.fragment);
    QCOMPARE(f, fragments);
}

void TestLaunchOptions::fragmentsFollowTheStoredWords()
{
    // The command line and ScummVM.ini must name the same item by the same index.
    QCOMPARE(LaunchOptions::graphicsFilters().size(), GameOptionWords::graphicsFilters().size());
    // The sizes are compared first because a failed QCOMPARE leaves the function, so the loop
    // cannot run past the end of the shorter list.
    for (int i = 0; i < GameOptionWords::graphicsFilters().size(); ++i)
        QCOMPARE(LaunchOptions::graphicsFilters()[i].fragment, " -g" + GameOptionWords::graphicsFilters()[i]);
    // Only the sizes are compared for sound modes and platforms, as their fragments are checked in
    // fixedLists. A new item has to be added at the same position in both lists, and the matching
    // count in TLaunchSettings has to grow with them.
    QCOMPARE(LaunchOptions::soundModes().size(), GameOptionWords::soundModes().size());
    QCOMPARE(LaunchOptions::platforms().size(), GameOptionWords::platforms().size());
    // The settings keep an index only inside its list.
    QCOMPARE(LaunchOptions::graphicsFilters().size(), TLaunchSettings::GraphicsFilterCount);
    QCOMPARE(LaunchOptions::soundModes().size(), TLaunchSettings::SoundModeCount);
    QCOMPARE(LaunchOptions::platforms().size(), TLaunchSettings::PlatformCount);
    QCOMPARE(LaunchOptions::joysticks().size(), TLaunchSettings::JoystickCount);
}

void TestLaunchOptions::languageLists_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("pictures");

    // An index has a meaning only together with its type. Index 4 is Portuguese for Sky but
    // Spanish for Sword1, so a stored language must be read with the type it was stored for.
    QTest::newRow("Sky") << "Sky"
                         << QStringList { "English USA (default)", "German", "French", "Italian", "Portuguese",
                                "Spanish", "Swedish", "English GB" }
                         << QList<int> { 11, 2, 3, 4, 5, 6, 12, 1 };
    QTest::newRow("Sword1") << "Sword1"
                            << QStringList { "English default)", "German", "French", "Italian", "Spanish", "Portuguese",
                                   "Czech" }
                            << QList<int> { 11, 2, 3, 4, 6, 5, 36 };
    // Maniac and Zak expect the same items, so the list is written once and used in both rows.
    const QStringList maniac { "English (default)", "German", "French", "Italian", "Spanish" };
    QTest::newRow("Maniac") << "Maniac" << maniac << QList<int> { 1, 2, 3, 4, 6 };
    QTest::newRow("Zak shares Maniac") << "Zak" << maniac << QList<int> { 1, 2, 3, 4, 6 };
    QTest::newRow("Dig") << "Dig" << QStringList { "English (default)", "Japanese", "Chinese", "Korean" }
                         << QList<int> { 1, 7, 8, 9 };
    QTest::newRow("CMI") << "CMI"
                         << QStringList { "English (default)", "German", "French", "Italian", "Portuguese", "Spanish",
                                "Japanese", "Chinese", "Korean" }
                         << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9 };
    QTest::newRow("Simon") << "Simon"
                           << QStringList { "English (default)", "German", "French", "Italian", "Spanish", "Hebrew",
                                  "Russian" }
                           << QList<int> { 1, 2, 3, 4, 6, 10, 41 };
    QTest::newRow("empty type") << "" << QStringList {} << QList<int> {};
    // The type must match exactly, including its case: simon gives no items although Simon has
    // seven.
    QTest::newRow("type in other case") << "simon" << QStringList {} << QList<int> {};
    QTest::newRow("unknown type") << "Monkey" << QStringList {} << QList<int> {};
}

void TestLaunchOptions::languageLists()
{
    QFETCH(QString, type);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, pictures);
    const QList<OptionItem> items = LaunchOptions::languages(type);
    QCOMPARE(::labels(items), labels);
    QCOMPARE(::pictures(items), pictures);
    // Each item passes the code stored for the same index.
    const QStringList codes = GameOptionWords::languageCodes(type);
    // Labels and codes come from separate lists. Equal sizes are needed before the loop, which
    // takes the code at the index of each item.
    QCOMPARE(items.size(), codes.size());
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(items[i].fragment, " -q" + codes[i]);
}

void TestLaunchOptions::otherItems()
{
    // The parentheses around the list are needed, because the macro would otherwise split it at
    // its commas. Each entry is the option as it is passed, without the leading blank that the
    // fragments of the other lists have.
    QCOMPARE(LaunchOptions::otherOptions(),
        (QStringList {
            "--multi-midi", "--native-mt32", "--demo-mode", "--floppy-intro", "--alt-intro", "--copy-protection" }));
}

void TestLaunchOptions::fillLanguageList_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("readerCalled");

    // Sky has eight items, so 7 is the highest index that can still be selected.
    QTest::newRow("Sky selects the stored index") << "Sky" << 7 << 8 << 7 << true;
    // A reader answer of -1 means that nothing is stored. The list is filled all the same, with no
    // item selected.
    QTest::newRow("nothing stored") << "Dig" << -1 << 4 << -1 << true;
    QTest::newRow("Zak fills the Maniac items") << "Zak" << 1 << 5 << 1 << true;
    // Dig has four items with the indexes 0 to 3. The stored 4 is therefore not selected, nor is
    // it moved to the last item.
    QTest::newRow("index past the list selects nothing") << "Dig" << 4 << 4 << -1 << true;
    // For a type without items the reader must not be called, so the stored 2 has no effect.
    QTest::newRow("unknown type: empty, nothing read") << "Loom" << 2 << 0 << -1 << false;
    QTest::newRow("type in other case is unknown") << "cmi" << 2 << 0 << -1 << false;
}

void TestLaunchOptions::fillLanguageList()
{
    QFETCH(QString, type);
    QFETCH(int, stored);
    QFETCH(int, items);
    QFETCH(int, selected);
    QFETCH(bool, readerCalled);

    bool called = false;
    // Gives the stored index only for the expected target and type, and -1 otherwise. A row that
    // expects a selected item thus also proves that both were handed over correctly.
    const auto reader = [&](const QString &target, const QString &languageType) {
        called = true;
        // The reader gets the type as given; it maps "Zak" to the Maniac codes itself.
        return target == QLatin1String("target") && languageType == type ? stored : -1;
    };
    const LaunchOptions::LanguageListFill fill
        = LaunchOptions::FillLanguageList(type, QStringLiteral("target"), reader);
    // The type comes back as it was given, even if it is unknown or shares its items with another
    // type.
    QCOMPARE(fill.languageType, type);
    QCOMPARE(fill.items.size(), items);
    QCOMPARE(fill.selected, selected);
    QCOMPARE(called, readerCalled);
    // The filled items are the finished texts with their image tags, the same ones itemTexts makes
    // from the list of that type. For an unknown type both sides are empty.
    QCOMPARE(fill.items, LaunchOptions::itemTexts(LaunchOptions::languages(type)));
}

RAVOLT_TEST_GUILESS_MAIN(TestLaunchOptions)
#include "TestLaunchOptions.moc"
