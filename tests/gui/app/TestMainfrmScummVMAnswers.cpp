/*
 * Puts a shell script in ScummVM's place and checks how the window takes its answers. writeScummVM
 * answers --version itself and leaves the other calls to a body given by the test, which can print
 * a detection table, fail or log its arguments. The tests follow three paths: a started program
 * that ends at once and is reported, the question asked before Run when detection does not find
 * the chosen game, and the game picked or named after Browse. Programs answer from outside the
 * process, so the tests wait for a signal or a file before they judge.
 */
#include "common/MainfrmFixture.h"

#include "common/TestEnvironment.h"
#include "launch/FolderDetection.h"
#include "launch/RunGame.h"
#include "widgets/BalloonHint.h"
#include "widgets/BalloonWindow.h"
#include "widgets/ToggleImage.h"
#include "widgets/TrackBar.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace
{

// A ScummVM 2.7.0 in the launcher's folder; the body answers every call
// but --version.
void writeScummVM(const MainfrmFixture &f, const QByteArray &body)
{
    // The version call leaves before the line that writes to calls, so that file exists only after
    // some other call.
    StandInProgram::writeScript(Paths::launcherFile("scummvm"),
        "if [ \"$1\" = --version ]; then echo 'ScummVM 2.7.0 (Feb 17 2023 14:38:49)'; exit 0; fi\n"
        "echo x >> '"
            + f.path("calls").toLocal8Bit() + "'\n" + body);
}

// Finds sky in the folder it is asked about.
const QByteArray DetectsSky
    = "if [ \"$1\" = --detect ]; then printf '%s\\n' 'GameID       Description              Full Path' "
      "'------------ ------------------------ ---------' "
      "'sky:sky      Beneath a Steel Sky (CD) '\"${2#--path=}\"; exit 0; fi\n";

// An empty string stands for no choice, which lets the test data write "none chosen" as QString().
QString chosenTarget(TMainfrm *w)
{
    ImageListBox *games = control<ImageListBox>(w, "comboboxgame");
    // The target is taken from the entry's full text; the visible text is only what the list
    // shows.
    return games->currentIndex() < 0 ? QString() : Catalogue::GameItemTarget(games->fullText(games->currentIndex()));
}

} // namespace

// What the window does with the installed ScummVM's answers: a start that
// ends at once, and the game a browsed folder holds.
class TestMainfrmScummVMAnswers : public QObject
{
    Q_OBJECT

private slots:
    // The Close On Run row closes the window and then still waits for the watch to end, which
    // needs an application that keeps running.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void runEndingAtOnce_data();
    void runEndingAtOnce();
    void runAsksFirst_data();
    void runAsksFirst();
    void browseDetects_data();
    void browseDetects();
};

void TestMainfrmScummVMAnswers::runEndingAtOnce_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("closeOnRun");
    QTest::addColumn<QStringList>("boxes");

    // Three lines go to the error output and the exit status is 1.
    const QByteArray refuses = "echo \"scummvm: Unrecognized option '--no-such'\" >&2\n"
                               "echo 'Usage: scummvm [OPTIONS]... [GAME]' >&2\n"
                               "echo \"Try 'scummvm --help' for more options.\" >&2\nexit 1\n";
    // Of those three lines only the first is shown; the usage line and the hint after it are left
    // out.
    const QStringList report { "ScummVM ended at once (exit status 1).\nscummvm: Unrecognized option '--no-such'" };
    // DetectsSky comes first in the body and exits on --detect, so the folder check finds the
    // game, no question is asked, and only the real start reaches the refusal.
    QTest::newRow("unknown option") << DetectsSky + refuses << false << report;
    // Ending just as early with status 0 is no reason for a box.
    QTest::newRow("ends well") << DetectsSky + "exit 0\n" << false << QStringList();
    // The windows go at once; the report still comes.
    QTest::newRow("Close On Run: reported as well") << DetectsSky + refuses << true << report;
}

