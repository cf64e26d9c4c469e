#include "common/TestEnvironment.h"
#include "launch/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "common/EveryOption.h"
#include "common/RealScummVM.h"

Q_DECLARE_METATYPE(TLaunchSettings)

// The argument lists as ScummVM itself reads them: it refuses an option it
// does not know, and --detect shows the folder it was given.
class TestScummVMArguments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void optionsAreKnown_data();
    void optionsAreKnown();
    void folderArrivesWhole();

private:
    // Runs ScummVM with the arguments; returns its exit code, -1 when it did not end.
    int run(const QStringList &arguments, QString *output = nullptr);

    QString m_scummvm;
};

void TestScummVMArguments::initTestCase()
{
    m_scummvm = RealScummVM::program();
    RAVOLT_REQUIRE_INSTALLED(!m_scummvm.isEmpty(), "ScummVM");
}

int TestScummVMArguments::run(const QStringList &arguments, QString *output)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SDL_VIDEODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(m_scummvm, arguments);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (output)
        *output = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

void TestScummVMArguments::optionsAreKnown_data()
{
    QTest::addColumn<TLaunchSettings>("settings");

    TLaunchSettings plain;
    plain.GamePath = QDir::tempPath(); // ScummVM refuses a folder that does not exist
    QTest::newRow("plain") << plain;

    // No target: the options alone are read.
    TLaunchSettings all = everyOption();
    all.GameTarget.clear();
    all.GamePath = plain.GamePath;
    QTest::newRow("every option") << all;

    for (int i = 0; i < TLaunchSettings::GraphicsFilterCount; ++i) {
        TLaunchSettings s = plain;
        s.GraphicsFilter = i;
        QTest::addRow("filter %d", i) << s;
    }
    for (int i = 1; i < TLaunchSettings::SoundModeCount; ++i) {
        TLaunchSettings s = plain;
        s.SoundMode = i;
        QTest::addRow("sound %d", i) << s;
    }
    for (int i = 0; i < TLaunchSettings::PlatformCount; ++i) {
        TLaunchSettings s = plain;
        s.Platform = i;
        QTest::addRow("platform %d", i) << s;
    }
}

void TestScummVMArguments::optionsAreKnown()
{
    QFETCH(TLaunchSettings, settings);
    // No target: a command after the options ends ScummVM once it has read them.
    for (const QStringList &arguments : { BuildRunArgumentList(settings), BuildShortcutArgumentList(settings) }) {
        QString output;
        const int code = run(arguments + QStringList { QStringLiteral("--list-targets") }, &output);
        QVERIFY2(code == 0, qPrintable(arguments.join(QLatin1Char(' ')) + QLatin1Char('\n') + output));
    }
}

void TestScummVMArguments::folderArrivesWhole()
{
    const QString data = RealScummVM::skyData();
    RAVOLT_REQUIRE_INSTALLED(QFile::exists(data + QStringLiteral("/sky.dsk")), "Beneath a Steel Sky");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Blanks, an ampersand and quotes, which a shell would have split or eaten.
    const QString folder = dir.path() + QStringLiteral("/Sky & Co \"Steel\" 'cd'");
    QVERIFY(QDir().mkpath(folder));
    for (const QString &name : QDir(data).entryList(QDir::Files))
        QVERIFY(QFile::link(data + QLatin1Char('/') + name, folder + QLatin1Char('/') + name));

    TLaunchSettings s;
    s.GamePath = folder + QStringLiteral("  ");
    const QStringList arguments = BuildRunArgumentList(s);
    QCOMPARE(arguments.first(), QStringLiteral("-p") + folder + QLatin1Char('/'));

    QString output;
    QCOMPARE(run({ arguments.first(), QStringLiteral("--detect") }, &output), 0);
    QVERIFY2(output.contains(QLatin1String("sky:sky")), qPrintable(output));
    QVERIFY2(output.contains(folder), qPrintable(output));
}

RAVOLT_TEST_GUILESS_MAIN(TestScummVMArguments)
#include "TestScummVMArguments.moc"
