/*
 * Drives a window that compresses game sound files through its own controls, then compares the
 * encoder option string, the state of the controls and the messages that result. Apart from the
 * test of the run output window, the tests start from a ToolsFixture, which creates the window,
 * supplies the chosen file and the answers to questions, and records the dialogs, boxes and run
 * output. Files, programs, chosenFile and answers have to be in place before btnGoClick() or
 * prepareTools() is called, because both do their work before they return. Where a real run is
 * needed, small shell scripts play the compression tools, and timers watch the window while
 * btnGoClick() is still busy.
 */
#include "common/ToolsFixture.h"

#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "common/WidgetSupport.h"
#include "compression/ToolsPresence.h"
#include "compression/gui/ToolsCommand.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>

using WidgetSupport::choose;
using WidgetSupport::itemTexts;

// Qt Test calls each private slot as a test, and one with a partner of the same name ending in
// _data once for each row. The class has no fields and the fixtures are local, so no window or
// folder is carried over from one row to the next.
class TestTtoolsfrm : public QObject
{
    Q_OBJECT

private slots:
    void designedWindow();
    void toolSetsCaptionAndFilter_data();
    void toolSetsCaptionAndFilter();
    void modeRule();
    void minNotAboveMaxOnLeaving_data();
    void minNotAboveMaxOnLeaving();
    void compressorChangeResets();
    void defaults_data();
    void defaults();
    void goCancelledWritesNothing();
    void goRunsWithWindowDisabled();
    void goReportsUnwrittenBatchAfterRun();
    void goWithoutTerminalShowsRunLive();
    void runWindowClosesOnlyAfterTheRun();
    void abrOfferFollowsInstalledTools_data();
    void abrOfferFollowsInstalledTools();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void toolsFolderMissing();
    void toolsFolderCreatedForInstalledTools();
    void missingEncoderOffersDownload_data();
    void missingEncoderOffersDownload();
};

// The expectations describe the window straight from create(), before any choice, so they also pin
// the starting values that Defaults has to bring back.
void TestTtoolsfrm::designedWindow()
{
    ToolsFixture f;
    Ttoolsfrm *w = f.create();
    QCOMPARE(w->objectName(), "toolsfrm");
    QCOMPARE(w->windowTitle(), "Tools");
    // Equal minimum and maximum sizes fix the window at 264 by 308, which goes with the missing
    // maximize button checked below.
    QCOMPARE(w->minimumSize(), QSize(264, 308));
    QCOMPARE(w->maximumSize(), QSize(264, 308));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->font().family(), "Tahoma");
    QVERIFY(!w->windowIcon().isNull());

    auto *tools = f.control<QComboBox>("comboboxTools");
    QCOMPARE(tools->currentIndex(), 0);
    QCOMPARE(tools->maxVisibleItems(), 10);
    QCOMPARE(itemTexts(tools).size(), 4);
    QCOMPARE(f.control<QGroupBox>("groupboxCompressAudio")->title(), "Compress .sou files");

    // One row describes a list together with its label. The first two fields are object names for
    // looking up the controls, and the list name doubles as the failure message of QVERIFY2.
    struct Expected {
        const char *list;
        const char *label;
        const char *caption;
        QStringList items;
        const char *current;
        const char *hint;
    };
    // The list contents are taken from CompressionTools, while the selected entries are written
    // out below, so a changed default is caught even when the lists still agree.
    const QStringList bitrates = CompressionTools::mp3Bitrates();
    // The argument is the highest level, not the count: 9 gives ten entries, as
    // compressorChangeResets() counts them.
    const QStringList quality = CompressionTools::qualityItems(9);
    const Expected expected[] = {
        { "comboboxCompressor", "lblCompressor", "Select Compressor", { "Mp3 (default)", "Vorbis", "Flac" },
            "Mp3 (default)", "Select a compressor" },
        { "comboboxMode", "lblMode", "Select Mode", { "VBR (default)", "ABR" }, "VBR (default)",
            "Select a compression mode" },
        { "comboboxVBRmin", "lblVBRmin", "Min VBR Bitrate", bitrates, "24", "Min=8 Max=160 (Default=24)" },
        { "comboboxVBRmax", "lblVBRmax", "Max VBR Bitrate", bitrates, "24", "Min=8 Max=160 (Default=24)" },
        { "comboboxVBRquality", "lblVBRquality", "VBR Quality", quality, "4", "0=Best (Default=4)" },
        { "comboboxMPEGquality", "lblMPEGquality", "MPEG Quality", quality, "2", "0=Best (Default=2)" },
    };
    for (const Expected &e : expected) {
        auto *box = f.control<QComboBox>(e.list);
        QVERIFY2(box && !box->isEditable(), e.list);
        QCOMPARE(itemTexts(box), e.items);
        QCOMPARE(box->currentText(), e.current);
        QCOMPARE(box->toolTip(), e.hint);
        // isVisibleTo(w) is true for a control that would show once w is shown, so this check does
        // not need the window on screen.
        QVERIFY2(box->isVisibleTo(w) && box->isEnabled(), e.list);
        QCOMPARE(f.control<QLabel>(e.label)->text(), e.caption);
    }
    auto *abr = f.control<QSpinBox>("spineditABR");
    QCOMPARE(abr->value(), 256);
    QCOMPARE(abr->minimum(), 4);
    QCOMPARE(abr->maximum(), 310);
    QCOMPARE(abr->toolTip(), "Min=4 Max=310 (Default=256)");
    // The window starts in VBR mode, so the rate is filled in with 256 but disabled, and it is
    // absent from the option string compared further down.
    QVERIFY(!abr->isEnabled());
    QVERIFY(!f.control<QLabel>("lblABR")->isEnabled());
    QCOMPARE(f.control<QLabel>("lblABR")->text(), "ABR Bitrate");
    auto *flac = f.control<QLineEdit>("editFLAC");
    QCOMPARE(flac->text(), "--best -b 1152 -f");
    QVERIFY(!flac->isVisibleTo(w));
    QVERIFY(!f.control<QLabel>("lblCommandLine")->isVisibleTo(w));
    QCOMPARE(f.control<QLabel>("lblCommandLine")->text(), "Command Line");
    QCOMPARE(f.control<QPushButton>("btnGo")->text(), "Go");
    QCOMPARE(f.control<QPushButton>("btnGo")->toolTip(), "Start the encoding");
    QCOMPARE(f.control<QPushButton>("btnDefaults")->text(), "Defaults");
    QCOMPARE(f.control<QPushButton>("btnDefaults")->toolTip(), "Restore the default values");
    // The quality list sits in the lower row.
    QCOMPARE(f.control<QLabel>("lblVBRquality")->y(), 168);
    QCOMPARE(f.control<QComboBox>("comboboxVBRquality")->y(), 184);
    // The two bitrate lists give -b and -B, VBR quality gives -V and MPEG quality gives -q, so the
    // defaults 24, 24, 4 and 2 appear in that order.
    QCOMPARE(w->GetEncoderOptions(), "--mp3 --vbr -b 24 -B 24 -V 4 -q 2");
    // Every control lies inside the window.
    for (QWidget *c : w->findChildren<QWidget *>()) {
        // geometry() is relative to the parent, so only direct children can be compared with the
        // window's own rectangle.
        if (c->isVisibleTo(w) && c->parentWidget() == w)
            QVERIFY2(QRect(QPoint(), w->size()).contains(c->geometry()), qPrintable(c->objectName()));
    }
}

