#include "common/Minisigner.h"
#include "common/StandInProgram.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "update/BuildInstaller.h"
#include "update/Minisign.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Parameter texts of the installers, and the start of a downloaded program
// that must carry a signature made with the real minisign.
class TestBuildInstaller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parameterTexts_data();
    void parameterTexts();
    void splitting_data();
    void splitting();
    void startsOnlyVerifiedPrograms_data();
    void startsOnlyVerifiedPrograms();
    void missingProgramStartsNothing();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Shared by all tests and rows, so a row that reuses a path here has to clear what the row
    // before it left.
    QTemporaryDir m_dir;
};

void TestBuildInstaller::initTestCase()
{
    // The publisher's public key becomes trusted-keys.pub in the install test. The stranger's is
    // not put there, so its signatures are genuine but untrusted.
    QVERIFY(Minisigner::makeKeys(m_dir.path(), "publisher"));
    QVERIFY(Minisigner::makeKeys(m_dir.path(), "stranger"));
}

void TestBuildInstaller::parameterTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("daily, drive folder") << BuildInstaller::dailyBuildParameters("D:\\Games\\ScummVM\\")
                                         << " /a /verysilent /dir=\"D:\\Games\\ScummVM\\\" /noicons";
    QTest::newRow("stable, drive folder")
        << BuildInstaller::stableBuildParameters("D:\\Games\\ScummVM\\") << " /a /dD:\\Games\\ScummVM\\ /s";
    // The blank in "My Games" shows why the folder stands in quotes: without them splitParameters
    // would make two words of it.
    QTest::newRow("daily, folder with blanks") << BuildInstaller::dailyBuildParameters("/home/sam/My Games/ScummVM/")
                                               << " /a /verysilent /dir=\"/home/sam/My Games/ScummVM/\" /noicons";
    QTest::newRow("stable, home folder") << BuildInstaller::stableBuildParameters("/home/sam/ScummVM/")
                                         << " /a /d/home/sam/ScummVM/ /s";
}

void TestBuildInstaller::parameterTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestBuildInstaller::splitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("daily with blanks") << " /a /verysilent /dir=\"/home/sam/My Games/ScummVM/\" /noicons"
                                       << QStringList { "/a", "/verysilent", "/dir=/home/sam/My Games/ScummVM/",
                                              "/noicons" };
    QTest::newRow("stable") << " /a /d/home/sam/ScummVM/ /s" << QStringList { "/a", "/d/home/sam/ScummVM/", "/s" };
    QTest::newRow("none") << "" << QStringList {};
    QTest::newRow("blanks only") << "   " << QStringList {};
    // A word exists as soon as a quote opens, even if no character follows before the closing one.
    QTest::newRow("empty quotes are a word") << "a \"\" b" << QStringList { "a", "", "b" };
    // A quote in the middle neither starts nor ends a word: x, "y z" and w join into one.
    QTest::newRow("quotes inside a word") << "x\"y z\"w" << QStringList { "xy zw" };
}

void TestBuildInstaller::splitting()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(BuildInstaller::splitParameters(text), words);
}

void TestBuildInstaller::startsOnlyVerifiedPrograms_data()
{
    // Selects the branch of the test that does the damage. An empty fault matches none, so the
    // program stays properly signed.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason"); // empty: the program starts
    QTest::newRow("good signature") << ""
                                    << "";
    QTest::newRow("legacy signature") << "legacy"
                                      << "its signature is in the old format that signs the whole file (minisign "
                                         "-l); only prehashed signatures are accepted";
    // The comment "build 2.8.0" is validly signed but has no file: field, so nothing ties the
    // signature to installer.exe. The next row adds that field and passes.
    QTest::newRow("trusted comment of the publisher's own") << "custom comment"
                                                            << "its signature does not name the file it was made for";
    QTest::newRow("trusted comment naming the file") << "named comment"
                                                     << "";
    QTest::newRow("unsigned") << "unsigned"
                              << "its signature installer.exe.minisig could not be downloaded";
    QTest::newRow("tampered") << "tampered"
                              << "its contents do not match its signature";
    QTest::newRow("untrusted key") << "stranger"
                                   << "it is signed by a key that is not in trusted-keys.pub";
    // The signature is well formed and made with the trusted key, but over other.exe, so it fails
    // for the same reason as a tampered program.
    QTest::newRow("signature of another file") << "other file"
                                               << "its contents do not match its signature";
    QTest::newRow("malformed signature") << "malformed"
                                         << "its signature installer.exe.minisig is not a valid minisign signature";
    QTest::newRow("trusted comment altered") << "comment"
                                             << "the trusted comment of its signature has been altered";
    QTest::newRow("no trusted keys file") << "no keys"
                                          << "no trusted key is installed (the file trusted-keys.pub is missing or "
                                             "holds no key)";
    QTest::newRow("empty trusted keys file") << "empty keys"
                                             << "no trusted key is installed (the file trusted-keys.pub is missing "
                                                "or holds no key)";
}

