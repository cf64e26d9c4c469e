// A save killed at any moment leaves the catalogue as it was before or
// after, never half of either.
#include "catalogue/EditorFields.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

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

} // namespace

class TestEditorKill : public QObject
{
    Q_OBJECT

private slots:
    void killedSaveLeavesOldOrNew();
};

void TestEditorKill::killedSaveLeavesOldOrNew()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ScummVMRavolt.ini");
    const QByteArray original = bigCatalogue();

    // The only three whole states the file may be in.
    writeFile(path, original);
    SaveEditorFields(path, fieldsNamed("First"));
    const QByteArray first = readFile(path);
    SaveEditorFields(path, fieldsNamed("Second"));
    const QByteArray second = readFile(path);
    QVERIFY(first != second);

    int seen[3] = { 0, 0, 0 };
    QRandomGenerator random(20261222);
    for (int trial = 0; trial < 50; ++trial) {
        writeFile(path, original);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), { "--save-forever", path });
        QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
        // Wait for one whole save, however slow a loaded machine makes the
        // child, so the kill lands while a later save is under way.
        QVERIFY2(child.waitForReadyRead(60000), "the child never finished a save");
        QTest::qSleep(int(random.bounded(0, 60)));
        child.kill();
        QVERIFY(child.waitForFinished(10000));

        const QByteArray now = readFile(path);
        const int state = now == original ? 0 : now == first ? 1 : now == second ? 2 : -1;
        // A save was reported whole, so the old file cannot come back either.
        QVERIFY2(state > 0, qPrintable(QStringLiteral("trial %1 left %2 bytes").arg(trial).arg(now.size())));
        ++seen[state];
        // A killed writer may leave its unfinished copy beside the file;
        // it never takes the catalogue's name.
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            if (name != QLatin1String("ScummVMRavolt.ini"))
                QFile::remove(dir.filePath(name));
        }
    }
    qInfo("first %d, second %d", seen[1], seen[2]);
}

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--save-forever") == 0)
        return saveForever(QString::fromLocal8Bit(argv[2]));
    TestEnvironment ravoltTestEnvironment;
    QCoreApplication app(argc, argv);
    TestEditorKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestEditorKill.moc"