// The tool column is an index into comboboxTools. A filter is a name, a bar and then patterns
// parted by semicolons.
void TestTtoolsfrm::toolSetsCaptionAndFilter_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("filter");
    QTest::newRow("sou") << 0 << "Compress .sou files"
                         << "Monster.sou files|*.sou";
    QTest::newRow("simon") << 1 << "Compress Simon The Sorcerer 1+2 datafiles"
                           << "VOC + WAV files|*.voc;*.wav";
    QTest::newRow("saga") << 2 << "Compress SAGA engine sound files"
                          << "All files|*.*";
    // The semicolon at the end belongs to the expected text, so code that tidies the filter would
    // fail this row.
    QTest::newRow("sword2 keeps its semicolon") << 3 << "Compress Broken Sword 2 sound and music"
                                                << "Clu files|*.clu;";
}

// Choosing a tool has to change the caption and the filter but leave the encoder settings alone.
// Vorbis and quality 7 are therefore chosen first and must still be in the options afterwards.
void TestTtoolsfrm::toolSetsCaptionAndFilter()
{
    QFETCH(int, tool);
    QFETCH(QString, caption);
    QFETCH(QString, filter);
    ToolsFixture f;
    Ttoolsfrm *w = f.create();
    // The compressor has to be chosen before the quality, because a change of compressor puts the
    // quality back to its default.
    choose(f.control<QComboBox>("comboboxCompressor"), "Vorbis");
    choose(f.control<QComboBox>("comboboxVBRquality"), "7");
    auto *tools = f.control<QComboBox>("comboboxTools");
    choose(tools, tools->itemText(tool));
    QCOMPARE(f.control<QGroupBox>("groupboxCompressAudio")->title(), caption);
    QCOMPARE(w->GetEncoderOptions(), "--vorbis -m None -M None -q 7");
    w->btnGoClick(); // cancelled
    // The same dialog title is expected for all four tools; only the filter differs.
    QCOMPARE(f.dialogTitles, QStringList { "Select a monster.sou file" });
    QCOMPARE(f.dialogFilters, QStringList { filter });
    // Qt's file dialogs take filters in the form name (patterns), so the converted filter must
    // close with a parenthesis, also in the row whose patterns end in a semicolon.
    QCOMPARE(OpenDialog::dialogFilter(filter).endsWith(")"), true);
}

