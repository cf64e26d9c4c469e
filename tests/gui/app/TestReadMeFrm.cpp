/*
 * Shows the readme window with plain text, with files and through the ScummVM and launcher readme
 * commands, and checks what appears or which message box comes instead. A showing blocks in a
 * modal loop, so a test first attaches a ShowWatcher, which records the window from inside that
 * loop and then closes it to let the call return. Before each case the launcher folder is pointed
 * at a new temporary directory and message boxes are diverted into a list. The program's entry
 * point swaps the font setup before the application object exists, because the font checks depend
 * on it.
 */
#include "app/LauncherReadme.h"
#include "app/ReadmeFile.h"
#include "app/gui/ReadmeCommands.h"
#include "app/gui/TReadMeFrm.h"
#include "common/OddFiles.h"
#include "common/StandInProgram.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/ProgramLocator.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WindowOperations.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using TestSupport::readFile;
using TestSupport::writeFile;

// Watches the readme window: records each showing, runs the test's action
// inside the modal loop, then closes the window.
class ShowWatcher : public QObject
{
public:
    // The watcher keeps a reference to the window, so it is declared after the window in each test
    // and goes away first.
    ShowWatcher(TReadMeFrm &frm, std::function<void(TReadMeFrm &)> action = {})
        : m_frm(frm)
        , m_action(std::move(action))
    {
        frm.installEventFilter(this);
    }

    int showings = 0;
    // The text at each showing, taken while the window is open. It has to be caught there because
    // the edit is empty again once the show call returns.
    QStringList texts;
    bool modal = false;
    // The centre and outer size belong to the latest showing; each new one overwrites them.
    QPoint centre;
    QSize outside;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            ++showings;
            // A zero-delay timer runs on the next pass of the event loop, which here is the
            // window's own modal loop. Measuring or closing inside the Show event itself would
            // come before the showing is complete.
            QTimer::singleShot(0, &m_frm, [this] {
                texts << m_frm.RichEdit1->toPlainText();
                modal = m_frm.isModal() && m_frm.isVisible();
                // The frame a window manager gave it, or a simulated one.
                const QRect frame(m_frm.pos(), m_frm.size().grownBy(ExpectedFrameMargins(&m_frm, nullptr)));
                centre = frame.center();
                outside = frame.size();
                // The text has been recorded by now, so whatever the action types does not appear
                // in this showing's entry in the list.
                if (m_action)
                    m_action(m_frm);
                m_frm.close();
            });
        }
        // Returning false passes the event on, so the window handles its own showing as usual.
        return false;
    }

private:
    TReadMeFrm &m_frm;
    std::function<void(TReadMeFrm &)> m_action;
};

class TestReadMeFrm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void designedWindow();
    void showsFileModallyOverParent();
    void typedTextIsGoneNextTime_data();
    void typedTextIsGoneNextTime();
    void unreadableScummVMReadme_data();
    void unreadableScummVMReadme();
    void scummVMReadme();
    void installedScummVMReadme_data();
    void installedScummVMReadme();
    void brokenCompressedReadme();
    void launcherReadmeRewrittenEachShowing();
    void launcherReadmeCannotBeWritten_data();
    void launcherReadmeCannotBeWritten();

private:
    // Replaced before each case, which also removes the previous case's folder and its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    QList<MessageBoxes::Shown> m_boxes;
};

// Qt Test calls this before each test function and again before each data row, so no row sees
// another's files or boxes.
void TestReadMeFrm::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    Paths::setLauncherFolder(m_dir->path() + '/');
    m_boxes.clear();
    // No real box opens, which would wait for a user. Each one is recorded and answered with 1.
    MessageBoxes::setTestHandler([this](const MessageBoxes::Shown &shown) {
        m_boxes << shown;
        return 1;
    });
}

// The handler captures this object, so it must not stay installed after the case.
void TestReadMeFrm::cleanup()
{
    MessageBoxes::setTestHandler(nullptr);
}

