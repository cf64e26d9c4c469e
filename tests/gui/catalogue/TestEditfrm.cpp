/*
 * Opens the game editing window on a small catalogue file and works it as a user would, then
 * checks the controls, the message boxes and the bytes of the file. Each case builds its own
 * Fixture_, which supplies a launcher folder, a preference store and scripted answers to boxes,
 * and creates the window only when open() is called. Files and preferences that the window should
 * find must therefore be written before that. Saving, discarding and adding games are judged by
 * comparing the file with the original catalogue text.
 */
#include "catalogue/CatalogueEditor.h"
#include "catalogue/GameItem.h"
#include "catalogue/GamesFromScummVM.h"
#include "catalogue/gui/TEditfrm.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "platform/Paths.h"
#include "platform/RegistryStore.h"
#include "platform/SettingsRegistryStore.h"
#include "settings/Preferences.h"
#include "settings/ScummVMIni.h"
#include "widgets/ClickLabel.h"
#include "widgets/ImageListBox.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Pictures.h"
#include "widgets/ToggleImage.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using TestSupport::readFile;
using TestSupport::writeFile;

namespace
{

// The sections are out of order so that sorting shows. They also hold awkward values: gamma has a
// differently cased key, a lower-case game type and a compatibility of 30, beyond the last entry
// 21, while beta has no compatibility or demo entry at all.
const QByteArray Fixture = ";header\r\n\r\n"
                           "[gamma]\r\nLongName=Gamma\r\ngametype=scumm\r\nIsDemo=0\r\ncompatibility=30\r\n\r\n"
                           "[alpha]\r\nlongname=Alpha\r\ngametype=SCUMM\r\nIsDemo=1\r\ncompatibility=19\r\n"
                           "bootparamtype=FOA\r\n"
                           "[beta]\r\nlongname=Beta\r\ngametype=Humongous\r\nlanguagetype=Dig\r\n";

// A launcher folder and preferences of the test's own; boxes are answered
// from a list (Yes when it is empty) and remembered.
struct Fixture_ {
    // Declared before the store, whose path lies inside this folder.
    QTemporaryDir dir;
    SettingsRegistryStore store { dir.filePath("registry") };
    QList<MessageBoxes::Shown> boxes;
    // Answers are used from the front, one per box; once they run out, each box gets 1, which is
    // Yes.
    QList<int> answers;
    std::unique_ptr<TEditfrm> frm;

    explicit Fixture_(const QByteArray &catalogue = Fixture)
    {
        RegistryStore::setInstance(&store);
        Paths::setLauncherFolder(dir.path());
        // A null array means that no catalogue file is written, which lets a test put something
        // else at that path.
        if (!catalogue.isNull())
            writeFile(file(), catalogue);
        MessageBoxes::setTestHandler([this](const MessageBoxes::Shown &shown) {
            boxes.append(shown);
            return answers.isEmpty() ? 1 : answers.takeFirst();
        });
    }
    ~Fixture_()
    {
        // The window goes first, while the message handler, the launcher folder and the store it
        // may use are still in place.
        frm.reset();
        MessageBoxes::setTestHandler(nullptr);
        Paths::setLauncherFolder(QString());
        RegistryStore::setInstance(nullptr);
    }
    QString file() const { return dir.filePath("ScummVMRavolt.ini"); }
    // Calling this again would destroy the earlier window, and pointers to its controls with it.
    TEditfrm *open()
    {
        frm = std::make_unique<TEditfrm>();
        frm->show();
        return frm.get();
    }
    // Never returns null: a misspelt control name stops the whole test program with a message, so
    // callers use the result unchecked.
    template <typename T> T *child(const char *name) const
    {
        T *w = frm->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    void click(const char *label) const { QTest::mouseClick(child<QWidget>(label), Qt::LeftButton); }
    // A choice made by the user, as the list reports it.
    void choose(const char *list, int index) const
    {
        auto *box = child<QComboBox>(list);
        // Setting the index does not emit activated, which Qt keeps for choices made by the user,
        // so the signal is sent by hand.
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // The target is taken from each item's full text, because the visible text holds only the long
    // name. An unknown target stops the program.
    void chooseGame(const QString &target) const
    {
        auto *games = child<ImageListBox>("comboboxeditgame");
        for (int i = 0; i < games->count(); ++i) {
            if (Catalogue::GameItemTarget(games->fullText(i)) == target) {
                choose("comboboxeditgame", i);
                return;
            }
        }
        qFatal("no game %s", qPrintable(target));
    }
    bool saveEnabled() const { return child<QPushButton>("btnSave")->isEnabled(); }
};

QStringList itemTexts(QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out.append(box->itemText(i));
    return out;
}

} // namespace

class TestEditfrm : public QObject
{
    Q_OBJECT

private slots:
    // The cases close windows one after another in one process, and closing the last one must not
    // quit the application.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void window();
    void controls_data();
    void controls();
    void lists();
    void hover_data();
    void hover();
    void choosingShowsTheGame();
    void restoreLabels();
    void toggles();
    void saveAndDiscard();
    void closePromptNo();
    void unreadableCatalogue();
    void dropDownWidth();
    void addGamesFromScummVM_data();
    void addGamesFromScummVM();
};

void TestEditfrm::window()
{
    Fixture_ f;
    // Written after the fixture has installed its store and before the window exists, so the
    // window picks up this font when it is created.
    Preferences::write(Preferences::font, QStringLiteral("DejaVu Sans"));
    TEditfrm *frm = f.open();
    QCOMPARE(frm->objectName(), QString("Editfrm"));
    QCOMPARE(frm->windowTitle(), QString("Edit Games"));
    QCOMPARE(frm->size(), QSize(346, 367));
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    QCOMPARE(frm->minimumSize(), frm->maximumSize());
    const Qt::WindowFlags flags = frm->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(frm->font().family(), QString("DejaVu Sans"));
    // Every control lies inside the window.
    for (QWidget *w : frm->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isVisible())
            QVERIFY2(frm->rect().contains(w->geometry()), qPrintable(w->objectName()));
    }
}

// One row per control, with its object name, caption and tool tip. Lists, edits and toggle
// pictures leave the caption empty, and it is not compared for them.
void TestEditfrm::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption"); // for labels and buttons
    QTest::addColumn<QString>("tip");