// Under Mp3 the mode decides which controls are enabled and which options are written: ABR
// replaces -b, -B and -V by a single rate, and VBR brings them back.
void TestTtoolsfrm::modeRule()
{
    ToolsFixture f;
    Ttoolsfrm *w = f.create();
    const char *vbrControls[]
        = { "comboboxVBRmin", "lblVBRmin", "comboboxVBRmax", "lblVBRmax", "comboboxVBRquality", "lblVBRquality" };
    choose(f.control<QComboBox>("comboboxMode"), "ABR");
    QCOMPARE(w->GetEncoderOptions(), "--mp3 --abr -b 256 -q 2");
    QVERIFY(f.control<QSpinBox>("spineditABR")->isEnabled());
    QVERIFY(f.control<QLabel>("lblABR")->isEnabled());
    for (const char *name : vbrControls)
        QVERIFY2(!f.control<QWidget>(name)->isEnabled(), name);
    // MPEG quality stays enabled because -q is written in both modes.
    QVERIFY(f.control<QComboBox>("comboboxMPEGquality")->isEnabled());
    f.control<QSpinBox>("spineditABR")->setValue(128);
    choose(f.control<QComboBox>("comboboxMPEGquality"), "0");
    QCOMPARE(w->GetEncoderOptions(), "--mp3 --abr -b 128 -q 0");

    choose(f.control<QComboBox>("comboboxMode"), "VBR (default)");
    QVERIFY(!f.control<QSpinBox>("spineditABR")->isEnabled());
    for (const char *name : vbrControls)
        QVERIFY2(f.control<QWidget>(name)->isEnabled(), name);

    // Vorbis and Flac leave the enabled states alone.
    choose(f.control<QComboBox>("comboboxCompressor"), "Vorbis");
    // The mode list is hidden under Vorbis, so the test sets it by index and calls its handler
    // directly. Index 1 would disable the bitrate lists under Mp3, but Vorbis uses them for -m and
    // -M and they must stay usable.
    f.control<QComboBox>("comboboxMode")->setCurrentIndex(1);
    w->comboboxModeChange();
    QVERIFY(f.control<QComboBox>("comboboxVBRmin")->isEnabled());
}

// The list that loses the focus is the one that gives way. With 64 as minimum and 32 as maximum,
// leaving the minimum gives 32 and 32, and leaving the maximum gives 64 and 64.
void TestTtoolsfrm::minNotAboveMaxOnLeaving_data()
{
    QTest::addColumn<QString>("compressor");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<bool>("leaveMin");
    QTest::addColumn<QString>("minAfter");
    QTest::addColumn<QString>("maxAfter");
    QTest::newRow("mp3 leaving min") << "Mp3 (default)"
                                     << "64"
                                     << "32" << true << "32"
                                     << "32";
    QTest::newRow("mp3 leaving max") << "Mp3 (default)"
                                     << "64"
                                     << "32" << false << "64"
                                     << "64";
    QTest::newRow("mp3 in order") << "Mp3 (default)"
                                  << "32"
                                  << "64" << true << "32"
                                  << "64";
    // None ranks below every number. A minimum of 8 is therefore above a maximum of None, and
    // leaving the maximum raises it to 8, while None as minimum with 8 as maximum is already in
    // order.
    QTest::newRow("vorbis None lowest") << "Vorbis"
                                        << "8"
                                        << "None" << false << "8"
                                        << "8";
    QTest::newRow("vorbis None min") << "Vorbis"
                                     << "None"
                                     << "8" << true << "None"
                                     << "8";
}

// The order of the two bitrates is enforced on loss of focus, not on choice, so the test can first
// set up a wrong pair and then move the focus away.
void TestTtoolsfrm::minNotAboveMaxOnLeaving()
{
    QFETCH(QString, compressor);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(bool, leaveMin);
    QFETCH(QString, minAfter);
    QFETCH(QString, maxAfter);
    ToolsFixture f;
    Ttoolsfrm *w = f.create();
    w->show();
    // Qt gives the keyboard focus only within the active window, so without this wait hasFocus()
    // below could stay false.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The compressor comes first because changing it refills the bitrate lists, which would
    // discard values chosen earlier.
    choose(f.control<QComboBox>("comboboxCompressor"), compressor);
    auto *minList = f.control<QComboBox>("comboboxVBRmin");
    auto *maxList = f.control<QComboBox>("comboboxVBRmax");
    choose(minList, min);
    choose(maxList, max);
    // Leaving by the keyboard, as a user does.
    QComboBox *left = leaveMin ? minList : maxList;
    left->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(left->hasFocus());
    // The button merely takes the focus. It is not pressed, so the values compared next come from
    // leaving the list and not from restoring defaults.
    f.control<QPushButton>("btnDefaults")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!left->hasFocus());
    QCOMPARE(minList->currentText(), minAfter);
    QCOMPARE(maxList->currentText(), maxAfter);
    w->hide();
}

