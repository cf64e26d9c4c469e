/*
 * Operates the main window the way a user does, through mouse clicks and keys, and checks the
 * state of its controls, the stored preferences and the message boxes. Each test builds its own
 * MainfrmFixture, which owns the window and records boxes and folder dialogs, so nothing carries
 * over from one test to the next. Controls are found by their object names. Two tables are shared:
 * resetCases describes how to disturb a control and how to recognise its default, and toggleImages
 * fixes the order in which toggle states are compared. Slider ranges, menus, dialogs and the
 * number field have tests of their own.
 */
#include "common/MainfrmFixture.h"

#include "common/TestEnvironment.h"
#include "widgets/ClickLabel.h"
#include "widgets/ToggleImage.h"
#include "widgets/TrackBar.h"
#include "widgets/TrayIcon.h"
#include "widgets/WindowOperations.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace
{

// One reset label: what puts its control off its default, and whether
// the control is back at it.
struct ResetCase {
    // Name of the test row, and the text shown if clearAll finds this control not reset.
    const char *name;
    // Object name of the label whose click should reset the control.
    const char *label;
    // Must really leave the default, on a window with or without a game chosen; resetLabels checks
    // this before it clicks.
    std::function<void(TMainfrm &)> disturb;
    // Only looks at the window and changes nothing, so it can be asked both before and after the
    // reset.
    std::function<bool(TMainfrm &)> isDefault;
};

// Selects an entry and first fills the box with two if it is too short. An empty box asked for
// index 1 gets entries a and b and then selects b. The filler reaches only to index 1, so the
// sound row, which asks for 3, relies on the window's own list.
void pick(ImageListBox *box, int index)
{
    if (box->count() <= index)
        box->setItems({ "<IMG src=\"idx:0\" align=\"middle\"> a", "<IMG src=\"idx:0\" align=\"middle\"> b" });
    box->setCurrentIndex(index);
}

// Built at the first call and kept until the program ends, so references to its entries stay
// valid. The single resets and clearAll use the same table, which keeps the two in step.
const QList<ResetCase> &resetCases()
{
    static const QList<ResetCase> cases {
        { "Path", "lblpath", [](TMainfrm &w) { control<QLineEdit>(&w, "editboxpath")->setText("/games/sky/"); },
            [](TMainfrm &w) { return control<QLineEdit>(&w, "editboxpath")->text().isEmpty(); } },
        { "Graphics Filter selects nothing", "lblgraphicsfilter",
            [](TMainfrm &w) { pick(control<ImageListBox>(&w, "comboboxgraphics"), 1); },
            [](TMainfrm &w) { return control<ImageListBox>(&w, "comboboxgraphics")->currentIndex() == -1; } },
        { "Sound Mode selects Automatic", "lblsound",
            [](TMainfrm &w) { pick(control<ImageListBox>(&w, "comboboxsound"), 3); },
            [](TMainfrm &w) {
                // Unlike the other lists, this one goes back to its first entry and not to no
                // selection; the text proves that the list itself was not replaced.
                return control<ImageListBox>(&w, "comboboxsound")->currentIndex() == 0
                    && control<ImageListBox>(&w, "comboboxsound")->visibleText(0) == "Automatic";
            } },
        { "Language", "lbllanguage", [](TMainfrm &w) { pick(control<ImageListBox>(&w, "comboboxlanguage"), 1); },
            [](TMainfrm &w) { return control<ImageListBox>(&w, "comboboxlanguage")->currentIndex() == -1; } },
        { "Cd Drive", "lblcddrive", [](TMainfrm &w) { pick(control<ImageListBox>(&w, "comboboxcddrive"), 1); },
            [](TMainfrm &w) { return control<ImageListBox>(&w, "comboboxcddrive")->currentIndex() == -1; } },
        { "Joystick", "lblJoystick", [](TMainfrm &w) { pick(control<ImageListBox>(&w, "comboboxJoystick"), 1); },
            [](TMainfrm &w) { return control<ImageListBox>(&w, "comboboxJoystick")->currentIndex() == -1; } },
        { "Platform", "lblPlatform", [](TMainfrm &w) { pick(control<ImageListBox>(&w, "comboboxPlatform"), 1); },
            [](TMainfrm &w) { return control<ImageListBox>(&w, "comboboxPlatform")->currentIndex() == -1; } },
        { "Music Volume", "lblmusicvolume",
            [](TMainfrm &w) { control<TrackBar>(&w, "trackbarMusicVolume")->setValue(7); },
            [](TMainfrm &w) { return control<TrackBar>(&w, "trackbarMusicVolume")->value() == 192; } },
        { "Sfx Volume", "lblsfxvolume", [](TMainfrm &w) { control<TrackBar>(&w, "trackbarSfxVolume")->setValue(7); },
            [](TMainfrm &w) { return control<TrackBar>(&w, "trackbarSfxVolume")->value() == 192; } },
        { "Speech Volume", "lblSpeechVolume",
            [](TMainfrm &w) { control<TrackBar>(&w, "trackbarSpeechVolume")->setValue(7); },
            [](TMainfrm &w) { return control<TrackBar>(&w, "trackbarSpeechVolume")->value() == 192; } },
        { "Music Tempo", "lblmusictempo",
            [](TMainfrm &w) { control<TrackBar>(&w, "trackbarMusicTempo")->setValue(57); },
            [](TMainfrm &w) { return control<TrackBar>(&w, "trackbarMusicTempo")->value() == 100; } },
        { "Talk Speed", "lbltalkspeed", [](TMainfrm &w) { control<TrackBar>(&w, "trackbarTalkSpeed")->setValue(7); },
            [](TMainfrm &w) { return control<TrackBar>(&w, "trackbarTalkSpeed")->value() == 60; } },
        { "Debug Level", "lbldebug", [](TMainfrm &w) { control<TrackBar>(&w, "trackbarDebugLevel")->setValue(7); },
            [](TMainfrm &w) { return control<TrackBar>(&w, "trackbarDebugLevel")->value() == 0; } },
        { "Boot Param", "lblBootParam",
            [](TMainfrm &w) {
                // Brings its own entries, so that the row does not depend on a chosen game.
                control<DropDownBox>(&w, "comboboxBootParam")->addItems({ "1: Start", "2: End" });
                control<DropDownBox>(&w, "comboboxBootParam")->setCurrentIndex(1);
            },
            [](TMainfrm &w) {
                // The box is editable and can hold text without a selected entry, so index and
                // text are checked separately.
                return control<DropDownBox>(&w, "comboboxBootParam")->currentIndex() == -1
                    && control<DropDownBox>(&w, "comboboxBootParam")->currentText().isEmpty();
            } },
        { "Other Options", "lblOther",
            [](TMainfrm &w) {
                // An entry is selected first and then typed over, so the reset has both an index
                // and a text to clear.
                control<QComboBox>(&w, "comboboxOther")->setCurrentIndex(0);
                control<QComboBox>(&w, "comboboxOther")->setEditText("--native-mt32");
            },
            [](TMainfrm &w) {
                return control<QComboBox>(&w, "comboboxOther")->currentIndex() == -1
                    && control<QComboBox>(&w, "comboboxOther")->currentText().isEmpty();
            } },
        { "Load Game", "lblloadgame", [](TMainfrm &w) { pick(control<ImageListBox>(&w, "comboboxLoadGame"), 1); },
            [](TMainfrm &w) { return control<ImageListBox>(&w, "comboboxLoadGame")->currentIndex() == -1; } },
    };
    return cases;
}

// The six toggles in the window's order.
const QList<const char *> toggleImages { "imgFullscreen", "imgAspectRatio", "imgSubtitles", "imgDumpScripts",
    "imgWriteIni", "imgCloseOnRun" };

// Gives the states in the order of toggleImages, so that two snapshots can be compared and a
// position names the same toggle in both.
QList<int> toggleStates(const TMainfrm &w)
{
    QList<int> states;
    for (const char *image : toggleImages)
        states.append(control<ToggleImage>(&w, image)->state());
    return states;
}

} // namespace