void TestReadMeFrm::designedWindow()
{
    TReadMeFrm frm;
    QCOMPARE(frm.windowTitle(), QString("ReadMe"));
    QCOMPARE(frm.size(), QSize(674, 344));
    // Different minimum and maximum sizes mean that the user can resize the window.
    QVERIFY(frm.minimumSize() != frm.maximumSize());
    // Both names must resolve to a proportional font here. If either were still fixed-pitch, the
    // check on the shown font further down could pass without the window having chosen a suitable
    // font itself.
    QVERIFY2(!QFontInfo(QFont("Lucida Console")).fixedPitch(), "the test's font setup is not in force");
    QVERIFY2(!QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).fixedPitch(),
        "the test's font setup is not in force");
    // The text is shown in a fixed-pitch font of the designed size.
    QFont shownFont;
    // The font is copied during the showing, so the checks below concern what was really
    // displayed.
    ShowWatcher watcher(frm, [&](TReadMeFrm &shown) { shownFont = shown.RichEdit1->font(); });
    frm.showText("a  b\nab  c\n", nullptr);
    QCOMPARE(watcher.showings, 1);
    QCOMPARE(shownFont.pixelSize(), 11);
    QVERIFY(QFontInfo(shownFont).fixedPitch());
    QCOMPARE(frm.RichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!frm.RichEdit1->isReadOnly());
}

void TestReadMeFrm::showsFileModallyOverParent()
{
    QWidget mainWindow;
    mainWindow.setGeometry(100, 80, 685, 246);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    // Whatever frame the platform draws.
    const QMargins frame = ExpectedFrameMargins(&mainWindow, nullptr);
    // pos() is the corner of the frame while size() leaves the frame out, so the margins are added
    // to the size to get the outer rectangle and its true centre.
    const QPoint mainCentre = QRect(mainWindow.pos(), mainWindow.size().grownBy(frame)).center();
    TReadMeFrm frm;
    ShowWatcher watcher(frm);
    const QString file = m_dir->filePath("a.txt");
    writeFile(file, "line one\r\nline two\r\n");

    // The first showing too: its frame is not known before it is shown.
    for (int showing = 1; showing <= 2; ++showing) {
        // Returns only after the watcher has closed the window. The same window object is used
        // twice, so the second round also shows that nothing is left over from the first.
        frm.showFile(file, &mainWindow);
        QCOMPARE(watcher.showings, showing);
        QVERIFY(watcher.modal);
        QCOMPARE(watcher.texts.last(), QString("line one\nline two\n"));
        // The outer size, frame included, is 674 by 344. Any frame therefore has to come out of
        // the inner area rather than be added around it.
        QCOMPARE(watcher.outside, QSize(674, 344));
        // Halving odd sizes rounds, so a total of two pixels is allowed: one pixel off both across
        // and down still passes.
        QVERIFY((watcher.centre - mainCentre).manhattanLength() <= 2);
        QVERIFY(!frm.isVisible());
        QVERIFY(frm.RichEdit1->toPlainText().isEmpty());
    }
}

void TestReadMeFrm::typedTextIsGoneNextTime_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("closed by the window") << false;
    QTest::newRow("closed by Escape") << true;
}

void TestReadMeFrm::typedTextIsGoneNextTime()
{
    QFETCH(bool, byEscape);
    TReadMeFrm frm;
    // The action runs at both showings, but only the first may type; the second must find the
    // original text untouched.
    bool first = true;
    ShowWatcher watcher(frm, [&](TReadMeFrm &f) {
        if (first) {
            // Typing goes in at the cursor, so it is moved to the end for the check that the text
            // ends with the typed word.
            f.RichEdit1->moveCursor(QTextCursor::End);
            QTest::keyClicks(f.RichEdit1, "typed");
            QVERIFY(f.RichEdit1->toPlainText().endsWith("typed"));
            // Escape goes to the window and not to the edit. The watcher's own close still follows
            // it.
            if (byEscape)
                QTest::keyClick(&f, Qt::Key_Escape);
        }
        first = false;
    });
    frm.showText("the text", nullptr);
    QVERIFY(frm.RichEdit1->toPlainText().isEmpty());
    frm.showText("the text", nullptr);
    // Each entry was recorded before the action ran, so the second one would read "the texttyped"
    // if the typing had survived.
    QCOMPARE(watcher.texts, QStringList({ "the text", "the text" }));
}

namespace
{

// Only the programs in `folder` count as installed while it lives.
auto installedOnlyIn(const QString &folder)
{
    // The old search path is held by value in the returned guard, which puts it back when it is
    // destroyed. Callers must keep the guard in a named variable, or the restriction ends at once.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.toLocal8Bit());
    ProgramLocator::setSystemFolders({});
    return qScopeGuard([path] {
        qputenv("PATH", path);
        ProgramLocator::resetSystemFolders();
    });
}

} // namespace

