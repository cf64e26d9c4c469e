/*
 * Checks how the saved games of a ScummVM target are found on disk and turned into the "slot:
 * description" items of a list. Test cases write small save files into a fixture's folder, point
 * the INI file's savepath there and call FillSavedGames with nothing but the target name, so the
 * folder has to come from the configuration. The save helper builds the file contents that the
 * cases share. The INI file and the saves must therefore be in place before the call.
 */
#include "common/SettingsFixture.h"
#include "common/TestEnvironment.h"
#include "formats/TMemIniFile.h"
#include "launch/SavedGames.h"

#include <QDir>
#include <QTest>

using Files = QList<QPair<QString, QByteArray>>;

namespace
{

// A save whose description field holds text.
QByteArray save(const QByteArray &description, qsizetype padTo = 64)
{
    // The length of 12 is passed because the header holds zero bytes, at which a plain C string
    // would end. The description starts at offset 12.
    QByteArray bytes = QByteArray("SCVM\0\0\0\0\0\0\0\x5E", 12) + description;
    // Pads with zeros and never cuts: save("Start") gives 17 bytes grown to 64, so zeros end the
    // text. With padTo 0 the file stops at the last character.
    bytes.resize(qMax(bytes.size(), padTo), '\0');
    return bytes;
}

} // namespace

class TestSavedGames : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot named X_data to supply the rows for X, so both names must change
    // together.
    void list_data();
    void list();
    void allSlots();
    void saveFolder_data();
    void saveFolder();
    void saveThatCannotBeOpened_data();
    void saveThatCannotBeOpened();
};

void TestSavedGames::list_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("items");

    // Exactly 32 characters, the longest description expected back: with "MORE" appended, the last
    // four characters must not show up in the item.
    const QByteArray name32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    QTest::newRow("none") << Files {} << QStringList {};
    // Slot 80 is the last one listed, so the file for slot 81 is there but yields no item.
    QTest::newRow("slots 0, 7 and 81") << Files { { "sky.s00", save("Start") }, { "sky.s07", save("Seven") },
        { "sky.s81", save("Beyond") } } << QStringList { "0: Start", "7: Seven" };
    // Compared as text, "10: Ten" would come before "9: Nine"; the order has to follow the slot
    // number.
    QTest::newRow("ascending by slot, not by name")
        << Files { { "sky.s10", save("Ten") }, { "sky.s09", save("Nine") } } << QStringList { "9: Nine", "10: Ten" };
    // The bytes start with the gzip signature. "Hidden" stands at offset 12, where a plain save
    // has its description, so reading without a look at the signature would show it. The slot is
    // still listed, with nothing after the colon.
    QTest::newRow("compressed save") << Files { { "sky.s00", QByteArray("\x1F\x8B\x08\0\0\0\0\0\0\0\0\0Hidden", 18) } }
                                     << QStringList { "0: " };
    QTest::newRow("32 characters without a zero")
        << Files { { "sky.s01", save(name32 + "MORE") } } << QStringList { "1: " + name32 };
    QTest::newRow("ends at the file's end") << Files { { "sky.s01", save("Short", 0) } } << QStringList { "1: Short" };
    // A file too short to reach the description still counts as a save and keeps its slot in the
    // list.
    QTest::newRow("shorter than 12 bytes") << Files { { "sky.s02", QByteArray("SCVM") } } << QStringList { "2: " };
    QTest::newRow("empty file") << Files { { "sky.s02", QByteArray() } } << QStringList { "2: " };
    // One byte is not enough to compare with the two-byte gzip signature, so this guards the check
    // against reading past the end.
    QTest::newRow("one byte of gzip") << Files { { "sky.s02", QByteArray("\x1F") } } << QStringList { "2: " };
    // The length of 8 keeps the zero and "Rest" in the data; otherwise the literal would end at
    // "Cut" and the row would prove nothing.
    QTest::newRow("zero byte ends it") << Files { { "sky.s03", save(QByteArray("Cut\0Rest", 8)) } }
                                       << QStringList { "3: Cut" };
    QTest::newRow("UTF-8 description") << Files { { "sky.s04", save("Caf\xC3\xA9 \xE2\x82\xAC") } }
                                       << QStringList { "4: Café €" };
    // E9 followed by a blank is not valid UTF-8, so the text has to be read as 8-bit. Byte 80
    // becomes the euro sign in Windows-1252, while Latin-1 has a control character there.
    QTest::newRow("8-bit description") << Files { { "sky.s04", save("Caf\xE9 \x80") } } << QStringList { "4: Café €" };
    // A slot file needs the exact target name, ".s" and two digits, with nothing after them.
    QTest::newRow("names that are not slots") << Files { { "sky.s7", save("One digit") },
        { "sky.s007", save("Three digits") }, { "sky.s01.bak", save("Backup") }, { "monkey.s01", save("Other game") },
        { "SKY.s01", save("Other case") } } << QStringList {};
}

void TestSavedGames::list()
{
    // The Files alias is needed here: the comma inside QPair<QString, QByteArray> would split the
    // macro's arguments.
    QFETCH(Files, files);
    QFETCH(QStringList, items);
    SettingsFixture f;
    const QString saves = f.path("saves/");
    QVERIFY(QDir().mkpath(saves));
    for (const auto &file : files)
        TestSupport::writeFile(saves + file.first, file.second);
    f.writeIni("[scummvm]\nsavepath=" + saves.toUtf8() + "\n");

    const SavedGameList list = FillSavedGames("sky");
    QCOMPARE(list.items, items);
    // Without an error the box is enabled exactly when there are items. An error breaks this rule,
    // as saveThatCannotBeOpened shows.
    QCOMPARE(list.enabled, !items.isEmpty());
    QVERIFY(list.error.isEmpty());
}

