#include "common/MainfrmFixture.h"

#include "app/OptionsSettings.h"
#include "common/RealScummVM.h"
#include "common/TestDisplay.h"
#include "common/TestEnvironment.h"
#include "launch/CommandLine.h"
#include "launch/RunGame.h"
#include "widgets/BalloonHint.h"
#include "widgets/BalloonWindow.h"
#include "widgets/ClickLabel.h"
#include "widgets/ToggleImage.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>

#include <csignal>
#include <optional>

namespace
{

// ScummVM run on its own with the fixture's configuration, no window and
// no sound, bounded in time; its standard output.
QString askScummVM(const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SDL_VIDEODRIVER", "dummy");
    p.setProcessEnvironment(env);
    p.start(RealScummVM::program(), arguments);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(5000);
        return "(timed out)";
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Saves of sky as 2.7 writes them: numbered files and one file of names.
void writeSkySaves(const QString &folder)
{
    QDir().mkpath(folder);
    TestSupport::writeFile(folder + "/SKY-VM.SAV", QByteArray("In the lift\0Reactor\0", 20));
    TestSupport::writeFile(folder + "/SKY-VM.001", QByteArray(2000, '\0'));
    TestSupport::writeFile(folder + "/SKY-VM.002", QByteArray(2000, '\0'));
}

} // namespace

// Choices the installed ScummVM (2.7) would otherwise lose: the save
// folder, the saves of its engines, a filter under OpenGL, the report of a
// start that ends at once with Close On Run, and the game a folder holds.
class TestScummVMChoices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void saveFolderOnFreshAccount();
    void earlierSectionMoved();
    void loadGameListsEngineSaves();
    void filterUnderOpenGl_data();
    void filterUnderOpenGl();
    void reportWithCloseOnRun();
    void runOnFolderWithoutGame();
    void browseOnTwoGames();

private:
    // ScummVM works in a configuration folder of the fixture's.
    void useConfigOf(const MainfrmFixture &f);
    // The two games' files side by side in a folder of the fixture's.
    QString twoGameFolder(const MainfrmFixture &f);

    // The size of sky's window on the test's display.
    std::optional<QSize> skyWindowSize() const;

    TestDisplay m_xvfb;
    QString m_display;
};

void TestScummVMChoices::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    RAVOLT_REQUIRE_INSTALLED(QFileInfo(RealScummVM::program()).isExecutable(), "ScummVM");
    RAVOLT_REQUIRE_INSTALLED(QFileInfo(RealScummVM::skyData()).isDir(), "Beneath a Steel Sky");
    RAVOLT_REQUIRE_INSTALLED(QFileInfo(RealScummVM::queenData()).isDir(), "Flight of the Amazon Queen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    if (!TestDisplay::available())
        return; // the window test skips with its reason
    const QString failed = m_xvfb.start();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    m_display = m_xvfb.name();
}

std::optional<QSize> TestScummVMChoices::skyWindowSize() const
{
    const std::optional<TestDisplay::Window> window = m_xvfb.findWindow("Beneath a Steel Sky");
    return window ? std::optional<QSize>(window->size) : std::nullopt;
}

void TestScummVMChoices::init()
{
    qputenv("SDL_VIDEODRIVER", "dummy");
}

