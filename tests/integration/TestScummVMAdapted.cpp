#include "common/MainfrmFixture.h"

#include "common/RealScummVM.h"
#include "common/TestDisplay.h"
#include "common/TestEnvironment.h"
#include "formats/TMemIniFile.h"
#include "launch/InstalledScummVM.h"
#include "launch/RunGame.h"
#include "widgets/ClickLabel.h"
#include "widgets/ToggleImage.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>

#include <xcb/xcb.h>

#include <csignal>
#include <optional>

namespace
{

using ScummVMWindow = TestDisplay::Window;

// The process id comes from a property that the program sets on its own window. Zero means
// unknown: when xprop times out or prints no number, the empty capture converts to 0, which
// alive() reports as not running.
qint64 windowProcess(const QString &display, quint32 window)
{
    QProcess p;
    p.start("xprop", { "-display", display, "-id", QString::number(window), "_NET_WM_PID" });
    if (!p.waitForFinished(5000))
        return 0;
    static const QRegularExpression pid("= (\\d+)");
    return pid.match(QString::fromLocal8Bit(p.readAllStandardOutput())).captured(1).toLongLong();
}

enum class CloseRequest {
    Delivered,
    WindowGone,
    Failed,
};

// What the window manager sends when the user closes a window. Checked, so
// the request has reached the server before the connection goes: one
// written just before a disconnect is often dropped.
CloseRequest requestClose(const QString &display, quint32 window)
{
    xcb_connection_t *c = xcb_connect(display.toLatin1().constData(), nullptr);
    auto disconnect = qScopeGuard([c] { xcb_disconnect(c); });
    if (xcb_connection_has_error(c))
        return CloseRequest::Failed;
    auto atom = [c](const char *name) {
        xcb_intern_atom_reply_t *reply
            = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return a;
    };
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t sent
        = xcb_send_event_checked(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    xcb_generic_error_t *error = xcb_request_check(c, sent);
    if (!error)
        return xcb_connection_has_error(c) ? CloseRequest::Failed : CloseRequest::Delivered;
    const bool gone = error->error_code == XCB_WINDOW;
    free(error);
    return gone ? CloseRequest::WindowGone : CloseRequest::Failed;
}

// Each ScummVM run takes seconds, so ctest runs the rows in shards side by
// side (RAVOLT_TEST_SHARD="k/n"); started alone, the executable runs all.
bool inThisShard(int row)
{
    const QList<QByteArray> shard = qgetenv("RAVOLT_TEST_SHARD").split('/');
    const int count = shard.size() == 2 ? shard[1].toInt() : 0;
    return count <= 0 || row % count == shard[0].toInt();
}

// Ends a ScummVM the test has finished with, if it still runs.
void endProcess(qint64 pid)
{
    if (TestSupport::processRunning(pid)) {
        ::kill(pid_t(pid), SIGKILL);
        (void)QTest::qWaitFor([pid] { return !TestSupport::processRunning(pid); }, 10000);
    }
}

} // namespace

// The installed ScummVM (2.7) reads the launcher's choices as meant.
class TestScummVMAdapted : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void filterRoundTrip_data();
    void filterRoundTrip();
    void chosenFilterBeatsOldWord();
    void renamedOption_data();
    void renamedOption();
    void newSectionListed();
    void browseSelectsDetectedGame();

private:
    // ScummVM works in a configuration folder of the fixture's.
    void useConfigOf(const MainfrmFixture &f);
    // Clicks Run, measures ScummVM's window once it has the expected size
    // (or the last size seen if it never gets there) and closes it as a
    // user does.
    void runAndClose(MainfrmFixture &f, TMainfrm *w, QSize expected, QSize *size);

    TestDisplay m_xvfb;
    QString m_display;
};

