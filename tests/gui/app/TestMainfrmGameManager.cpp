/*
 * Opens Game Manager from the main window's menu and checks what the main window shows once it has
 * closed. Each test writes a catalogue before the window is created, then hands the window a
 * TEditfrm through setEditorWindow. The menu command returns only when the editor closes, so the
 * steps taken inside the editor are queued beforehand, as a timer or from a message box handler,
 * and run while the command is still in progress. Results come back through captured locals, which
 * are checked afterwards along with the main window's list, the files and the message boxes.
 */
#include "common/MainfrmFixture.h"

#include "catalogue/CatalogueFile.h"
#include "catalogue/GameList.h"
#include "catalogue/gui/TEditfrm.h"
#include "common/OddFiles.h"
#include "common/TestEnvironment.h"
#include "platform/RegularFile.h"
#include "widgets/TrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace
{

// Two games, which the lists show in this order, so that index 1 is beta. The renaming test
// depends on that order.
const QByteArray Catalogue_ = ";c\r\n[alpha]\r\nlongname=Alpha\r\ngametype=SCUMM\r\n"
                              "[beta]\r\nlongname=Beta\r\ngametype=Other\r\n";

// Opens Game Manager from the launcher's menu and, while it is shown,
// does `work` in it and closes it. False when the window never showed.
bool runGameManager(TMainfrm *main, TEditfrm *editor, const std::function<void()> &work)
{
    // Stays false unless the queued work runs before trigger returns, so a command that opened
    // nothing fails the caller's check.
    bool shown = false;
    // Queued before the trigger below, as nothing after that call runs until the editor is closed.
    // The lambda holds references to this function's locals and must therefore finish before it
    // returns. Closing the editor is the last step, which lets trigger return.
    QTimer::singleShot(0, editor, [&] {
        shown = editor->isVisible();
        work();
        editor->close();
    });
    main->findChild<QAction *>(QStringLiteral("MenuGameManager"))->trigger();
    return shown;
}

// Collects the full item texts, not just the names a user sees: the glyph's IMG tag comes first,
// then the name, then the target in a comment, as in "Alpha<!--alpha-->". Comparing them checks
// glyph, name, target and order at once.
QStringList visibleGames(TMainfrm *main)
{
    auto *games = main->findChild<ImageListBox *>(QStringLiteral("comboboxgame"));
    QStringList out;
    for (int i = 0; i < games->count(); ++i)
        out.append(games->fullText(i));
    return out;
}

} // namespace

class TestMainfrmGameManager : public QObject
{
    Q_OBJECT

private slots:
    // Windows are closed in the middle of tests. By default Qt quits the application when the last
    // visible one goes, which could end an event loop that a test still needs.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void renamedAfterClosing();
    void restoreOriginalListsBuiltInGames();
    void catalogueReplacedByAFifo();
    void addCommandsBesideGameManager();
};

// Renames beta to a name that sorts before Alpha. It moves from second place to first but keeps
// its target, so the expected list shows both that the catalogue was read again and that it was
// sorted again.
void TestMainfrmGameManager::renamedAfterClosing()
{
    MainfrmFixture f;
    f.writeCatalogue(Catalogue_);
    TMainfrm *main = f.createShown();
    TEditfrm editor;
    main->setEditorWindow(&editor);
    QVERIFY(main->findChild<QAction *>(QStringLiteral("MenuGameManager"))->isEnabled());
    // A game is chosen and a path filled in first, so that the later checks for no choice and an
    // empty path have something to detect.
    QVERIFY(f.chooseGame("beta"));
    main->findChild<QLineEdit *>(QStringLiteral("editboxpath"))->setText(QStringLiteral("/games/beta/"));
    auto *tray = main->findChild<TrayIcon *>();
    QMenu *menu = tray->menu();
    QVERIFY(menu);

    // Starts as the real menu, not null, so the null found later can only have been read while the
    // editor was open.
    QMenu *menuWhileOpen = menu;
    const bool shown = runGameManager(main, &editor, [&] {
        menuWhileOpen = tray->menu();
        auto *games = editor.findChild<ImageListBox *>(QStringLiteral("comboboxeditgame"));
        games->setCurrentIndex(1);
        // QComboBox emits activated for a choice by the user, not for an index set from code, so
        // the signal is sent by hand to make the editor load beta before its name is changed.
        emit games->activated(1);
        auto *name = editor.findChild<QLineEdit *>(QStringLiteral("editLongname"));
        name->setText(QStringLiteral("Aardvark"));
        QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("btnSave")), Qt::LeftButton);
    });
    QVERIFY(shown);
    // The tray has no menu while Game Manager is open and gets the same QMenu object back
    // afterwards, not a new one.
    QCOMPARE(menuWhileOpen, nullptr);
    QCOMPARE(tray->menu(), menu);
    // The list is read again, nothing is chosen and the options are cleared.
    QCOMPARE(visibleGames(main),
        QStringList({ "<IMG src=\"idx:21\" align=\"middle\"> Aardvark<!--beta-->",
            "<IMG src=\"idx:21\" align=\"middle\"> Alpha<!--alpha-->" }));
    QCOMPARE(main->findChild<ImageListBox *>(QStringLiteral("comboboxgame"))->currentIndex(), -1);
    QCOMPARE(main->findChild<QLineEdit *>(QStringLiteral("editboxpath"))->text(), QString());
    QVERIFY(f.boxes.isEmpty());
}

