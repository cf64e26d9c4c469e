#include "common/OptionsFolders.h"

#include "app/gui/TMainfrm.h"
#include "app/gui/TOptionsfrm.h"
#include "common/RealScummVM.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "formats/TIniFile.h"
#include "settings/Preferences.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace
{

// The saves ScummVM lists for sky with the configuration file, run with
// the test's folders, no window and no sound device, bounded in time.
QString listSaves(const OptionsFolders &f, const QString &config)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", f.folder("home"));
    env.insert("XDG_CONFIG_HOME", f.path("config"));
    env.insert("XDG_DATA_HOME", f.path("data"));
    env.insert("XDG_CACHE_HOME", f.folder("cache"));
    env.insert("SDL_VIDEODRIVER", "dummy");
    env.insert("SDL_AUDIODRIVER", "dummy");
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // A working folder with a save of its own: "current directory" must
    // not be mistaken for the default.
    p.setWorkingDirectory(f.folder("cwd"));
    p.start(RealScummVM::program(), { "--config=" + config, "--list-saves", "--game=sky" });
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(5000);
        return "(timed out) " + QString::fromLocal8Bit(p.readAll());
    }
    return QString::fromLocal8Bit(p.readAll());
}

// An autosave of sky: ScummVM lists it by its name alone.
void writeAutosave(const QString &folder)
{
    QDir().mkpath(folder);
    TestSupport::writeFile(folder + "/SKY-VM.000", QByteArray(64, '\0'));
}

// A save in slot 5 where ScummVM must not look.
void writeDecoy(const QString &folder)
{
    QDir().mkpath(folder);
    TestSupport::writeFile(folder + "/SKY-VM.005", QByteArray(64, '\0'));
}

bool listsDecoy(const QString &listed)
{
    return listed.contains(QRegularExpression("^\\s+5\\s", QRegularExpression::MultilineOption));
}

} // namespace

class TestOptionsSavePath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void closingGivesScummVMItsFolder_data();
    void closingGivesScummVMItsFolder();
    void emptyValueIsNoFolderToScummVM();
    void longFolderKeptByUnchangedClose();
};

void TestOptionsSavePath::closingGivesScummVMItsFolder_data()
{
    QTest::addColumn<QString>("shown"); // "saves/", "saves" or "Current Directory"
    QTest::addColumn<QString>("used"); // where ScummVM must look: "saves" or its default "data/scummvm/saves"

    QTest::newRow("with the separator") << "saves/"
                                        << "saves";
    QTest::newRow("without the separator") << "saves"
                                           << "saves";
    QTest::newRow("Current Directory: ScummVM's default") << "Current Directory"
                                                          << "data/scummvm/saves";
}

void TestOptionsSavePath::closingGivesScummVMItsFolder()
{
    QFETCH(QString, shown);
    QFETCH(QString, used);
    RAVOLT_REQUIRE_INSTALLED(!RealScummVM::program().isEmpty(), "ScummVM");
    RAVOLT_REQUIRE_INSTALLED(QFileInfo(RealScummVM::skyData()).isDir(), "Beneath a Steel Sky");

    OptionsFolders f;
    const QString ini = f.folder("ini") + "/";
    const QString config = ini + "scummvm.ini";
    TestSupport::writeFile(config,
        "[scummvm]\nsavepath=" + f.folder("old").toUtf8()
            + "\n\n[sky]\ngameid=sky\nengineid=sky\npath=" + RealScummVM::skyData().toUtf8() + "\n");
    Preferences::write(Preferences::inipath, ini);
    writeAutosave(f.path(used));
    for (const char *elsewhere : { "old", "cwd", "saves", "data/scummvm/saves" }) {
        if (used != QLatin1String(elsewhere))
            writeDecoy(f.path(elsewhere));
    }

    TMainfrm main(RunMode::Interactive);
    TOptionsfrm options(main, {});
    auto *editSavePath = control<QLineEdit>(&options, "editSavePath");
    editSavePath->setText(shown == "Current Directory" ? shown : f.path(shown));
    options.show();
    options.close();
    if (shown != "Current Directory")
        QCOMPARE(TIniFile(config).readString("scummvm", "savepath", "?"), f.path(shown).toUtf8());

    const QString listed = listSaves(f, config);
    QVERIFY2(listed.contains("Autosave") && !listsDecoy(listed), qPrintable(listed));
    QCOMPARE(editSavePath->text(), shown == "Current Directory" ? shown : f.path(shown));
}

void TestOptionsSavePath::emptyValueIsNoFolderToScummVM()
{
    // Why ScummVM 2 gets no key instead of an empty one: with savepath=
    // it finds saves neither in its default folder nor in the current one.
    RAVOLT_REQUIRE_INSTALLED(!RealScummVM::program().isEmpty(), "ScummVM");
    RAVOLT_REQUIRE_INSTALLED(QFileInfo(RealScummVM::skyData()).isDir(), "Beneath a Steel Sky");
    OptionsFolders f;
    const QString config = f.folder("ini") + "/scummvm.ini";
    TestSupport::writeFile(config,
        "[scummvm]\nsavepath=\n\n[sky]\ngameid=sky\nengineid=sky\npath=" + RealScummVM::skyData().toUtf8() + "\n");
    writeAutosave(f.path("data/scummvm/saves"));
    writeAutosave(f.path("cwd"));
    const QString listed = listSaves(f, config);
    QVERIFY2(listed.contains("There are no save states"), qPrintable(listed));
}

// A save folder longer than any read limit is read whole, so opening and
// closing Options without a change keeps it as ScummVM wrote it.
void TestOptionsSavePath::longFolderKeptByUnchangedClose()
{
    RAVOLT_REQUIRE_INSTALLED(!RealScummVM::program().isEmpty(), "ScummVM");
    RAVOLT_REQUIRE_INSTALLED(QFileInfo(RealScummVM::skyData()).isDir(), "Beneath a Steel Sky");
    OptionsFolders f;
    const QString ini = f.folder("ini") + "/";
    const QString config = ini + "scummvm.ini";
    constexpr int Length = 3824;
    QString saves = f.path("saves");
    while (saves.size() < Length) {
        const int part = qMin(200, int(Length - saves.size() - 1));
        saves += '/' + QString(qMax(part, 1), QChar('d'));
    }
    saves.truncate(Length);
    QCOMPARE(saves.size(), Length);
    writeAutosave(saves);
    writeDecoy(f.path("data/scummvm/saves"));
    writeDecoy(f.path("cwd"));
    const QByteArray text = "[scummvm]\nsavepath=" + saves.toUtf8()
        + "\n\n[sky]\ngameid=sky\nengineid=sky\npath=" + RealScummVM::skyData().toUtf8() + "\n";
    TestSupport::writeFile(config, text);
    Preferences::write(Preferences::inipath, ini);
    const QString before = listSaves(f, config);
    QVERIFY2(before.contains("Autosave") && !listsDecoy(before), qPrintable(before));

    TMainfrm main(RunMode::Interactive);
    TOptionsfrm options(main, {});
    auto *editSavePath = control<QLineEdit>(&options, "editSavePath");
    options.show();
    QCOMPARE(editSavePath->text(), saves);
    options.close();
    QCOMPARE(TIniFile(config).readString("scummvm", "savepath", "?"), saves.toUtf8());

    const QString listed = listSaves(f, config);
    QVERIFY2(listed.contains("Autosave") && !listsDecoy(listed), qPrintable(listed));
}

RAVOLT_TEST_MAIN(TestOptionsSavePath)
#include "TestOptionsSavePath.moc"
