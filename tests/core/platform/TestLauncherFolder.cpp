// The launcher's folder: the executable's own when its user may write
// there, a folder of the user's own otherwise. The start asks before the
// application object exists (to read the catalogue beside Qt's start); it
// must be the same folder the application object gives.
#include "common/TestEnvironment.h"
#include "common/ThrowawayAccount.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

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

    void followsTheExecutableFoldersPermission_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("writable: a build folder or a portable copy") << true;
        QTest::newRow("read-only: an installed program") << false;
    }

    void followsTheExecutableFoldersPermission()
    {
        // The same user either way; only the executable folder's permission
        // differs. As root that user is a throwaway account (root may write
        // anywhere); the data home does not exist yet, as on a fresh account.
        QFETCH(bool, writable);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile::setPermissions(dir.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                | QFile::ReadOther | QFile::ExeOther);
        const QString program = dir.filePath(QStringLiteral("program"));
        const QString home = dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(program));
        QVERIFY(QDir().mkpath(home));
        const QString dataHome = home + QStringLiteral("/.local/share");

        std::unique_ptr<ThrowawayAccount> account;
        if (ThrowawayAccount::canCreate()) {
            account = std::make_unique<ThrowawayAccount>();
            QVERIFY2(account->error().isEmpty(), qPrintable(account->error()));
            QVERIFY(account->chown(home));
            if (writable)
                QVERIFY(account->chown(program));
        } else if (!writable) {
            QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
        }

        const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        QString folder;
        {
            std::optional<ThrowawayAccount::Acting> acting;
            if (account) {
                acting.emplace(*account);
                QVERIFY(acting->ok());
            }
            folder = Paths::launcherFolderFor(program);
        }
        qputenv("XDG_DATA_HOME", oldDataHome);
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        if (writable) {
            QCOMPARE(folder, program + QLatin1Char('/'));
            QVERIFY(!QFileInfo::exists(dataHome));
        } else {
            QCOMPARE(folder, dataHome + QStringLiteral("/Ravolt/"));
            QVERIFY(QFileInfo(folder).isDir());
            if (account)
                QCOMPARE(QFileInfo(folder).ownerId(), account->uid());
        }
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
