/*
 * Checks the program's start and the first choice of a game: which windows are built and when, how
 * stored preferences and files are taken up, and how half-finished writes are cleaned away. Two
 * tests go through Startup::createWindows, one calls only Startup::finishInterruptedWrites, and
 * the others create just the main window from the fixture. Preferences and files are put in place
 * before the window is created, since the start reads them then. Several tests also check what
 * must stay untouched, such as a preference that was only read or a catalogue of the user's own.
 */
#include "common/MainfrmFixture.h"

#include "app/gui/Startup.h"
#include "app/gui/TReadMeFrm.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/DropDownWidth.h"
#include "common/TestEnvironment.h"
#include "launch/BootParams.h"
#include "platform/AtomicFile.h"
#include "widgets/ToggleImage.h"
#include "widgets/TrackBar.h"
#include "widgets/TrayIcon.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>

class TestMainfrmStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void interactiveWindows();
    void mainWindowPaintedFirst();
    void rememberedToggles_data();
    void rememberedToggles();
    void glyphFile_data();
    void glyphFile();
    void catalogueSeeded();
    void choosingGameLoadsSettings();
    void interruptedWritesFinished();
};

void TestMainfrmStart::interactiveWindows()
{
    MainfrmFixture f;
    Startup::Windows w = Startup::createWindows(RunMode::Interactive);
    // The whole order is compared, with the main window first; the painting test below relies on
    // that when it skips the first name.
    QCOMPARE(w.creationOrder, QStringList({ "Mainfrm", "ReadMeFrm", "tasksfrm", "toolsfrm", "Editfrm", "Optionsfrm" }));
    QVERIFY(w.main && w.readme);
    QVERIFY(w.main->isVisible());
    // The read-me window is built at the start but not shown.
    QVERIFY(!w.readme->isVisible());
    QVERIFY(!w.main->endRequested());
    // The tray icon has to use the very same menu object as the window, not a second one with like
    // entries.
    QCOMPARE(w.main->trayIcon()->menu(), control<QMenu>(w.main, "PopupMenu1"));
    QCOMPARE(w.main->trayIcon()->hint(), QString("ScummVM Ravolt 1.4.0"));
    QVERIFY(f.boxes.isEmpty());
}

// Records, at the main window's first paint, its font and which windows
// exist by then.
class FirstPaintWatcher : public QObject
{
public:
    // Set once and not cleared, so later paints cannot overwrite what the first one recorded.
    bool painted = false;
    QString family;
    QStringList windows;

protected:
    // Installed on the application, so it sees the events of all objects in this thread; returning
    // false lets each event go on to its receiver.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the widget named Mainfrm gets past this test, which is what makes the cast to
        // QWidget below valid.
        if (!painted && event->type() == QEvent::Paint && watched->objectName() == QLatin1String("Mainfrm")) {
            painted = true;
            family = static_cast<QWidget *>(watched)->font().family();
            // Hidden top-level windows are in this list as well, so one that was built too early
            // is seen even if it was not shown.
            for (const QWidget *top : QApplication::topLevelWidgets())
                if (!top->objectName().isEmpty())
                    windows << top->objectName();
        }
        return false;
    }
};

// The main window is on screen, whole and in the chosen interface font,
// before the hidden windows are built behind it.
void TestMainfrmStart::mainWindowPaintedFirst()
{
    MainfrmFixture f;
    const QStringList families = QFontDatabase::families();
    // Any installed family but Tahoma will do; with Tahoma chosen, a window that ignored the
    // preference could pass unnoticed.
    const auto other = std::find_if(families.begin(), families.end(),
        [](const QString &family) { return family.compare("Tahoma", Qt::CaseInsensitive) != 0; });
    QVERIFY(other != families.end());
    Preferences::write(Preferences::font, *other);

    FirstPaintWatcher watcher;
    // The filter must be in place before createWindows, because the first paint is expected inside
    // that call.
    qApp->installEventFilter(&watcher);
    Startup::Windows w = Startup::createWindows(RunMode::Interactive);
    qApp->removeEventFilter(&watcher);
    // Without a paint during the start, the list of windows would be empty and the loop below
    // would pass for nothing.
    QVERIFY(watcher.painted);
    QCOMPARE(watcher.family, *other);
    QVERIFY(watcher.windows.contains("Mainfrm"));
    // The first name is the main window itself, so it is left out; the others must not have
    // existed yet at the first paint.
    for (const QString &later : w.creationOrder.mid(1))
        QVERIFY2(!watcher.windows.contains(later), qPrintable(later));
    QCOMPARE(w.main->font().family(), *other);
}

