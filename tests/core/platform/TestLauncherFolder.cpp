// The start asks for the launcher's folder before the application object
// exists (to read the catalogue beside Qt's start); it must be the same
// folder the application object gives.
#include "common/TestEnvironment.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QTest>

namespace
{
QString g_beforeApplication;
}

class TestLauncherFolder : public QObject
{
    Q_OBJECT

private slots:
    void sameBeforeAndAfterTheApplication()
    {
        QVERIFY(!g_beforeApplication.isEmpty());
        QCOMPARE(g_beforeApplication, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
        Paths::setLauncherFolder(QString());
        const QString afterApplication = Paths::launcherFolder();
        TestEnvironment::resetLauncherFolder();
        QCOMPARE(afterApplication, g_beforeApplication);
    }
};

int main(int argc, char *argv[])
{
    TestEnvironment ravoltTestEnvironment;
    // The executable's own folder, only read here.
    Paths::setLauncherFolder(QString());
    g_beforeApplication = Paths::launcherFolder();
    TestEnvironment::resetLauncherFolder();
    QCoreApplication app(argc, argv);
    TestLauncherFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestLauncherFolder.moc"