    QTest::newRow("lblGame") << "lblGame"
                             << "Game"
                             << "";
    QTest::newRow("comboboxeditgame") << "comboboxeditgame"
                                      << ""
                                      << "Select a game";
    QTest::newRow("lblLongname") << "lblLongname"
                                 << "Long Name"
                                 << "Restore the long name to its previous setting";
    QTest::newRow("editLongname") << "editLongname"
                                  << ""
                                  << "Edit the long name";
    QTest::newRow("lblTarget") << "lblTarget"
                               << "Game Target"
                               << "";
    QTest::newRow("editTarget") << "editTarget"
                                << ""
                                << "";
    QTest::newRow("lblGametype") << "lblGametype"
                                 << "Game Type"
                                 << "Restore the game type to its previous setting";
    QTest::newRow("comboboxGameType") << "comboboxGameType"
                                      << ""
                                      << "Select a game type";
    QTest::newRow("lblCompatibility") << "lblCompatibility"
                                      << "Compatibility"
                                      << "Restore the game compatibility to irs previous setting";
    QTest::newRow("comboboxCompatibility") << "comboboxCompatibility"
                                           << ""
                                           << "Select the game compatibility";
    QTest::newRow("lblBootParams") << "lblBootParams"
                                   << "Boot Parameters"
                                   << "Restore the bootparam to its previous setting";
    QTest::newRow("comboboxbootparams") << "comboboxbootparams"
                                        << ""
                                        << "Select a boot parameter type";
    QTest::newRow("lbllanguage") << "lbllanguage"
                                 << "Language"
                                 << "Restore the language to its previous setting";
    QTest::newRow("comboboxlanguage") << "comboboxlanguage"
                                      << ""
                                      << "Select a language type";
    QTest::newRow("lblIsDemo") << "lblIsDemo"
                               << "Is A Demo"
                               << "Choose whether the game is a demo";
    QTest::newRow("imgIsDemo") << "imgIsDemo"
                               << ""
                               << "Choose whether the game is a demo";
    QTest::newRow("lblNoPrompt") << "lblNoPrompt"
                                 << "Automatic Save"
                                 << "Do not prompt to save each time changes are made and not saved";
    QTest::newRow("imgNoPrompt") << "imgNoPrompt"
                                 << ""
                                 << "Do not prompt to save each time changes are made and not saved";
    QTest::newRow("btnSave") << "btnSave"
                             << "Save Changes"
                             << "Save changes for this game";
    QTest::newRow("btnDiscardChanges") << "btnDiscardChanges"
                                       << "Discard All Changes"
                                       << "Discard the changes made to ALL games";
    QTest::newRow("btnRestoreOriginal") << "btnRestoreOriginal"
                                        << "Restore Original Settings"
                                        << "";
    QTest::newRow("btnAddGames") << "btnAddGames"
                                 << "Add Games From ScummVM"
                                 << "Add the games ScummVM knows that the catalogue does not list";
}