// A change of compressor refills the shared lists, moves or hides controls and restores defaults.
// The Flac command line is the exception and survives such changes.
void TestTtoolsfrm::compressorChangeResets()
{
    ToolsFixture f;
    Ttoolsfrm *w = f.create();
    auto *compressor = f.control<QComboBox>("comboboxCompressor");
    auto *quality = f.control<QComboBox>("comboboxVBRquality");
    auto *qualityLabel = f.control<QLabel>("lblVBRquality");

    // Mp3 is left in ABR mode with a rate of 100, so that the later return to it has something to
    // reset.
    choose(f.control<QComboBox>("comboboxMode"), "ABR");
    f.control<QSpinBox>("spineditABR")->setValue(100);
    choose(compressor, "Vorbis");
    QCOMPARE(itemTexts(f.control<QComboBox>("comboboxVBRmin")), CompressionTools::vorbisBitrates());
    QCOMPARE(f.control<QComboBox>("comboboxVBRmax")->toolTip(), "Default=None");
    QCOMPARE(itemTexts(quality), CompressionTools::qualityItems(10));
    QCOMPARE(quality->currentText(), "3");
    // The Vorbis scale runs the other way from Mp3: here 10 is best, there 0 is.
    QCOMPARE(quality->toolTip(), "10=Best (Default=3)");
    QCOMPARE(qualityLabel->text(), "Quality");
    // The same quality list serves both compressors. With the Mp3 controls hidden, it and its
    // label move up by 48, from 168 to 120 and from 184 to 136.
    QCOMPARE(qualityLabel->y(), 120);
    QCOMPARE(quality->y(), 136);
    for (const char *hidden : { "comboboxMode", "lblMode", "comboboxMPEGquality", "lblMPEGquality", "spineditABR",
             "lblABR", "editFLAC", "lblCommandLine" })
        QVERIFY2(!f.control<QWidget>(hidden)->isVisibleTo(w), hidden);
    // ABR mode had disabled these lists under Mp3, so the change to Vorbis must enable them as
    // well as show them.
    for (const char *shown : { "comboboxVBRmin", "comboboxVBRmax", "comboboxVBRquality", "lblVBRquality" })
        QVERIFY2(f.control<QWidget>(shown)->isVisibleTo(w) && f.control<QWidget>(shown)->isEnabled(), shown);
    QCOMPARE(w->GetEncoderOptions(), "--vorbis -m None -M None -q 3");
    choose(f.control<QComboBox>("comboboxVBRmin"), "64");
    choose(f.control<QComboBox>("comboboxVBRmax"), "160");
    choose(quality, "9");

    // Back to Mp3: its defaults, whatever was chosen before.
    choose(compressor, "Mp3 (default)");
    QCOMPARE(w->GetEncoderOptions(), "--mp3 --vbr -b 24 -B 24 -V 4 -q 2");
    QCOMPARE(f.control<QSpinBox>("spineditABR")->value(), 256);
    QCOMPARE(f.control<QComboBox>("comboboxMode")->currentText(), "VBR (default)");
    QVERIFY(!f.control<QSpinBox>("spineditABR")->isEnabled());
    QCOMPARE(qualityLabel->text(), "VBR Quality");
    QCOMPARE(qualityLabel->y(), 168);
    QCOMPARE(quality->y(), 184);
    QCOMPARE(itemTexts(quality).size(), 10);

    // Flac keeps its text as last edited.
    choose(compressor, "Flac");
    auto *flac = f.control<QLineEdit>("editFLAC");
    QVERIFY(flac->isVisibleTo(w));
    QCOMPARE(flac->pos(), QPoint(8, 88));
    QCOMPARE(f.control<QLabel>("lblCommandLine")->pos(), QPoint(8, 72));
    for (const char *hidden : { "comboboxMode", "comboboxVBRmin", "comboboxVBRmax", "comboboxVBRquality",
             "comboboxMPEGquality", "spineditABR", "lblVBRquality" })
        QVERIFY2(!f.control<QWidget>(hidden)->isVisibleTo(w), hidden);
    // The text is changed and then Vorbis is chosen in between, so the options below show that it
    // was kept and is put unchanged after --flac.
    flac->setText("-5 --verify");
    choose(compressor, "Vorbis");
    choose(compressor, "Flac");
    QCOMPARE(w->GetEncoderOptions(), "--flac -5 --verify");
}

void TestTtoolsfrm::defaults_data()
{
    QTest::addColumn<QString>("compressor");
    QTest::addColumn<QString>("options");
    QTest::newRow("mp3") << "Mp3 (default)"
                         << "--mp3 --vbr -b 24 -B 24 -V 4 -q 2";
    QTest::newRow("vorbis") << "Vorbis"
                            << "--vorbis -m None -M None -q 3";
    QTest::newRow("flac") << "Flac"
                          << "--flac --best -b 1152 -f";
}