void TestScummVMAdapted::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    RAVOLT_REQUIRE_INSTALLED(QFileInfo(RealScummVM::program()).isExecutable(), "ScummVM");
    RAVOLT_REQUIRE_INSTALLED(QFileInfo(RealScummVM::skyData()).isDir(), "Beneath a Steel Sky");
    qputenv("SDL_AUDIODRIVER", "dummy");
    if (!TestDisplay::available())
        return; // the window tests skip with their reason
    const QString failed = m_xvfb.start();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    m_display = m_xvfb.name();
}

void TestScummVMAdapted::init()
{
    // runAndClose() leaves the driver at x11, so it is set back before each test; otherwise a test
    // without a display of its own would open a real window.
    qputenv("SDL_VIDEODRIVER", "dummy");
}

// Call it before the window is created. ScummVM looks in the scummvm folder beneath
// XDG_CONFIG_HOME, and the launcher is pointed at that same folder, so each reads what the other
// wrote.
void TestScummVMAdapted::useConfigOf(const MainfrmFixture &f)
{
    qputenv("XDG_CONFIG_HOME", f.path("config").toLocal8Bit());
    Preferences::write(Preferences::inipath, f.path("config/scummvm"));
    QVERIFY(QDir().mkpath(f.path("config/scummvm")));
}

void TestScummVMAdapted::filterRoundTrip_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<bool>("aspectRatio");
    QTest::addColumn<QSize>("size");

    // sky is a 320x200 game; aspect-ratio correction makes it 4:3.
    const QList<std::pair<const char *, int>> factors { { "Normal", 1 }, { "2x (Default)", 2 }, { "3x", 3 },
        { "2x Sai", 2 }, { "Super 2x Sai", 2 }, { "Supereagle", 2 }, { "Advanced Mame 2x", 2 },
        { "Advanced Mame 3x", 3 }, { "High Quality 2x", 2 }, { "High Quality 3x", 3 }, { "Tv 2x", 2 },
        { "Dotmatrix", 2 } };
    const int rows = int(factors.size());
    for (int i = 0; i < rows; ++i) {
        const int k = factors[i].second;
        if (inThisShard(i))
            QTest::addRow("%s", factors[i].first) << i << false << QSize(320 * k, 200 * k);
    }
    if (inThisShard(rows))
        QTest::newRow("Normal, aspect ratio") << 0 << true << QSize(320, 240);
    if (inThisShard(rows + 1))
        QTest::newRow("3x, aspect ratio") << 2 << true << QSize(960, 720);
}

// Run shows the game at the chosen filter's size, and after ScummVM has
// saved its file the launcher shows the same filter again.
void TestScummVMAdapted::filterRoundTrip()
{
    QFETCH(int, filter);
    QFETCH(bool, aspectRatio);
    QFETCH(QSize, size);
    if (m_display.isEmpty())
        QSKIP("Xvfb or xwininfo is missing: no X display to measure ScummVM's window on");
    MainfrmFixture f;
    useConfigOf(f);
    Preferences::write(Preferences::closeonrun, 0);
    Preferences::write(Preferences::alwayswriteini, 1);

    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("sky"));
    control<QLineEdit>(w, "editboxpath")->setText(RealScummVM::skyData());
    control<ImageListBox>(w, "comboboxgraphics")->setCurrentIndex(filter);
    if (control<ToggleImage>(w, "imgAspectRatio")->state() != aspectRatio)
        QTest::mouseClick(control<ClickLabel>(w, "lblaspectratio"), Qt::LeftButton);
    QCOMPARE(control<ToggleImage>(w, "imgAspectRatio")->state(), aspectRatio);
    QSize shownSize;
    runAndClose(f, w, size, &shownSize);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(shownSize, size);

    // ScummVM rewrote the section in its own words.
    const TMemIniFile ini(f.iniPath());
    QVERIFY(ini.readString("sky", "gfx_mode", "").isEmpty());
    QVERIFY(!ini.readString("sky", "scaler", "").isEmpty());
    QCOMPARE(ini.readString("sky", "gameid", ""), QByteArray("sky"));

    control<ImageListBox>(w, "comboboxgraphics")->setCurrentIndex(-1);
    QVERIFY(f.chooseGame("sky"));
    QCOMPARE(control<ImageListBox>(w, "comboboxgraphics")->currentIndex(), filter);
}