void TestMainfrmScummVMAnswers::runEndingAtOnce()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, closeOnRun);
    QFETCH(QStringList, boxes);
    MainfrmFixture f;
    Preferences::write(Preferences::closeonrun, closeOnRun ? 1 : 0);
    // Saving is off here, so the test is about the start alone.
    Preferences::write(Preferences::alwayswriteini, 0);
    writeScummVM(f, body);
    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("sky"));
    control<QLineEdit>(w, "editboxpath")->setText(f.dir());
    control<QComboBox>(w, "comboboxOther")->setEditText("--no-such");
    QTest::mouseClick(control<QPushButton>(w, "btnrun"), Qt::LeftButton);
    // Waits until the script has been called for something other than its version.
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(f.path("calls")); }, 5000));
    // What the launcher has to say, it says by the end of the watch.
    const QList<WatchedProgram *> runs = w->findChildren<WatchedProgram *>();
    // The watcher is a child of the window and is found even when the window has already closed.
    QCOMPARE(runs.size(), 1);
    // If the watch is already over, its signal has passed and waiting for it would only time out.
    // The 30 seconds on top leave room for a slow machine.
    if (runs[0]->isWatching())
        QVERIFY(QSignalSpy(runs[0], &WatchedProgram::watchEnded).wait(EarlyEndWatchMs + 30000));
    // Read only after the watch has ended, so an empty list really means that nothing was
    // reported.
    QCOMPARE(f.boxTexts(), boxes);
    if (!boxes.isEmpty())
        QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Error);
    QCOMPARE(w->isVisible(), !closeOnRun);
}

void TestMainfrmScummVMAnswers::runAsksFirst_data()
{
    QTest::addColumn<QByteArray>("detect"); // the answer to --detect
    QTest::addColumn<int>("answer"); // to the question, 1: Yes
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<bool>("started");

    // The answer has the form of a table: a heading, a line of dashes, then one line for each game
    // with its id, name and folder.
    const QByteArray queen = "printf '%s\\n' 'GameID       Description              Full Path' "
                             "'------------ ------------------------ ---------' "
                             "'queen:queen  Flight of the Amazon Queen /g'\n";
    const QByteArray both = "printf '%s\\n' 'GameID       Description              Full Path' "
                            "'------------ ------------------------ ---------' "
                            "'queen:queen  Flight of the Amazon Queen /g' 'sky:sky      Beneath a Steel Sky /g'\n";
    const QString none = "ScummVM finds no game in this folder.\nRun anyway?";
    // With no body for --detect the script prints nothing and exits with 0, which counts as no
    // game found.
    QTest::newRow("no game: run anyway") << QByteArray() << 1 << none << true;
    QTest::newRow("no game: not run") << QByteArray() << 2 << none << false;
    // The question writes "Flight Of The" where the table has "Flight of the", so the expected
    // name is not the table's text.
    QTest::newRow("another game named")
        << queen << 2 << "This folder holds Flight Of The Amazon Queen, not Beneath A Steel Sky.\nRun anyway?" << false;
    // The answer 2 would stop the run, so a start here also shows that nothing was asked.
    QTest::newRow("the chosen game among others") << both << 2 << QString() << true;
}

// Before Run the installed ScummVM's detection is asked about the folder.
void TestMainfrmScummVMAnswers::runAsksFirst()
{
    QFETCH(QByteArray, detect);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, started);
    MainfrmFixture f;
    Preferences::write(Preferences::closeonrun, 0);
    // Saving is on, so the settings file tells a run that went ahead from one that was declined.
    Preferences::write(Preferences::alwayswriteini, 1);
    const QString runs = f.path("runs");
    // Detection and the list of saved games exit before the echo, so runs gets one line for each
    // real start, holding all its arguments.
    writeScummVM(f,
        "case \"$1\" in --detect) " + detect + "exit 0;; --list-saves) exit 0;; esac\necho \"$*\" >> '"
            + runs.toLocal8Bit() + "'\n");
    // This handler replaces the fixture's fixed reply but still fills f.boxes, which boxTexts
    // reads. It holds answer by reference, so changing the variable later changes the reply.
    MessageBoxes::setTestHandler([&](const MessageBoxes::Shown &shown) {
        f.boxes.append(shown);
        return answer;
    });
    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("sky"));
    control<QLineEdit>(w, "editboxpath")->setText(f.dir());
    control<QComboBox>(w, "comboboxOther")->setEditText("--first");
    QTest::mouseClick(control<QPushButton>(w, "btnrun"), Qt::LeftButton);
    QCOMPARE(f.boxTexts(), question.isEmpty() ? QStringList() : QStringList { question });
    if (!question.isEmpty())
        QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Confirmation);
    // Declined: nothing written either.
    QCOMPARE(QFile::exists(f.iniPath()), started);

    // Create Shortcut asks nothing.
    f.boxes.clear();
    QTest::mouseClick(control<QPushButton>(w, "btnShortcut"), Qt::LeftButton);
    QCOMPARE(f.boxTexts(), QStringList());

    // A later run that is let through shows whether the first one started.
    answer = 1;
    control<QComboBox>(w, "comboboxOther")->setEditText("--second");
    QTest::mouseClick(control<QPushButton>(w, "btnrun"), Qt::LeftButton);
    // Waiting for the second start gives the first one time to show up as well; looking right
    // after the first click could miss a slow program.
    QVERIFY(QTest::qWaitFor(
        [&] { return QFile::exists(runs) && TestSupport::readFile(runs).contains("--second"); }, 10000));
    // The first start's line must be there if the run was let through, and missing if it was
    // declined.
    QCOMPARE(TestSupport::readFile(runs).contains("--first"), started);
}