void TestBuildInstaller::startsOnlyVerifiedPrograms()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    // The blanks test the quoting all the way to the started program, and the trailing slash lets
    // file names be appended directly.
    const QString folder = path("launcher with blanks/");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString program = folder + "installer.exe";
    const QString record = path("installer.rec");
    // The record lies outside the folder just removed. One left by an earlier row would look like
    // a start in this row.
    QFile::remove(record);
    // The program must be complete before it is signed, since the signature covers its bytes.
    StandInProgram::writeRecorder(program, record);
    const QString keys = folder + "trusted-keys.pub";
    TestSupport::writeFile(keys, TestSupport::readFile(path("publisher.pub")));

    const QString signer = fault == "stranger" ? path("stranger.key") : path("publisher.key");
    // -W does without a password, so that signing needs nobody at the keyboard.
    QStringList sign { "-S", "-W", "-s", signer, "-m", program };
    if (fault == "legacy")
        sign << "-l";
    if (fault == "custom comment")
        sign << "-t"
             << "build 2.8.0";
    if (fault == "named comment")
        sign << "-t"
             << "timestamp:1700000000\tfile:installer.exe\tbuild 2.8.0";
    // Replaces the whole command: another file is signed, and -x puts the result where the
    // installer's own signature belongs.
    if (fault == "other file") {
        TestSupport::writeFile(path("other.exe"), "another program");
        sign = QStringList { "-S", "-W", "-s", signer, "-m", path("other.exe"), "-x", program + ".minisig" };
    }
    if (fault != "unsigned")
        QVERIFY(Minisigner::run(sign));
    // Changed after signing, so the signature itself stays intact. The end of the block closes the
    // file, which puts the text on disk before install reads it.
    if (fault == "tampered") {
        QFile f(program);
        QVERIFY(f.open(QIODevice::Append));
        f.write("echo changed\n");
    }
    if (fault == "malformed")
        TestSupport::writeFile(program + ".minisig", "untrusted comment: x\nnot base64 at all\n");
    // The search text also occurs inside "untrusted comment: ", so both comment lines change. Only
    // the trusted one is covered by a signature, and the first line still begins as a signature
    // file must.
    if (fault == "comment") {
        QByteArray text = TestSupport::readFile(program + ".minisig");
        text.replace("trusted comment: ", "trusted comment: changed ");
        TestSupport::writeFile(program + ".minisig", text);
    }
    if (fault == "no keys")
        QFile::remove(keys);
    if (fault == "empty keys")
        TestSupport::writeFile(keys, "untrusted comment: nothing here\n\n");

    const BuildInstaller::Outcome outcome
        = BuildInstaller::install(program, BuildInstaller::dailyBuildParameters(folder), folder, keys);
    // The signature file is gone whether the program was started or rejected.
    QVERIFY(!QFile::exists(program + ".minisig"));
    if (reason.isEmpty()) {
        QCOMPARE(outcome.kind, BuildInstaller::Outcome::Started);
        // The program runs in a process of its own, so its record may appear some time after
        // install has returned.
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(record); }, 10000));
        // The record holds the folder, without its trailing slash, and then the arguments. The
        // folder with blanks must arrive as one argument.
        QCOMPARE(StandInProgram::readRecord(record),
            QStringList({ QDir(folder).absolutePath(), "/a", "/verysilent", "/dir=" + folder, "/noicons" }));
        return;
    }
    QCOMPARE(outcome.kind, BuildInstaller::Outcome::Rejected);
    QCOMPARE(
        outcome.message, "The downloaded file installer.exe was not started and has been deleted: " + reason + ".");
    QVERIFY(!QFile::exists(program));
    // A record missing right after install could just mean a slow start, so it is looked for only
    // once laterProgramHasRun has returned true.
    QVERIFY(StandInProgram::laterProgramHasRun(folder));
    QVERIFY(!QFile::exists(record));
}

void TestBuildInstaller::missingProgramStartsNothing()
{
    // An absent program is reported as Missing with no message, not as Rejected, although there is
    // no signature either.
    const BuildInstaller::Outcome outcome = BuildInstaller::install(path("absent.exe"), QString(), m_dir.path());
    QCOMPARE(outcome.kind, BuildInstaller::Outcome::Missing);
    QVERIFY(outcome.message.isEmpty());
}

RAVOLT_TEST_GUILESS_MAIN(TestBuildInstaller)
#include "TestBuildInstaller.moc"