// Only a missing value and 1 switch a toggle on. Other numbers, such as 5, switch it off and are
// not treated as true.
void TestMainfrmStart::rememberedToggles_data()
{
    QTest::addColumn<int>("stored"); // -1: never written
    QTest::addColumn<int>("state");

    QTest::newRow("missing") << -1 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("5") << 5 << 0;
    // The test takes -1 as the mark for "never written", so the negative number that gets stored
    // is -2.
    QTest::newRow("-1") << -2 << 0;
}

void TestMainfrmStart::rememberedToggles()
{
    QFETCH(int, stored);
    QFETCH(int, state);
    // Each toggle alone, so one preference cannot stand in for the other.
    for (bool closeOnRun : { false, true }) {
        MainfrmFixture f;
        if (stored != -1)
            Preferences::write(closeOnRun ? Preferences::closeonrun : Preferences::alwayswriteini, stored);
        TMainfrm *w = f.create();
        // The toggle that is not under test must keep its default, 1, in each pass.
        QCOMPARE(control<ToggleImage>(w, "imgCloseOnRun")->state(), closeOnRun ? state : 1);
        QCOMPARE(control<ToggleImage>(w, "imgWriteIni")->state(), closeOnRun ? 1 : state);
        // Reading writes nothing back.
        const std::optional<int> read
            = Preferences::read(closeOnRun ? Preferences::closeonrun : Preferences::alwayswriteini);
        // A missing preference must still be missing afterwards, and an odd value such as 5 must
        // not be corrected to 0 or 1.
        QCOMPARE(read, stored == -1 ? std::optional<int>() : std::optional<int>(stored));
    }
}

// The limit is 140: a stored 139 has the old file deleted, 140 and above keep it. A version that
// was never written keeps it too.
void TestMainfrmStart::glyphFile_data()
{
    QTest::addColumn<int>("glyphversion"); // -1: never written
    QTest::addColumn<bool>("kept");

    QTest::newRow("missing") << -1 << true;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("139") << 139 << false;
    QTest::newRow("140") << 140 << true;
    QTest::newRow("141") << 141 << true;
}

void TestMainfrmStart::glyphFile()
{
    QFETCH(int, glyphversion);
    QFETCH(bool, kept);
    MainfrmFixture f;
    if (glyphversion != -1)
        Preferences::write(Preferences::glyphversion, glyphversion);
    // The file has to lie there before create(), which is the step that may delete it.
    TestSupport::writeFile(f.path("Glyphs.htm"), "<html></html>");
    f.create();
    QCOMPARE(QFile::exists(f.path("Glyphs.htm")), kept);
    QVERIFY(f.boxes.isEmpty());
}

void TestMainfrmStart::catalogueSeeded()
{
    MainfrmFixture f;
    const QString catalogue = f.path("ScummVMRavolt.ini");
    // Makes sure the fixture brings no catalogue of its own, or the comparison below would not
    // show that the start wrote it.
    QVERIFY(!QFile::exists(catalogue));
    TMainfrm *w = f.create();
    QCOMPARE(TestSupport::readFile(catalogue), Catalogue::builtInCatalogue());
    // A rough lower bound, so the built-in catalogue can change without breaking the test.
    QVERIFY(control<ImageListBox>(w, "comboboxgame")->count() > 100);
    QCOMPARE(control<ImageListBox>(w, "comboboxgame")->currentIndex(), -1);
    QVERIFY(!w->endRequested());

    // An existing catalogue is the user's: kept as it is.
    MainfrmFixture g;
    const QByteArray own = "[sky]\r\nlongname=Beneath A Steel Sky\r\ngametype=Revolution\r\n";
    g.writeCatalogue(own);
    TMainfrm *v = g.create();
    QCOMPARE(TestSupport::readFile(g.path("ScummVMRavolt.ini")), own);
    // The user's file has one game, so a count of 1 shows that no built-in games were mixed in.
    QCOMPARE(control<ImageListBox>(v, "comboboxgame")->count(), 1);
}

