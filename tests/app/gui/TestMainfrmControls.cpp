/*
 * Drives the main window with simulated clicks and keys, then reads back its controls, the stored
 * preferences and the message boxes the fixture has recorded. Each test makes its own fixture and
 * window, so nothing set in one window carries over to the next. Two tables are shared: resetCases
 * serves both the single reset labels and Clear All, and toggleImages gives the toggles a fixed
 * order that other tables refer to by position.
 */
#include "MainfrmFixture.h"

#include "app/widgets/ClickLabel.h"
#include "app/widgets/ToggleImage.h"
#include "app/widgets/TrackBar.h"
#include "app/widgets/TrayIcon.h"
#include "app/widgets/WindowOperations.h"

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
    // Serves as the row name in resetLabels and as the failure message in clearAll.
    const char *name;
    // A pointer to member, not to a label, because the table is built once while every test makes
    // a new window.
    ClickLabel *TMainfrm::*label;
    std::function<void(TMainfrm &)> disturb;
    std::function<bool(TMainfrm &)> isDefault;
};

void pick(ImageListBox *box, int index)
{
    if (box->count() <= index)
        box->setItems({ "<IMG src=\"idx:0\" align=\"middle\"> a", "<IMG src=\"idx:0\" align=\"middle\"> b" });
    box->setCurrentIndex(index);
}

const QList<ResetCase> &resetCases()
{
    static const QList<ResetCase> cases {
        { "Path", &TMainfrm::lblpath, [](TMainfrm &w) { w.editboxpath->setText("/games/sky/"); },
            [](TMainfrm &w) { return w.editboxpath->text().isEmpty(); } },
        { "Graphics Filter selects nothing", &TMainfrm::lblgraphicsfilter,
            [](TMainfrm &w) { pick(w.comboboxgraphics, 1); },
            [](TMainfrm &w) { return w.comboboxgraphics->currentIndex() == -1; } },
        { "Sound Mode selects Automatic", &TMainfrm::lblsound, [](TMainfrm &w) { pick(w.comboboxsound, 3); },
            [](TMainfrm &w) {
                // The one list box whose default is an item and not an empty selection. The text
                // is compared as well, so a reordered list with something else at the top would
                // fail.
                return w.comboboxsound->currentIndex() == 0 && w.comboboxsound->visibleText(0) == "Automatic";
            } },
        { "Language", &TMainfrm::lbllanguage, [](TMainfrm &w) { pick(w.comboboxlanguage, 1); },
            [](TMainfrm &w) { return w.comboboxlanguage->currentIndex() == -1; } },
        { "Cd Drive", &TMainfrm::lblcddrive, [](TMainfrm &w) { pick(w.comboboxcddrive, 1); },
            [](TMainfrm &w) { return w.comboboxcddrive->currentIndex() == -1; } },
        { "Joystick", &TMainfrm::lblJoystick, [](TMainfrm &w) { pick(w.comboboxJoystick, 1); },
            [](TMainfrm &w) { return w.comboboxJoystick->currentIndex() == -1; } },
        { "Platform", &TMainfrm::lblPlatform, [](TMainfrm &w) { pick(w.comboboxPlatform, 1); },
            [](TMainfrm &w) { return w.comboboxPlatform->currentIndex() == -1; } },
        { "Music Volume", &TMainfrm::lblmusicvolume, [](TMainfrm &w) { w.trackbarMusicVolume->setValue(7); },
            [](TMainfrm &w) { return w.trackbarMusicVolume->value() == 192; } },
        { "Sfx Volume", &TMainfrm::lblsfxvolume, [](TMainfrm &w) { w.trackbarSfxVolume->setValue(7); },
            [](TMainfrm &w) { return w.trackbarSfxVolume->value() == 192; } },
        { "Speech Volume", &TMainfrm::lblSpeechVolume, [](TMainfrm &w) { w.trackbarSpeechVolume->setValue(7); },
            [](TMainfrm &w) { return w.trackbarSpeechVolume->value() == 192; } },
        { "Music Tempo", &TMainfrm::lblmusictempo, [](TMainfrm &w) { w.trackbarMusicTempo->setValue(57); },
            [](TMainfrm &w) { return w.trackbarMusicTempo->value() == 100; } },
        { "Talk Speed", &TMainfrm::lbltalkspeed, [](TMainfrm &w) { w.trackbarTalkSpeed->setValue(7); },
            [](TMainfrm &w) { return w.trackbarTalkSpeed->value() == 60; } },
        { "Debug Level", &TMainfrm::lbldebug, [](TMainfrm &w) { w.trackbarDebugLevel->setValue(7); },
            [](TMainfrm &w) { return w.trackbarDebugLevel->value() == 0; } },
        { "Boot Param", &TMainfrm::lblBootParam,
            [](TMainfrm &w) {
                // The items are added here so that index 1 exists. The check wants both the index
                // and the text cleared, since an editable box can show text while nothing is
                // selected.
                w.comboboxBootParam->addItems({ "1: Start", "2: End" });
                w.comboboxBootParam->setCurrentIndex(1);
            },
            [](TMainfrm &w) {
                return w.comboboxBootParam->currentIndex() == -1 && w.comboboxBootParam->currentText().isEmpty();
            } },
        { "Other Options", &TMainfrm::lblOther,
            [](TMainfrm &w) {
                // The index has to come first, because selecting an item overwrites the edit text.
                // Setting the text afterwards leaves the index at 0, so both halves of the check
                // start out false.
                w.comboboxOther->setCurrentIndex(0);
                w.comboboxOther->setEditText("--native-mt32");
            },
            [](TMainfrm &w) {
                return w.comboboxOther->currentIndex() == -1 && w.comboboxOther->currentText().isEmpty();
            } },
        { "Load Game", &TMainfrm::lblloadgame, [](TMainfrm &w) { pick(w.comboboxLoadGame, 1); },
            [](TMainfrm &w) { return w.comboboxLoadGame->currentIndex() == -1; } },
    };
    return cases;
}