void TestEditfrm::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    Fixture_ f;
    f.open();
    QWidget *w = f.child<QWidget>(name.toLatin1().constData());
    QCOMPARE(w->toolTip(), tip);
    // A toggle picture also passes as a label, so it is ruled out here; it has no caption of its
    // own.
    if (auto *label = qobject_cast<QLabel *>(w); label && !qobject_cast<ToggleImage *>(w)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    }
    if (auto *button = qobject_cast<QPushButton *>(w)) {
        QCOMPARE(button->text(), caption);
        // No game has been chosen yet, so there is nothing to save or discard and those two
        // buttons are off.
        QCOMPARE(button->isEnabled(), name == "btnRestoreOriginal" || name == "btnAddGames");
        // The window's commands are alike: same height, font and default.
        auto *restore = f.child<QPushButton>("btnRestoreOriginal");
        QCOMPARE(button->height(), restore->height());
        QCOMPARE(button->font(), restore->font());
        QCOMPARE(button->autoDefault(), restore->autoDefault());
    }
    if (name == "editTarget") {
        QVERIFY(!w->isEnabled());
        QVERIFY(static_cast<QLineEdit *>(w)->isReadOnly());
    }
}

void TestEditfrm::lists()
{
    Fixture_ f;
    f.open();
    QCOMPARE(itemTexts(f.child<QComboBox>("comboboxGameType")),
        QStringList({ "SCUMM", "Humongous", "Revolution", "Other" }));
    QCOMPARE(itemTexts(f.child<QComboBox>("comboboxlanguage")),
        QStringList({ "None", "Beneath A Steel Sky", "Broken Sword 1", "Maniac Mansion/Zak McKracken",
            "Monkey Island 3 (CMI)", "Simon The Sorceror", "The Dig" }));
    // Entry 5 of the 14 is the one that FOA in the catalogue stands for, which a later case relies
    // on when it chooses alpha.
    QCOMPARE(f.child<QComboBox>("comboboxbootparams")->count(), 14);
    QCOMPARE(f.child<QComboBox>("comboboxbootparams")->itemText(5), QString("Indiana Jones And The Fate Of Atlantis"));

    // Item N of the compatibility list is glyph N and nothing else.
    auto *ratings = f.child<ImageListBox>("comboboxCompatibility");
    QCOMPARE(ratings->count(), 22);
    for (int n = 0; n < 22; ++n) {
        QCOMPARE(ratings->visibleText(n), QString());
        QCOMPARE(ratings->itemPicture(n).toImage(), Pictures::compatibilityGlyph(n).toImage());
    }
    // The game list: every section, sorted, with its glyph; none chosen.
    auto *games = f.child<ImageListBox>("comboboxeditgame");
    // Sorted by name the order is Alpha, Beta, Gamma, although the file starts with gamma. Alpha
    // shows glyph 19 as stored; Gamma's 30 is out of range and falls back to glyph 21.
    QCOMPARE(games->count(), 3);
    QCOMPARE(games->visibleText(0), QString("Alpha"));
    QCOMPARE(games->itemPicture(0).toImage(), Pictures::compatibilityGlyph(19).toImage());
    QCOMPARE(games->itemPicture(2).toImage(), Pictures::compatibilityGlyph(21).toImage());
    QCOMPARE(games->currentIndex(), -1);
}

void TestEditfrm::hover_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("underlined");
    // The one label that does not react to the pointer; the others underline themselves while it
    // is over them.
    QTest::newRow("Game") << "lblGame" << false;
    for (const char *name : { "lblLongname", "lblTarget", "lblGametype", "lblCompatibility", "lblBootParams",
             "lbllanguage", "lblIsDemo", "lblNoPrompt" })
        QTest::newRow(name) << name << true;
}

void TestEditfrm::hover()
{
    QFETCH(QString, name);
    QFETCH(bool, underlined);
    Fixture_ f;
    f.open();
    QWidget *label = f.child<QWidget>(name.toLatin1().constData());
    // The events are sent straight to the label, so the result does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(label, &enter);
    QCOMPARE(label->font().underline(), underlined);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);
    QVERIFY(!label->font().underline());
}

