/*
 * Puts a FIFO, a folder, a dangling link or an unreadable file where the main window expects a
 * file, and checks that it reports the path and the reason without blocking. makeOdd replaces the
 * file and returns any FIFO it made for a watchdog, which has to be in place before the window
 * touches the path. Further tests cover markup in a path shown by a real message box, and targets
 * that must be refused before anything is launched or written. Where a program could have been
 * started, the absence of its record shows that none was.
 */
#include "common/MainfrmFixture.h"

#include "catalogue/GameTarget.h"
#include "common/OddFiles.h"
#include "common/TestEnvironment.h"
#include "common/ThrowawayAccount.h"
#include "platform/AppError.h"
#include "platform/RegularFile.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <optional>

namespace
{

const QByteArray CatalogueText = "[sky]\r\nlongname=Beneath a Steel Sky\r\ngametype=Revolution\r\n";

// Gives the reason expected at the end of the error message. The last two are the system's own
// texts for a missing file and for denied access, and any kind not named above counts as no
// permission.
QString reasonFor(const QString &kind)
{
    if (kind == "FIFO")
        return "It is not a regular file.";
    if (kind == "folder")
        return "It is a folder.";
    if (kind == "dangling link")
        return "No such file or directory";
    return "Permission denied";
}

// Puts something odd of the kind where the file should be; the FIFOs made.
QStringList makeOdd(const QString &kind, const QString &path)
{
    // Clears the place first, because neither a FIFO, a folder nor a link can be made where a file
    // already is.
    QFile::remove(path);
    if (kind == "FIFO") {
        if (!OddFiles::makeFifo(path))
            qFatal("no FIFO");
        // Only a FIFO can keep a reader waiting, so the other kinds return an empty list and leave
        // the watchdog nothing to watch.
        return { path };
    }
    if (kind == "folder")
        QDir().mkpath(path);
    else if (kind == "dangling link")
        OddFiles::makeLink(path + ".gone", path);
    else {
        // The contents are valid and the permissions are taken away afterwards, so the denied
        // access is all that is wrong with the file.
        TestSupport::writeFile(path, "[sky]\r\npath=/g/\r\n");
        QFile::setPermissions(path, QFileDevice::Permissions());
    }
    return {};
}

// Watches for the real message boxes of a test, reads how each shows its
// text and closes it.
class BoxReader : public QObject
{
public:
    BoxReader()
    {
        // A modal box runs its own event loop, in which this timer keeps firing. That lets the
        // reader close a box while the code that opened it is still waiting. Ticks with no message
        // box showing do nothing.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // This is the object name Qt gives to the label holding a message box's text. Were it
            // not found, the fallback values would fail the test's comparisons instead of
            // crashing.
            const QLabel *label = box->findChild<QLabel *>("qt_msgbox_label");
            formats.append(box->textFormat());
            labelFormats.append(label ? label->textFormat() : Qt::AutoText);
            shownTexts.append(label ? label->text() : QString());
            box->done(QMessageBox::Ok);
        });
        m_timer.start(20);
    }
    // The three lists grow together, so the same index in each belongs to the same box.
    QList<Qt::TextFormat> formats;
    QList<Qt::TextFormat> labelFormats;
    QStringList shownTexts;

private:
    QTimer m_timer;
};

} // namespace

// Files replaced by FIFOs, folders, links to nothing or files nobody may
// read: the window says which file and why, and never waits.
class TestMainfrmOddFiles : public QObject
{
    Q_OBJECT

private slots:
    // Closing a message box can close the last visible window, at which Qt would by default quit
    // the application.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void oddFiles_data();
    void oddFiles();
    void preferencesFileIsAFifo();
    void markupInPathsShownLiterally();
    void unusableTargets_data();
    void unusableTargets();
};

// Gives 13 rows: four kinds for the catalogue, and three kinds for each of the other three places.
void TestMainfrmOddFiles::oddFiles_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("kind");
    for (const char *kind : { "FIFO", "folder", "dangling link", "no permission" }) {
        QTest::addRow("catalogue at start, %s", kind) << "catalogue" << kind;
        // Wrapped in a QByteArray to compare the text, since comparing two char pointers would
        // compare addresses.
        if (QByteArray(kind) != "dangling link") {
            // ScummVM's file and saved games behind a link to nothing are
            // missing ones: ScummVM's file is then created through it.
            QTest::addRow("ScummVM's file on choosing, %s", kind) << "scummvm" << kind;
            QTest::addRow("ScummVM's file on Run, %s", kind) << "run" << kind;
            QTest::addRow("saved game, %s", kind) << "save" << kind;
        }
    }
}

