/*
 * Runs a table of argument lists through ReadRunModeArgument and compares the mode each one gives.
 * It then pins the version text and the caption that contains it, so a version change has to be
 * made here too.
 */
#include "app/RunMode.h"
#include "common/TestEnvironment.h"

#include <QTest>

class TestRunMode : public QObject
{
    Q_OBJECT

private slots:
    void readRunModeArgument_data();
    void readRunModeArgument();
    void versionText();
};

// Makes RunMode storable in a QVariant, which the mode column and QFETCH need.
Q_DECLARE_METATYPE(RunMode)

void TestRunMode::readRunModeArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<RunMode>("mode");
    QTest::newRow("none") << QStringList {} << RunMode::Interactive;
    QTest::newRow("-U") << QStringList { "-U" } << RunMode::Unattended;
    QTest::newRow("/u") << QStringList { "/u" } << RunMode::Unattended;
    // The first character may be anything: "xu" passes like "/u", while "U" is too short and "/UX"
    // too long.
    QTest::newRow("xu") << QStringList { "xu" } << RunMode::Unattended;
    QTest::newRow("further ignored") << QStringList { "-U", "junk" } << RunMode::Unattended;
    QTest::newRow("lone U") << QStringList { "U" } << RunMode::None;
    QTest::newRow("/UX") << QStringList { "/UX" } << RunMode::None;
    QTest::newRow("lone slash") << QStringList { "/" } << RunMode::None;
    QTest::newRow("empty argument") << QStringList { "" } << RunMode::None;
    QTest::newRow("file name") << QStringList { "game.ini" } << RunMode::None;
}

void TestRunMode::readRunModeArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(RunMode, mode);
    QCOMPARE(ReadRunModeArgument(arguments), mode);
}

void TestRunMode::versionText()
{
    QCOMPARE(AppVersion::text(), QStringLiteral("1.4.0"));
    QCOMPARE(AppVersion::caption(), QStringLiteral("ScummVM Ravolt 1.4.0"));
}

RAVOLT_TEST_GUILESS_MAIN(TestRunMode)
#include "TestRunMode.moc"