void TestEditfrm::choosingShowsTheGame()
{
    Fixture_ f;
    f.open();
    f.chooseGame("gamma");
    QCOMPARE(f.child<QLineEdit>("editTarget")->text(), QString("gamma"));
    QCOMPARE(f.child<QLineEdit>("editLongname")->text(), QString("Gamma"));
    // Gamma's type is "scumm" in lower case, which does not count as SCUMM, so the last entry,
    // Other, is selected.
    QCOMPARE(f.child<QComboBox>("comboboxGameType")->currentIndex(), 3);
    // The stored 30 selects nothing here, although the game list draws glyph 21 for the same game.
    QCOMPARE(f.child<QComboBox>("comboboxCompatibility")->currentIndex(), -1);
    // Filling the controls from the catalogue does not count as a change.
    QVERIFY(!f.saveEnabled());
    f.chooseGame("alpha");
    QCOMPARE(f.child<QComboBox>("comboboxGameType")->currentIndex(), 0);
    QCOMPARE(f.child<QComboBox>("comboboxCompatibility")->currentIndex(), 19);
    QCOMPARE(f.child<QComboBox>("comboboxbootparams")->currentIndex(), 5);
    QCOMPARE(f.child<ToggleImage>("imgIsDemo")->state(), 1);
    // Gamma was left unchanged, so moving on to alpha asked no question.
    QVERIFY(f.boxes.isEmpty());
}

void TestEditfrm::restoreLabels()
{
    Fixture_ f;
    f.open();
    f.chooseGame("alpha");
    auto *name = f.child<QLineEdit>("editLongname");
    // The cursor stands at the end of the loaded name, so the keys are added to it.
    QTest::keyClicks(name, " 2");
    QCOMPARE(name->text(), QString("Alpha 2"));
    QVERIFY(f.saveEnabled());
    // The name comes back through the edit, and its change is checked.
    f.click("lblLongname");
    QCOMPARE(name->text(), QString("Alpha"));
    QVERIFY(!f.saveEnabled());

    // A list put back by its label raises no check: Save stays on until
    // the next change.
    for (const char *list : { "comboboxGameType", "comboboxCompatibility", "comboboxbootparams", "comboboxlanguage" }) {
        auto *box = f.child<QComboBox>(list);
        // The index that alpha was loaded with. Entry 2, chosen next, has to differ from it for
        // Save to come on.
        const int loaded = box->currentIndex();
        f.choose(list, 2);
        QVERIFY(f.saveEnabled());
        const char *label = box->objectName() == "comboboxGameType" ? "lblGametype"
            : box->objectName() == "comboboxCompatibility"          ? "lblCompatibility"
            : box->objectName() == "comboboxbootparams"             ? "lblBootParams"
                                                                    : "lbllanguage";
        f.click(label);
        QCOMPARE(box->currentIndex(), loaded);
        QVERIFY2(f.saveEnabled(), list);
        // One letter is typed and removed again, so the name ends as it was. The edit still
        // triggers the check, which now finds no difference and turns Save off for the next round.
        QTest::keyClick(name, Qt::Key_A);
        QTest::keyClick(name, Qt::Key_Backspace);
        QVERIFY2(!f.saveEnabled(), list);
    }
    // The target's label does nothing.
    f.click("lblTarget");
    QCOMPARE(f.child<QLineEdit>("editTarget")->text(), QString("alpha"));
}

void TestEditfrm::toggles()
{
    Fixture_ f;
    f.open();
    f.chooseGame("beta");
    auto *demo = f.child<ToggleImage>("imgIsDemo");
    // Beta has no demo entry, and a missing one counts as off.
    QCOMPARE(demo->state(), 0);
    // Only the label reacts.
    QTest::mouseClick(demo, Qt::LeftButton);
    QCOMPARE(demo->state(), 0);
    f.click("lblIsDemo");
    QCOMPARE(demo->state(), 1);
    QCOMPARE(demo->pixmap().toImage(), Pictures::tick().toImage());
    QVERIFY(f.saveEnabled());
    f.click("lblIsDemo");
    // Back at the loaded state Save goes off, so the check compares values and does not merely
    // note that something was clicked.
    QVERIFY(!f.saveEnabled());

    auto *automatic = f.child<ToggleImage>("imgNoPrompt");
    QCOMPARE(automatic->state(), 0);
    f.click("lblNoPrompt");
    QCOMPARE(automatic->state(), 1);
    // Automatic saving is a setting of the window and not of the game, so it leaves Save alone.
    QVERIFY(!f.saveEnabled());
    // With it on, choosing another game saves without asking.
    f.chooseGame("gamma");
    QVERIFY(f.boxes.isEmpty());
    QVERIFY(f.child<QPushButton>("btnDiscardChanges")->isEnabled());
    // The save keeps beta's three existing lines in their order and adds the missing keys after
    // them with their defaults: compatibility 21, an empty boot parameter and 0 for the demo flag.
    // It was written even though the demo flag had been put back.
    QVERIFY(readFile(f.file()).contains("[beta]\r\nlongname=Beta\r\ngametype=Humongous\r\nlanguagetype=Dig\r\n"
                                        "compatibility=21\r\nbootparamtype=\r\nIsDemo=0\r\n\r\n"));
    // It stays on when the window is shown again.
    f.frm->close();
    f.frm->show();
    QCOMPARE(automatic->state(), 1);
}