// Runs one kind of odd file at one place: the catalogue when the window is created, ScummVM's file
// when a game is chosen or run, or a saved game when its game is chosen.
void TestMainfrmOddFiles::oddFiles()
{
    QFETCH(QString, place);
    QFETCH(QString, kind);
    // Needed for the unreadable file alone. A superuser can read a file whatever its permissions
    // say, so the window then has to act as an ordinary account.
    std::optional<ThrowawayAccount> account;
    if (kind == "no permission") {
        if (!ThrowawayAccount::canCreate())
            QSKIP(qPrintable(ThrowawayAccount::skipReason()));
        account.emplace();
        QVERIFY2(account->error().isEmpty(), qPrintable(account->error()));
    }
    MainfrmFixture f;
    f.writeStandIn();
    f.writeCatalogue(CatalogueText);
    const QString saves = f.path("saves");
    QDir().mkpath(saves);
    // For the other two places this file is itself the odd one, so it must not be given proper
    // contents.
    if (place != "scummvm" && place != "run")
        TestSupport::writeFile(f.iniPath(), "[ScummVM]\r\nsavepath=" + saves.toUtf8() + "\r\n[sky]\r\npath=/g/\r\n");
    const QString odd = place == "catalogue" ? f.path("ScummVMRavolt.ini")
        : place == "save"                    ? saves + "/sky.s00"
                                             : f.iniPath();
    const QStringList fifos = makeOdd(kind, odd);
    if (account) {
        // Others may enter and read the folders but not write. Without this the account would be
        // stopped at a folder, before it reached the file under test.
        const QFile::Permissions open
            = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(f.dir(), open);
        // The account reaches the test's home too (ScummVM's default save
        // folder lies there), as a user reaches their own.
        const QString home = TestEnvironment::current().home();
        QFile::setPermissions(QFileInfo(home).path(), open);
        QFile::setPermissions(home, open);
    }

    // Made before the window, because the catalogue is already read while the window is being
    // created.
    const OddFiles::FifoWatchdog watchdog(fifos);
    {
        // Lasts until the inner block ends, so the window works as the other account while the
        // checks and the clean-up run as the original one.
        std::optional<ThrowawayAccount::Acting> acting;
        if (account)
            acting.emplace(*account);
        TMainfrm *w = f.create();
        // With the catalogue unreadable there is no sky to choose. In the other places the game
        // can still be chosen despite the error.
        if (place == "catalogue") {
            QVERIFY(!f.chooseGame("sky"));
        } else {
            QVERIFY(f.chooseGame("sky"));
        }
        if (place == "run") {
            // The unreadable file could not supply a game path, so one is entered before Run is
            // pressed.
            TLaunchSettings s = w->launchSettings();
            s.GamePath = "/g/";
            w->showLaunchSettings(s);
            w->btnrunClick();
        }
    }
    QVERIFY2(!watchdog.fired(), "the window waited on the FIFO");

    // Choosing the game, or starting the window, gives one error about opening the file. Run adds
    // a second because the settings cannot be written. The comparison also fixes their order and
    // rules out repeats.
    QStringList expected { RegularFile::openErrorMessage(odd, reasonFor(kind)) };
    if (place == "run")
        expected << QString("Unable to write to %1").arg(odd);
    QCOMPARE(f.boxTexts(), expected);
    for (const MessageBoxes::Shown &box : f.boxes)
        QCOMPARE(box.kind, MessageBoxes::Kind::Error);
    if (place == "scummvm" || place == "run") {
        // The options are the defaults, as for a missing file.
        const TLaunchSettings s = f.window->launchSettings();
        QCOMPARE(s.MusicVolume, 192);
        QCOMPARE(s.GraphicsFilter, 6);
    }
    if (place == "run") {
        // The record is looked for only after a later program has run. Looked for at once, it
        // might be missing merely because a program already started had not written it yet.
        QVERIFY(StandInProgram::laterProgramHasRun(f.dir()));
        QVERIFY(!QFile::exists(f.record()));
    }
}

void TestMainfrmOddFiles::preferencesFileIsAFifo()
{
    MainfrmFixture f;
    const QString conf = f.path("registry/Ravolt/ScummVM.conf");
    // Confirms that this is the file the fixture really uses. With a wrong path the FIFO would be
    // ignored and prove nothing.
    QVERIFY(QFile::exists(conf));
    const QStringList fifos = makeOdd("FIFO", conf);
    const OddFiles::FifoWatchdog watchdog(fifos);
    f.create();
    // Every preference reads as its default, and a write says it failed.
    QVERIFY(!Preferences::read(Preferences::closeonrun));
    // Reads fall back quietly to defaults, but a write must throw, so that the caller learns that
    // the setting was not stored.
    QVERIFY_THROWS_EXCEPTION(EJclRegistryError, Preferences::write(Preferences::closeonrun, 0));
    QVERIFY2(!watchdog.fired(), "the preferences waited on the FIFO");
    QVERIFY(f.boxes.isEmpty());
}