class TestMainfrmControls : public QObject
{
    Q_OBJECT

private slots:
    // The tests close one window after another in a single process; without this, closing the last
    // visible one would ask the application to quit.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void windowFrame();
    void sliders_data();
    void sliders();
    void resetLabels_data();
    void resetLabels();
    void clearAll();
    void toggles_data();
    void toggles();
    void failedPreferenceWrite_data();
    void failedPreferenceWrite();
    void dumpsFolder();
    void windowControlsEnabled();
    void confirmResults_data();
    void confirmResults();
    void browse_data();
    void browse();
    void filterMenu();
    void filterMenuOpensBelowLabel_data();
    void filterMenuOpensBelowLabel();
    void bootParamKeys();
};

// One row for each slider. The hints repeat the range and the default as text, so a changed
// default must be changed here in the number and in both hints.
void TestMainfrmControls::sliders_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("barHint");
    QTest::addColumn<QString>("labelHint");
    QTest::newRow("Music Volume") << "trackbarMusicVolume"
                                  << "lblmusicvolume" << 0 << 255 << 192 << "Set the Music Volume 0-255 (Default 192)"
                                  << "Set the Music Volume back to the default setting (192)";
    QTest::newRow("Sfx Volume") << "trackbarSfxVolume"
                                << "lblsfxvolume" << 0 << 255 << 192 << "Set the Sfx Volume 0-255 (Default 192)"
                                << "Set the Sfx Volume back to the default setting (192)";
    QTest::newRow("Speech Volume") << "trackbarSpeechVolume"
                                   << "lblSpeechVolume" << 0 << 255 << 192
                                   << "Set the Speech Volume 0-255 (Default 192)"
                                   << "Set the Speech Volume back to the default setting (192)";
    // The only slider that does not begin at 0, which is why its reset case disturbs it with 57
    // and not with 7.
    QTest::newRow("Music Tempo") << "trackbarMusicTempo"
                                 << "lblmusictempo" << 50 << 200 << 100 << "Set the Music Tempo 50-200 (Default 100)"
                                 << "Set the Music Tempo back to the default setting (100)";
    QTest::newRow("Talk Speed") << "trackbarTalkSpeed"
                                << "lbltalkspeed" << 0 << 100 << 60 << "Set the Talk Speed 0-100 (Default 60)"
                                << "Set the Talk Speed back to the default setting (60)";
    QTest::newRow("Debug Level") << "trackbarDebugLevel"
                                 << "lbldebug" << 0 << 10 << 0 << "Set the Debug Level 0-10 (Default 0)"
                                 << "Set the Debug Level back to the default setting (0)";
}