void TestEditfrm::saveAndDiscard()
{
    Fixture_ f;
    f.open();
    f.chooseGame("alpha");
    QTest::keyClicks(f.child<QLineEdit>("editLongname"), " Renamed");
    QTest::mouseClick(f.child<QPushButton>("btnSave"), Qt::LeftButton);
    QVERIFY(!f.saveEnabled());
    auto *discard = f.child<QPushButton>("btnDiscardChanges");
    // Saving has already changed the file, so the way back is offered from here on.
    QVERIFY(discard->isEnabled());
    QVERIFY(readFile(f.file()).contains("longname=Alpha Renamed\r\n"));

    // The answer list is empty, so the question gets Yes.
    QTest::mouseClick(discard, Qt::LeftButton);
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Confirmation);
    QCOMPARE(f.boxes[0].text, Catalogue::DiscardQuestion);
    QCOMPARE(f.boxes[0].buttonCaptions, QStringList({ "&Yes", "&No" }));
    // The file must match the original byte for byte, its spacing and key spelling included.
    QCOMPARE(readFile(f.file()), Fixture);
    QVERIFY(!discard->isEnabled());
    // Discarding reloads the list and leaves no game chosen, so the target is empty and the
    // compatibility falls back to entry 21.
    QCOMPARE(f.child<ImageListBox>("comboboxeditgame")->currentIndex(), -1);
    QCOMPARE(f.child<ImageListBox>("comboboxeditgame")->visibleText(0), QString("Alpha"));
    QCOMPARE(f.child<QLineEdit>("editTarget")->text(), QString());
    QCOMPARE(f.child<QComboBox>("comboboxCompatibility")->currentIndex(), 21);
}

void TestEditfrm::closePromptNo()
{
    Fixture_ f;
    f.open();
    f.chooseGame("beta");
    f.choose("comboboxlanguage", 1);
    // 2 is No: the change is dropped, but the window still closes and the file stays as it was.
    f.answers = { 2 };
    f.frm->close();
    QVERIFY(!f.frm->isVisible());
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes[0].text, Catalogue::UnsavedChangesQuestion);
    QCOMPARE(readFile(f.file()), Fixture);
}

void TestEditfrm::unreadableCatalogue()
{
    // The null catalogue keeps the fixture from writing a file, so a folder can take its name. The
    // path then exists but cannot be read as a file.
    Fixture_ f(QByteArray {});
    QVERIFY(QDir().mkdir(f.file()));
    f.open();
    // The failure costs one error box and leaves an empty list; the window opens all the same, and
    // no backup is made.
    QVERIFY(f.frm->isVisible());
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Error);
    QCOMPARE(f.child<ImageListBox>("comboboxeditgame")->count(), 0);
    QVERIFY(!QFile::exists(f.dir.filePath("BACKUPScummVMRavolt.ini")));
}

void TestEditfrm::addGamesFromScummVM_data()
{
    QTest::addColumn<int>("answer"); // 1 Add, 2 Cancel
    QTest::addColumn<bool>("withKnownGames");
    QTest::addColumn<QStringList>("added");
    // Cancel wins over the tick: the box is ticked in this row too, yet nothing is added.
    QTest::newRow("Cancel") << 2 << true << QStringList();
    QTest::newRow("ScummVM's file") << 1 << false << QStringList({ "lure" });
    QTest::newRow("and every game it knows") << 1 << true << QStringList({ "lure", "queen" });
}