// Choosing a game must fill the controls from three sources: its section in ScummVM's settings,
// its catalogue entry, and the saved games on disk. Choosing another game afterwards must clear
// all of it.
void TestMainfrmStart::choosingGameLoadsSettings()
{
    MainfrmFixture f;
    // queen has neither languagetype nor bootparamtype, which is what the last part of the test
    // needs.
    f.writeCatalogue("[queen]\r\nlongname=Flight of the Amazon Queen\r\ngametype=Other\r\n\r\n"
                     "[sky]\r\nlongname=Beneath A Steel Sky\r\ngametype=Revolution\r\nlanguagetype=Sky\r\n"
                     "bootparamtype=MI1\r\n");
    const QString game = f.path("games/sky/");
    QVERIFY(QDir().mkpath(game));
    const QString saves = f.path("saves/");
    QVERIFY(QDir().mkpath(saves));
    // A save here is 12 filler bytes, then the name and a closing zero byte: "Control room" has 12
    // letters, so 13 bytes are taken, and "Reactor" has 7, so 8.
    TestSupport::writeFile(saves + "sky.s01", QByteArray(12, 'x') + QByteArray("Control room", 13));
    TestSupport::writeFile(saves + "sky.s05", QByteArray(12, 'x') + QByteArray("Reactor", 8));
    TestSupport::writeFile(f.iniPath(),
        "[scummvm]\nsavepath=" + saves.toUtf8() + "\n\n[sky]\npath=" + game.toUtf8()
            + "\nfullscreen=true\nsubtitles=false\ntempo=130\nlanguage=fr\n");
    // An older ScummVM: the launcher reads the saves itself.
    f.writeStandIn();

    TMainfrm *w = f.createShown();
    // Typed before choosing: replaced by the game's list.
    control<DropDownBox>(w, "comboboxBootParam")->setEditText("999");
    QVERIFY(f.chooseGame("sky"));
    QVERIFY(f.boxes.isEmpty());
    QCOMPARE(control<QLineEdit>(w, "editboxpath")->text(), game);
    QCOMPARE(control<ToggleImage>(w, "imgFullscreen")->state(), 1);
    QCOMPARE(control<ToggleImage>(w, "imgSubtitles")->state(), 0);
    QCOMPARE(control<TrackBar>(w, "trackbarMusicTempo")->value(), 130);

    QVERIFY(control<ImageListBox>(w, "comboboxlanguage")->isEnabled());
    QCOMPARE(control<ImageListBox>(w, "comboboxlanguage")->count(), 8);
    QCOMPARE(control<ImageListBox>(w, "comboboxlanguage")->currentIndex(), 2); // fr in the Sky row
    QCOMPARE(w->launchSettings().LanguageType, QString("Sky"));

    // Count, first entry and width are checked against this list, so its content can change
    // without touching the test.
    const QStringList boot = FillBootParamList("MI1");
    QVERIFY(!boot.isEmpty());
    QCOMPARE(control<DropDownBox>(w, "comboboxBootParam")->count(), boot.size());
    QCOMPARE(control<DropDownBox>(w, "comboboxBootParam")->itemText(0), boot[0]);
    // The typed 999 is gone and no entry has been put in its place.
    QCOMPARE(control<DropDownBox>(w, "comboboxBootParam")->currentText(), QString());
    control<DropDownBox>(w, "comboboxBootParam")->showPopup(); // the list is sized as it opens
    QCOMPARE(control<DropDownBox>(w, "comboboxBootParam")->view()->minimumWidth(),
        ListDropDownWidth(boot, w->fontMetrics()));
    control<DropDownBox>(w, "comboboxBootParam")->hidePopup();

    QVERIFY(control<ImageListBox>(w, "comboboxLoadGame")->isEnabled());
    QCOMPARE(control<ImageListBox>(w, "comboboxLoadGame")->count(), 2);
    // The number comes from the file's ending and not from its place in the list: sky.s05 is the
    // second entry but is shown as 5.
    QCOMPARE(control<ImageListBox>(w, "comboboxLoadGame")->visibleText(0), QString("1: Control room"));
    QCOMPARE(control<ImageListBox>(w, "comboboxLoadGame")->visibleText(1), QString("5: Reactor"));

    // A game without language type, boot parameters or saves.
    QVERIFY(f.chooseGame("queen"));
    // These lists were filled for sky a moment ago, so the checks catch anything left over from
    // the game before.
    QVERIFY(!control<ImageListBox>(w, "comboboxlanguage")->isEnabled());
    QCOMPARE(control<DropDownBox>(w, "comboboxBootParam")->count(), 0);
    QVERIFY(!control<ImageListBox>(w, "comboboxLoadGame")->isEnabled());
    QCOMPARE(w->launchSettings().LanguageType, QString());
}

