/*
 * Runs the unattended update from start to end against a local HTTP server, then checks its
 * result, the launcher folder and the stored signing time. One key pair serves the whole class,
 * while init builds a fresh launcher folder, web root and server for each test. A test publishes
 * an installer, signs it, sets preferences and then calls runBounded; the order matters, since a
 * signature covers the bytes present when it is made. The published installer writes installer.rec
 * when started, so that file tells whether the download was run.
 */
#include "common/HttpServer.h"
#include "common/Minisigner.h"
#include "common/PreferencesFixture.h"
#include "common/StandInProgram.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "platform/Paths.h"
#include "settings/Preferences.h"
#include "update/Minisign.h"
#include "update/UpdateCommands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The unattended update against a server that an attacker controls or a
// bad line spoils: every run ends by itself, keeps nothing and says why.
class TestUpdateCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void verifiedBuildIsStartedAndItsTimeKept();
    void hostileServer_data();
    void hostileServer();
    void olderBuildAfterNewerIsRefused();

private:
    // An empty name gives the folder itself, which init uses to create it and hostileServer to
    // list it.
    QString launcher(const QString &name) const { return m_prefs->path("launcher/" + name); }
    QString www(const QString &name) const { return m_prefs->path("www/" + name); }
    QString installer() const { return www("downloads/scummvmwin32.exe"); }
    void publish(const QByteArray &padding = {});
    // Both the key and the signature are plain files, so a test may sign the same installer again
    // to change only its signature.
    bool sign(const QString &file, const QStringList &extra = {}) const;
    UpdateCommands::Result runBounded();
    qint64 signatureTime(const QString &file) const;

    // Outlives the fixtures that init replaces, so the keys are made only once.
    QTemporaryDir m_keys;
    // Holds the folder in which the launcher, the web root and installer.rec lie; launcher() and
    // www() need it to be set.
    std::unique_ptr<PreferencesFixture> m_prefs;
    std::unique_ptr<HttpServer> m_server;
};

void TestUpdateCommands::initTestCase()
{
    QVERIFY(Minisigner::makeKeys(m_keys.path(), "publisher"));
    // The update makes its own downloads, out of the test's reach, so the shorter stall time is
    // set as the default for them. It must stay above the one second pause of the slowest trickle
    // row, or that row would end as a stall.
    WebCopy::setDefaultStallTimeout(1500);
}

void TestUpdateCommands::init()
{
    m_prefs = std::make_unique<PreferencesFixture>();
    QDir().mkpath(launcher(QString()));
    QDir().mkpath(www("downloads"));
    QDir().mkpath(www("files"));
    // This setting is global to the process, which is why cleanup takes it back.
    Paths::setLauncherFolder(launcher(QString()));
    // The public half of the key that sign() uses becomes the trusted one, so a refusal comes from
    // what the signature says and not from an unknown key.
    TestSupport::writeFile(launcher("trusted-keys.pub"), TestSupport::readFile(m_keys.filePath("publisher.pub")));
    m_server = std::make_unique<HttpServer>(m_prefs->path("www"));
    QVERIFY(m_server->isRunning());
    Preferences::write(Preferences::dailybuildserver, m_server->url());
}

void TestUpdateCommands::cleanup()
{
    // The server goes first because it serves a folder inside the fixture's folder.
    m_server.reset();
    TestEnvironment::resetLauncherFolder();
    m_prefs.reset();
}

// Puts the installer into the web root, with padding appended to make it larger. Any signature
// must be made after this call, as the appended bytes are part of the signed file.
void TestUpdateCommands::publish(const QByteArray &padding)
{
    StandInProgram::writeRecorder(installer(), m_prefs->path("installer.rec"));
    if (!padding.isEmpty()) {
        QFile f(installer());
        QVERIFY(f.open(QIODevice::Append));
        f.write(padding);
    }
}

// Leaves the signature beside the file as its name plus ".minisig". The extra arguments go to the
// signing tool and can replace the trusted comment (-t) or choose the legacy format (-l).
bool TestUpdateCommands::sign(const QString &file, const QStringList &extra) const
{
    return Minisigner::sign(m_keys.filePath("publisher.key"), file, extra);
}

// Reads the time from the trusted comment of the file's signature. Gives -1 if the signature does
// not parse or carries no timestamp field.
qint64 TestUpdateCommands::signatureTime(const QString &file) const
{
    const std::optional<Minisign::Signature> s = Minisign::parseSignature(TestSupport::readFile(file + ".minisig"));
    const std::optional<QByteArray> stamp = s ? Minisign::trustedField(s->trustedComment, "timestamp") : std::nullopt;
    return stamp ? stamp->toLongLong() : -1;
}

