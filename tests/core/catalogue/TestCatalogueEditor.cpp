/*
 * Drives a CatalogueEditor through its event methods, without a window, on INI files in a
 * temporary folder, and judges it by the bytes on disk, its enabled states and the messages it
 * gives. FormShow comes first in nearly every test, since it makes the backup and fills the game
 * list; then a game is chosen, fields are changed, and Save, Discard, Restore Original or closing
 * follows. The Editor helper supplies the files, answers the questions and records the boxes.
 * Later tests put torn, unreadable, odd or linked files in the way and check that the good copy
 * survives.
 */
#include "catalogue/CatalogueEditor.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/EditorFields.h"
#include "catalogue/GameItem.h"
#include "common/FileSizeLimit.h"
#include "common/OddFiles.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "formats/TMemIniFile.h"
#include "platform/AppError.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readFile;
using TestSupport::writeFile;
using namespace Catalogue;

namespace
{

// Listed by long name: Alpha (alpha), Beta (beta), Gamma (gamma).
const QByteArray Fixture = ";header\r\n\r\n"
                           "[gamma]\r\nLongName=Gamma\r\ngametype=scumm\r\nIsDemo=0\r\ncompatibility=30\r\n\r\n\r\n"
                           "[alpha]\r\nlongname=Alpha\r\ngametype=SCUMM\r\nIsDemo=1\r\ncompatibility=19   \r\n"
                           "bootparamtype=FOA\r\n;inside\r\n"
                           "[beta]\r\nlongname=Beta\r\ngametype=Humongous\r\nlanguagetype=Dig\r\n";

// An editor on a fixture catalogue whose questions are answered from a
// list and whose boxes are remembered.
struct Editor {
    // Declared before the editor because the editor's paths are built from it. Members are
    // destroyed in reverse order, so the folder also outlives the editor.
    QTemporaryDir dir;
    CatalogueEditor editor { dir.filePath("ScummVMRavolt.ini"), dir.filePath("BACKUPScummVMRavolt.ini") };
    QStringList asked;
    QStringList errors;
    QStringList plains;
    QList<bool> answers; // Yes when empty

    // A null array means that no catalogue file is written at all. An empty but non-null one, such
    // as QByteArray(""), still makes a file of zero bytes.
    explicit Editor(const QByteArray &catalogue = Fixture)
    {
        if (!catalogue.isNull())
            writeFile(file(), catalogue);
        // The three callbacks are, in order, the question, the error box and the plain box. They
        // capture this, so the helper has to stay where it was built; its QTemporaryDir member
        // already rules out copying.
        editor.setDialogs({
            [this](const QString &q) {
                asked.append(q);
                // Answers are used up from the front, one for each question. Once the list runs
                // out the reply is Yes again.
                return answers.isEmpty() ? true : answers.takeFirst();
            },
            [this](const QString &e) { errors.append(e); },
            [this](const QString &p) { plains.append(p); },
        });
    }
    QString file() const { return editor.catalogueFile(); }
    QString backup() const { return editor.backupFile(); }
    QByteArray text() const { return readFile(file()); }
    // Finds a game by its target, because its place in the list depends on the long names and not
    // on the order of the file. A target that is not listed gives -1, which choose() hands on to
    // the editor unchecked.
    int indexOf(const QString &target) const
    {
        for (int i = 0; i < editor.games().size(); ++i) {
            if (GameItemTarget(editor.games(), i) == target)
                return i;
        }
        return -1;
    }
    void choose(const QString &target) { editor.comboboxeditgameChange(indexOf(target)); }
    // Parses the file afresh and joins the section as "key=value;" in key order, so a comparison
    // also pins where new keys are placed. A section without keys gives an empty result.
    QByteArray section(const QString &target) const
    {
        const TMemIniFile doc(file());
        QByteArray out;
        for (const QByteArray &key : doc.sectionKeys(target.toLatin1()))
            out += key + '=' + doc.readString(target.toLatin1(), key, QByteArray()) + ';';
        return out;
    }
};

} // namespace