// Reads the values the window starts with. It is created but not shown, as none of these
// properties depend on that.
void TestMainfrmControls::sliders()
{
    QFETCH(QString, bar);
    QFETCH(QString, label);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, start);
    QFETCH(QString, barHint);
    QFETCH(QString, labelHint);
    MainfrmFixture f;
    TMainfrm *w = f.create();
    // The text from qPrintable lives until the end of the statement, long enough for the lookup.
    const TrackBar *slider = control<TrackBar>(w, qPrintable(bar));
    QCOMPARE(slider->minimum(), minimum);
    QCOMPARE(slider->maximum(), maximum);
    QCOMPARE(slider->value(), start);
    QCOMPARE(slider->toolTip(), barHint);
    QCOMPARE(control<ClickLabel>(w, qPrintable(label))->toolTip(), labelHint);
}

// The two toggles that are remembered; the other four write no preference and so can't fail this
// way.
void TestMainfrmControls::failedPreferenceWrite_data()
{
    QTest::addColumn<bool>("closeOnRun");
    QTest::newRow("Save Settings") << false;
    QTest::newRow("Close On Run") << true;
}

void TestMainfrmControls::failedPreferenceWrite()
{
    // The general error box reports it, the toggle and the value stay.
    QFETCH(bool, closeOnRun);
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    ToggleImage *image = closeOnRun ? control<ToggleImage>(w, "imgCloseOnRun") : control<ToggleImage>(w, "imgWriteIni");
    const int start = image->state();
    // Changed only after the window is up, so that its start still finds a normal settings file.
    const QString settingsFile = f.path("registry/Ravolt/ScummVM.conf");
    QFile::remove(settingsFile);
    // A folder in place of the file makes writing fail even for a user with full rights. The file
    // has to be removed first, as a folder can't be made over it.
    QVERIFY(QDir().mkpath(settingsFile));

    QTest::mouseClick(
        closeOnRun ? control<ClickLabel>(w, "lblcloseonrun") : control<ClickLabel>(w, "lblwriteini"), Qt::LeftButton);
    // A toggle that moved although its value was not stored would show something the next start
    // does not know.
    QCOMPARE(image->state(), start);
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Error);
    // The message has to name the preference, so the user can tell which one was not saved.
    QVERIFY2(f.boxes[0].text.contains(closeOnRun ? "closeonrun" : "alwayswriteini"), qPrintable(f.boxes[0].text));
    QVERIFY(w->isVisible());
}

