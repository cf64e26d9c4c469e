/*
 * Checks the start-up splash: its layout, the preference that turns it off, a logo that cannot be
 * read, and its closing after two seconds. The timing cases replace the clock by hand before the
 * splash is created, then move it forward and let the event loop run, since a due timer acts only
 * there. The splash deletes itself after closing, so the tests follow it through a pointer that
 * turns null.
 */
#include "app/gui/TSplashScreen.h"
#include "common/PreferencesFixture.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "platform/Clock.h"
#include "settings/Preferences.h"

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <memory>

class TestSplashScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void designedLayout();
    void showRule_data();
    void showRule();
    void corruptLogoGivesNoSplash_data();
    void corruptLogoGivesNoSplash();
    void timerClosesItAfterTwoSeconds();
    void closesAtOnceWhenStartWasSlow();

private:
    std::unique_ptr<PreferencesFixture> m_preferences;
    // Becomes null by itself when the splash is deleted, so a test can wait for that and cleanup
    // cannot delete it twice.
    QPointer<TSplashScreen> m_splash;
};

void TestSplashScreen::init()
{
    // A store of its own for each case, so "missing" really is missing.
    m_preferences = std::make_unique<PreferencesFixture>();
}

// Deleting a null pointer does nothing, so this also suits cases whose splash is already gone. The
// splash goes before the preferences it may have read.
void TestSplashScreen::cleanup()
{
    delete m_splash;
    m_preferences.reset();
}

void TestSplashScreen::designedLayout()
{
    // Made directly and not through showAtStart, so it stays hidden and its timer is not running.
    m_splash = new TSplashScreen;
    TSplashScreen &s = *m_splash;
    QVERIFY(s.hasLogo());
    QCOMPARE(s.size(), QSize(343, 241));
    QVERIFY(s.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(s.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The picture is a little larger than the window and starts at -1, -1, so it covers the window
    // to every edge.
    QCOMPARE(control<QLabel>(&s, "imglogo")->geometry(), QRect(-1, -1, 345, 244));
    QCOMPARE(control<QLabel>(&s, "imglogo")->pixmap().size(), QSize(345, 244));
    // At y 248 this label lies below the window's height of 241, so its text is set but not seen.
    QCOMPARE(control<QLabel>(&s, "lblabout")->geometry(), QRect(0, 248, 273, 21));
    QVERIFY(control<QLabel>(&s, "lblabout")->text().startsWith("Version 1.4.0"));
    QCOMPARE(control<ClockTimer>(&s, "Timer1")->interval(), 2000);
    QVERIFY(control<ClockTimer>(&s, "Timer1")->isSingleShot());
    QVERIFY(!control<ClockTimer>(&s, "Timer1")->isActive());
    QVERIFY(!s.isVisible());
}

// Only the number 1 suppresses the splash; other numbers, and a value never written, show it.
void TestSplashScreen::showRule_data()
{
    QTest::addColumn<int>("stored"); // -1: never written
    QTest::addColumn<bool>("shown");
    QTest::newRow("1 turns it off") << 1 << false;
    QTest::newRow("0") << 0 << true;
    QTest::newRow("any other number") << 5 << true;
    QTest::newRow("missing") << -1 << true;
}

void TestSplashScreen::showRule()
{
    QFETCH(int, stored);
    QFETCH(bool, shown);
    if (stored >= 0)
        Preferences::write(Preferences::splashscreen, stored);

    m_splash = TSplashScreen::showAtStart();
    // Turned off, the splash is not even built.
    QCOMPARE(!m_splash.isNull(), shown);
    if (!shown)
        return;
    QVERIFY(m_splash->isVisible());
    QCOMPARE(control<ClockTimer>(m_splash, "Timer1")->isActive(), shown);
    if (shown) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(m_splash->frameGeometry().center(), screen.center());
    }
}

void TestSplashScreen::corruptLogoGivesNoSplash_data()
{
    QTest::addColumn<QByteArray>("logo");
    QTest::newRow("garbage") << QByteArray("not a picture");
    QTest::newRow("empty") << QByteArray();
}

void TestSplashScreen::corruptLogoGivesNoSplash()
{
    QFETCH(QByteArray, logo);
    // The warning is required as well as silenced: Qt Test fails the case if it never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Splash logo: "));
    m_splash = TSplashScreen::showAtStart(logo);
    // Unlike a splash that is turned off, this one is built, but it stays hidden with its timer
    // stopped.
    QVERIFY(!m_splash->hasLogo());
    QVERIFY(!m_splash->isVisible());
    QVERIFY(!control<ClockTimer>(m_splash, "Timer1")->isActive());
}

void TestSplashScreen::timerClosesItAfterTwoSeconds()
{
    ManualClock clock;
    m_splash = TSplashScreen::showAtStart();
    QVERIFY(m_splash->isVisible());
    // 1999 ms is one short of the interval, so the splash must survive this pass; the single
    // millisecond below makes it due.
    clock.advance(1999);
    // A timer due by now fires on this pass of the event loop.
    QCoreApplication::processEvents();
    QVERIFY(m_splash && m_splash->isVisible());
    clock.advance(1);
    QCoreApplication::processEvents();
    // Closing may hide the splash first and delete it on a later pass, so either state is accepted
    // here and the deletion is waited for next.
    QVERIFY(!m_splash || !m_splash->isVisible());
    QTRY_VERIFY(m_splash.isNull());
}

void TestSplashScreen::closesAtOnceWhenStartWasSlow()
{
    ManualClock clock;
    m_splash = TSplashScreen::showAtStart();
    // Creating the windows keeps the message loop from running past the
    // two seconds; its first pass closes the splash.
    clock.advance(2100);
    // Moving the clock past the limit closes nothing by itself; that takes a pass of the event
    // loop.
    QVERIFY(m_splash->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(!m_splash || !m_splash->isVisible());
    QTRY_VERIFY(m_splash.isNull());
}

RAVOLT_TEST_MAIN(TestSplashScreen)
#include "TestSplashScreen.moc"