void TestScummVMAdapted::runAndClose(MainfrmFixture &f, TMainfrm *w, QSize expected, QSize *size)
{
    qputenv("SDL_VIDEODRIVER", "x11");
    qputenv("DISPLAY", m_display.toLatin1());
    QTest::mouseClick(control<QPushButton>(w, "btnrun"), Qt::LeftButton);

    std::optional<ScummVMWindow> shown;
    // A loaded machine may take long to bring the game up.
    QVERIFY2(QTest::qWaitFor([&] { return (shown = m_xvfb.findWindow("Beneath a Steel Sky")).has_value(); }, 60000),
        qPrintable(f.boxTexts().join('\n') + '\n' + m_xvfb.topWindows()));
    const qint64 pid = windowProcess(m_display, shown->id);
    auto stop = qScopeGuard([pid] { endProcess(pid); });
    // The game sets its mode once it runs; a wrong size is the last one seen.
    (void)QTest::qWaitFor(
        [&] {
            if (const std::optional<ScummVMWindow> now = m_xvfb.findWindow("Beneath a Steel Sky"))
                shown = now;
            return shown->size == expected;
        },
        20000);
    *size = shown->size;
    QVERIFY2(f.boxes.isEmpty(), qPrintable(f.boxTexts().join('\n')));

    // ScummVM forgets a close request that comes while the game is still
    // starting, so it is repeated as a user would click again.
    bool ended = false;
    const QDeadlineTimer giveUp(60000);
    while (!ended && !giveUp.hasExpired()) {
        const CloseRequest sent = requestClose(m_display, shown->id);
        QVERIFY(sent != CloseRequest::Failed);
        // A window already gone leaves only the process's end to wait for.
        ended = QTest::qWaitFor(
            [&] { return !TestSupport::processRunning(pid); }, sent == CloseRequest::WindowGone ? 10000 : 500);
    }
    QVERIFY2(ended, "ScummVM did not end on a close request");
}

// With Save Settings off, an old word left in the section by an earlier
// launcher would beat the chosen filter.
void TestScummVMAdapted::chosenFilterBeatsOldWord()
{
    if (m_display.isEmpty())
        QSKIP("Xvfb or xwininfo is missing: no X display to measure ScummVM's window on");
    MainfrmFixture f;
    useConfigOf(f);
    Preferences::write(Preferences::closeonrun, 0);
    Preferences::write(Preferences::alwayswriteini, 0);
    TestSupport::writeFile(f.iniPath(),
        "[sky]\ngameid=sky\npath=" + RealScummVM::skyData().toLocal8Bit() + "\ngfx_mode=hq3x\naspect_ratio=false\n");
    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("sky"));
    QCOMPARE(control<ImageListBox>(w, "comboboxgraphics")->currentIndex(), 9);
    control<ImageListBox>(w, "comboboxgraphics")->setCurrentIndex(0);
    QSize size;
    runAndClose(f, w, QSize(320, 200), &size);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(size, QSize(320, 200));
}

void TestScummVMAdapted::renamedOption_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("message"); // empty: ScummVM runs the game
    QTest::newRow("--floppy-intro, which 2.7 calls --alt-intro") << "--floppy-intro" << QString();
    QTest::newRow("an option 2.7 does not know") << "--no-such-option"
                                                 << "scummvm: Unrecognized option '--no-such-option'";
}