void TestEditfrm::addGamesFromScummVM()
{
    QFETCH(int, answer);
    QFETCH(bool, withKnownGames);
    QFETCH(QStringList, added);
    Fixture_ f;
    // Set before GetScummVMIniPath is called, so that the file below is written inside the test's
    // own folder.
    Preferences::write(Preferences::inipath, f.dir.path());
    // Of the three sections only lure is a new game: scummvm holds the program's settings, and
    // alpha is already in the catalogue.
    writeFile(GetScummVMIniPath(),
        "[scummvm]\nversioninfo=2.7.0\n[lure]\ngameid=lure\nengineid=lure\n"
        "description=Lure of the Temptress (VGA/DOS/English)\npath=/games/lure\n[alpha]\ngameid=alpha\n");
    TEditfrm *frm = f.open();
    int asked = 0;
    // Takes the place of asking ScummVM for its games, and counts the calls. The list repeats
    // lure, which must not be added a second time, so it contributes only queen.
    frm->setListGames([&asked] {
        ++asked;
        return QByteArray("Game ID   Full Title\n--------- ----------\nqueen:queen Flight of the Amazon Queen\n"
                          "lure:lure Lure of the Temptress\n");
    });
    bool startedOff = false;
    // Replaces the fixture's handler, so the scripted answers are not used here; the fixture's
    // destructor removes this one.
    MessageBoxes::setTestHandler([&](const MessageBoxes::Shown &shown) {
        f.boxes.append(shown);
        // Only a box with a check box carries this pointer. Its state is noted before the tick is
        // written through it, as a user's click would change it.
        if (shown.checked) {
            startedOff = !*shown.checked;
            *shown.checked = withKnownGames;
            return answer;
        }
        return 1;
    });
    QTest::mouseClick(f.child<QPushButton>("btnAddGames"), Qt::LeftButton);
    // The check box is off until the user ticks it.
    QVERIFY(startedOff);
    QCOMPARE(f.boxes.value(0).checkBoxText, Catalogue::AddKnownGamesCheck);

    // The games ScummVM knows are requested only when the user both ticks the box and chooses Add.
    QCOMPARE(asked, answer == 1 && withKnownGames ? 1 : 0);
    QStringList targets;
    auto *games = f.child<ImageListBox>("comboboxeditgame");
    for (int i = 0; i < games->count(); ++i)
        targets.append(Catalogue::GameItemTarget(games->fullText(i)));
    // The exact total rules out duplicates: three games after Cancel, four with the file alone and
    // five with the known games as well.
    QCOMPARE(targets.size(), 3 + added.size());
    for (const QString &target : added)
        QVERIFY2(targets.contains(target), qPrintable(target));
    QCOMPARE(f.child<QPushButton>("btnDiscardChanges")->isEnabled(), !added.isEmpty());
    if (added.isEmpty()) {
        // After Cancel the question is the only box, and the file has not been touched.
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(readFile(f.file()), Fixture);
        return;
    }
    QCOMPARE(f.boxes.size(), 2);
    QCOMPARE(f.boxes[1].kind, MessageBoxes::Kind::Information);
    // The number is 1 in both adding rows, because queen comes from ScummVM's list and is not
    // counted as coming from the file.
    QVERIFY(f.boxes[1].text.startsWith("Games added from ScummVM's configuration file: 1\n"));
    // New sections go after the existing catalogue, whose bytes stay as they are.
    QVERIFY(readFile(f.file()).startsWith(Fixture));

    // Discard All Changes takes the addition back.
    QTest::mouseClick(f.child<QPushButton>("btnDiscardChanges"), Qt::LeftButton);
    // The discard question has no check box, so the handler answers it with 1 and the file returns
    // to its original bytes.
    QCOMPARE(readFile(f.file()), Fixture);
    QCOMPARE(games->count(), 3);
}

void TestEditfrm::dropDownWidth()
{
    // The fourth game has the longest name and so decides the width.
    Fixture_ f(Fixture + "[long]\r\nlongname=A much longer name than all the others\r\n");
    f.open();
    auto *games = f.child<ImageListBox>("comboboxeditgame");
    // The width is read while the list is dropped down. It must be the longest name in the
    // window's font plus 30 pixels.
    games->showPopup();
    const int expected = f.frm->fontMetrics().horizontalAdvance("A much longer name than all the others") + 30;
    QCOMPARE(games->dropDownWidth(), expected);
    games->hidePopup();
}

RAVOLT_TEST_MAIN(TestEditfrm)
#include "TestEditfrm.moc"