// Settings are moved away from their defaults, Defaults is pressed, and the option string has to
// be the one a newly chosen compressor gives.
void TestTtoolsfrm::defaults()
{
    QFETCH(QString, compressor);
    QFETCH(QString, options);
    ToolsFixture f;
    Ttoolsfrm *w = f.create();
    choose(f.control<QComboBox>("comboboxCompressor"), compressor);
    if (compressor == "Mp3 (default)") {
        choose(f.control<QComboBox>("comboboxMode"), "ABR");
        f.control<QSpinBox>("spineditABR")->setValue(20);
        choose(f.control<QComboBox>("comboboxMPEGquality"), "5");
    }
    // These are set for every compressor, shown or not. For Flac it is the cleared command line
    // that makes the options differ.
    f.control<QComboBox>("comboboxVBRmin")->setCurrentIndex(3);
    f.control<QComboBox>("comboboxVBRmax")->setCurrentIndex(5);
    f.control<QComboBox>("comboboxVBRquality")->setCurrentIndex(0);
    f.control<QLineEdit>("editFLAC")->clear();
    // Without this check the test could pass on settings that had not changed, even if the button
    // did nothing.
    QVERIFY(w->GetEncoderOptions() != options);
    w->btnDefaultsClick();
    QCOMPARE(w->GetEncoderOptions(), options);
    if (compressor == "Mp3 (default)") {
        QCOMPARE(f.control<QSpinBox>("spineditABR")->value(), 256);
        QVERIFY(!f.control<QSpinBox>("spineditABR")->isEnabled());
        QVERIFY(f.control<QComboBox>("comboboxVBRmin")->isEnabled());
    }
}

// No chosenFile is set, so the file dialog gives no file, and Go must end after one dialog with no
// message and no file written.
void TestTtoolsfrm::goCancelledWritesNothing()
{
    ToolsFixture f;
    QDir().mkpath(f.toolsFolder());
    Ttoolsfrm *w = f.create();
    w->btnGoClick();
    QCOMPARE(f.dialogTitles.size(), 1);
    QCOMPARE(QDir(f.dir()).entryList(QDir::Files), QStringList());
    QVERIFY(f.boxes.isEmpty());
    QVERIFY(w->isEnabled());
}

// The script and the test wait for each other: the script runs on until the file named by seen
// exists, and the timer creates that file once it finds the window and its Go button disabled. The
// run therefore cannot end before the disabled state was observed.
void TestTtoolsfrm::goRunsWithWindowDisabled()
{
    // The script calls sleep, a separate program that has to be found, so the system's programs
    // are needed on the search path.
    ToolsFixture f(ToolsFixture::SearchPath::WithSystem);
    const QString opened = f.path("opened.rec");
    StandInProgram::writeRecorder(f.bin() + "/xdg-open", opened);
    // A tool that ends only once the window has been seen disabled (or
    // after a minute), and leaves its result in lower case.
    QTemporaryDir marks;
    // The mark lies in a temporary folder of its own, so it does not turn up in the file listings
    // compared at the end.
    const QString seen = marks.filePath("seen");
    QDir().mkpath(f.toolsFolder());
    StandInProgram::writeScript(f.toolsFolder() + "/compress_sword2",
        "i=0; while [ ! -e '" + seen.toLocal8Bit()
            + "' ] && [ $i -lt 6000 ]; do sleep 0.01; i=$((i+1)); done\n: > speech.cl3; : > tempfile.mp3\n");
    f.chosenFile = f.path("Speech.Part1.clu");
    TestSupport::writeFile(f.chosenFile, "x");
    Ttoolsfrm *w = f.create();
    auto *tools = f.control<QComboBox>("comboboxTools");
    choose(tools, tools->itemText(3));
    bool disabled = false;
    QTimer watch;
    watch.callOnTimeout([&] {
        if (disabled || w->isEnabled() || f.control<QPushButton>("btnGo")->isEnabled())
            return;
        disabled = true;
        TestSupport::writeFile(seen, "");
    });
    watch.start(20);
    QTimer watchdog;
    // This ends the whole test program after 30 seconds, sooner than the script gives up by itself
    // after 6000 waits of 0.01 seconds.
    watchdog.callOnTimeout([] { qFatal("Go did not end"); });
    watchdog.start(30000);
    // The call returns only when the run is over. Both timers fire inside it, which requires that
    // it keeps handling events meanwhile.
    w->btnGoClick();
    QVERIFY(disabled);
    QVERIFY(w->isEnabled() && f.control<QPushButton>("btnGo")->isEnabled());
    QCOMPARE(f.boxTexts(), QStringList());
    // The folder may still be opening when Go returns, so the recorder's file is waited for and
    // not checked just once.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(opened), 10000);
    // The script also made tempfile.mp3, so this list shows that leftovers and the batch file are
    // removed and only the tool and its result remain.
    QCOMPARE(QDir(f.toolsFolder()).entryList(QDir::Files), QStringList({ "compress_sword2", "speech.cl3" }));
    // QDir sorts without regard to letter case by default, which puts opened.rec before the
    // capital S.
    QCOMPARE(QDir(f.dir()).entryList(QDir::Files), QStringList({ "opened.rec", "Speech.Part1.clu" }));
}

