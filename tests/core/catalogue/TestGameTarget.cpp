/*
 * Checks which strings may be used as a game target. Each table row goes through both
 * IsUsableGameTarget and CheckGameTarget, which have to agree, and a separate test looks at the
 * wording of the refusal.
 */
#include "catalogue/GameTarget.h"
#include "common/TestEnvironment.h"

#include <QTest>

using namespace Catalogue;

class TestGameTarget : public QObject
{
    Q_OBJECT

private slots:
    void targets_data();
    void targets();
    void messageOnOneLine();
};

void TestGameTarget::targets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("usable");
    QTest::newRow("plain") << "sky" << true;
    QTest::newRow("dash inside") << "ihnm-demo" << true;
    QTest::newRow("capitals and digits") << "BluesABCTimeDemo2" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("option") << "--config=evil.ini" << false;
    QTest::newRow("leading dash") << "-sky" << false;
    QTest::newRow("blank") << "monkey island" << false;
    QTest::newRow("trailing blank") << "sky " << false;
    QTest::newRow("tab") << "sky\tx" << false;
    QTest::newRow("equals sign") << "a=b" << false;
    QTest::newRow("opening bracket") << "a[b" << false;
    QTest::newRow("closing bracket") << "a]b" << false;
    QTest::newRow("line feed") << "sky\n[evil]" << false;
    QTest::newRow("carriage return") << "sky\rx" << false;
    // The length of 5 carries the NUL and the x into the string; without it the text would end at
    // "sky", which is usable.
    QTest::newRow("NUL") << QString::fromLatin1("sky\0x", 5) << false;
}

void TestGameTarget::targets()
{
    QFETCH(QString, target);
    QFETCH(bool, usable);
    QCOMPARE(IsUsableGameTarget(target), usable);
    // An empty message means the target is usable.
    QCOMPARE(CheckGameTarget(target).isEmpty(), usable);
}

void TestGameTarget::messageOnOneLine()
{
    const QString message = CheckGameTarget("sky\n[evil]");
    // The line feed is shown as a blank, so the two lines read as "sky [evil]".
    QVERIFY(message.startsWith("The game target \"sky [evil]\" cannot be used."));
    QVERIFY(!message.contains('\n'));
}

RAVOLT_TEST_GUILESS_MAIN(TestGameTarget)
#include "TestGameTarget.moc"