void TestMainfrmGameManager::restoreOriginalListsBuiltInGames()
{
    MainfrmFixture f;
    f.writeCatalogue(Catalogue_);
    TMainfrm *main = f.createShown();
    TEditfrm editor;
    main->setEditorWindow(&editor);
    QStringList editorList;
    QVERIFY(runGameManager(main, &editor, [&] {
        // The click is handled before mouseClick returns, so the list gathered next is the
        // editor's state after the restore.
        QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("btnRestoreOriginal")), Qt::LeftButton);
        auto *games = editor.findChild<ImageListBox *>(QStringLiteral("comboboxeditgame"));
        for (int i = 0; i < games->count(); ++i)
            editorList.append(games->fullText(i));
    }));
    // The editor's list stayed; the main window shows the built-in games.
    QCOMPARE(editorList.size(), 2);
    // The file on disk already holds the built-in catalogue, although the editor still listed the
    // two old games.
    QCOMPARE(TestSupport::readFile(f.path("ScummVMRavolt.ini")), Catalogue::builtInCatalogue());
    // The expected list is built with the catalogue's own functions. The glyphs have to be put in
    // before comparing, because the window's full texts contain them.
    Catalogue::GameList builtIn = Catalogue::LoadGameList(0);
    Catalogue::ApplyCompatibilityGlyphs(builtIn.items);
    // The fixed count guards the comparison below, which would also pass if both lists were empty
    // or cut short in the same way.
    QCOMPARE(visibleGames(main).size(), 130);
    QCOMPARE(visibleGames(main), builtIn.items);
    QCOMPARE(f.boxTexts(), QStringList({ QString(Catalogue::RestoreQuestion).replace('\r', '\n') }));
}

// A FIFO put in the catalogue's place after the start: Game Manager
// opens, says why it has no games, and nothing waits on the FIFO.
void TestMainfrmGameManager::catalogueReplacedByAFifo()
{
    MainfrmFixture f;
    f.writeCatalogue(Catalogue_);
    TMainfrm *main = f.createShown();
    TEditfrm editor;
    main->setEditorWindow(&editor);
    const QString catalogue = Catalogue::catalogueFileName();
    // The catalogue has to go first, since a FIFO cannot be made at a path that already exists.
    QVERIFY(QFile::remove(catalogue));
    QVERIFY(OddFiles::makeFifo(catalogue));
    const OddFiles::FifoWatchdog watchdog({ catalogue }, 1000);
    // No list can have -1 items, so 0 afterwards means the editor was really asked and was empty.
    int games = -1;
    QVERIFY(runGameManager(
        main, &editor, [&] { games = editor.findChild<ImageListBox *>(QStringLiteral("comboboxeditgame"))->count(); }));
    QVERIFY2(!watchdog.fired(), "Game Manager waited on the FIFO");
    QCOMPARE(games, 0);
    // Without this check the loop below would pass when no box was shown at all. The number of
    // boxes is left open, but each must give the same reason.
    QVERIFY(!f.boxTexts().isEmpty());
    for (const QString &text : f.boxTexts())
        QCOMPARE(text, RegularFile::openErrorMessage(catalogue, RegularFile::NotRegularReason));
}

void TestMainfrmGameManager::addCommandsBesideGameManager()
{
    MainfrmFixture f;
    f.writeCatalogue(Catalogue_);
    TMainfrm *main = f.createShown();
    auto *manager = main->findChild<QAction *>(QStringLiteral("MenuGameManager"));
    // Finds the menu that holds the command through the action itself. With no associated object
    // the list stays empty, indexOf gives -1 and the next check fails, instead of front() being
    // called on an empty list.
    const QList<QAction *> items = manager->associatedObjects().isEmpty()
        ? QList<QAction *>()
        : qobject_cast<QMenu *>(manager->associatedObjects().front())->actions();
    const qsizetype at = items.indexOf(manager);
    QVERIFY(at >= 0);
    QCOMPARE(items.value(at + 1)->text(), QStringLiteral("Add Games From ScummVM"));
    QCOMPARE(items.value(at + 1)->objectName(), QStringLiteral("MenuAddGames"));
    QCOMPARE(items.value(at + 2)->text(), QStringLiteral("Add a Folder of Games"));

    // The menu's add command opens Game Manager with its own command, so
    // that Discard All Changes there can take the addition back.
    TEditfrm editor;
    main->setEditorWindow(&editor);
    // The section name becomes the game's target and the description its name, which gives "Monkey
    // Island 2 (VGA)<!--monkey2-vga-->" in the list checked at the end.
    f.writeIni("[monkey2-vga]\ngameid=monkey2\nengineid=scumm\ndescription=Monkey Island 2 (VGA)\n");
    QStringList shown;
    // Takes over the answering of message boxes, so this test counts them in its own list. Each
    // box is answered with 1.
    MessageBoxes::setTestHandler([&](const MessageBoxes::Shown &box) {
        shown.append(box.text);
        // The handler runs while the command is still waiting for its answer, so the check and the
        // closing are queued for when the editor's event loop runs again.
        if (box.kind == MessageBoxes::Kind::Information)
            QTimer::singleShot(0, &editor, [&] {
                QVERIFY(editor.findChild<QPushButton *>(QStringLiteral("btnDiscardChanges"))->isEnabled());
                editor.close();
            });
        return 1;
    });
    main->findChild<QAction *>(QStringLiteral("MenuAddGames"))->trigger();
    QCOMPARE(shown.size(), 2);
    QVERIFY(visibleGames(main).join(QString()).contains(QStringLiteral("Monkey Island 2 (VGA)<!--monkey2-vga-->")));
}

RAVOLT_TEST_MAIN(TestMainfrmGameManager)
#include "TestMainfrmGameManager.moc"