void TestMainfrmOddFiles::markupInPathsShownLiterally()
{
    MainfrmFixture f;
    f.writeCatalogue(CatalogueText);
    const QString saves = f.path("<u>saves</u><img src=\"x.png\">");
    // Creates the saves folder and, inside it, a folder named like a saved game, so that opening
    // it fails and the path with its tags gets into the message.
    QVERIFY(QDir().mkpath(saves + "/sky.s00"));
    TestSupport::writeFile(f.iniPath(), "[ScummVM]\r\nsavepath=" + saves.toUtf8() + "/\r\n");
    f.create();
    // Without a handler real message boxes appear. The reader has to exist before the game is
    // chosen, or nothing would close the box and the call would not return.
    MessageBoxes::setTestHandler(nullptr);
    BoxReader reader;
    QVERIFY(f.chooseGame("sky"));
    QCOMPARE(reader.shownTexts, QStringList { RegularFile::openErrorMessage(saves + "/sky.s00", "It is a folder.") });
    // Both the box and its label must be plain text. Qt's automatic format could take the tags for
    // markup and hide part of the path.
    QCOMPARE(reader.formats, QList<Qt::TextFormat> { Qt::PlainText });
    QCOMPARE(reader.labelFormats, QList<Qt::TextFormat> { Qt::PlainText });
}

// Eight targets for each of the two buttons give 16 rows.
void TestMainfrmOddFiles::unusableTargets_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<bool>("shortcut");
    for (bool shortcut : { false, true }) {
        const char *button = shortcut ? "shortcut" : "run";
        QTest::addRow("%s: an option", button) << QByteArray("--config=evil.ini") << shortcut;
        QTest::addRow("%s: a dash", button) << QByteArray("-x") << shortcut;
        QTest::addRow("%s: a blank", button) << QByteArray("monkey island") << shortcut;
        QTest::addRow("%s: a tab", button) << QByteArray("monkey\tisland") << shortcut;
        QTest::addRow("%s: an equals sign", button) << QByteArray("a=b") << shortcut;
        QTest::addRow("%s: a bracket", button) << QByteArray("a]b") << shortcut;
        QTest::addRow("%s: an opening bracket", button) << QByteArray("a[b") << shortcut;
        // The length is given because a C string would end at the NUL. The five bytes are s, k, y,
        // NUL and x.
        QTest::addRow("%s: a NUL", button) << QByteArray("sky\0x", 5) << shortcut;
    }
}

// Such a target may be listed and chosen, and is kept unchanged in the settings. It is refused
// when a button is pressed, with one message and no effect on files or programs.
void TestMainfrmOddFiles::unusableTargets()
{
    QFETCH(QByteArray, section);
    QFETCH(bool, shortcut);
    MainfrmFixture f;
    f.writeStandIn();
    f.writeCatalogue("[" + section + "]\r\nlongname=Hostile\r\n[sky]\r\nlongname=Sky\r\n");
    const QByteArray ini = "[sky]\r\npath=/g/\r\n";
    TestSupport::writeFile(f.iniPath(), ini);
    TMainfrm *w = f.create();
    // Converts the whole array by its size, so the target with a NUL keeps the character after it.
    const QString target = QString::fromLatin1(section);
    QVERIFY(f.chooseGame(target));
    QCOMPARE(w->launchSettings().GameTarget, target);
    TLaunchSettings s = w->launchSettings();
    // A game path is filled in so that the target is the one thing to complain about.
    s.GamePath = "/g/";
    w->showLaunchSettings(s);

    shortcut ? w->btnShortcutClick() : w->btnrunClick();
    QCOMPARE(f.boxTexts(), QStringList { Catalogue::CheckGameTarget(target) });
    QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Information);
    // These checks run for both buttons: no program started, ScummVM's file unchanged to the byte
    // and nothing placed on the desktop.
    QVERIFY(StandInProgram::laterProgramHasRun(f.dir()));
    QVERIFY(!QFile::exists(f.record()));
    QCOMPARE(TestSupport::readFile(f.iniPath()), ini);
    QVERIFY(QDir(f.desktop()).isEmpty());
}

RAVOLT_TEST_MAIN(TestMainfrmOddFiles)
#include "TestMainfrmOddFiles.moc"