// Qt Test runs the private slots, and a slot ending in _data fills the table for the slot of the
// same name. Each test builds its own folder and editor, so none depends on another having run.
class TestCatalogueEditor : public QObject
{
    Q_OBJECT

private slots:
    void showingMakesBackupAndList();
    void openingUnreadableCatalogue_data();
    void openingUnreadableCatalogue();
    void loadingAGame();
    void restoreLabels();
    void referenceAfterSave();
    void choosingWithPrompt_data();
    void choosingWithPrompt();
    void automaticSaveRewritesFirstGame();
    void closing_data();
    void closing();
    void noNamelessSection_data();
    void noNamelessSection();
    void discardRestoresEverySavedGame();
    void discardMissingBackup_data();
    void discardMissingBackup();
    void discardNo();
    void restoreOriginal();
    void restoreOriginalFails();
    void failedSaveKeepsFile();
    void tornCatalogueKeepsBackup_data();
    void tornCatalogueKeepsBackup();
    void oddFiles_data();
    void oddFiles();
    void linksKeptByEveryWrite();
};

void TestCatalogueEditor::showingMakesBackupAndList()
{
    Editor e;
    e.editor.FormShow();
    QCOMPARE(readFile(e.backup()), Fixture);
    QCOMPARE(e.editor.games().size(), 3);
    // An item carries the rating as an image index and the target in a trailing markup comment.
    // The spaces after 19 in the fixture must not reach the index.
    QCOMPARE(e.editor.games().at(0), QString("<IMG src=\"idx:19\" align=\"middle\"> Alpha<!--alpha-->"));
    // The list shows the stored rating as it is, even 30, which loadingAGame expects to be no
    // valid choice in the fields.
    QCOMPARE(GameItemGlyph(e.editor.games().at(2)), QString("30"));
    QVERIFY(!e.editor.saveEnabled());
    QVERIFY(!e.editor.discardEnabled());
    QCOMPARE(e.editor.fields(), EditorFields());
    QCOMPARE(e.editor.loadedValues(), EditorFields());
    // Shown again, the backup follows the catalogue as it is now.
    writeFile(e.file(), Fixture + "[delta]\r\n");
    e.editor.FormShow();
    QCOMPARE(readFile(e.backup()), Fixture + "[delta]\r\n");
    QVERIFY(e.errors.isEmpty());
}

void TestCatalogueEditor::openingUnreadableCatalogue_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("named"); // the file the error names
    QTest::newRow("folder in the catalogue's place") << 0 << "ScummVMRavolt.ini";
    QTest::newRow("no catalogue") << 1 << "ScummVMRavolt.ini";
    QTest::newRow("folder in the backup's place") << 2 << "BACKUPScummVMRavolt.ini";
}