// The six toggles in the window's order.
const QList<ToggleImage * TMainfrm::*> toggleImages { &TMainfrm::imgFullscreen, &TMainfrm::imgAspectRatio,
    &TMainfrm::imgSubtitles, &TMainfrm::imgDumpScripts, &TMainfrm::imgWriteIni, &TMainfrm::imgCloseOnRun };

// Takes the states in the order of toggleImages, so that two snapshots can be compared whole and a
// single entry replaced by its position.
QList<int> toggleStates(const TMainfrm &w)
{
    QList<int> states;
    for (ToggleImage *TMainfrm::*image : toggleImages)
        states.append((w.*image)->state());
    return states;
}

} // namespace

// Qt Test runs the private slots itself. A slot whose name ends in _data is no test of its own but
// supplies the rows for the slot it is named after.
class TestMainfrmControls : public QObject
{
    Q_OBJECT

private slots:
    // Tests close and destroy their windows; without this the last one to close would ask the
    // application to quit while later tests still need it.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void windowFrame();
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
    void filterMenuOpensBelowLabel();
    void bootParamKeys();
};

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
    ToggleImage *image = closeOnRun ? w->imgCloseOnRun : w->imgWriteIni;
    const int start = image->state();
    const QString settingsFile = f.path("registry/Ravolt/ScummVM.conf");
    // A folder in place of the settings file makes the write fail without touching permissions,
    // which would not stop a privileged user. The file has to go first, as mkpath cannot make a
    // folder over it.
    QFile::remove(settingsFile);
    QVERIFY(QDir().mkpath(settingsFile));

    QTest::mouseClick(closeOnRun ? w->lblcloseonrun : w->lblwriteini, Qt::LeftButton);
    // The picture must not run ahead of the stored value: when the write fails, the toggle still
    // shows the old state.
    QCOMPARE(image->state(), start);
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Error);
    // The message has to name the preference concerned, so a box about some other failure does not
    // pass.
    QVERIFY2(f.boxes[0].text.contains(closeOnRun ? "closeonrun" : "alwayswriteini"), qPrintable(f.boxes[0].text));
    QVERIFY(w->isVisible());
}