void TestScummVMAdapted::renamedOption()
{
    QFETCH(QString, other);
    QFETCH(QString, message);
    MainfrmFixture f;
    useConfigOf(f);
    Preferences::write(Preferences::closeonrun, 0);

    // Given as the launcher's exact form, 2.7 refuses the old name at once.
    QProcess exact;
    exact.setProcessChannelMode(QProcess::MergedChannels);
    exact.start(RealScummVM::program(), { "-p" + RealScummVM::skyData(), "--floppy-intro", "sky" });
    QVERIFY(exact.waitForFinished(15000));
    QCOMPARE(exact.exitCode(), 1);
    QVERIFY(exact.readAll().contains("Unrecognized option '--floppy-intro'"));

    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("sky"));
    control<QLineEdit>(w, "editboxpath")->setText(RealScummVM::skyData());
    control<QComboBox>(w, "comboboxOther")->setEditText(other);
    QTest::mouseClick(control<QPushButton>(w, "btnrun"), Qt::LeftButton);
    const QList<WatchedProgram *> runs = w->findChildren<WatchedProgram *>();
    QCOMPARE(runs.size(), 1);
    const qint64 pid = runs[0]->processId();
    auto stop = qScopeGuard([pid] { endProcess(pid); });
    // What the launcher has to say, it says by the end of the watch.
    if (runs[0]->isWatching())
        QVERIFY(QSignalSpy(runs[0], &WatchedProgram::watchEnded).wait(EarlyEndWatchMs + 30000));
    if (message.isEmpty()) {
        // Still running and nothing to say.
        QCOMPARE(f.boxTexts(), QStringList());
        QVERIFY(TestSupport::processRunning(pid));
    } else {
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Error);
        QVERIFY2(f.boxes[0].text.contains(message), qPrintable(f.boxes[0].text));
    }
}

// Writes a section without the window, then lets ScummVM judge it: the game must appear among the
// targets it lists from that file.
void TestScummVMAdapted::newSectionListed()
{
    MainfrmFixture f;
    useConfigOf(f);
    TLaunchSettings s;
    s.GameTarget = "sky";
    s.GamePath = RealScummVM::skyData();
    s.GraphicsFilter = 9;
    WriteAdaptedGameSettings(s, InstalledScummVM::read({}));
    const TMemIniFile ini(f.iniPath());
    QCOMPARE(ini.readString("sky", "engineid", ""), QByteArray("sky"));

    QProcess list;
    // Inherits XDG_CONFIG_HOME from useConfigOf(), so it reads the file just written and not the
    // user's.
    list.start(RealScummVM::program(), { "--list-targets" });
    QVERIFY(list.waitForFinished(15000));
    const QString out = QString::fromLocal8Bit(list.readAllStandardOutput());
    // Tied to the start of a line, so a longer target name that merely ends in sky does not match.
    QVERIFY2(out.contains(QRegularExpression("(^|\\n)sky\\s+Beneath a Steel Sky")), qPrintable(out));
}

void TestScummVMAdapted::browseSelectsDetectedGame()
{
    MainfrmFixture f;
    useConfigOf(f);
    TMainfrm *w = f.createShown();
    // Must be set before the click, which asks for the folder.
    f.browserAnswer = RealScummVM::skyData();
    QTest::mouseClick(control<QPushButton>(w, "btnbrowse"), Qt::LeftButton);
    ImageListBox *games = control<ImageListBox>(w, "comboboxgame");
    // No game is selected at first; the wait leaves time for the detection to finish after the
    // click has returned.
    QVERIFY(QTest::qWaitFor([&] { return games->currentIndex() >= 0; }, 10000));
    QCOMPARE(Catalogue::GameItemTarget(games->fullText(games->currentIndex())), QString("sky"));
    // The launcher shows the chosen folder with a separator added at its end.
    QCOMPARE(control<QLineEdit>(w, "editboxpath")->text(), RealScummVM::skyData() + "/");
}

RAVOLT_TEST_MAIN(TestScummVMAdapted)
#include "TestScummVMAdapted.moc"