// A folder stands where the batch file should go, so writing it fails. Two boxes are expected in
// this order, a plain one and then the error naming the path, and the window must be usable again.
void TestTtoolsfrm::goReportsUnwrittenBatchAfterRun()
{
    ToolsFixture f(ToolsFixture::SearchPath::WithSystem);
    QDir().mkpath(f.toolsFolder());
    StandInProgram::writeScript(f.toolsFolder() + "/compress_scumm_sou", ": > monster.so3\n");
    QDir().mkpath(f.batchFile()); // cannot be replaced by a file
    f.chosenFile = f.path("MONSTER.SOU");
    TestSupport::writeFile(f.chosenFile, "x");
    Ttoolsfrm *w = f.create();
    w->btnGoClick();
    QCOMPARE(f.boxTexts(), QStringList({ "Something went wrong!", "Unable to write to " + f.batchFile() }));
    QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Plain);
    QCOMPARE(f.boxes[1].kind, MessageBoxes::Kind::Error);
    // The script would have created this file, so it must be missing when there was no batch to
    // run.
    QVERIFY(!QFile::exists(f.toolsFolder() + "/monster.so3"));
    QVERIFY(w->isEnabled());
}

// The script prints one line and then waits for a file named go, which the timer writes once that
// line is seen in the window. Text collected and shown only at the end would not pass.
void TestTtoolsfrm::goWithoutTerminalShowsRunLive()
{
    ToolsFixture f(ToolsFixture::SearchPath::WithSystem);
    QDir().mkpath(f.toolsFolder());
    // Goes on only once the test has seen its first line in the window.
    StandInProgram::writeScript(f.toolsFolder() + "/compress_scumm_sou",
        "echo 'first line'\n"
        "i=0; while [ ! -e go ] && [ $i -lt 3000 ]; do sleep 0.02; i=$((i+1)); done\n"
        "echo 'second line'; : > monster.so3\n");
    f.chosenFile = f.path("MONSTER.SOU");
    TestSupport::writeFile(f.chosenFile, "x");
    Ttoolsfrm *w = f.create();
    bool seenLive = false;
    QTimer watch;
    watch.callOnTimeout([&] {
        // The output window is created inside btnGoClick(), so the test has no pointer to it and
        // searches the top-level windows.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *output = qobject_cast<RunOutputWindow *>(top);
            if (!output || !output->isVisible() || seenLive)
                continue;
            const auto *text = output->findChild<QPlainTextEdit *>("memoOutput");
            if (!text->toPlainText().contains("first line"))
                continue;
            // These conditions are read before the script is released, so a missing second line
            // proves the text arrived during the run. If one fails, go is still written, the run
            // ends, and the check after btnGoClick() reports it.
            seenLive = text->isReadOnly() && !output->findChild<QPushButton *>("btnClose")->isEnabled()
                && !text->toPlainText().contains("second line");
            TestSupport::writeFile(f.toolsFolder() + "/go", "");
        }
    });
    watch.start(10);
    QTimer watchdog;
    watchdog.callOnTimeout([] { qFatal("Go did not end"); });
    watchdog.start(60000);
    w->btnGoClick();
    QVERIFY(seenLive);
    QCOMPARE(f.runOutputs.size(), 1);
    QVERIFY(f.runOutputWasModal);
    const QStringList shown = f.runOutputs[0].split('\n', Qt::SkipEmptyParts);
    QVERIFY(shown.contains("second line"));
    QVERIFY(shown.contains("All Done!"));
    // The script wrote monster.so3 in lower case, but the reported name follows the chosen
    // MONSTER.SOU with the new extension.
    QVERIFY(shown.contains("New file is " + f.toolsFolder() + "/MONSTER.so3"));
    QVERIFY(!f.runOutputs[0].contains("Press Enter"));
    QCOMPARE(f.boxTexts(), QStringList());
    QVERIFY(w->isEnabled());
}