void TestMainfrmControls::windowFrame()
{
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    QCOMPARE(w->size(), QSize(685, 246));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(w->minimumSize(), QSize(685, 246));
    QCOMPARE(w->maximumSize(), QSize(685, 246));
    QCOMPARE(w->windowTitle(), QString("ScummVM Ravolt 1.4.0"));
    QCOMPARE(w->trayIcon->hint(), QString("ScummVM Ravolt 1.4.0"));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.boxes.isEmpty());
}

void TestMainfrmControls::resetLabels_data()
{
    // Rows carry only the position in resetCases, as a ResetCase is not a type known to Qt's test
    // data; resetLabels looks the case up again.
    QTest::addColumn<int>("index");
    for (int i = 0; i < resetCases().size(); ++i)
        QTest::newRow(resetCases()[i].name) << i;
}

void TestMainfrmControls::resetLabels()
{
    QFETCH(int, index);
    const ResetCase &c = resetCases()[index];
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    c.disturb(*w);
    // Without this check, a disturb that changed nothing would let the test pass even if the label
    // did nothing.
    QVERIFY(!c.isDefault(*w));
    const QList<int> toggles = toggleStates(*w);

    QTest::mouseClick(w->*c.label, Qt::LeftButton);
    QVERIFY(c.isDefault(*w));
    // A reset label may touch its own control only, so the toggles have to match the snapshot
    // taken just before the click.
    QCOMPARE(toggleStates(*w), toggles);
    QVERIFY(f.boxes.isEmpty());
}

void TestMainfrmControls::clearAll()
{
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("sky"));
    // The chosen game is not an option to be cleared, so its index is kept here and compared after
    // the click.
    const int game = w->comboboxgame->currentIndex();
    for (const ResetCase &c : resetCases())
        c.disturb(*w);
    // Every toggle away from its designed state.
    for (ToggleImage *TMainfrm::*image : toggleImages)
        (w->*image)->flip();
    // Taken after the flips: if Clear All put the toggles back to their designed states, this
    // snapshot would no longer match.
    const QList<int> toggles = toggleStates(*w);

    QTest::mouseClick(w->btnclear, Qt::LeftButton);
    // All controls were disturbed together, so one click has to bring every case back; the name
    // tells which one did not.
    for (const ResetCase &c : resetCases())
        QVERIFY2(c.isDefault(*w), c.name);
    QCOMPARE(w->comboboxgame->currentIndex(), game);
    QCOMPARE(toggleStates(*w), toggles);
}

void TestMainfrmControls::toggles_data()
{
    QTest::addColumn<int>("toggle");
    QTest::addColumn<QString>("preference"); // empty: not remembered

    // The number is the position in toggleImages and also in the labels array of toggles(), so
    // these three must keep the same order.
    QTest::newRow("Fullscreen") << 0 << "";
    QTest::newRow("Aspect Ratio") << 1 << "";
    QTest::newRow("Subtitles") << 2 << "";
    QTest::newRow("Dump Scripts") << 3 << "";
    QTest::newRow("Save Settings") << 4 << "alwayswriteini";
    QTest::newRow("Close On Run") << 5 << "closeonrun";
}

