// A save killed at any moment leaves the catalogue as it was before or
// after, never half of either, once the next start has finished what the
// save began; also where the folder allows no new file.
#include "catalogue/CatalogueEditor.h"
#include "catalogue/EditorFields.h"
#include "catalogue/GamesFromScummVM.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "common/ThrowawayAccount.h"
#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <optional>

using TestSupport::readFile;
using TestSupport::writeFile;
using namespace Catalogue;

namespace
{

constexpr int Sections = 10000;
const QString Target = QStringLiteral("game5000");

QByteArray bigCatalogue()
{
    QByteArray out = ";A catalogue of many games\r\n;\r\n\r\n";
    for (int i = 0; i < Sections; ++i) {
        out += "[game" + QByteArray::number(i) + "]\r\nLongName=Game number " + QByteArray::number(i)
            + "\r\ngametype=SCUMM\r\nIsDemo=0\r\ncompatibility=" + QByteArray::number(i % 22) + "   \r\n\r\n\r\n";
    }
    return out;
}

EditorFields fieldsNamed(const QString &name)
{
    EditorFields f;
    f.target = Target;
    f.longName = name;
    return f;
}

// The child: saves the game under two names in turn until it is killed,
// telling the parent after each whole save.
int saveForever(const QString &catalogueFile)
{
    for (int i = 0;; ++i) {
        SaveEditorFields(catalogueFile, fieldsNamed(i % 2 ? QStringLiteral("Second") : QStringLiteral("First")));
        std::fputs("saved\n", stdout);
        std::fflush(stdout);
    }
}

// As many games as ScummVM 2.7 knows, none of them in bigCatalogue().
QList<KnownGame> manyNewGames()
{
    QList<KnownGame> games;
    for (int i = 0; i < 7319; ++i) {
        const QString id = QStringLiteral("new%1").arg(i);
        games.append(KnownGame { id, QStringLiteral("ags"), id, QStringLiteral("A new game") });
    }
    return games;
}

// The child: imports the games, tells the parent, puts the old catalogue
// back, and again, until it is killed.
int importForever(const QString &catalogueFile)
{
    const QByteArray original = bigCatalogue();
    const QList<KnownGame> games = manyNewGames();
    for (;;) {
        AddGamesToCatalogue(catalogueFile, { games });
        std::fputs("imported\n", stdout);
        std::fflush(stdout);
        AtomicFile::write(catalogueFile, original);
    }
}

} // namespace

class TestEditorKill : public QObject
{
    Q_OBJECT

private slots:
    void killedSaveLeavesOldOrNew_data();
    void killedSaveLeavesOldOrNew();
    void killedImportLeavesOldOrNew();
};

void TestEditorKill::killedSaveLeavesOldOrNew_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("writable folder") << false;
    // No new file there: the catalogue is rewritten in place.
    QTest::newRow("read-only folder") << true;
}