void TestMainfrmControls::windowFrame()
{
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    QCOMPARE(w->size(), QSize(685, 246));
    // Minimum and maximum equal the size, so the window can't be resized; the missing maximize
    // button below goes with that.
    QCOMPARE(w->minimumSize(), QSize(685, 246));
    QCOMPARE(w->maximumSize(), QSize(685, 246));
    QCOMPARE(w->windowTitle(), QString("ScummVM Ravolt 1.4.0"));
    QCOMPARE(w->trayIcon()->hint(), QString("ScummVM Ravolt 1.4.0"));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    // A normal start has nothing to report.
    QVERIFY(f.boxes.isEmpty());
}

// Rows carry the index into resetCases, since the entries hold functions and are no type for a
// test column.
void TestMainfrmControls::resetLabels_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < resetCases().size(); ++i)
        QTest::newRow(resetCases()[i].name) << i;
}

// Clicks one label and expects its control at the default, the toggles untouched and no message.
void TestMainfrmControls::resetLabels()
{
    QFETCH(int, index);
    const ResetCase &c = resetCases()[index];
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    c.disturb(*w);
    // Without this, a label that does nothing would pass whenever the disturbance had no effect.
    QVERIFY(!c.isDefault(*w));
    const QList<int> toggles = toggleStates(*w);

    QTest::mouseClick(control<ClickLabel>(w, c.label), Qt::LeftButton);
    QVERIFY(c.isDefault(*w));
    QCOMPARE(toggleStates(*w), toggles);
    QVERIFY(f.boxes.isEmpty());
}

// The clear button does the work of all reset labels at once, but keeps the chosen game and the
// toggles.
void TestMainfrmControls::clearAll()
{
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    // A game is chosen first, because an empty selection could not show whether the button leaves
    // it alone.
    QVERIFY(f.chooseGame("sky"));
    const int game = control<ImageListBox>(w, "comboboxgame")->currentIndex();
    for (const ResetCase &c : resetCases())
        c.disturb(*w);
    // Every toggle away from its designed state.
    for (const char *image : toggleImages)
        control<ToggleImage>(w, image)->flip();
    // Taken after the flips: a button that set the toggles back to their designed state would now
    // be noticed.
    const QList<int> toggles = toggleStates(*w);

    // A single click has to undo all the disturbances together, so a reset that upsets another
    // control would show here and not in resetLabels.
    QTest::mouseClick(control<QPushButton>(w, "btnclear"), Qt::LeftButton);
    for (const ResetCase &c : resetCases())
        QVERIFY2(c.isDefault(*w), c.name);
    QCOMPARE(control<ImageListBox>(w, "comboboxgame")->currentIndex(), game);
    QCOMPARE(toggleStates(*w), toggles);
}

void TestMainfrmControls::toggles_data()
{
    // Position in toggleImages and in the list of labels in toggles().
    QTest::addColumn<int>("toggle");
    QTest::addColumn<QString>("preference"); // empty: not remembered

    QTest::newRow("Fullscreen") << 0 << "";
    QTest::newRow("Aspect Ratio") << 1 << "";
    QTest::newRow("Subtitles") << 2 << "";
    QTest::newRow("Dump Scripts") << 3 << "";
    QTest::newRow("Save Settings") << 4 << "alwayswriteini";
    QTest::newRow("Close On Run") << 5 << "closeonrun";
}