// What killed writes left is gone after the start's first step, and
// nothing else has changed.
void TestMainfrmStart::interruptedWritesFinished()
{
    MainfrmFixture f;
    f.writeCatalogue("[sky]\r\nlongname=Sky\r\n");
    // The two texts differ in length, 35 and 25 bytes, so writing the new one over the old one
    // leaves 10 bytes behind. The file on disk then ends in the stray line "lume=192", the rest of
    // music_volume=192.
    const QByteArray oldIni = "[sky]\r\npath=/g/\r\nmusic_volume=192\r\n";
    const QByteArray newIni = "[sky]\r\npath=/games/sky/\r\n";
    // ScummVM's file was being rewritten in place: the new text over the
    // old one's tail.
    TestSupport::writeFile(f.iniPath(), newIni + oldIni.mid(newIni.size()));
    QDir().mkpath(AtomicFile::journalFolder());
    // The journal knows the file, its old text and its new text, which is what the start needs to
    // finish the write.
    TestSupport::writeFile(
        AtomicFile::journalFolder() + "/cut.journal", AtomicFile::journalFor(f.iniPath(), oldIni, newIni));
    // Names of temporary copies: a dot, the name of one of the program's own files, a random part
    // and the ending .ravolt-save.
    const QStringList copies { ".ScummVMRavolt.ini.3kq9.ravolt-save", ".BACKUPScummVMRavolt.ini.x1.ravolt-save",
        "." + QFileInfo(f.iniPath()).fileName() + ".a0b.ravolt-save", ".ScummVM Ravolt.txt.zz.ravolt-save" };
    // Near misses that must survive: two without the leading dot and the ending, one with the full
    // form but for a file not among those above, and one unrelated.
    const QStringList others { "ScummVMRavolt.ini.bak", "ScummVMRavolt.ini.3kq9", ".Glyphs.htm.x1.ravolt-save",
        "notes.txt" };
    // Each file holds its own name as content, so a changed or swapped file would be noticed.
    for (const QString &name : copies + others)
        TestSupport::writeFile(f.path(name), name.toUtf8());
    // Taken after all files are in place and with hidden ones, since the copies start with a dot.
    QStringList before = QDir(f.dir()).entryList(QDir::Files | QDir::Hidden);

    Startup::finishInterruptedWrites();
    // The interrupted write is carried through to the new text; the old one is not put back.
    QCOMPARE(TestSupport::readFile(f.iniPath()), newIni);
    // A journal that has done its work must be gone.
    QCOMPARE(QDir(AtomicFile::journalFolder()).entryList(QDir::Files), QStringList());
    for (const QString &name : copies)
        before.removeAll(name);
    // Expected is the earlier list without the copies, so a file deleted or added beyond that
    // fails here.
    QCOMPARE(QDir(f.dir()).entryList(QDir::Files | QDir::Hidden), before);
    for (const QString &name : others)
        QCOMPARE(TestSupport::readFile(f.path(name)), name.toUtf8());
}

RAVOLT_TEST_MAIN(TestMainfrmStart)
#include "TestMainfrmStart.moc"