void TestScummVMChoices::useConfigOf(const MainfrmFixture &f)
{
    qputenv("XDG_CONFIG_HOME", f.path("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", f.path("data").toLocal8Bit());
    Preferences::write(Preferences::inipath, f.path("config/scummvm"));
    QVERIFY(QDir().mkpath(f.path("config/scummvm")));
    // Without its default save folder ScummVM saves into the current one.
    QVERIFY(QDir().mkpath(f.path("data/scummvm/saves")));
}

QString TestScummVMChoices::twoGameFolder(const MainfrmFixture &f)
{
    const QString folder = f.path("two games");
    QDir().mkpath(folder);
    for (const QString &data : { RealScummVM::skyData(), RealScummVM::queenData() }) {
        for (const QFileInfo &file : QDir(data).entryInfoList(QDir::Files))
            QFile::link(file.absoluteFilePath(), folder + "/" + file.fileName());
    }
    return folder;
}

// With no file of ScummVM's yet, the folder chosen in Options is the one
// ScummVM looks in, and after ScummVM has rewritten its file the window
// still shows it.
void TestScummVMChoices::saveFolderOnFreshAccount()
{
    MainfrmFixture f;
    useConfigOf(f);
    const QString saves = f.path("my saves");
    writeSkySaves(saves);
    QVERIFY(!QFile::exists(f.iniPath()));
    OptionsSettings::storePathsOnClose(f.path("config/scummvm/"), saves);
    QCOMPARE(f.ini(), "[scummvm]\r\nsavepath=" + saves.toUtf8() + "\r\n");

    const QString listed = askScummVM({ "--list-saves", "--game=sky" });
    QVERIFY2(listed.contains(QRegularExpression("\\n\\s+1\\s+In the lift\\n")), qPrintable(listed));

    // ScummVM rewrites the file when it adds a game.
    askScummVM({ "--add", "--path=" + RealScummVM::skyData() });
    QVERIFY2(f.ini().contains("versioninfo="), f.ini().constData());
    QCOMPARE(OptionsSettings::saveFolderAtStart(f.path("config/scummvm/")), saves);
}

// A section "[ScummVM]" of an earlier launcher, which 2.7 does not read as
// its own, is read, and the next write moves its keys into ScummVM's own.
void TestScummVMChoices::earlierSectionMoved()
{
    MainfrmFixture f;
    useConfigOf(f);
    const QString old = f.path("old saves");
    writeSkySaves(old);
    const QByteArray earlier = "[scummvm]\nversioninfo=2.7.0\n\n# mine\n[ScummVM]\nsavepath=" + old.toUtf8()
        + "\nsubtitles=false\n\n[sky]\ngameid=sky\nengineid=sky\npath=" + RealScummVM::skyData().toUtf8() + "\n";
    f.writeIni(earlier);
    const QString before = askScummVM({ "--list-saves", "--game=sky" });
    QVERIFY2(before.contains("There are no save states"), qPrintable(before));

    QCOMPARE(OptionsSettings::saveFolderAtStart(f.path("config/scummvm/")), old);
    const QString saves = f.path("new saves");
    writeSkySaves(saves);
    OptionsSettings::storePathsOnClose(f.path("config/scummvm/"), saves);
    QCOMPARE(f.ini(),
        "[scummvm]\nversioninfo=2.7.0\nsavepath=" + saves.toUtf8() + "\nsubtitles=false\n\n# mine\n\n[sky]\n"
            + "gameid=sky\nengineid=sky\npath=" + RealScummVM::skyData().toUtf8() + "\n");
    const QString listed = askScummVM({ "--list-saves", "--game=sky" });
    QVERIFY2(listed.contains(QRegularExpression("\\n\\s+2\\s+Reactor\\n")), qPrintable(listed));
}

// Load Game lists sky's saves as 2.7 names them, and Run passes the slot.
void TestScummVMChoices::loadGameListsEngineSaves()
{
    MainfrmFixture f;
    useConfigOf(f);
    const QString saves = f.path("saves");
    writeSkySaves(saves);
    f.writeIni("[scummvm]\nsavepath=" + saves.toUtf8() + "\n");
    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("sky"));
    ImageListBox *load = control<ImageListBox>(w, "comboboxLoadGame");
    // Asked off the window's thread.
    QVERIFY(QTest::qWaitFor([&] { return load->isEnabled(); }, 30000));
    QCOMPARE(load->count(), 2);
    QCOMPARE(load->visibleText(0), QString("1: In the lift"));
    QCOMPARE(load->visibleText(1), QString("2: Reactor"));
    load->setCurrentIndex(1);
    QVERIFY(BuildRunArgumentList(w->launchSettings()).contains("-x2"));

    // A game without saves leaves the box disabled.
    QVERIFY(f.chooseGame("queen"));
    QVERIFY(!load->isEnabled());
    QCOMPARE(load->count(), 0);
    QVERIFY(f.boxes.isEmpty());
}

void TestScummVMChoices::filterUnderOpenGl_data()
{
    QTest::addColumn<QByteArray>("ini"); // %p: sky's data folder
    QTest::addColumn<int>("filter");
    QTest::addColumn<QSize>("size");

    const QByteArray general = "[scummvm]\ngfx_mode=opengl\n\n[sky]\ngameid=sky\nengineid=sky\npath=%p\n";
    const QByteArray game = "[sky]\ngameid=sky\nengineid=sky\npath=%p\ngfx_mode=opengl\n";
    QTest::newRow("OpenGL for every game, Normal") << general << 0 << QSize(320, 200);
    QTest::newRow("OpenGL for every game, 3x") << general << 2 << QSize(960, 600);
    QTest::newRow("OpenGL for the game, Normal") << game << 0 << QSize(320, 200);
    QTest::newRow("OpenGL for the game, 3x") << game << 2 << QSize(960, 600);
}

