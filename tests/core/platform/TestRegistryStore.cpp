/*
 * Checks SettingsRegistryStore, which keeps registry-style values in a settings file,
 * Ravolt/ScummVM.conf, below a configuration folder. Most tests give the store a temporary folder,
 * write through it and read back, at times through a second store so that the value must come from
 * the disk. Failures are expected as EJclRegistryError. The last tests put the file in awkward
 * surroundings, a FIFO in its place or a folder that takes no new files, and look at the file
 * system as well as at the values.
 */
#include "common/OddFiles.h"
#include "common/TestEnvironment.h"
#include "common/ThrowawayAccount.h"
#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/SettingsRegistryStore.h"
#include <QScopeGuard>
#include <optional>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace
{
const QString Key = QStringLiteral("Software\\Ravolt\\ScummVM");
}

class TestRegistryStore : public QObject
{
    Q_OBJECT

private slots:
    void missingValuesFail_data();
    void missingValuesFail();
    void valuesRoundTrip();
    void writeIsOnDiskAtOnce();
    void keyDefaults();
    void realLocationIsUnderTheConfigFolder();
    void fileIsAFifo();
    void readOnlyFolder();
};

void TestRegistryStore::missingValuesFail_data()
{
    QTest::addColumn<QString>("stored"); // "" for nothing stored
    QTest::addColumn<bool>("asInteger");
    QTest::addColumn<bool>("localMachine");
    QTest::newRow("integer never written") << QString() << true << false;
    QTest::newRow("string never written") << QString() << false << false;
    // The value exists but is no number, so reading it as an integer has to throw instead of
    // giving 0.
    QTest::newRow("integer of a word") << "Tahoma" << true << false;
    // The "1" is stored under the current user. Reading the same key and name from the local
    // machine root must still fail, so the two roots are not mixed up.
    QTest::newRow("local machine root") << "1" << true << true;
}

void TestRegistryStore::missingValuesFail()
{
    QFETCH(QString, stored);
    QFETCH(bool, asInteger);
    QFETCH(bool, localMachine);
    QTemporaryDir dir;
    SettingsRegistryStore store(dir.path());
    if (!stored.isEmpty())
        store.writeString(RegistryRoot::CurrentUser, Key, "value", stored);
    const RegistryRoot root = localMachine ? RegistryRoot::LocalMachine : RegistryRoot::CurrentUser;
    if (asInteger)
        QVERIFY_THROWS_EXCEPTION(EJclRegistryError, store.readInteger(root, Key, "value"));
    else
        QVERIFY_THROWS_EXCEPTION(EJclRegistryError, store.readString(root, Key, "value"));
}

void TestRegistryStore::valuesRoundTrip()
{
    QTemporaryDir dir;
    SettingsRegistryStore store(dir.path());
    store.writeInteger(RegistryRoot::CurrentUser, Key, "splashscreen", 1);
    store.writeString(RegistryRoot::CurrentUser, Key, "font", "Lucida Console");
    // Numbers are read from text with the blanks around them ignored: " 42 " comes back as 42.
    store.writeString(RegistryRoot::CurrentUser, Key, "number", " 42 ");
    // The last two bytes are the UTF-8 form of one accented letter. Together with the blank they
    // show that such a path survives the settings file unchanged.
    store.writeString(RegistryRoot::CurrentUser, Key, "inipath", "/home/a b/\xC3\xA9");
    QCOMPARE(store.readInteger(RegistryRoot::CurrentUser, Key, "splashscreen"), 1);
    QCOMPARE(store.readString(RegistryRoot::CurrentUser, Key, "font"), "Lucida Console");
    QCOMPARE(store.readInteger(RegistryRoot::CurrentUser, Key, "number"), 42);
    QCOMPARE(store.readString(RegistryRoot::CurrentUser, Key, "inipath"), QString::fromUtf8("/home/a b/\xC3\xA9"));
}

void TestRegistryStore::writeIsOnDiskAtOnce()
{
    QTemporaryDir dir;
    // The writer is still alive when the file is looked for and read, so the value cannot have
    // reached the disk only through its destructor.
    SettingsRegistryStore writer(dir.path());
    writer.writeInteger(RegistryRoot::CurrentUser, Key, "closeonrun", 0);
    QVERIFY(QFile::exists(dir.filePath("Ravolt/ScummVM.conf")));
    SettingsRegistryStore reader(dir.path());
    QCOMPARE(reader.readInteger(RegistryRoot::CurrentUser, Key, "closeonrun"), 0);
}

void TestRegistryStore::keyDefaults()
{
    QTemporaryDir dir;
    SettingsRegistryStore store(dir.path());
    store.writeKeyDefault(RegistryRoot::CurrentUser, Key, "0");
    store.writeKeyDefault(RegistryRoot::CurrentUser, Key + "\\Filters", "0");
    store.writeKeyDefault(RegistryRoot::LocalMachine, Key, "0"); // ignored
    // An empty value name asks for the key's own default, the way the registry does it.
    QCOMPARE(store.readString(RegistryRoot::CurrentUser, Key, QString()), "0");
    QCOMPARE(store.readString(RegistryRoot::CurrentUser, Key + "\\Filters", QString()), "0");
    // Filters is a key below this one. Its default must not turn up as a value of that name in the
    // parent key.
    QVERIFY_THROWS_EXCEPTION(EJclRegistryError, store.readString(RegistryRoot::CurrentUser, Key, "Filters"));
}