void TestEditorKill::killedSaveLeavesOldOrNew()
{
    QFETCH(bool, readOnlyFolder);
    // Root writes into any folder, so the saves run as an account of their own.
    std::optional<ThrowawayAccount> account;
    if (readOnlyFolder && ThrowawayAccount::canCreate()) {
        account.emplace();
        QVERIFY2(account->error().isEmpty(), qPrintable(account->error()));
    }
    QTemporaryDir top;
    QVERIFY(
        QFile::setPermissions(top.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther));
    const QString dir = top.filePath("launcher");
    const QString state = top.filePath("state");
    QVERIFY(QDir().mkdir(dir) && QDir().mkdir(state));
    const QString path = dir + "/ScummVMRavolt.ini";
    const QString backup = dir + "/BACKUPScummVMRavolt.ini";
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    const auto restoreState = qScopeGuard([&] { qputenv("XDG_STATE_HOME", oldState); });
    const QByteArray original = bigCatalogue();

    // The only three whole states the file may be in.
    writeFile(path, original);
    SaveEditorFields(path, fieldsNamed("First"));
    const QByteArray first = readFile(path);
    SaveEditorFields(path, fieldsNamed("Second"));
    const QByteArray second = readFile(path);
    QVERIFY(first != second);
    writeFile(backup, original);

    QString program = QCoreApplication::applicationFilePath();
    QStringList arguments { "--save-forever", path };
    if (account) {
        QVERIFY(account->chown(dir) && account->chown(state) && account->chown(path) && account->chown(backup));
        arguments = QStringList { "--reuid=" + QString::number(account->uid()),
            "--regid=" + QString::number(account->gid()), "--clear-groups", "--", program }
            + arguments;
        program = "setpriv";
    }
    const QFileDevice::Permissions folderMode = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    if (readOnlyFolder) {
        QVERIFY(QFile::setPermissions(dir, folderMode));
        QFile probe(dir + "/probe");
        if (!account && probe.open(QIODevice::WriteOnly))
            QSKIP("this user writes into read-only folders");
    }
    const auto writableAgain
        = qScopeGuard([&] { QFile::setPermissions(dir, folderMode | QFile::WriteOwner | QFile::WriteOther); });
    const QDir journals(AtomicFile::journalFolder());

    int seen[3] = { 0, 0, 0 };
    int torn = 0;
    int journalsLeft = 0;
    int copiesLeft = 0;
    QRandomGenerator random(20261222);
    for (int trial = 0; trial < 50; ++trial) {
        writeFile(path, original);
        QProcess child;
        child.start(program, arguments);
        QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
        // Wait for one whole save, however slow a loaded machine makes the
        // child, so the kill lands while a later save is under way.
        QVERIFY2(child.waitForReadyRead(60000),
            qPrintable("the child never finished a save: " + QString::fromLocal8Bit(child.readAllStandardError())));
        if (readOnlyFolder && trial % 2 == 0) {
            // Right inside a rewrite: as soon as the child's journal is
            // seen, after a few of them.
            const int skip = int(random.bounded(0, 3));
            QString last;
            int journalsSeen = 0;
            QElapsedTimer limit;
            limit.start();
            while (journalsSeen <= skip) {
                const QStringList now = journals.entryList(QDir::Files);
                if (!now.isEmpty() && now.first() != last) {
                    last = now.first();
                    ++journalsSeen;
                }
                QVERIFY2(limit.elapsed() < 60000, "the child never wrote a journal");
            }
        } else {
            QTest::qSleep(int(random.bounded(0, 60)));
        }
        child.kill();
        QVERIFY(child.waitForFinished(10000));

        QByteArray now = readFile(path);
        if (now != original && now != first && now != second)
            ++torn;
        if (!journals.entryList(QDir::Files).isEmpty())
            ++journalsLeft;
        copiesLeft += int(QDir(dir).entryList(QDir::Files | QDir::Hidden).size()) - 2;

        // The next start, as the same user as the saves.
        {
            std::optional<ThrowawayAccount::Acting> acting;
            if (account) {
                acting.emplace(*account);
                QVERIFY(acting->ok());
            }
            AtomicFile::recover({ path, backup });
            now = readFile(path);
            const int result = now == original ? 0 : now == first ? 1 : now == second ? 2 : -1;
            // A save was reported whole, so the old file cannot come back either.
            QVERIFY2(result > 0, qPrintable(QStringLiteral("trial %1 left %2 bytes").arg(trial).arg(now.size())));
            ++seen[result];
            // The editor opened then backs up exactly that catalogue.
            CatalogueEditor editor(path, backup);
            QStringList errors;
            editor.setDialogs({ {}, [&errors](const QString &text) { errors.append(text); }, {} });
            editor.FormShow();
            QCOMPARE(errors, QStringList());
            QCOMPARE(readFile(backup), now);
        }
        // Nothing the killed saves left is still there.
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden),
            QStringList({ "BACKUPScummVMRavolt.ini", "ScummVMRavolt.ini" }));
        QCOMPARE(journals.entryList(QDir::Files), QStringList());
    }
    qInfo("first %d, second %d; before the next start: torn %d, journal left %d, copies left %d", seen[1], seen[2],
        torn, journalsLeft, copiesLeft);
}

void TestEditorKill::killedImportLeavesOldOrNew()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ScummVMRavolt.ini");
    const QByteArray original = bigCatalogue();
    const QByteArray imported = CatalogueWithGames(original, { manyNewGames() }, nullptr);

    QRandomGenerator random(20270104);
    for (int trial = 0; trial < 30; ++trial) {
        writeFile(path, original);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), { "--import-forever", path });
        QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
        QVERIFY2(child.waitForReadyRead(60000), "the child never finished an import");
        QTest::qSleep(int(random.bounded(0, 60)));
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        const QByteArray now = readFile(path);
        QVERIFY2(now == original || now == imported,
            qPrintable(QStringLiteral("trial %1 left %2 bytes").arg(trial).arg(now.size())));
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            if (name != QLatin1String("ScummVMRavolt.ini"))
                QFile::remove(dir.filePath(name));
        }
    }
}

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--import-forever") == 0)
        return importForever(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--save-forever") == 0)
        return saveForever(QString::fromLocal8Bit(argv[2]));
    TestEnvironment ravoltTestEnvironment;
    QCoreApplication app(argc, argv);
    TestEditorKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestEditorKill.moc"
