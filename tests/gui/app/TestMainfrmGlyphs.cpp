/*
 * Gives the main window a compatibility page with a game chosen and checks that the list is
 * rebuilt with the new ratings, the choice and filter are reset and the page file is deleted. The
 * same checks run whether the reading succeeds or stops with an AppError.
 */
#include "common/MainfrmFixture.h"

#include "common/TestEnvironment.h"
#include "platform/AppError.h"
#include "widgets/ClickLabel.h"

#include <QTest>

// The compatibility page arriving while a game is chosen: the list is
// filled again with the new glyphs, and nothing is chosen.
class TestMainfrmGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void pageRefreshesTheList_data();
    void pageRefreshesTheList();
};

void TestMainfrmGlyphs::pageRefreshesTheList_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("skyGlyph");
    QTest::addColumn<bool>("fails");
    QTest::newRow("rated") << QByteArray("\t<td>sky</td>\n<td>45%</td>\n") << "9" << false;
    // The second percentage, 4.5%, stops the reading with an error, yet sky still has glyph 9 from
    // the 45% before it: ratings read before the fault are kept.
    QTest::newRow("stopped by a bad percentage")
        << QByteArray("\t<td>sky</td>\n<td>45%</td>\n\t<td>sky</td>\n<td>4.5%</td>\n") << "9" << true;
}

void TestMainfrmGlyphs::pageRefreshesTheList()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, skyGlyph);
    QFETCH(bool, fails);
    MainfrmFixture f;
    // Sky starts with a different rating, and its name sorts first, so item 0 below is sky.
    f.writeCatalogue("[sky]\r\nlongname=Beneath A Steel Sky\r\ngametype=Revolution\r\ncompatibility=20\r\n\r\n"
                     "[queen]\r\nlongname=Flight of the Amazon Queen\r\ngametype=other\r\ncompatibility=3\r\n");
    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("sky"));
    TestSupport::writeFile(f.path("Glyphs.htm"), page);

    bool threw = false;
    // The error is caught here so that the checks below also run for the failing row.
    try {
        w->ReadCompatibilityPage();
    } catch (const AppError &) {
        threw = true;
    }
    QCOMPARE(threw, fails);

    auto *games = control<ImageListBox>(w, "comboboxgame");
    QCOMPARE(games->count(), 2);
    QCOMPARE(games->currentIndex(), -1);
    QCOMPARE(control<ClickLabel>(w, "lblgame")->text(), QString("Game: Showing All Games"));
    // The first entry of this menu is the filter that shows all games.
    QVERIFY(control<QMenu>(w, "PopupMenu4")->actions()[0]->isChecked());
    QCOMPARE(Catalogue::GameItemTarget(games->fullText(0)), QString("sky"));
    QCOMPARE(Catalogue::GameItemGlyph(games->fullText(0)), skyGlyph);
    QVERIFY(!QFile::exists(f.path("Glyphs.htm")));
}

RAVOLT_TEST_MAIN(TestMainfrmGlyphs)
#include "TestMainfrmGlyphs.moc"