// A chosen filter takes effect although ScummVM's mode is OpenGL, and the
// user's mode stays in the file.
void TestScummVMChoices::filterUnderOpenGl()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, filter);
    QFETCH(QSize, size);
    if (m_display.isEmpty())
        QSKIP("Xvfb or xwininfo is missing: no X display to measure ScummVM's window on");
    MainfrmFixture f;
    useConfigOf(f);
    Preferences::write(Preferences::closeonrun, 0);
    Preferences::write(Preferences::alwayswriteini, 1);
    f.writeIni(ini.replace("%p", RealScummVM::skyData().toUtf8()));
    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("sky"));
    control<ImageListBox>(w, "comboboxgraphics")->setCurrentIndex(filter);
    if (control<ToggleImage>(w, "imgAspectRatio")->state())
        QTest::mouseClick(control<ClickLabel>(w, "lblaspectratio"), Qt::LeftButton);

    qputenv("SDL_VIDEODRIVER", "x11");
    qputenv("DISPLAY", m_display.toLatin1());
    QTest::mouseClick(control<QPushButton>(w, "btnrun"), Qt::LeftButton);
    QVERIFY2(f.boxes.isEmpty(), qPrintable(f.boxTexts().join('\n')));
    const QList<WatchedProgram *> runs = w->findChildren<WatchedProgram *>();
    QCOMPARE(runs.size(), 1);
    const qint64 pid = runs[0]->processId();
    auto stop = qScopeGuard([pid] {
        if (TestSupport::processRunning(pid))
            ::kill(pid_t(pid), SIGKILL);
    });
    QVERIFY(TestSupport::readFile(f.iniPath()).contains("gfx_mode=opengl"));
    // The game sets its mode once it runs; a loaded machine may be slow.
    std::optional<QSize> shown;
    const bool sized = QTest::qWaitFor([&] { return (shown = skyWindowSize()) == size; }, 60000);
    QVERIFY2(shown, "ScummVM showed no window");
    QCOMPARE(*shown, size);
    QVERIFY(sized);
}

// With Close On Run on, the windows go at once and the report of a
// ScummVM that ends at once still comes.
void TestScummVMChoices::reportWithCloseOnRun()
{
    MainfrmFixture f;
    useConfigOf(f);
    Preferences::write(Preferences::closeonrun, 1);
    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("sky"));
    control<QLineEdit>(w, "editboxpath")->setText(RealScummVM::skyData());
    control<QComboBox>(w, "comboboxOther")->setEditText("--no-such-option");
    QTest::mouseClick(control<QPushButton>(w, "btnrun"), Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QVERIFY(QTest::qWaitFor([&] { return !f.boxes.isEmpty(); }, EarlyEndWatchMs + 10000));
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Error);
    QCOMPARE(f.boxes[0].text,
        QString("ScummVM ended at once (exit status 1).\nscummvm: Unrecognized option '--no-such-option'"));
    const QList<WatchedProgram *> runs = w->findChildren<WatchedProgram *>();
    QCOMPARE(runs.size(), 1);
    QVERIFY(QTest::qWaitFor([&] { return !runs[0]->isWatching(); }, 10000));
}

// Run asks first when ScummVM finds no game in the folder, or another one.
void TestScummVMChoices::runOnFolderWithoutGame()
{
    MainfrmFixture f;
    useConfigOf(f);
    Preferences::write(Preferences::closeonrun, 0);
    Preferences::write(Preferences::alwayswriteini, 1);
    MessageBoxes::setTestHandler([&](const MessageBoxes::Shown &shown) {
        f.boxes.append(shown);
        return 2; // No
    });
    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("sky"));
    QVERIFY(QDir().mkpath(f.path("empty")));
    control<QLineEdit>(w, "editboxpath")->setText(f.path("empty"));
    QTest::mouseClick(control<QPushButton>(w, "btnrun"), Qt::LeftButton);
    QCOMPARE(f.boxTexts(), QStringList { "ScummVM finds no game in this folder.\nRun anyway?" });
    QVERIFY(w->findChildren<WatchedProgram *>().isEmpty());
    // Nothing written either (ScummVM's detection may have made its file).
    QVERIFY(!TestSupport::readFile(f.iniPath()).contains("[sky]"));

    f.boxes.clear();
    control<QLineEdit>(w, "editboxpath")->setText(RealScummVM::queenData());
    QTest::mouseClick(control<QPushButton>(w, "btnrun"), Qt::LeftButton);
    QCOMPARE(f.boxTexts(),
        QStringList { "This folder holds Flight Of The Amazon Queen, not Beneath A Steel Sky.\nRun anyway?" });
    QVERIFY(w->findChildren<WatchedProgram *>().isEmpty());
}

// Browse on a folder with two games names both and chooses neither.
void TestScummVMChoices::browseOnTwoGames()
{
    MainfrmFixture f;
    useConfigOf(f);
    TMainfrm *w = f.createShown();
    f.browserAnswer = twoGameFolder(f);
    const QString listed = askScummVM({ "--detect", "--path=" + f.browserAnswer });
    QVERIFY2(listed.contains("queen:queen") && listed.contains("sky:sky"), qPrintable(listed));

    QTest::mouseClick(control<QPushButton>(w, "btnbrowse"), Qt::LeftButton);
    BalloonHint *hint = w->findChild<BalloonHint *>();
    QVERIFY(hint);
    QVERIFY(QTest::qWaitFor([&] { return hint->isBalloonVisible(); }, 30000));
    QCOMPARE(hint->balloon()->text(), QString("This folder holds Flight Of The Amazon Queen and Beneath A Steel Sky"));
    QCOMPARE(control<ImageListBox>(w, "comboboxgame")->currentIndex(), -1);
    QCOMPARE(control<QLineEdit>(w, "editboxpath")->text(), f.browserAnswer + "/");
}

RAVOLT_TEST_MAIN(TestScummVMChoices)
#include "TestScummVMChoices.moc"