// Runs the update with a guard of 60 seconds, far above the limits that the rows set. If the guard
// had to cancel, the result is replaced, so that the message of a cancelled run can't pass for the
// expected reason.
UpdateCommands::Result TestUpdateCommands::runBounded()
{
    // The bounds under test end every run; should they fail, this does.
    UpdateCommands update;
    bool guardFired = false;
    QTimer guard;
    guard.setSingleShot(true);
    // The handler refers to locals of this function. The guard is declared after them and so
    // destroyed before them, which keeps it from firing on an update that is gone.
    connect(&guard, &QTimer::timeout, [&] {
        guardFired = true;
        update.cancel();
    });
    guard.start(60000);
    const UpdateCommands::Result result = update.runUnattended();
    if (guardFired)
        return UpdateCommands::Result { false, "the run did not end by itself" };
    return result;
}

void TestUpdateCommands::verifiedBuildIsStartedAndItsTimeKept()
{
    publish();
    QVERIFY(sign(installer()));
    const UpdateCommands::Result result = runBounded();
    QVERIFY2(result.ok, qPrintable(result.reason));
    // The installer is a process of its own, so its record may appear only after the run has
    // returned.
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(m_prefs->path("installer.rec")); }, 10000));
    // What is kept is the time inside the signature, not the time of the run; the next update is
    // measured against it.
    QCOMPARE(Preferences::text(Preferences::dailybuildsigned), QString::number(signatureTime(installer())));
}

void TestUpdateCommands::hostileServer_data()
{
    QTest::addColumn<QString>("behaviour"); // of the test server, for the installer
    QTest::addColumn<QString>("signing"); // how the publisher signed, or what was served as the signature
    QTest::addColumn<int>("capKb"); // maxinstallerkb, 0: the default
    QTest::addColumn<int>("deadline"); // unattendeddeadline in seconds, 0: the default
    QTest::addColumn<int>("minimumRate"); // unattendedminrate, 0: the default
    // A piece of the message is enough; %1 stands for the size of the installer.
    QTest::addColumn<QString>("reason");

    QTest::newRow("valid signature of another file")
        << ""
        << "other file" << 0 << 0 << 0
        << "The downloaded file scummvmwin32.exe was not started and has been deleted: its signature was made "
           "for another file (ExtraTools.exe).";
    // The trusted comment holds only a timestamp here, so nothing ties the signature to a file
    // name.
    QTest::newRow("signature without a file name")
        << ""
        << "no file" << 0 << 0 << 0
        << "The downloaded file scummvmwin32.exe was not started and has been deleted: its signature does not "
           "name the file it was made for.";
    QTest::newRow("legacy signature") << ""
                                      << "legacy" << 0 << 0 << 0
                                      << "its signature is in the old format that signs the whole file";
    // The body has no end, so only the cap can stop it.
    QTest::newRow("endless body") << "endless"
                                  << "" << 256 << 0 << 0
                                  << "Error while downloading: The server sent more than the 256 KB (preference "
                                     "maxinstallerkb) allowed for scummvmwin32.exe";
    // Without a length the excess can't be known beforehand; the cap has to act while the body
    // arrives.
    QTest::newRow("body past the cap, no length")
        << "chunked"
        << "" << 100 << 0 << 0
        << "Error while downloading: The server sent more than the 100 KB (preference maxinstallerkb) allowed "
           "for scummvmwin32.exe";
    // The length alone is enough to refuse. The installer is over 200 KB against a cap of 100 KB,
    // and its exact size is filled in by the test.
    QTest::newRow("Content-Length past the cap")
        << ""
        << "" << 100 << 0 << 0
        << "Error while downloading: The server announced %1 bytes for "
           "scummvmwin32.exe, more than the 100 KB (preference maxinstallerkb) allowed";
    // Only the announced bytes are taken; they are not the signed file.
    QTest::newRow("lying Content-Length") << "lie-1000"
                                          << "" << 0 << 0 << 0 << "was not started and has been deleted: its";
    // The least rate is lowered to 1 byte per second, so that the slow body does not fail for its
    // speed before the 2 seconds are over.
    QTest::newRow("trickle past the deadline")
        << "trickle-200"
        << "" << 0 << 2 << 1
        << "Error while downloading: The download of scummvmwin32.exe did not end within the 2 seconds allowed";
    // A byte each second comes within the stall time of 1500 ms, so the stall check stays quiet
    // and the least rate has to end the run.
    QTest::newRow("1 byte/s below the least rate")
        << "trickle-1000"
        << "" << 0 << 0 << 0
        << "Error while downloading: The server sent scummvmwin32.exe slower than the 1024 bytes per second "
           "required";
}