// Clicks a toggle's label twice and watches the picture, the other five toggles and the stored
// preference after each click.
void TestMainfrmControls::toggles()
{
    QFETCH(int, toggle);
    QFETCH(QString, preference);
    // Must have the same order as toggleImages, because one index is used for both.
    static const char *const labels[]
        = { "lblfullscreen", "lblaspectratio", "lblsubtitles", "lbldumpscripts", "lblwriteini", "lblcloseonrun" };
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    ToggleImage *image = control<ToggleImage>(w, toggleImages[toggle]);
    // The designed states need not be the same, so the expected values are worked out from the one
    // found here.
    const int start = image->state();
    const QList<int> before = toggleStates(*w);

    for (int click = 1; click <= 2; ++click) {
        QTest::mouseClick(control<ClickLabel>(w, labels[toggle]), Qt::LeftButton);
        // The states are 0 and 1: from 1 the first click leads to 0 and the second back to 1.
        const int expected = click == 1 ? 1 - start : start;
        QCOMPARE(image->state(), expected);
        QList<int> others = toggleStates(*w);
        // Evens out the clicked toggle, so that the comparison covers only the others.
        others[toggle] = before[toggle];
        QCOMPARE(others, before); // no other toggle moves
        if (preference == "alwayswriteini")
            QCOMPARE(Preferences::read(Preferences::alwayswriteini), std::optional<int>(expected));
        else if (preference == "closeonrun")
            QCOMPARE(Preferences::read(Preferences::closeonrun), std::optional<int>(expected));
    }
    if (preference.isEmpty()) {
        // No value at all, which is not the same as a stored 0.
        QCOMPARE(Preferences::read(Preferences::alwayswriteini), std::optional<int>());
        QCOMPARE(Preferences::read(Preferences::closeonrun), std::optional<int>());
    }
    // Clicking the picture itself does nothing.
    QTest::mouseClick(image, Qt::LeftButton);
    // Only the label switches; a click on the picture that also counted would have turned the
    // state around.
    QCOMPARE(image->state(), start);
}

// Switching script dumps on makes the Dumps folder. An existing folder is kept with its contents,
// and a failure to make it neither shows a message nor stops the toggle.
void TestMainfrmControls::dumpsFolder()
{
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    const QString dumps = f.path("Dumps");
    // The first click has to switch on for the folder to be made, so the designed state must be
    // off.
    QCOMPARE(control<ToggleImage>(w, "imgDumpScripts")->state(), 0);
    QTest::mouseClick(control<ClickLabel>(w, "lbldumpscripts"), Qt::LeftButton);
    QVERIFY(QFileInfo(dumps).isDir());
    // A marker that would be lost if the folder were deleted and made again.
    TestSupport::writeFile(dumps + "/kept", "x");
    // Off and on again: the folder exists already, nothing is said.
    QTest::mouseClick(control<ClickLabel>(w, "lbldumpscripts"), Qt::LeftButton);
    QTest::mouseClick(control<ClickLabel>(w, "lbldumpscripts"), Qt::LeftButton);
    // Three clicks from 0: on, off, on.
    QCOMPARE(control<ToggleImage>(w, "imgDumpScripts")->state(), 1);
    QVERIFY(QFile::exists(dumps + "/kept"));
    QVERIFY(f.boxes.isEmpty());

    // A file in the folder's place is a failure that is ignored.
    MainfrmFixture g;
    // Written before the window exists, so the name is taken when the click comes.
    TestSupport::writeFile(g.path("Dumps"), "file");
    TMainfrm *v = g.createShown();
    QTest::mouseClick(control<ClickLabel>(v, "lbldumpscripts"), Qt::LeftButton);
    QCOMPARE(control<ToggleImage>(v, "imgDumpScripts")->state(), 1);
    QVERIFY(QFileInfo(g.path("Dumps")).isFile());
    QVERIFY(g.boxes.isEmpty());
}