void TestSavedGames::allSlots()
{
    SettingsFixture f;
    const QString saves = f.path("saves/");
    QVERIFY(QDir().mkpath(saves));
    QStringList expected;
    for (int slot = 0; slot <= 81; ++slot) {
        TestSupport::writeFile(SaveFileName(saves, "sky", slot), save("Slot " + QByteArray::number(slot)));
        // Both %1 are filled by the one arg call, so slot 7 gives "7: Slot 7". Slot 81 is written
        // but not expected, which leaves 81 items, 0 to 80.
        if (slot <= 80)
            expected.append(QStringLiteral("%1: Slot %1").arg(slot));
    }
    f.writeIni("[scummvm]\nsavepath=" + saves.toUtf8() + "\n");
    const SavedGameList list = FillSavedGames("sky");
    QCOMPARE(list.items, expected);
    QVERIFY(list.enabled);
}

void TestSavedGames::saveFolder_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("folder"); // relative to the fixture, or "default"

    QTest::newRow("as the options window stores it") << QByteArray("[ScummVM]\r\nsavepath=%1/saves/\r\n") << "saves/";
    // No slash ends this path, yet the expected folder has one: callers append the file name
    // directly.
    QTest::newRow("ScummVM's own section and form") << QByteArray("# c\n[scummvm]\nsavepath=%1/saves\n") << "saves/";
    QTest::newRow("blanks around it") << QByteArray("[scummvm]\nsavepath =  %1/saves/  \n") << "saves/";
    QTest::newRow("empty") << QByteArray("[scummvm]\nsavepath=\n") << "default";
    // A savepath in a game's section does not set the common folder.
    QTest::newRow("absent") << QByteArray("[sky]\nsavepath=%1/saves/\n") << "default";
    QTest::newRow("no configuration") << QByteArray() << "default";
}

void TestSavedGames::saveFolder()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, folder);
    SettingsFixture f;
    // An empty ini means that no configuration is written, which differs from the row whose
    // savepath is present but empty.
    if (!ini.isEmpty())
        f.writeIni(QByteArray(ini).replace("%1", f.dir().toUtf8()));
    const QString expected = folder == "default" ? Paths::defaultSaveFolder() : f.path(folder);
    QCOMPARE(SaveFolder(TMemIniFile(f.iniPath())), expected);

    QVERIFY(QDir().mkpath(expected));
    // The second half proves that FillSavedGames looks in the folder that SaveFolder reports, by
    // placing a single save there.
    const QString file = SaveFileName(expected, "sky", 5);
    TestSupport::writeFile(file, save("Found"));
    const SavedGameList list = FillSavedGames("sky");
    // Removed before the comparison, since a failing QCOMPARE returns at once and would leave the
    // file in the folder.
    QFile::remove(file);
    QCOMPARE(list.items, QStringList { "5: Found" });
}

void TestSavedGames::saveThatCannotBeOpened_data()
{
    QTest::addColumn<bool>("unreadable"); // else a folder with the save's name
    QTest::newRow("folder") << false;
    QTest::newRow("unreadable file") << true;
}

void TestSavedGames::saveThatCannotBeOpened()
{
    QFETCH(bool, unreadable);
    SettingsFixture f;
    const QString saves = f.path("saves/");
    QVERIFY(QDir().mkpath(saves));
    TestSupport::writeFile(saves + "sky.s02", save("Two"));
    TestSupport::writeFile(saves + "sky.s09", save("Nine"));
    const QString bad = saves + "sky.s05";
    const QString first = saves + "ff.s00"; // the failing save comes before any item
    QVERIFY(QDir().mkpath(first));
    if (unreadable) {
        TestSupport::writeFile(bad, save("Five"));
        QFile::setPermissions(bad, QFileDevice::Permissions());
        QFile probe(bad);
        // Permissions do not stop a privileged user such as root, for whom the open succeeds and
        // the case cannot be produced.
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user may read unreadable files");
    } else {
        QVERIFY(QDir().mkpath(bad));
    }
    f.writeIni("[scummvm]\nsavepath=" + saves.toUtf8() + "\n");

    const SavedGameList list = FillSavedGames("sky");
    // Slots are read in ascending order: 2 is kept, 5 fails, and 9 is not reached although its
    // file is fine.
    QCOMPARE(list.items, QStringList { "2: Two" });
    QVERIFY(list.enabled);
    // Only the start is compared for both rows, because the reason for an unreadable file comes
    // from the system and may vary.
    QVERIFY2(list.error.startsWith(QString("Cannot open file \"%1\". ").arg(bad)), qPrintable(list.error));
    if (!unreadable)
        QCOMPARE(list.error, QString("Cannot open file \"%1\". It is a folder.").arg(bad));

    // Loading stops before the box could be disabled.
    const SavedGameList none = FillSavedGames("ff");
    QVERIFY(none.items.isEmpty());
    // An empty list is enabled here, unlike the one for a folder without saves, where the box is
    // disabled.
    QVERIFY(none.enabled);
    QVERIFY(!none.error.isEmpty());
}

RAVOLT_TEST_GUILESS_MAIN(TestSavedGames)
#include "TestSavedGames.moc"