// Detection chooses a game only when none is chosen and exactly one is found. Otherwise the choice
// stays, and a balloon names what the folder holds if that is not simply the chosen game.
void TestMainfrmScummVMAnswers::browseDetects_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("chosenBefore");
    QTest::addColumn<QString>("chosenAfter");
    QTest::addColumn<QString>("balloon");

    QTest::newRow("no game chosen: the detected one") << DetectsSky << QString() << QString("sky") << QString();
    QTest::newRow("another game chosen: named")
        << DetectsSky << QString("monkey") << QString("monkey") << QString("This folder holds Beneath A Steel Sky");
    QTest::newRow("its own game chosen") << DetectsSky << QString("sky") << QString("sky") << QString();
    QTest::newRow("nothing detected") << QByteArray("exit 0\n") << QString() << QString() << QString();
    // Which one is meant is the user's to say.
    const QByteArray detectsBoth
        = "if [ \"$1\" = --detect ]; then printf '%s\\n' 'GameID       Description              Full Path' "
          "'------------ ------------------------ ---------' 'queen:queen  Flight of the Amazon Queen /g' "
          "'sky:sky      Beneath a Steel Sky /g' 'sky:sky      Beneath a Steel Sky /g'; exit 0; fi\n";
    // The table lists sky twice, yet it is named once; the names follow the order of the table.
    const QString bothNamed = "This folder holds Flight Of The Amazon Queen and Beneath A Steel Sky";
    QTest::newRow("two games, none chosen: both named") << detectsBoth << QString() << QString() << bothNamed;
    // Unlike the question before Run, Browse names both games even if one of them is the chosen
    // one.
    QTest::newRow("two games, one of them chosen: both named") << detectsBoth << "sky"
                                                               << "sky" << bothNamed;
}

void TestMainfrmScummVMAnswers::browseDetects()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, chosenBefore);
    QFETCH(QString, chosenAfter);
    QFETCH(QString, balloon);
    MainfrmFixture f;
    writeScummVM(f, body);
    // The blank in the name checks that the folder reaches the script as a single argument.
    const QString folder = f.path("Steel Sky");
    QVERIFY(QDir().mkpath(folder));
    // The game's own settings name another folder, which Browse replaces.
    TestSupport::writeFile(f.iniPath(), "[sky]\r\npath=" + f.dir().toLocal8Bit() + "\r\ntalkspeed=33\r\n");
    TMainfrm *w = f.createShown();
    if (!chosenBefore.isEmpty())
        QVERIFY(f.chooseGame(chosenBefore));
    // Stands in for the folder the user would pick in the dialog.
    f.browserAnswer = folder;
    QTest::mouseClick(control<QPushButton>(w, "btnbrowse"), Qt::LeftButton);
    QLineEdit *path = control<QLineEdit>(w, "editboxpath");
    // The path is filled in at once, closing slash included, before any answer has come.
    QCOMPARE(path->text(), folder + "/");
    // The window goes on while ScummVM is asked.
    QSignalSpy answered(w->findChild<FolderDetection *>(), &FolderDetection::detected);
    // The spy is set up after the click, so this counts on the answer arriving only once events
    // are handled, which the wait does.
    QVERIFY(answered.wait(30000));
    QCOMPARE(chosenTarget(w), chosenAfter);
    // Choosing sky loads its stored settings, whose path is f.dir(); the browsed folder has to win
    // over that one.
    QCOMPARE(path->text(), folder + "/");
    // Only this case has a game chosen by detection, so only here does the talk speed prove that
    // its settings were loaded.
    if (chosenAfter == "sky" && chosenBefore.isEmpty())
        QCOMPARE(control<TrackBar>(w, "trackbarTalkSpeed")->value(), 33); // loaded as a choice would
    BalloonHint *hint = w->findChild<BalloonHint *>();
    QVERIFY(hint);
    // A hidden balloon counts as an empty text, which is how the rows say that none is expected.
    QCOMPARE(hint->isBalloonVisible() ? hint->balloon()->text() : QString(), balloon);
}

RAVOLT_TEST_MAIN(TestMainfrmScummVMAnswers)
#include "TestMainfrmScummVMAnswers.moc"