// The window is fed by hand, without a process, to test two rules: text is cleaned across the
// borders of its pieces, and the window cannot be closed before runEnded().
void TestTtoolsfrm::runWindowClosesOnlyAfterTheRun()
{
    RunOutputWindow window;
    window.show();
    auto *close = window.findChild<QPushButton *>("btnClose");
    // Line ends split between two pieces of output stay one.
    window.append("a\r");
    // The line feed completes the carriage return that ended the first piece, giving one line end.
    // The terminal sequence for erasing a line is dropped, and the last carriage return has no
    // line feed after it but still ends the line, so the text becomes a and b on two lines.
    window.append("\nb\x1b[K\r");
    QVERIFY(!close->isEnabled());
    // Closing the window and pressing Escape are separate ways out of a dialog, and both must be
    // refused while the run lasts.
    window.close();
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    window.runEnded();
    QCOMPARE(window.findChild<QPlainTextEdit *>("memoOutput")->toPlainText(), "a\nb\n");
    QVERIFY(close->isEnabled());
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

// The cli column is the body of a shell script. ABR depends on whether a rate handed to that
// script reaches the lame program it is told to use, not on the version it reports.
void TestTtoolsfrm::abrOfferFollowsInstalledTools_data()
{
    QTest::addColumn<QByteArray>("cli"); // the stand-in scummvm-tools-cli's body
    QTest::addColumn<bool>("ownProgram"); // a compress_scumm_sou in the tools folder
    QTest::addColumn<QString>("hint"); // empty: ABR offered

    // The loop picks the lame path and the rate out of the arguments and stops when one is left,
    // the input file. With --abr 128 it then calls lame with --abr 128.
    const QByteArray passes = "[ \"$1\" = --version ] && { echo 'ScummVM Tools 3.1.0 (today)'; exit 0; }\n"
                              "while [ $# -gt 1 ]; do case $1 in --lame-path) lame=$2; shift;; --abr) rate=$2; "
                              "shift;; esac; shift; done\n\"$lame\" --abr \"$rate\" tempfile.raw tempfile.mp3\n";
    // This one accepts the same arguments but drops the rate and calls lame with fixed VBR
    // settings, so the hint must name its version, 2.7.0.
    const QByteArray ignores = "[ \"$1\" = --version ] && { echo 'ScummVM Tools 2.7.0 (Feb 28 2023)'; exit 0; }\n"
                               "while [ $# -gt 1 ]; do case $1 in --lame-path) lame=$2; shift;; esac; shift; done\n"
                               "\"$lame\" --vbr-new -V 4 tempfile.raw tempfile.mp3\n";
    QTest::newRow("passed on") << passes << false << "";
    QTest::newRow("ignored") << ignores << false
                             << "The installed scummvm-tools 2.7.0 never pass an ABR rate on to lame: they encode "
                                "VBR instead";
    QTest::newRow("not tried, no version")
        << QByteArray("exit 1\n") << false
        << "The installed scummvm-tools could not be tried: ABR is offered only where its rate is seen to reach lame";
    // The same script as in the ignored row, but a compress_scumm_sou in the tools folder takes
    // its place, so ABR is offered.
    QTest::newRow("the tool's own program") << ignores << true << "";
}

void TestTtoolsfrm::abrOfferFollowsInstalledTools()
{
    QFETCH(QByteArray, cli);
    QFETCH(bool, ownProgram);
    QFETCH(QString, hint);
    ToolsFixture f(ToolsFixture::SearchPath::WithSystem);
    QDir().mkpath(f.toolsFolder());
    // All three encoders are present, so prepareTools() has no reason to ask about a download.
    for (const char *encoder : { "lame", "oggenc", "flac" })
        f.addProgram(f.bin(), encoder);
    StandInProgram::writeScript(f.bin() + "/scummvm-tools-cli", cli);
    if (ownProgram)
        f.addProgram(f.toolsFolder(), "compress_scumm_sou");
    Ttoolsfrm *w = f.create();
    auto *mode = f.control<QComboBox>("comboboxMode");
    // ABR is chosen before the tools are examined, so a withdrawn offer also has to move an
    // existing choice back to VBR.
    choose(mode, "ABR");
    QVERIFY(w->prepareTools(nullptr));
    // Single entries of a combo box are disabled through its item model, and entry 1 is ABR.
    const QStandardItem *abr = qobject_cast<QStandardItemModel *>(mode->model())->item(1);
    QCOMPARE(abr->isEnabled(), hint.isEmpty());
    QCOMPARE(abr->toolTip(), hint);
    auto *rate = f.control<QSpinBox>("spineditABR");
    // The rate field falls back to its range hint when ABR is offered, whereas its label then has
    // no hint at all.
    QCOMPARE(rate->toolTip(), hint.isEmpty() ? QString("Min=4 Max=310 (Default=256)") : hint);
    QCOMPARE(f.control<QLabel>("lblABR")->toolTip(), hint);
    // A choice that cannot be had is seen to go back to VBR.
    QCOMPARE(mode->currentText(), hint.isEmpty() ? "ABR" : "VBR (default)");
    QCOMPARE(rate->isEnabled(), hint.isEmpty());
    QCOMPARE(w->GetEncoderOptions().contains("--abr"), hint.isEmpty());
    // Kept by a change of compressor.
    choose(f.control<QComboBox>("comboboxCompressor"), "Vorbis");
    choose(f.control<QComboBox>("comboboxCompressor"), "Mp3 (default)");
    // Returning to Mp3 restores defaults, which must not replace the reason for a missing ABR by
    // the range hint.
    QCOMPARE(rate->toolTip(), hint.isEmpty() ? QString("Min=4 Max=310 (Default=256)") : hint);
}

// The first row expects monster.so3 to be found for MONSTER.SOU, so letter case does not matter.
// The second expects the result to be looked for in the tools folder, although the source lies in
// the game folder.
void TestTtoolsfrm::overwriteQuestion_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("extension");
    QTest::newRow("sou, other letter case") << 0 << "MONSTER.SOU"
                                            << "monster.so3"
                                            << ".so3";
    QTest::newRow("simon asks about the tools folder") << 1 << "simon2.voc"
                                                       << "simon2.mp3"
                                                       << ".mp3";
}

