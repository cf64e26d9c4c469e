#include "app/gui/TSplashScreen.h"
#include "common/PreferencesFixture.h"
#include "common/TestEnvironment.h"
#include "settings/Preferences.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>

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
    QPointer<TSplashScreen> m_splash;
};

void TestSplashScreen::init()
{
    // A store of its own for each case, so "missing" really is missing.
    m_preferences = std::make_unique<PreferencesFixture>();
}

void TestSplashScreen::cleanup()
{
    delete m_splash;
    m_preferences.reset();
}

void TestSplashScreen::designedLayout()
{
    m_splash = new TSplashScreen;
    TSplashScreen &s = *m_splash;
    QVERIFY(s.hasLogo());
    QCOMPARE(s.size(), QSize(343, 241));
    QVERIFY(s.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(s.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(s.imglogo->geometry(), QRect(-1, -1, 345, 244));
    QCOMPARE(s.imglogo->pixmap().size(), QSize(345, 244));
    QCOMPARE(s.lblabout->geometry(), QRect(0, 248, 273, 21));
    QVERIFY(s.lblabout->text().startsWith("Version 1.4.0"));
    QCOMPARE(s.Timer1->interval(), 2000);
    QVERIFY(s.Timer1->isSingleShot());
    QVERIFY(!s.Timer1->isActive());
    QVERIFY(!s.isVisible());
}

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
    QCOMPARE(m_splash->Timer1->isActive(), shown);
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
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Splash logo: "));
    m_splash = TSplashScreen::showAtStart(logo);
    QVERIFY(!m_splash->hasLogo());
    QVERIFY(!m_splash->isVisible());
    QVERIFY(!m_splash->Timer1->isActive());
}

void TestSplashScreen::timerClosesItAfterTwoSeconds()
{
    QElapsedTimer clock;
    clock.start();
    m_splash = TSplashScreen::showAtStart();
    QVERIFY(m_splash->isVisible());
    QTest::qWait(1500);
    // A loaded machine may oversleep; the splash may only be gone once two
    // seconds are up.
    if (clock.elapsed() < 1950)
        QVERIFY(m_splash && m_splash->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(m_splash.isNull(), 3000);
    QVERIFY2(clock.elapsed() >= 1950, qPrintable(QString::number(clock.elapsed())));
}

void TestSplashScreen::closesAtOnceWhenStartWasSlow()
{
    m_splash = TSplashScreen::showAtStart();
    // Creating the windows keeps the message loop from running.
    QThread::msleep(2100);
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(m_splash.isNull(), 1500);
    // Well short of a fresh two seconds, with room for a loaded machine.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

RAVOLT_TEST_MAIN(TestSplashScreen)
#include "TestSplashScreen.moc"