// Disabling marks the window and its direct children only. Deeper controls are disabled just
// because their parent is, and so come back with it in the state they had.
void TestMainfrmControls::windowControlsEnabled()
{
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    // The line edit belongs to the box and not to the window, so it serves as the control inside a
    // control.
    QWidget *inner = control<DropDownBox>(w, "comboboxBootParam")->lineEdit();
    const QList<QWidget *> direct = w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // Makes sure that the list holds real controls, since the loops below would pass on an empty
    // one.
    QVERIFY(direct.contains(control<QPushButton>(w, "btnrun")));
    QVERIFY(direct.contains(control<ImageListBox>(w, "comboboxgame")));
    QVERIFY(direct.contains(control<ClickLabel>(w, "lblgame")));

    SetWindowControlsEnabled(w, false);
    QVERIFY(!w->isEnabled());
    for (QWidget *control : direct) {
        // Menus and other children that are windows themselves are left out, as they do not take
        // part in the parent's enabled state.
        if (!control->isWindow())
            QVERIFY2(control->testAttribute(Qt::WA_ForceDisabled), qPrintable(control->metaObject()->className()));
    }
    // Controls inside controls keep their own state.
    QVERIFY(!inner->testAttribute(Qt::WA_ForceDisabled));
    // Off through its parent alone, as the attribute checked above is not set on it.
    QVERIFY(!inner->isEnabled());

    SetWindowControlsEnabled(w, true);
    QVERIFY(w->isEnabled());
    for (QWidget *control : direct) {
        if (!control->isWindow())
            QVERIFY(control->isEnabled());
    }
    // Nothing enabled it directly; a mark left on it by the first call would keep it off.
    QVERIFY(inner->isEnabled());
}

// The result is the position of the pressed button counted from 1, so the first gives 1 and the
// second 2.
void TestMainfrmControls::confirmResults_data()
{
    QTest::addColumn<int>("press"); // button position, -1: close the dialog
    QTest::addColumn<int>("result");

    QTest::newRow("first button") << 0 << 1;
    QTest::newRow("second button") << 1 << 2;
    // Counts as the last button, here No, so closing the box never confirms anything.
    QTest::newRow("closed without a button") << -1 << 2;
}