void TestMainfrmControls::toggles()
{
    QFETCH(int, toggle);
    QFETCH(QString, preference);
    static ClickLabel *TMainfrm::*const labels[] = { &TMainfrm::lblfullscreen, &TMainfrm::lblaspectratio,
        &TMainfrm::lblsubtitles, &TMainfrm::lbldumpscripts, &TMainfrm::lblwriteini, &TMainfrm::lblcloseonrun };
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    ToggleImage *image = w->*toggleImages[toggle];
    // The designed states differ between toggles, so the expected values are worked out from the
    // state found and not written down.
    const int start = image->state();
    const QList<int> before = toggleStates(*w);

    // The first click must flip the toggle and the second must bring it back: from 0 the states
    // are 1 and then 0, from 1 they are 0 and then 1.
    for (int click = 1; click <= 2; ++click) {
        QTest::mouseClick(w->*labels[toggle], Qt::LeftButton);
        const int expected = click == 1 ? 1 - start : start;
        QCOMPARE(image->state(), expected);
        QList<int> others = toggleStates(*w);
        // The clicked toggle's own entry is put back to its old value, so the comparison covers
        // just the other five.
        others[toggle] = before[toggle];
        QCOMPARE(others, before); // no other toggle moves
        // Checked after each click, so the preference must follow the toggle both ways and not
        // only be written once.
        if (preference == "alwayswriteini")
            QCOMPARE(Preferences::read(Preferences::alwayswriteini), std::optional<int>(expected));
        else if (preference == "closeonrun")
            QCOMPARE(Preferences::read(Preferences::closeonrun), std::optional<int>(expected));
    }
    if (preference.isEmpty()) {
        // An empty optional means that nothing was stored, which is different from a stored 0. A
        // toggle without a preference must leave both unwritten.
        QCOMPARE(Preferences::read(Preferences::alwayswriteini), std::optional<int>());
        QCOMPARE(Preferences::read(Preferences::closeonrun), std::optional<int>());
    }
    // Clicking the picture itself does nothing.
    QTest::mouseClick(image, Qt::LeftButton);
    QCOMPARE(image->state(), start);
}

void TestMainfrmControls::dumpsFolder()
{
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    const QString dumps = f.path("Dumps");
    QCOMPARE(w->imgDumpScripts->state(), 0);
    QTest::mouseClick(w->lbldumpscripts, Qt::LeftButton);
    QVERIFY(QFileInfo(dumps).isDir());
    // The marker file would vanish if switching the toggle on again emptied or recreated the
    // folder.
    TestSupport::writeFile(dumps + "/kept", "x");
    // Off and on again: the folder exists already, nothing is said.
    QTest::mouseClick(w->lbldumpscripts, Qt::LeftButton);
    QTest::mouseClick(w->lbldumpscripts, Qt::LeftButton);
    QCOMPARE(w->imgDumpScripts->state(), 1);
    QVERIFY(QFile::exists(dumps + "/kept"));
    QVERIFY(f.boxes.isEmpty());

    // A file in the folder's place is a failure that is ignored.
    MainfrmFixture g;
    // The file takes the name before the window exists, so the click finds no way to make the
    // folder.
    TestSupport::writeFile(g.path("Dumps"), "file");
    TMainfrm *v = g.createShown();
    QTest::mouseClick(v->lbldumpscripts, Qt::LeftButton);
    // The toggle goes on although there is no folder, and the file is left as it was.
    QCOMPARE(v->imgDumpScripts->state(), 1);
    QVERIFY(QFileInfo(g.path("Dumps")).isFile());
    QVERIFY(g.boxes.isEmpty());
}

void TestMainfrmControls::windowControlsEnabled()
{
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    // The line edit sits inside the combo box and so is not a direct child of the window. It shows
    // how deep the function reaches.
    QWidget *inner = w->comboboxBootParam->lineEdit();
    const QList<QWidget *> direct = w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(direct.contains(w->btnrun));
    QVERIFY(direct.contains(w->comboboxgame));
    QVERIFY(direct.contains(w->lblgame));

    SetWindowControlsEnabled(w, false);
    QVERIFY(!w->isEnabled());
    // isEnabled would be false for every child of a disabled window and prove nothing.
    // WA_ForceDisabled is set only on a widget that was disabled itself. Menus and dialogs owned
    // by the window count as windows and are left out.
    for (QWidget *control : direct) {
        if (!control->isWindow())
            QVERIFY2(control->testAttribute(Qt::WA_ForceDisabled), qPrintable(control->metaObject()->className()));
    }
    // Controls inside controls keep their own state.
    QVERIFY(!inner->testAttribute(Qt::WA_ForceDisabled));
    // Disabled only through its parent, which is why the flag above is not set on it.
    QVERIFY(!inner->isEnabled());

    SetWindowControlsEnabled(w, true);
    QVERIFY(w->isEnabled());
    for (QWidget *control : direct) {
        if (!control->isWindow())
            QVERIFY(control->isEnabled());
    }
    QVERIFY(inner->isEnabled());
}