void TestUpdateCommands::hostileServer()
{
    QFETCH(QString, behaviour);
    QFETCH(QString, signing);
    QFETCH(int, capKb);
    QFETCH(int, deadline);
    QFETCH(int, minimumRate);
    QFETCH(QString, reason);
    // 200 * 1024 bytes of padding put the installer above the 100 KB cap of two rows, whatever the
    // size of the program itself.
    publish(QByteArray(200 * 1024, '#'));
    if (signing == "other file") {
        // A build the publisher really signed, for another item.
        QVERIFY(QFile::copy(installer(), www("files/ExtraTools.exe")));
        // The copy has the same bytes as the installer, so the signature fits the content and only
        // the file name in it is wrong.
        QVERIFY(sign(www("files/ExtraTools.exe")));
        // QFile::copy does not overwrite, so the place must be free.
        QFile::remove(installer() + ".minisig");
        QVERIFY(QFile::copy(www("files/ExtraTools.exe.minisig"), installer() + ".minisig"));
    } else if (signing == "no file") {
        QVERIFY(sign(installer(), { "-t", "timestamp:1900000000" }));
    } else if (signing == "legacy") {
        QVERIFY(sign(installer(), { "-l" }));
    } else {
        QVERIFY(sign(installer()));
    }
    // A 0 in the row leaves the preference unwritten, and the built-in default applies.
    if (capKb)
        Preferences::write(Preferences::maxinstallerkb, capKb);
    if (deadline)
        Preferences::write(Preferences::unattendeddeadline, deadline);
    if (minimumRate)
        Preferences::write(Preferences::unattendedminrate, minimumRate);
    if (!behaviour.isEmpty())
        Preferences::write(Preferences::dailybuildserver, m_server->url(behaviour));
    // A file of the same name from an earlier run: the folder check below expects it to be gone as
    // well.
    TestSupport::writeFile(launcher("scummvmwin32.exe"), "old build");

    const UpdateCommands::Result result = runBounded();
    QVERIFY(!result.ok);
    // Only the row with the announced length needs the size, which is known once the installer has
    // been written.
    if (reason.contains("%1"))
        reason = reason.arg(QFileInfo(installer()).size());
    QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
    QVERIFY(!result.reason.contains('\n'));
    // Nothing partial, and no signature, stays behind.
    QCOMPARE(QDir(launcher(QString())).entryList(QDir::Files | QDir::Hidden), QStringList { "trusted-keys.pub" });
    QCOMPARE(Preferences::read(Preferences::dailybuildsigned), std::nullopt);
    // Comes before the look for installer.rec, since a missing file proves little right after a
    // run.
    QVERIFY(StandInProgram::laterProgramHasRun(m_prefs->dir()));
    QVERIFY(!QFile::exists(m_prefs->path("installer.rec")));
}

void TestUpdateCommands::olderBuildAfterNewerIsRefused()
{
    // The server brings back a build signed in 2017 after a newer one ran.
    publish();
    // The tab separates the two fields of the trusted comment. The file name is right, so the age
    // alone can be the reason for the refusal.
    QVERIFY(sign(installer(), { "-t", "timestamp:1500000000\tfile:scummvmwin32.exe" }));
    Preferences::write(Preferences::dailybuildsigned, "1700000000");
    UpdateCommands::Result result = runBounded();
    QVERIFY(!result.ok);
    QCOMPARE(result.reason,
        "The downloaded file scummvmwin32.exe was not started and has been deleted: its signature (2017-07-14 "
        "02:40:00 UTC) is older than that of the build installed last (2023-11-14 22:13:20 UTC).");
    QVERIFY(!QFile::exists(launcher("scummvmwin32.exe")));
    // The refused build must not lower the stored time, or a second try would succeed.
    QCOMPARE(Preferences::text(Preferences::dailybuildsigned), "1700000000");

    // The same build again is no rollback.
    QVERIFY(sign(installer(), { "-t", "timestamp:1700000000\tfile:scummvmwin32.exe" }));
    // The times are equal, 1700000000 on both sides: only a strictly older signature is refused.
    result = runBounded();
    QVERIFY2(result.ok, qPrintable(result.reason));
}

RAVOLT_TEST_GUILESS_MAIN(TestUpdateCommands)
#include "TestUpdateCommands.moc"