// Cancel is answered, so the existing file must keep its content and no batch file may be left
// behind.
void TestTtoolsfrm::overwriteQuestion()
{
    QFETCH(int, tool);
    QFETCH(QString, chosen);
    QFETCH(QString, existing);
    QFETCH(QString, extension);
    ToolsFixture f;
    QDir().mkpath(f.path("game"));
    TestSupport::writeFile(f.path("game/" + chosen), "x");
    QDir().mkpath(f.toolsFolder());
    TestSupport::writeFile(f.toolsFolder() + "/" + existing, "old");
    Ttoolsfrm *w = f.create();
    auto *tools = f.control<QComboBox>("comboboxTools");
    choose(tools, tools->itemText(tool));
    f.chosenFile = f.path("game/" + chosen);
    f.answers = { 2 }; // Cancel
    w->btnGoClick();
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Confirmation);
    QCOMPARE(f.boxes[0].buttonCaptions, QStringList({ "OK", "Cancel" }));
    QCOMPARE(f.boxes[0].text,
        "A compressed " + extension
            + " file already exists in the tools folder, if you continue it will be overwritten.\r"
              "Do you want to continue?");
    QVERIFY(!QFile::exists(f.batchFile()));
    QCOMPARE(TestSupport::readFile(f.toolsFolder() + "/" + existing), "old");
}

// With neither a tools folder nor installed programs, prepareTools() must refuse with one plain
// message, without creating the folder or starting a download.
void TestTtoolsfrm::toolsFolderMissing()
{
    ToolsFixture f;
    Ttoolsfrm *w = f.create();
    int downloads = 0;
    // The comma expression counts the call and then reports success, so a download started by
    // mistake would show in the counter.
    w->setDownload([&downloads](int) { return ++downloads, true; });
    QVERIFY(!w->prepareTools(nullptr));
    QCOMPARE(f.boxTexts(),
        QStringList { "Tools subfolder not found, click 'Daily Build' to update ScummVM. Daily Builds usually come "
                      "with the extra tools" });
    QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Plain);
    QVERIFY(!QFileInfo::exists(f.toolsFolder()));
    QCOMPARE(downloads, 0);
}

// The counterpart of toolsFolderMissing(): with the tools and all encoders on the search path, the
// missing folder is created without a question.
void TestTtoolsfrm::toolsFolderCreatedForInstalledTools()
{
    ToolsFixture f;
    for (const char *p : { "scummvm-tools-cli", "lame", "oggenc", "flac" })
        f.addProgram(f.bin(), p);
    Ttoolsfrm *w = f.create();
    QVERIFY(w->prepareTools(nullptr));
    QVERIFY(QFileInfo(f.toolsFolder()).isDir());
    QVERIFY(f.boxes.isEmpty());
}

// Answer 6 is Yes and 7 is No. In the first row downloadArrives has no effect, because the
// download is not requested.
void TestTtoolsfrm::missingEncoderOffersDownload_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("downloadArrives");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("report");
    QTest::newRow("no") << 7 << true << false << "";
    QTest::newRow("yes, download fails") << 6 << false << false << "Error while downloading";
    QTest::newRow("yes, download arrives") << 6 << true << true << "Download completed successfully";
}

void TestTtoolsfrm::missingEncoderOffersDownload()
{
    QFETCH(int, answer);
    QFETCH(bool, downloadArrives);
    QFETCH(bool, opens);
    QFETCH(QString, report);
    ToolsFixture f;
    // Only flac is missing; the tools' own programs are not looked for.
    f.addProgram(f.toolsFolder(), "lame");
    // The encoders are placed in two different folders, since one found in either the tools folder
    // or the search path counts as present.
    f.addProgram(f.bin(), "oggenc");
    Ttoolsfrm *w = f.create();
    QList<int> requested;
    w->setDownload([&](int item) {
        requested.append(item);
        return downloadArrives;
    });
    f.answers = { answer };
    // The download here adds no program, yet the last row expects true, so the result follows what
    // the download reports and not a new search for flac.
    QCOMPARE(w->prepareTools(nullptr), opens);
    QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Confirmation);
    QCOMPARE(f.boxes[0].text,
        "You appear to be missing one or more of the extra tools needed to encode files.\r"
        "Would you like to download these now?");
    QCOMPARE(f.boxes[0].buttonCaptions, QStringList({ "Yes", "No" }));
    QCOMPARE(requested, answer == 6 ? QList<int> { ToolsPresence::extraToolsDownloadItem } : QList<int>());
    // The first box is the question, so what remains is the report, and after No there must be no
    // further box.
    QCOMPARE(f.boxTexts().mid(1), report.isEmpty() ? QStringList() : QStringList { report });
}

// The moc include after this line is needed because a class with Q_OBJECT is defined in a source
// file; without it the class's meta-object code would be missing when linking.
RAVOLT_TEST_MAIN(TestTtoolsfrm)
#include "TestTtoolsfrm.moc"