// Shows the real message box and answers it from a timer, because the call that opens it does not
// return until it is closed.
void TestMainfrmControls::confirmResults()
{
    QFETCH(int, press);
    QFETCH(int, result);
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    // The fixture's handler would answer without a dialog, and there would be no captions to look
    // at.
    MessageBoxes::setTestHandler(nullptr); // the real dialog

    QStringList captions;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool found = false;
    QTimer answer;
    // Looks for the dialog every 20 ms, as the test gets no signal when it opens.
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the press, so that the dialog is answered and its captions are collected
        // only once.
        answer.stop();
        found = true;
        title = box->windowTitle();
        icon = box->icon();
        QList<QAbstractButton *> buttons;
        // The order of this list is the order of the captions compared below, and press is a
        // position in it.
        for (QAbstractButton *b : box->buttons()) {
            captions.append(b->text());
            buttons.append(b);
        }
        if (press < 0)
            box->close();
        else
            buttons.value(press)->click();
    });
    answer.start();
    // If the dialog is still open after 10 seconds it is ended from here; with no dialog open this
    // does nothing.
    QTimer::singleShot(10000, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->done(0); // the test failed: do not hang
    });

    // Must come after both timers have been started, since it blocks until one of them closes the
    // dialog.
    const int got = ConfirmWithButtonCaptions(w, "Replace the task?", MessageBoxes::Kind::Confirmation,
        QMessageBox::Ok | QMessageBox::Cancel, { "Yes", "No" });
    QVERIFY(found);
    QCOMPARE(captions, QStringList({ "Yes", "No" }));
    QCOMPARE(title, QString("Confirm"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(got, result);
}

// Each row gives the path before the click, the folder the dialog returns, the folder it should
// open in and the path afterwards. An empty start means that the dialog chooses its own.
void TestMainfrmControls::browse_data()
{
    QTest::addColumn<QString>("path"); // %1: the temporary folder
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("shown");

    // The chosen folder gets a separator at its end, while the start folder is passed on as it was
    // typed.
    QTest::newRow("existing folder is the start") << "%1/games"
                                                  << "%1/games/sky"
                                                  << "%1/games"
                                                  << "%1/games/sky/";
    QTest::newRow("missing folder starts at the default") << "%1/gone"
                                                          << "%1/games"
                                                          << ""
                                                          << "%1/games/";
    QTest::newRow("a file is no start folder") << "%1/file"
                                               << "%1/games"
                                               << ""
                                               << "%1/games/";
    // The answer already ends with a separator, and no second one is added.
    QTest::newRow("empty path") << ""
                                << "%1/games/"
                                << ""
                                << "%1/games/";
    // The root is nothing but a separator; adding one blindly would give two.
    QTest::newRow("root gets a single separator") << ""
                                                  << "/"
                                                  << ""
                                                  << "/";
    // An empty answer stands for a cancelled dialog. The path stays, even though the folder does
    // not exist.
    QTest::newRow("cancel keeps the path") << "%1/gone"
                                           << ""
                                           << ""
                                           << "%1/gone";
}

// Clicks the browse button once with a prepared answer in place of the folder dialog.
void TestMainfrmControls::browse()
{
    QFETCH(QString, path);
    QFETCH(QString, answer);
    QFETCH(QString, start);
    QFETCH(QString, shown);
    MainfrmFixture f;
    // Makes games, games/sky and a plain file, but no "gone", which the rows use as the missing
    // folder.
    QVERIFY(QDir().mkpath(f.path("games/sky")));
    TestSupport::writeFile(f.path("file"), "x");
    // The temporary folder is known only at run time, and texts without a place for it, such as
    // the empty one, pass through unchanged.
    auto in = [&](QString text) { return text.contains("%1") ? text.arg(f.dir()) : text; };
    TMainfrm *w = f.createShown();
    control<QLineEdit>(w, "editboxpath")->setText(in(path));
    f.browserAnswer = in(answer);

    QTest::mouseClick(control<QPushButton>(w, "btnbrowse"), Qt::LeftButton);
    // A path that can't be opened must not lead to a second dialog.
    QCOMPARE(f.browserCalls, 1);
    QCOMPARE(f.browserTitle, QString("Select folder"));
    QCOMPARE(f.browserStart, in(start));
    QCOMPARE(control<QLineEdit>(w, "editboxpath")->text(), in(shown));
}

// Goes through several filters and checks the menu's mark, the label, the cleared selection and
// the length of the game list.
void TestMainfrmControls::filterMenu()
{
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    // The captions in menu order; the loop below uses the same positions for the menu and for the
    // label text.
    const QStringList order { "All Games", "Installed Games", "SCUMM Games", "Humongous Games", "Revolution Games",
        "Other Games", "Demos", "Full Games" };
    QStringList captions;
    for (QAction *a : control<QMenu>(w, "PopupMenu4")->actions())
        captions.append(a->text());
    QCOMPARE(captions, order);
    QCOMPARE(control<QMenu>(w, "PopupMenu4")->actions(), control<QMenu>(w, "PopupMenu4")->actions());
    QCOMPARE(control<ClickLabel>(w, "lblgame")->text(), QString("Game: Showing All Games"));
    QVERIFY(control<QMenu>(w, "PopupMenu4")->actions()[0]->isChecked());

    // The window starts with all games shown, so this is the upper limit for the filtered lists.
    const int all = control<ImageListBox>(w, "comboboxgame")->count();
    // Away from the table's order, each time with a game chosen.
    for (int position : { 6, 2, 0, 7 }) {
        // Entry 0 is selected next, so the list left by the filter before must not be empty.
        QVERIFY(control<ImageListBox>(w, "comboboxgame")->count() > 0);
        control<ImageListBox>(w, "comboboxgame")->setCurrentIndex(0);
        // Setting the index in code does not send this signal, so it is sent by hand to make the
        // window treat the entry as chosen.
        emit control<ImageListBox>(w, "comboboxgame")->activated(0);
        control<QMenu>(w, "PopupMenu4")->actions()[position]->trigger();
        // Exactly one entry is marked: the one just triggered, with the former one cleared.
        for (int i = 0; i < control<QMenu>(w, "PopupMenu4")->actions().size(); ++i)
            QCOMPARE(control<QMenu>(w, "PopupMenu4")->actions()[i]->isChecked(), i == position);
        QCOMPARE(control<ClickLabel>(w, "lblgame")->text(), "Game: Showing " + order[position]);
        // A new filter drops the chosen game, even where the new list would still contain it.
        QCOMPARE(control<ImageListBox>(w, "comboboxgame")->currentIndex(), -1);
        QVERIFY(control<ImageListBox>(w, "comboboxgame")->count() > 0);
        // Back at "All Games" the list has its full length again, so filtering hides games without
        // losing them; the other filters must shorten it.
        if (position == 0)
            QCOMPARE(control<ImageListBox>(w, "comboboxgame")->count(), all);
        else
            QVERIFY(control<ImageListBox>(w, "comboboxgame")->count() < all);
    }
}

// The game filter opens at the lower left corner of its label, the update menu at the lower right
// corner of its button.
void TestMainfrmControls::filterMenuOpensBelowLabel_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("beside"); // at the lower right corner, else the lower left
    QTest::newRow("game filter") << "lblgame"
                                 << "PopupMenu4" << false;
    QTest::newRow("update") << "btnUpdate"
                            << "PopupMenu2" << true;
}