void TestMainfrmControls::confirmResults_data()
{
    QTest::addColumn<int>("press"); // button position, -1: close the dialog
    QTest::addColumn<int>("result");

    // Results count from 1 by button position: button 0 gives 1 and button 1 gives 2. Closing the
    // dialog counts as the second button.
    QTest::newRow("first button") << 0 << 1;
    QTest::newRow("second button") << 1 << 2;
    QTest::newRow("closed without a button") << -1 << 2;
}

void TestMainfrmControls::confirmResults()
{
    QFETCH(int, press);
    QFETCH(int, result);
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    MessageBoxes::setTestHandler(nullptr); // the real dialog

    QStringList captions;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool found = false;
    // The dialog runs its own event loop and blocks this function, so the answer has to come from
    // a timer. It looks every 20 ms until the box is the active modal widget.
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the button is pressed, so the box is examined and answered once only.
        answer.stop();
        found = true;
        title = box->windowTitle();
        icon = box->icon();
        QList<QAbstractButton *> buttons;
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
    QTimer::singleShot(10000, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->done(0); // the test failed: do not hang
    });

    const int got = ConfirmWithButtonCaptions(w, "Replace the task?", MessageBoxes::Kind::Confirmation,
        QMessageBox::Ok | QMessageBox::Cancel, { "Yes", "No" });
    // Shows that the timer really met a dialog; the result alone could match without one.
    QVERIFY(found);
    QCOMPARE(captions, QStringList({ "Yes", "No" }));
    QCOMPARE(title, QString("Confirm"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(got, result);
}

void TestMainfrmControls::browse_data()
{
    QTest::addColumn<QString>("path"); // %1: the temporary folder
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("shown");

    // The start column is the folder the browser must open in, and shown is the text left in the
    // path box. A chosen folder gains a closing separator: "/games/sky" becomes "/games/sky/".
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
    // An answer that already ends in a separator must not get a second one.
    QTest::newRow("empty path") << ""
                                << "%1/games/"
                                << ""
                                << "%1/games/";
    QTest::newRow("root gets a single separator") << ""
                                                  << "/"
                                                  << ""
                                                  << "/";
    // An empty answer stands for cancelling. The old path stays exactly as it was, missing folder
    // and missing separator included.
    QTest::newRow("cancel keeps the path") << "%1/gone"
                                           << ""
                                           << ""
                                           << "%1/gone";
}

void TestMainfrmControls::browse()
{
    QFETCH(QString, path);
    QFETCH(QString, answer);
    QFETCH(QString, start);
    QFETCH(QString, shown);
    MainfrmFixture f;
    QVERIFY(QDir().mkpath(f.path("games/sky")));
    TestSupport::writeFile(f.path("file"), "x");
    // arg() warns when a text has no place marker, so texts without %1 are passed through
    // unchanged.
    auto in = [&](QString text) { return text.contains("%1") ? text.arg(f.dir()) : text; };
    TMainfrm *w = f.createShown();
    w->editboxpath->setText(in(path));
    // Has to be set before the click, since the browser is answered while the click is being
    // handled.
    f.browserAnswer = in(answer);

    QTest::mouseClick(w->btnbrowse, Qt::LeftButton);
    QCOMPARE(f.browserCalls, 1);
    QCOMPARE(f.browserTitle, QString("Select folder"));
    QCOMPARE(f.browserStart, in(start));
    QCOMPARE(w->editboxpath->text(), in(shown));
}

void TestMainfrmControls::filterMenu()
{
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    const QStringList order { "All Games", "Installed Games", "SCUMM Games", "Humongous Games", "Revolution Games",
        "Other Games", "Demos", "Full Games" };
    QStringList captions;
    for (QAction *a : w->PopupMenu4->actions())
        captions.append(a->text());
    QCOMPARE(captions, order);
    // Compares the actions themselves, so a position in filterActions is also the position in the
    // menu.
    QCOMPARE(w->filterActions, w->PopupMenu4->actions());
    QCOMPARE(w->lblgame->text(), QString("Game: Showing All Games"));
    QVERIFY(w->filterActions[0]->isChecked());

    // Counted while All Games is still active, so it is the ceiling for the other filters.
    const int all = w->comboboxgame->count();
    // Away from the table's order, each time with a game chosen.
    for (int position : { 6, 2, 0, 7 }) {
        QVERIFY(w->comboboxgame->count() > 0);
        w->comboboxgame->setCurrentIndex(0);
        // Selecting from code is not the same as a user's choice, so the signal for that is sent
        // by hand.
        emit w->comboboxgame->activated(0);
        w->filterActions[position]->trigger();
        // Exactly one entry may be checked after each change, so the previous one has to lose its
        // mark.
        for (int i = 0; i < w->filterActions.size(); ++i)
            QCOMPARE(w->filterActions[i]->isChecked(), i == position);
        QCOMPARE(w->lblgame->text(), "Game: Showing " + order[position]);
        // A change of filter drops the chosen game, also on the way back to All Games.
        QCOMPARE(w->comboboxgame->currentIndex(), -1);
        QVERIFY(w->comboboxgame->count() > 0);
        if (position == 0)
            QCOMPARE(w->comboboxgame->count(), all);
        else
            QVERIFY(w->comboboxgame->count() < all);
    }
}

void TestMainfrmControls::filterMenuOpensBelowLabel()
{
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    QTest::mouseClick(w->lblgame, Qt::LeftButton);
    QTRY_VERIFY(w->PopupMenu4->isVisible());
    // Measured from the outer corner of the window frame: with the frame at (100, 100) and a label
    // 15 high at (10, 20), the menu belongs at (110, 135).
    const QPoint expected
        = w->frameGeometry().topLeft() + QPoint(w->lblgame->x(), w->lblgame->y() + w->lblgame->height());
    QCOMPARE(w->PopupMenu4->pos(), expected);
    // An open popup holds on to mouse and keyboard input, so it is closed before the window goes.
    w->PopupMenu4->close();
}

void TestMainfrmControls::bootParamKeys()
{
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    QLineEdit *edit = w->comboboxBootParam->lineEdit();
    w->comboboxBootParam->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // Keys go where the keyboard sends them: the focus widget.
    QWidget *typed = QApplication::focusWidget();
    QVERIFY(typed);

    // Nothing but digits gets in; even a leading minus is refused.
    QTest::keyClicks(typed, "ab-");
    QCOMPARE(edit->text(), QString());
    // Refused keys are skipped one by one and do not end the input: "1x2-3" leaves "123".
    QTest::keyClicks(typed, "1x2-3");
    QCOMPARE(edit->text(), QString("123"));
    QTest::keyClick(typed, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QString("12"));
    // Sent to the line edit itself, the same rule holds.
    QTest::keyClicks(edit, "q-9");
    // The 9 joins the "12" left by the backspace, while q and the minus are dropped.
    QCOMPARE(edit->text(), QString("129"));

    // A list item keeps its number only once the box loses the focus.
    w->comboboxBootParam->addItems({ "7: Intro", "300: Ship" });
    w->comboboxBootParam->setCurrentIndex(1);
    QCOMPARE(w->comboboxBootParam->currentText(), QString("300: Ship"));
    // The box needs the focus first, or moving to the path box would not count as losing it.
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    w->editboxpath->setFocus();
    QTRY_VERIFY(w->editboxpath->hasFocus());
    // Everything from the colon on is gone: "300: Ship" has become "300".
    QCOMPARE(w->comboboxBootParam->currentText(), QString("300"));
}

// Supplies main() with an application object. The moc file is included after it because the
// Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestMainfrmControls)
#include "TestMainfrmControls.moc"