void TestReadMeFrm::unreadableScummVMReadme_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing"
                             << "No such file or directory";
    QTest::newRow("FIFO") << "FIFO"
                          << "It is not a regular file.";
    QTest::newRow("folder") << "folder"
                            << "It is a folder.";
}

void TestReadMeFrm::unreadableScummVMReadme()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // An empty folder as the only place for programs means that no ScummVM counts as installed, so
    // the command turns to Readme.txt in the launcher's folder.
    QTemporaryDir nowhere;
    auto restore = installedOnlyIn(nowhere.path());
    const QString file = m_dir->filePath("Readme.txt");
    QStringList fifos;
    // The "missing" kind creates nothing, so the path simply does not exist.
    if (kind == "FIFO") {
        QVERIFY(OddFiles::makeFifo(file));
        fifos << file;
    } else if (kind == "folder") {
        QVERIFY(QDir(m_dir->path()).mkdir("Readme.txt"));
    }
    TReadMeFrm frm;
    ShowWatcher watcher(frm);
    // Opening a FIFO for reading blocks until something opens it for writing. The watchdog reports
    // whether the command got stuck that way; for the other kinds its list is empty.
    const OddFiles::FifoWatchdog watchdog(fifos);
    ReadmeCommands::showScummVMReadme(frm, nullptr);
    QVERIFY2(!watchdog.fired(), "the readme waited on the FIFO");
    // A failed read opens no empty window: there is a single error box, naming the full path and
    // the reason.
    QCOMPARE(watcher.showings, 0);
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].kind, MessageBoxes::Kind::Error);
    QCOMPARE(m_boxes[0].text, QString("Cannot open file \"%1\". %2").arg(file, reason));
}

void TestReadMeFrm::scummVMReadme()
{
    // ScummVM in the launcher's folder: its Readme.txt beside it, even
    // when another ScummVM is installed.
    StandInProgram::writeScript(m_dir->filePath("scummvm"), "exit 0\n");
    writeFile(m_dir->filePath("Readme.txt"), "ScummVM \xA9 team\r\n");
    TReadMeFrm frm;
    ShowWatcher watcher(frm);
    ReadmeCommands::showScummVMReadme(frm, nullptr);
    QVERIFY(m_boxes.isEmpty());
    QCOMPARE(watcher.texts, QStringList { QString::fromUtf8("ScummVM \xC2\xA9 team\n") });
}

void TestReadMeFrm::installedScummVMReadme_data()
{
    QTest::addColumn<QString>("bin");
    QTest::addColumn<QString>("readme");
    QTest::newRow("games folder, compressed") << "games"
                                              << "README.md.gz";
    QTest::newRow("bin folder, plain") << "bin"
                                       << "README.md";
}

void TestReadMeFrm::installedScummVMReadme()
{
    // An installed ScummVM keeps its readme with its documentation, here
    // compressed as the system packages it.
    QFETCH(QString, bin);
    QFETCH(QString, readme);
    // The layout mirrors an installation prefix: the program in bin or games, and the
    // documentation in share/doc/scummvm beside that folder.
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath(bin));
    QVERIFY(QDir(prefix.path()).mkpath("share/doc/scummvm"));
    StandInProgram::writeScript(prefix.filePath(bin + "/scummvm"), "exit 0\n");
    const QString doc = prefix.filePath("share/doc/scummvm/README.md");
    writeFile(doc, "# ScummVM\r\n\r\nThe readme of the installed ScummVM.\r\n");
    // gzip replaces README.md with README.md.gz, so only the compressed file is left to find. It
    // has to run before the search path is narrowed below, or gzip itself would not be found.
    if (readme.endsWith(".gz"))
        QCOMPARE(QProcess::execute("gzip", { "-9", doc }), 0);
    // A decoy: the launcher's folder has a Readme.txt but no ScummVM program, so the installed
    // program's readme must win.
    writeFile(m_dir->filePath("Readme.txt"), "not this one\r\n");
    auto restore = installedOnlyIn(prefix.filePath(bin));

    TReadMeFrm frm;
    ShowWatcher watcher(frm);
    ReadmeCommands::showScummVMReadme(frm, nullptr);
    QVERIFY(m_boxes.isEmpty());
    QCOMPARE(watcher.texts, QStringList { "# ScummVM\n\nThe readme of the installed ScummVM.\n" });
}