// Clicks the control and compares the position of the opened menu with the control's place on the
// screen.
void TestMainfrmControls::filterMenuOpensBelowLabel()
{
    QFETCH(QString, control);
    QFETCH(QString, menu);
    QFETCH(bool, beside);
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    // Moved, so that a frame's worth of offset would show.
    w->move(w->pos() + QPoint(37, 41));
    // The leading colons are needed because the local text named control hides the lookup
    // function.
    auto *opener = ::control<QWidget>(w, qPrintable(control));
    QTest::mouseClick(opener, Qt::LeftButton);
    auto *popup = ::control<QMenu>(w, qPrintable(menu));
    // The menu may open only after the click has returned, so its visibility is waited for.
    QTRY_VERIFY(popup->isVisible());
    // Just below the control on the screen, whatever frame the window has
    // (and kept on the screen).
    const QPoint expected = opener->mapToGlobal(QPoint(beside ? opener->width() : 0, opener->height()));
    const QRect screen = w->screen()->availableGeometry();
    QCOMPARE(popup->pos().y(), expected.y());
    // A menu that would stick out on the right is moved left until it fits. On a screen from 0 to
    // 1919 a menu 200 wide starts at 1720 at most, since right() is the last pixel inside.
    QCOMPARE(popup->pos().x(), qMin(expected.x(), screen.right() - popup->width() + 1));
    // An open menu holds on to mouse and keyboard, so it is closed before the window goes.
    popup->close();
}

// The boot parameter box takes digits only. A chosen list entry shows its full text at first and
// shrinks to its number when the focus leaves.
void TestMainfrmControls::bootParamKeys()
{
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    QLineEdit *edit = control<DropDownBox>(w, "comboboxBootParam")->lineEdit();
    control<DropDownBox>(w, "comboboxBootParam")->setFocus();
    // Focus arrives through the window system and may take a moment; keys sent earlier could go
    // elsewhere.
    QTRY_VERIFY(edit->hasFocus());
    // Keys go where the keyboard sends them: the focus widget.
    QWidget *typed = QApplication::focusWidget();
    QVERIFY(typed);

    QTest::keyClicks(typed, "ab-");
    // Letters and the minus sign are dropped, so the text is still empty.
    QCOMPARE(edit->text(), QString());
    QTest::keyClicks(typed, "1x2-3");
    // Typing 1x2-3 leaves 123: a refused key does not stop the ones behind it.
    QCOMPARE(edit->text(), QString("123"));
    QTest::keyClick(typed, Qt::Key_Backspace);
    // Editing keys have to pass the filter, although they are no digits.
    QCOMPARE(edit->text(), QString("12"));
    // Sent to the line edit itself, the same rule holds.
    QTest::keyClicks(edit, "q-9");
    QCOMPARE(edit->text(), QString("129"));

    // A list item keeps its number only once the box loses the focus.
    control<DropDownBox>(w, "comboboxBootParam")->addItems({ "7: Intro", "300: Ship" });
    control<DropDownBox>(w, "comboboxBootParam")->setCurrentIndex(1);
    // While the box has the focus the entry stays whole, so the user can read what was chosen.
    QCOMPARE(control<DropDownBox>(w, "comboboxBootParam")->currentText(), QString("300: Ship"));
    // The focus has to be in the box before it can be lost, and losing it is what triggers the
    // shortening.
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    control<QLineEdit>(w, "editboxpath")->setFocus();
    QTRY_VERIFY(control<QLineEdit>(w, "editboxpath")->hasFocus());
    // The part from the colon on is gone: "300: Ship" has become "300".
    QCOMPARE(control<DropDownBox>(w, "comboboxBootParam")->currentText(), QString("300"));
}

// The variant with a graphical application, which widgets need; the moc include has to follow
// because the test class is declared in a source file and not in a header.
RAVOLT_TEST_MAIN(TestMainfrmControls)
#include "TestMainfrmControls.moc"
