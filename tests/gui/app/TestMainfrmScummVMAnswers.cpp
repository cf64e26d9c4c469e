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

QString chosenTarget(TMainfrm *w)
{
    ImageListBox *games = control<ImageListBox>(w, "comboboxgame");
    return games->currentIndex() < 0 ? QString() : Catalogue::GameItemTarget(games->fullText(games->currentIndex()));
}

} // namespace

// What the window does with the installed ScummVM's answers: a start that
// ends at once, and the game a browsed folder holds.
class TestMainfrmScummVMAnswers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void runEndingAtOnce_data();
    void runEndingAtOnce();
    void browseDetects_data();
    void browseDetects();
};

void TestMainfrmScummVMAnswers::runEndingAtOnce_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("closeOnRun");
    QTest::addColumn<QStringList>("boxes");

    const QByteArray refuses = "echo \"scummvm: Unrecognized option '--no-such'\" >&2\n"
                               "echo 'Usage: scummvm [OPTIONS]... [GAME]' >&2\n"
                               "echo \"Try 'scummvm --help' for more options.\" >&2\nexit 1\n";
    QTest::newRow("unknown option") << refuses << false
                                    << QStringList { "ScummVM ended at once (exit status 1).\n"
                                                     "scummvm: Unrecognized option '--no-such'" };
    QTest::newRow("ends well") << QByteArray("exit 0\n") << false << QStringList();
    QTest::newRow("Close On Run: nothing watched") << refuses << true << QStringList();
}

void TestMainfrmScummVMAnswers::runEndingAtOnce()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, closeOnRun);
    QFETCH(QStringList, boxes);
    MainfrmFixture f;
    Preferences::write(Preferences::closeonrun, closeOnRun ? 1 : 0);
    Preferences::write(Preferences::alwayswriteini, 0);
    writeScummVM(f, body);
    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("sky"));
    control<QLineEdit>(w, "editboxpath")->setText(f.dir());
    control<QComboBox>(w, "comboboxOther")->setEditText("--no-such");
    QTest::mouseClick(control<QPushButton>(w, "btnrun"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(f.path("calls")); }, 5000));
    // What the launcher has to say, it says by the end of the watch.
    const QList<WatchedProgram *> runs = w->findChildren<WatchedProgram *>();
    QCOMPARE(runs.size(), closeOnRun ? 0 : 1);
    if (!runs.isEmpty() && runs[0]->isWatching())
        QVERIFY(QSignalSpy(runs[0], &WatchedProgram::watchEnded).wait(EarlyEndWatchMs + 30000));
    QCOMPARE(f.boxTexts(), boxes);
    if (!boxes.isEmpty())
        QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Error);
    QCOMPARE(w->isVisible(), !closeOnRun);
}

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
}

void TestMainfrmScummVMAnswers::browseDetects()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, chosenBefore);
    QFETCH(QString, chosenAfter);
    QFETCH(QString, balloon);
    MainfrmFixture f;
    writeScummVM(f, body);
    const QString folder = f.path("Steel Sky");
    QVERIFY(QDir().mkpath(folder));
    // The game's own settings name another folder, which Browse replaces.
    TestSupport::writeFile(f.iniPath(), "[sky]\r\npath=" + f.dir().toLocal8Bit() + "\r\ntalkspeed=33\r\n");
    TMainfrm *w = f.createShown();
    if (!chosenBefore.isEmpty())
        QVERIFY(f.chooseGame(chosenBefore));
    f.browserAnswer = folder;
    QTest::mouseClick(control<QPushButton>(w, "btnbrowse"), Qt::LeftButton);
    QLineEdit *path = control<QLineEdit>(w, "editboxpath");
    QCOMPARE(path->text(), folder + "/");
    // The window goes on while ScummVM is asked.
    QSignalSpy answered(w->findChild<FolderDetection *>(), &FolderDetection::detected);
    QVERIFY(answered.wait(30000));
    QCOMPARE(chosenTarget(w), chosenAfter);
    QCOMPARE(path->text(), folder + "/");
    if (chosenAfter == "sky" && chosenBefore.isEmpty())
        QCOMPARE(control<TrackBar>(w, "trackbarTalkSpeed")->value(), 33); // loaded as a choice would
    BalloonHint *hint = w->findChild<BalloonHint *>();
    QVERIFY(hint);
    QCOMPARE(hint->isBalloonVisible() ? hint->balloon()->text() : QString(), balloon);
}

RAVOLT_TEST_MAIN(TestMainfrmScummVMAnswers)
#include "TestMainfrmScummVMAnswers.moc"