void TestRegistryStore::realLocationIsUnderTheConfigFolder()
{
    // The test runner points the configuration folder at a folder of its own.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Checked before the remove below, so a configuration folder outside HOME ends the test before
    // a file there is deleted.
    QVERIFY(config.startsWith(qEnvironmentVariable("HOME")));
    QFile::remove(config + "/Ravolt/ScummVM.conf");
    SettingsRegistryStore store;
    store.writeInteger(RegistryRoot::CurrentUser, Key, "minimizeonrun", 1);
    QVERIFY(QFile::exists(config + "/Ravolt/ScummVM.conf"));
}

void TestRegistryStore::fileIsAFifo()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("Ravolt"));
    const QString file = dir.filePath("Ravolt/ScummVM.conf");
    QVERIFY(OddFiles::makeFifo(file));
    // Opening a FIFO can block until its other end is opened. The watchdog is therefore set up
    // before the store touches the file, and fired() later tells whether the store got stuck.
    const OddFiles::FifoWatchdog watchdog({ file });
    SettingsRegistryStore store(dir.path());
    QVERIFY_THROWS_EXCEPTION(EJclRegistryError, store.readInteger(RegistryRoot::CurrentUser, Key, "closeonrun"));
    try {
        store.writeInteger(RegistryRoot::CurrentUser, Key, "closeonrun", 0);
        // Reached only if the write did not throw. A store that drops the value without a word
        // would fail here.
        QFAIL("the write reported success");
    } catch (const EJclRegistryError &e) {
        QCOMPARE(e.message(), QString("Unable to write value \"%1\\closeonrun\"").arg(Key));
    }
    QVERIFY2(!watchdog.fired(), "the store waited on the FIFO");
    // The refused write must also leave the FIFO where it is, not put an ordinary file in its
    // place.
    QVERIFY(!QFileInfo(file).isFile());
}

// The preferences file is rewritten in place where its folder allows no
// new file, and keeps its other values.
void TestRegistryStore::readOnlyFolder()
{
    // Root may write into read-only folders, so where an account can be created the store is used
    // as that account. Otherwise the current user serves, if the probe below shows that the
    // permission binds them.
    std::optional<ThrowawayAccount> account;
    if (ThrowawayAccount::canCreate()) {
        account.emplace();
        QVERIFY2(account->error().isEmpty(), qPrintable(account->error()));
    }
    QTemporaryDir top;
    // The account is neither owner nor necessarily in the group, so it needs the execute right for
    // others to reach the folders below.
    QFile::setPermissions(top.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    const QString config = top.filePath("config");
    const QString state = top.filePath("state");
    QVERIFY(QDir().mkpath(config + "/Ravolt") && QDir().mkdir(state));
    const QString file = config + "/Ravolt/ScummVM.conf";
    {
        SettingsRegistryStore store(config);
        store.writeString(RegistryRoot::CurrentUser, Key, "inipath", "/games/ini/");
    }
    // The folders and the file were made by the starting user. The account must own them to change
    // the folder's permissions and to rewrite the file.
    if (account)
        QVERIFY(account->chown(config) && account->chown(config + "/Ravolt") && account->chown(file)
            && account->chown(state));
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    const auto restoreState = qScopeGuard([&] { qputenv("XDG_STATE_HOME", oldState); });
    const QFileDevice::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
    // The inode tells the two ways of saving apart: a new file renamed over the old one brings a
    // new inode, a rewrite in place keeps it.
    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);
    {
        std::optional<ThrowawayAccount::Acting> acting;
        if (account)
            acting.emplace(*account);
        QVERIFY(QFile::setPermissions(config + "/Ravolt", readOnly));
        QFile probe(config + "/Ravolt/probe");
        if (!account && probe.open(QIODevice::WriteOnly))
            QSKIP("this user writes into read-only folders");
        // A new store, so the inipath read below has to come from the file written earlier and not
        // from memory.
        SettingsRegistryStore store(config);
        store.writeInteger(RegistryRoot::CurrentUser, Key, "closeonrun", 1);
        QCOMPARE(store.readInteger(RegistryRoot::CurrentUser, Key, "closeonrun"), 1);
        QCOMPARE(store.readString(RegistryRoot::CurrentUser, Key, "inipath"), QString("/games/ini/"));
        // The owner's write permission is given back so that the temporary folder can be emptied
        // at the end.
        QVERIFY(QFile::setPermissions(config + "/Ravolt", readOnly | QFile::WriteOwner));
    }
    // Hidden files are listed too, so a leftover temporary file beside the settings would show.
    QCOMPARE(QDir(config + "/Ravolt").entryList(QDir::Files | QDir::Hidden), QStringList { "ScummVM.conf" });
    struct stat after;
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    // Rewritten behind a journal, which is gone again.
    QVERIFY(QFileInfo(AtomicFile::journalFolder()).isDir());
    // XDG_STATE_HOME still names the test's own folder here, because the guard puts the old value
    // back only on return.
    QCOMPARE(QDir(AtomicFile::journalFolder()).entryList(QDir::Files), QStringList());
}

RAVOLT_TEST_GUILESS_MAIN(TestRegistryStore)
#include "TestRegistryStore.moc"