void TestCatalogueEditor::openingUnreadableCatalogue()
{
    QFETCH(int, fault);
    QFETCH(QString, named);
    // Only fault 2 starts with a readable catalogue. For fault 0 a folder is then made at the
    // catalogue's path, and for fault 1 nothing is put there.
    Editor e(fault == 2 ? Fixture : QByteArray {});
    if (fault == 0)
        QVERIFY(QDir().mkdir(e.file()));
    if (fault == 2)
        QVERIFY(QDir().mkdir(e.backup()));
    // Taken before the window opens and compared afterwards, so that a half-made backup or a
    // leftover temporary file would show up. Hidden entries are included for the same reason.
    const QStringList before = QDir(e.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    e.editor.FormShow();
    QCOMPARE(e.errors.size(), 1);
    QVERIFY2(e.errors.at(0).contains(e.dir.filePath(named)), qPrintable(e.errors.at(0)));
    QVERIFY(e.editor.games().isEmpty());
    QCOMPARE(QDir(e.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    if (fault == 2)
        QCOMPARE(e.text(), Fixture);
}

void TestCatalogueEditor::loadingAGame()
{
    Editor e;
    e.editor.FormShow();
    e.choose("gamma");
    // Fields not set here are expected to equal the defaults of EditorFields; the gamma section
    // has no bootparamtype or languagetype line to load. Its key is spelled LongName, so finding
    // the name also shows that the case of keys does not matter.
    EditorFields gamma;
    gamma.target = "gamma";
    gamma.longName = "Gamma";
    gamma.gameType = OtherGameType; // "scumm" is not "SCUMM"
    gamma.compatibility = -1; // 30 is no rating
    QCOMPARE(e.editor.fields(), gamma);
    QCOMPARE(e.editor.loadedValues(), gamma);
    QVERIFY(!e.editor.saveEnabled());
    QVERIFY(e.asked.isEmpty());
}

void TestCatalogueEditor::restoreLabels()
{
    Editor e;
    e.editor.FormShow();
    e.choose("alpha");
    e.editor.editLongnameChange("Other name");
    QVERIFY(e.editor.saveEnabled());
    // The long name comes back through the edit, whose change is checked.
    e.editor.editLongnameChange(e.editor.loadedValues().longName);
    QVERIFY(!e.editor.saveEnabled());

    // A list restored by code is not checked: Save keeps its state.
    e.editor.comboboxGameTypeChange(2);
    QVERIFY(e.editor.saveEnabled());
    e.editor.lblGametypeClick();
    // Alpha was loaded with SCUMM, which is index 0, so the label has undone the change to 2. Save
    // is still on at this point, and only the explicit CheckChanges below compares the values and
    // turns it off.
    QCOMPARE(e.editor.fields().gameType, 0);
    QVERIFY(e.editor.saveEnabled());
    QVERIFY(!e.editor.CheckChanges());
    QVERIFY(!e.editor.saveEnabled());

    // Alpha has IsDemo=1, so the first click gives 0 and differs from the loaded value, and the
    // second returns to it. Unlike the game type label, this one updates Save by itself.
    e.editor.lblIsDemoClick();
    QCOMPARE(e.editor.fields().isDemo, 0);
    QVERIFY(e.editor.saveEnabled());
    e.editor.lblIsDemoClick();
    QVERIFY(!e.editor.saveEnabled());
}

void TestCatalogueEditor::referenceAfterSave()
{
    Editor e;
    e.editor.FormShow();
    e.choose("beta");
    // Copied before the edit, to be typed in again after the save.
    const QString loaded = e.editor.fields().longName;
    e.editor.editLongnameChange("Beta 2");
    e.editor.btnSaveClick();
    QVERIFY(e.editor.savedSinceLoad());
    QVERIFY(e.editor.discardEnabled());
    QVERIFY(!e.editor.saveEnabled());
    // Keys already in the section keep their places and the missing ones are appended. Beta had no
    // rating, and that is stored as 21.
    QCOMPARE(e.section("beta"),
        QByteArray("longname=Beta 2;gametype=Humongous;languagetype=Dig;compatibility=21;bootparamtype=;IsDemo=0;"));
    // After a save the reference is the saved values.
    e.editor.editLongnameChange(loaded);
    // Typing "Beta" again matches what was loaded but not the "Beta 2" that was saved, so it
    // counts as a change.
    QVERIFY(e.editor.saveEnabled());
    QVERIFY(e.editor.ChangedSinceSave());
    // Choosing another game clears it again.
    e.answers = { false };
    e.choose("gamma");
    QVERIFY(!e.editor.savedSinceLoad());
    QCOMPARE(e.section("beta").left(16), QByteArray("longname=Beta 2;"));
}

void TestCatalogueEditor::choosingWithPrompt_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("saved");

    // The prepared answer is Yes although no question is due, so a question asked by mistake would
    // not be hidden behind a harmless No.
    QTest::newRow("no change, no question") << false << true << false;
    QTest::newRow("change, No") << true << false << false;
    QTest::newRow("change, Yes") << true << true << true;
}

void TestCatalogueEditor::choosingWithPrompt()
{
    QFETCH(bool, change);
    QFETCH(bool, yes);
    QFETCH(bool, saved);

    Editor e;
    e.editor.FormShow();
    e.choose("alpha");
    if (change)
        e.editor.comboboxCompatibilityChange(3);
    // Set only after alpha is loaded, so the answer is meant for the move from alpha to beta.
    e.answers = { yes };
    e.choose("beta");
    QCOMPARE(e.asked, change ? QStringList { UnsavedChangesQuestion } : QStringList {});
    QCOMPARE(e.text() != Fixture, saved);
    if (saved)
        QVERIFY(e.section("alpha").contains("compatibility=3;"));
    QCOMPARE(e.editor.fields().target, QString("beta"));
    QVERIFY(!e.editor.saveEnabled());
    // Loading beta turns Save off but leaves Discard as it was: it stays on if alpha was saved on
    // the way, because the file then differs from the backup.
    QCOMPARE(e.editor.discardEnabled(), saved);
}

void TestCatalogueEditor::automaticSaveRewritesFirstGame()
{
    Editor e;
    e.editor.FormShow();
    e.editor.lblNoPromptClick();
    QVERIFY(e.editor.automaticSave());
    // Nothing was loaded before gamma, so this choice has no game to save. The next one leaves
    // gamma and writes it, though no field was touched.
    e.choose("gamma");
    e.choose("alpha");
    QVERIFY(e.asked.isEmpty());
    QVERIFY(e.editor.discardEnabled());
    // Such a save stores the values as they were loaded, not the old text: "scumm" was read as the
    // other game type and becomes Other, and rating 30 becomes 21.
    QCOMPARE(e.section("gamma"),
        QByteArray("longname=Gamma;gametype=Other;IsDemo=0;compatibility=21;bootparamtype=;languagetype=;"));
    // The setting outlives the window's opening.
    e.editor.FormShow();
    QVERIFY(e.editor.automaticSave());
    e.editor.lblNoPromptClick();
    QVERIFY(!e.editor.automaticSave());
}

void TestCatalogueEditor::closing_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("change");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("saved");

    QTest::newRow("unchanged") << false << false << true << false << false;
    QTest::newRow("changed, No") << false << true << false << true << false;
    QTest::newRow("changed, Yes") << false << true << true << true << true;
    // Automatic saving writes on closing even without a change, and it does so without asking.
    QTest::newRow("automatic, unchanged") << true << false << false << false << true;
}

void TestCatalogueEditor::closing()
{
    QFETCH(bool, automatic);
    QFETCH(bool, change);
    QFETCH(bool, yes);
    QFETCH(bool, asked);
    QFETCH(bool, saved);

    Editor e;
    e.editor.FormShow();
    if (automatic)
        e.editor.lblNoPromptClick();
    e.choose("alpha");
    // Index 0 stands for no boot parameter and is stored as an empty value, so the changed rows
    // expect "bootparamtype=;" where alpha had FOA.
    if (change)
        e.editor.comboboxbootparamsChange(0);
    e.answers = { yes };
    e.editor.FormClose();
    QCOMPARE(e.asked.size(), asked ? 1 : 0);
    if (saved)
        QVERIFY(e.section("alpha").contains(change ? "bootparamtype=;" : "bootparamtype=FOA;"));
    else
        QCOMPARE(e.text(), Fixture); // byte for byte
}

// Covers the ways in which a save could run before any game is chosen, when there is no target to
// name the section. Paths 0 and 1 use automatic saving, and paths 2 to 4 type a long name first.
void TestCatalogueEditor::noNamelessSection_data()
{
    QTest::addColumn<int>("path");
    QTest::newRow("automatic save, choosing the first game") << 0;
    QTest::newRow("automatic save, closing") << 1;
    QTest::newRow("long name typed first, choosing a game") << 2;
    QTest::newRow("long name typed first, closing") << 3;
    QTest::newRow("long name typed first, Save") << 4;
}

void TestCatalogueEditor::noNamelessSection()
{
    QFETCH(int, path);
    Editor e;
    e.editor.FormShow();
    if (path <= 1)
        e.editor.lblNoPromptClick();
    else
        e.editor.editLongnameChange("Typed");
    // Nothing chosen: there is no game to save, so Save stays off.
    QVERIFY(!e.editor.saveEnabled());
    switch (path) {
    case 0:
    case 2:
        e.choose("beta");
        break;
    case 1:
    case 3:
        e.editor.FormClose();
        break;
    case 4:
        // Called directly although Save is off, so the method itself has to refuse and cannot rely
        // on the button's state.
        e.editor.btnSaveClick();
        break;
    }
    QVERIFY(e.asked.isEmpty());
    // Comparing the whole file catches a section with an empty name as well as any other
    // rewriting.
    QCOMPARE(e.text(), Fixture);
    QVERIFY(!e.editor.discardEnabled());
}

void TestCatalogueEditor::discardRestoresEverySavedGame()
{
    Editor e;
    e.editor.FormShow();
    e.choose("alpha");
    e.editor.editLongnameChange("Alpha 2");
    e.editor.btnSaveClick();
    // Alpha was just saved, so nothing is pending and no question is asked here. That is why the
    // list of questions below holds the Discard question alone.
    e.choose("beta");
    e.editor.comboboxlanguageChange(1);
    e.editor.btnSaveClick();
    QVERIFY(e.section("alpha").contains("Alpha 2"));
    QVERIFY(e.section("beta").contains("languagetype=Sky;"));

    e.editor.btnDiscardChangesClick();
    QCOMPARE(e.asked, QStringList { DiscardQuestion });
    QCOMPARE(e.text(), Fixture);
    // Discard copies the backup and does not use it up, so the backup is still there afterwards.
    QCOMPARE(readFile(e.backup()), Fixture);
    QVERIFY(!e.editor.discardEnabled());
    QVERIFY(!e.editor.saveEnabled());
    QCOMPARE(e.editor.fields(), EditorFields());
    QCOMPARE(e.editor.games().size(), 3);
    // The list has been read again from the restored file; otherwise the first item could still
    // say "Alpha 2".
    QVERIFY(e.editor.games().at(0).contains("> Alpha<!--"));
    QVERIFY(e.errors.isEmpty() && e.plains.isEmpty());
}

void TestCatalogueEditor::discardMissingBackup_data()
{
    QTest::addColumn<bool>("folder"); // a folder in the backup's place, else nothing
    QTest::newRow("missing") << false;
    QTest::newRow("folder") << true;
}

void TestCatalogueEditor::discardMissingBackup()
{
    QFETCH(bool, folder);
    Editor e;
    e.editor.FormShow();
    e.choose("alpha");
    e.editor.editLongnameChange("Alpha 2");
    e.editor.btnSaveClick();
    const QByteArray saved = e.text();
    QVERIFY(QFile::remove(e.backup()));
    if (folder)
        QVERIFY(QDir().mkdir(e.backup()));
    e.editor.btnDiscardChangesClick();
    QCOMPARE(e.plains, QStringList { NoBackupMessage });
    // Without a usable backup the saved text has to stay, since it is then the only copy of the
    // catalogue. The fields keep the edit too.
    QCOMPARE(e.text(), saved);
    QCOMPARE(e.editor.fields().longName, QString("Alpha 2"));
}

void TestCatalogueEditor::discardNo()
{
    Editor e;
    e.editor.FormShow();
    e.choose("alpha");
    e.editor.comboboxGameTypeChange(1);
    e.editor.btnSaveClick();
    const QByteArray saved = e.text();
    e.answers = { false };
    e.editor.btnDiscardChangesClick();
    QCOMPARE(e.text(), saved);
    QVERIFY(e.editor.discardEnabled());
    QCOMPARE(e.editor.fields().gameType, 1);
}

void TestCatalogueEditor::restoreOriginal()
{
    Editor e;
    e.editor.FormShow();
    e.choose("alpha");
    const QStringList games = e.editor.games();
    e.editor.btnRestoreOriginalClick();
    QCOMPARE(e.asked, QStringList { RestoreQuestion });
    QCOMPARE(e.text(), builtInCatalogue());
    // The window goes on as it was; Discard still returns to the backup.
    QCOMPARE(e.editor.games(), games);
    QCOMPARE(e.editor.fields().target, QString("alpha"));
    QCOMPARE(readFile(e.backup()), Fixture);
    // No game was saved in this test, yet Discard works when called: the backup made by FormShow
    // is all it needs.
    e.editor.btnDiscardChangesClick();
    QCOMPARE(e.text(), Fixture);

    e.answers = { false };
    e.editor.btnRestoreOriginalClick();
    QCOMPARE(e.text(), Fixture);
}

void TestCatalogueEditor::restoreOriginalFails()
{
    QTemporaryDir dir;
    // The folder "gone" is never created, so the write has nowhere to go and the failure is
    // reported in the plain box.
    CatalogueEditor editor(dir.filePath("gone/ScummVMRavolt.ini"), dir.filePath("gone/BACKUPScummVMRavolt.ini"));
    QStringList plains;
    editor.setDialogs({ [](const QString &) { return true; }, {}, [&](const QString &p) { plains.append(p); } });
    editor.btnRestoreOriginalClick();
    QCOMPARE(plains, QStringList { RestoreFailedMessage });
    // One carriage return splits the message into two lines.
    QCOMPARE(RestoreFailedMessage.split('\r').size(), 2);
}

void TestCatalogueEditor::failedSaveKeepsFile()
{
    // A read-only folder stops everyone but root; a file-size limit stops
    // root too.
    Editor e;
    e.editor.FormShow();
    e.choose("alpha");
    // A name of 4000 characters takes the new catalogue well past the 1024 set below, while the
    // fixture itself is far smaller.
    e.editor.editLongnameChange(QString(4000, 'x'));
    QFile::setPermissions(e.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    {
        // The limit lasts only for this block, so it is lifted before the checks. The folder's
        // permissions are put back next, which also lets the temporary folder be removed.
        const FileSizeLimit limit(1024);
        e.editor.btnSaveClick();
    }
    QFile::setPermissions(e.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(e.errors, QStringList { QStringLiteral("Unable to write to %1").arg(e.file()) });
    QCOMPARE(e.text(), Fixture);
    // Just the two known files may remain, so a failed write has to clean up any temporary file,
    // hidden ones included.
    QCOMPARE(QDir(e.dir.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList({ "BACKUPScummVMRavolt.ini", "ScummVMRavolt.ini" }));
    // The save counts as done all the same.
    QVERIFY(e.editor.savedSinceLoad());
    QVERIFY(e.editor.discardEnabled());
    QCOMPARE(e.editor.savedValues(), e.editor.fields());
}

void TestCatalogueEditor::tornCatalogueKeepsBackup_data()
{
    QTest::addColumn<QByteArray>("torn");
    QTest::addColumn<QString>("reason");
    // The cuts are counted from these positions: header + 3 leaves "[al" at the end, and line + 11
    // leaves "longname=Al". The search respects case, so gamma's "LongName" is not what it finds.
    const qsizetype header = Fixture.indexOf("[alpha]");
    const qsizetype line = Fixture.indexOf("longname=Alpha");
    QTest::newRow("cut inside a section header") << Fixture.first(header + 3) << "its last line is cut off";
    QTest::newRow("cut inside a line of a section") << Fixture.first(line + 11) << "its last line is cut off";
    // New text over an old tail, where the two meet inside a header.
    QTest::newRow("header left open in the middle")
        << Fixture.first(header + 4) + "\r\n" + Fixture.mid(line) << "a section header is cut off";
    // Not a null array: the file exists with zero bytes, which is a different case from a missing
    // catalogue.
    QTest::newRow("nothing left") << QByteArray("") << "it is empty";
}

void TestCatalogueEditor::tornCatalogueKeepsBackup()
{
    QFETCH(QByteArray, torn);
    QFETCH(QString, reason);
    Editor e;
    e.editor.FormShow();
    QCOMPARE(readFile(e.backup()), Fixture);
    writeFile(e.file(), torn);
    // Opening normally refreshes the backup from the catalogue. Here that would replace the last
    // good copy with the torn text, so the editor must refuse, name both files and leave each as
    // it is.
    e.editor.FormShow();
    QCOMPARE(e.errors, QStringList { TornCatalogueMessage.arg(e.file(), reason, e.backup()) });
    QCOMPARE(readFile(e.backup()), Fixture);
    QVERIFY(e.editor.games().isEmpty());
    QCOMPARE(e.text(), torn);

    // Nor does a torn backup replace the catalogue.
    e.errors.clear();
    writeFile(e.file(), Fixture);
    // The catalogue is whole again, so this opening succeeds and makes a new backup; only after
    // the save is that backup torn.
    e.editor.FormShow();
    e.choose("alpha");
    e.editor.editLongnameChange("Alpha 2");
    e.editor.btnSaveClick();
    const QByteArray saved = e.text();
    writeFile(e.backup(), torn);
    e.editor.btnDiscardChangesClick();
    QCOMPARE(e.plains, QStringList { NoBackupMessage });
    QCOMPARE(e.text(), saved);
    QCOMPARE(readFile(e.backup()), torn);
}

void TestCatalogueEditor::oddFiles_data()
{
    QTest::addColumn<bool>("backupOdd"); // else the catalogue
    QTest::addColumn<bool>("fifo"); // else a folder
    QTest::newRow("catalogue is a FIFO") << false << true;
    QTest::newRow("catalogue is a folder") << false << false;
    QTest::newRow("backup is a FIFO") << true << true;
    QTest::newRow("backup is a folder") << true << false;
}

// Nothing waits on a FIFO, and each refusal says why in words.
void TestCatalogueEditor::oddFiles()
{
    QFETCH(bool, backupOdd);
    QFETCH(bool, fifo);
    Editor e(backupOdd ? Fixture : QByteArray());
    const QString odd = backupOdd ? e.backup() : e.file();
    if (fifo)
        QVERIFY(OddFiles::makeFifo(odd));
    else
        QVERIFY(QDir().mkdir(odd));
    // Set up once the FIFO exists and before the editor first touches it. The folder rows give it
    // nothing to watch.
    const OddFiles::FifoWatchdog watchdog(fifo ? QStringList { odd } : QStringList(), 1000);

    e.editor.FormShow();
    if (backupOdd && fifo) {
        // The backup is the launcher's own: a FIFO there is replaced.
        QCOMPARE(e.errors, QStringList());
        QCOMPARE(readFile(e.backup()), Fixture);
        // Saving and then discarding shows that the replaced backup is an ordinary file that can
        // be read back.
        e.choose("alpha");
        e.editor.editLongnameChange("Alpha 2");
        e.editor.btnSaveClick();
        e.editor.btnDiscardChangesClick();
        QCOMPARE(e.text(), Fixture);
    } else {
        const QString reason = fifo ? RegularFile::NotRegularReason : RegularFile::FolderReason;
        // A folder in the backup's place cannot be written over.
        QCOMPARE(e.errors,
            QStringList { backupOdd ? QStringLiteral("Unable to write to %1").arg(odd)
                                    : RegularFile::openErrorMessage(odd, reason) });
        QVERIFY(e.editor.games().isEmpty());
        // A refused file is left in place: the folder is still a folder, and the FIFO has not
        // become one.
        QCOMPARE(QFileInfo(odd).isDir(), !fifo);
    }
    if (!backupOdd) {
        // Editing a game anyway: the catalogue's read error, once more.
        QVERIFY_THROWS_EXCEPTION(AppError, SaveEditorFields(odd, EditorFields { "A", "alpha" }));
        e.errors.clear();
        // The catalogue could not be read on opening, so no backup was made and Discard has
        // nothing to return to.
        e.editor.btnDiscardChangesClick();
        QCOMPARE(e.plains, QStringList { NoBackupMessage });
    }
    QVERIFY2(!watchdog.fired(), "the editor waited on the FIFO");
}

// Save, Discard, Restore Original and the backup all land on a link's
// target, and the links stay.
void TestCatalogueEditor::linksKeptByEveryWrite()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkdir(dir.filePath("dotfiles")));
    const QString catalogue = dir.filePath("dotfiles/catalogue.ini");
    const QString backup = dir.filePath("dotfiles/backup.ini");
    writeFile(catalogue, Fixture);
    // Different from the fixture, so the check after FormShow proves that the backup was written
    // through its link.
    writeFile(backup, "old backup\r\n");
    const QString catalogueLink = dir.filePath("ScummVMRavolt.ini");
    const QString backupLink = dir.filePath("BACKUPScummVMRavolt.ini");
    QVERIFY(OddFiles::makeLink(catalogue, catalogueLink) && OddFiles::makeLink(backup, backupLink));
    CatalogueEditor editor(catalogueLink, backupLink);
    QStringList errors;
    editor.setDialogs({ [](const QString &) { return true; }, [&](const QString &t) { errors.append(t); }, {} });
    // Checked after each kind of write, because renaming a new file over the link's path would
    // leave a plain file there and the old text in the target.
    const auto linksStay = [&] {
        return QFileInfo(catalogueLink).symLinkTarget() == catalogue && QFileInfo(backupLink).symLinkTarget() == backup;
    };

    editor.FormShow();
    QCOMPARE(readFile(backup), Fixture);
    // Index 0 is Alpha, as the list is ordered by long name; in the file gamma comes first.
    editor.comboboxeditgameChange(0);
    editor.editLongnameChange("Alpha 2");
    editor.btnSaveClick();
    QVERIFY(readFile(catalogue).contains("longname=Alpha 2"));
    QVERIFY(linksStay());

    editor.btnDiscardChangesClick();
    QCOMPARE(readFile(catalogue), Fixture);
    QCOMPARE(readFile(backup), Fixture);
    QVERIFY(linksStay());

    editor.btnRestoreOriginalClick();
    QCOMPARE(readFile(catalogue), builtInCatalogue());
    QVERIFY(linksStay());
    QCOMPARE(errors, QStringList());
    // Neither folder may hold leftovers, whether a temporary file was made beside the link or
    // beside its target. Sorting puts the capitals before "dotfiles".
    QStringList names = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    QCOMPARE(names, QStringList({ "BACKUPScummVMRavolt.ini", "ScummVMRavolt.ini", "dotfiles" }));
    QCOMPARE(QDir(dir.filePath("dotfiles")).entryList(QDir::Files | QDir::Hidden),
        QStringList({ "backup.ini", "catalogue.ini" }));
}

// The class is declared in this .cpp file, so its moc output has to be included below for the
// Q_OBJECT code to exist.
RAVOLT_TEST_GUILESS_MAIN(TestCatalogueEditor)
#include "TestCatalogueEditor.moc"