void TestReadMeFrm::brokenCompressedReadme()
{
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath("games"));
    QVERIFY(QDir(prefix.path()).mkpath("share/doc/scummvm"));
    StandInProgram::writeScript(prefix.filePath("games/scummvm"), "exit 0\n");
    // The data starts like a gzip file, with 1F 8B and the method byte 08, but cannot be unpacked.
    // The command must report the file by name instead of showing the raw bytes.
    writeFile(prefix.filePath("share/doc/scummvm/README.md.gz"), "\x1f\x8b\x08 not really");
    auto restore = installedOnlyIn(prefix.filePath("games"));
    TReadMeFrm frm;
    ShowWatcher watcher(frm);
    ReadmeCommands::showScummVMReadme(frm, nullptr);
    QCOMPARE(watcher.showings, 0);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes[0].text.contains("README.md.gz"));
}

void TestReadMeFrm::launcherReadmeRewrittenEachShowing()
{
    const QString path = m_dir->filePath("ScummVM Ravolt.txt");
    // The file holds encoded bytes while the window shows text, so the expected text goes through
    // the same decoding.
    const QString expected = ReadmeFile::decode(LauncherReadme::launcherReadmeText());
    TReadMeFrm frm;
    ShowWatcher watcher(frm);
    ReadmeCommands::showLauncherReadme(frm, nullptr);
    QCOMPARE(readFile(path), LauncherReadme::launcherReadmeText());

    // Changing the file between the showings tells a rewrite from a file that is merely kept: the
    // second call must bring back the original bytes and show them.
    writeFile(path, "edited\r\n");
    ReadmeCommands::showLauncherReadme(frm, nullptr);
    QCOMPARE(readFile(path), LauncherReadme::launcherReadmeText());
    QCOMPARE(watcher.texts, QStringList({ expected, expected }));
    QVERIFY(m_boxes.isEmpty());
}

void TestReadMeFrm::launcherReadmeCannotBeWritten_data()
{
    QTest::addColumn<bool>("underAFile");
    // Root may write anywhere, so the write is blocked by the names instead.
    QTest::newRow("a folder has the file's name") << false;
    QTest::newRow("the launcher's folder is under a file") << true;
}

void TestReadMeFrm::launcherReadmeCannotBeWritten()
{
    QFETCH(bool, underAFile);
    if (underAFile) {
        writeFile(m_dir->filePath("file"), "x");
        // "file" is a regular file, so no folder or file can be created beneath it.
        Paths::setLauncherFolder(m_dir->filePath("file") + "/cd/");
    } else {
        // A folder that already has the readme's name cannot be opened for writing.
        QVERIFY(QDir(m_dir->path()).mkdir("ScummVM Ravolt.txt"));
    }
    TReadMeFrm frm;
    ShowWatcher watcher(frm);
    ReadmeCommands::showLauncherReadme(frm, nullptr);
    QCOMPARE(watcher.showings, 0);
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].kind, MessageBoxes::Kind::Plain);
    QCOMPARE(m_boxes[0].text,
        QString("Could not create Ravolt.txt \nIt is possible that you are running from a "
                "read-only location, like a cd"));
}

// The readme must be monospaced whatever the machine calls "Lucida
// Console": here that name, and the generic monospace family that the
// system's fixed font asks for, are given to a proportional font.
int main(int argc, char *argv[])
{
    // Declared before the application object, so the folder with the font configuration outlives
    // it.
    QTemporaryDir fonts;
    const QString config = fonts.filePath("fonts.conf");
    // Each of the two rules replaces a requested family name with DejaVu Sans, a proportional
    // font. The machine's own configuration is included after them, so other fonts still resolve.
    writeFile(config,
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
        "  <match target=\"pattern\">\n"
        "    <test name=\"family\"><string>Lucida Console</string></test>\n"
        "    <edit name=\"family\" mode=\"assign\" binding=\"strong\"><string>DejaVu Sans</string></edit>\n"
        "  </match>\n"
        "  <match target=\"pattern\">\n"
        "    <test name=\"family\"><string>monospace</string></test>\n"
        "    <edit name=\"family\" mode=\"assign\" binding=\"strong\"><string>DejaVu Sans</string></edit>\n"
        "  </match>\n"
        "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
        "</fontconfig>\n");
    // Fontconfig reads this variable when it loads its configuration, so it is set before
    // QApplication can ask for a font.
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config));
    TestEnvironment ravoltTestEnvironment;
    QApplication app(argc, argv);
    TestReadMeFrm test;
    return QTest::qExec(&test, argc, argv);
}
#include "TestReadMeFrm.moc"
