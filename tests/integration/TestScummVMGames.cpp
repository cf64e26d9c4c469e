// The games the user has in ScummVM's own file, and every game the
// installed ScummVM knows, added to the catalogue with the real ScummVM.
#include "common/MainfrmFixture.h"

#include "catalogue/CatalogueFile.h"
#include "catalogue/GameFilter.h"
#include "catalogue/gui/TEditfrm.h"
#include "common/RealScummVM.h"
#include "common/TestEnvironment.h"
#include "formats/TMemIniFile.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>

#include <sys/types.h>

namespace
{

const QString LureData = QStringLiteral("/usr/share/scummvm/lure-of-the-temptress/en");
const QString DrasculaData = QStringLiteral("/usr/share/scummvm/drascula/en");
const QString QueenData = QStringLiteral("/usr/share/scummvm/flight-of-the-amazon-queen");

QByteArray contents(const QString &fileName)
{
    // A file that cannot be opened gives the same empty result as an empty one, which lets the
    // tests poll for a file that does not exist yet.
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the real ScummVM prints or does with these arguments, ScummVM's file
// being `config`.
QByteArray scummvm(const QString &config, QStringList arguments)
{
    QProcess p;
    // The option goes in front of the command, so each call reads and writes the test's file in
    // place of the user's.
    arguments.prepend(QStringLiteral("--config=") + config);
    p.start(RealScummVM::program(), arguments);
    if (!p.waitForFinished(60000))
        p.kill();
    // Standard output alone; after a timeout this is whatever had been printed by then.
    return p.readAllStandardOutput();
}

bool alive(pid_t pid)
{
    // Signal 0 delivers nothing and just tests whether the process can be signalled. A child that
    // has ended still counts as alive until its parent has collected it.
    return ::kill(pid, 0) == 0;
}

// The main window with its Game Manager; the add command's question is
// answered with Add and the check box as given, and the manager closed once
// the summary shows.
struct Launcher {
    MainfrmFixture f;
    std::unique_ptr<TEditfrm> editor = std::make_unique<TEditfrm>();
    // Read when the question is shown, so a test sets it before it calls addGames.
    bool withKnownGames = false;
    QString summary;

    Launcher()
    {
        // The body runs after f is built, so this handler replaces one the fixture may have set.
        // It captures this, so a Launcher must stay where it was made.
        MessageBoxes::setTestHandler([this](const MessageBoxes::Shown &shown) {
            f.boxes.append(shown);
            if (shown.checked)
                *shown.checked = withKnownGames;
            if (shown.kind == MessageBoxes::Kind::Information && shown.text.startsWith("Games added")) {
                summary = shown.text;
                // Closing is put off to the next turn of the event loop, so that the code that
                // showed the box gets its answer first. With the editor as context, the call is
                // dropped if the editor is gone by then.
                QTimer::singleShot(0, editor.get(), [this] { editor->reject(); });
            }
            return 1;
        });
    }
    // Members are destroyed in reverse order, which would take the editor away before the fixture
    // and its window. The window was handed a plain pointer to the editor, so it has to go first.
    ~Launcher() { f.window.reset(); }

    TMainfrm *create()
    {
        TMainfrm *w = f.createShown();
        w->setEditorWindow(editor.get());
        return w;
    }
    void addGames(TMainfrm *w) { w->findChild<QAction *>("MenuAddGames")->trigger(); }
    // Takes the targets from the items' full text, in the order of the box, so the result follows
    // the filter in force.
    QStringList targets(TMainfrm *w) const
    {
        QStringList list;
        ImageListBox *games = control<ImageListBox>(w, "comboboxgame");
        for (int i = 0; i < games->count(); ++i)
            list.append(Catalogue::GameItemTarget(games->fullText(i)));
        return list;
    }
};

} // namespace

class TestScummVMGames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importsScummVMsOwnFileAndRunsAnAddedGame();
    void importsEveryGameScummVMKnows();
    void browseOffersTheGameTheCatalogueLacks_data();
    void browseOffersTheGameTheCatalogueLacks();
    void folderOfGamesAddedInOneStep();
    void cancelledFolderScanWritesNothing();
};

void TestScummVMGames::initTestCase()
{
    // Tests close windows as they go, and closing the last one must not end the application.
    QApplication::setQuitOnLastWindowClosed(false);
    RAVOLT_REQUIRE_INSTALLED(QFileInfo(RealScummVM::program()).isExecutable(), "ScummVM");
    RAVOLT_REQUIRE_INSTALLED(QFileInfo(LureData).isDir(), "Lure of the Temptress");
    RAVOLT_REQUIRE_INSTALLED(QFileInfo(DrasculaData).isDir(), "Drascula");
    RAVOLT_REQUIRE_INSTALLED(QFileInfo(QueenData).isDir(), "Flight of the Amazon Queen");
    RAVOLT_REQUIRE_INSTALLED(QFileInfo(RealScummVM::skyData()).isDir(), "Beneath a Steel Sky");
    // Set for the whole test process, so that every ScummVM started from here inherits it,
    // including those the launcher starts itself.
    qputenv("SDL_VIDEODRIVER", "dummy");
    qputenv("SDL_AUDIODRIVER", "dummy");
}

void TestScummVMGames::importsScummVMsOwnFileAndRunsAnAddedGame()
{
    Launcher l;
    Preferences::write(Preferences::closeonrun, 0);
    // ScummVM's file as ScummVM itself makes it.
    for (const QString &folder : { LureData, DrasculaData, QueenData, RealScummVM::skyData() })
        scummvm(l.f.iniPath(), { QStringLiteral("--add"), QStringLiteral("--path=") + folder });
    const TMemIniFile made(l.f.iniPath());
    for (const char *target : { "lure", "drascula", "queen", "sky" })
        QVERIFY2(made.sectionExists(target), target);

    // The window is made once ScummVM's file is complete, and lure is checked to be missing first,
    // so that its later presence is the command's work.
    TMainfrm *w = l.create();
    QVERIFY(!l.targets(w).contains("lure"));
    const QByteArray before = contents(Catalogue::catalogueFileName());
    l.addGames(w);
    // queen and sky are in the catalogue already.
    QCOMPARE(l.summary.section('\n', 0, 0), QStringLiteral("Games added from ScummVM's configuration file: 2"));
    const QByteArray after = contents(Catalogue::catalogueFileName());
    // New entries may just be appended: the old text has to remain as an unbroken beginning.
    QVERIFY(after.startsWith(before));
    const TMemIniFile catalogue = TMemIniFile::fromText(after);
    QCOMPARE(catalogue.readString("lure", "gametype", ""), QByteArray("Other"));
    QVERIFY(catalogue.readString("lure", "longname", "").startsWith("Lure of the Temptress"));
    QVERIFY(catalogue.readString("drascula", "longname", "").startsWith("Drascula"));

    QVERIFY(l.targets(w).contains("lure"));
    QVERIFY(l.targets(w).contains("drascula"));
    w->findChild<QAction *>("MenuFilterInstalledGames")->trigger();
    const QStringList installed = l.targets(w);
    // Compared as sets, since the order of the box does not matter here. The filter has to leave
    // exactly the four targets that ScummVM wrote to its file.
    QCOMPARE(QSet<QString>(installed.begin(), installed.end()), QSet<QString>({ "lure", "drascula", "queen", "sky" }));

    // Run through the window starts the real interpreter on the new target.
    const QString log = l.f.path("scummvm.log");
    const QString pidFile = l.f.path("scummvm.pid");
    const QByteArray real = RealScummVM::program().toLocal8Bit();
    // The script passes questions such as --version or --detect straight to the real program, so
    // they leave no trace. Another start first writes the shell's process id and then uses exec,
    // which keeps that id, so the pid file names ScummVM itself. The output of that run goes to
    // the log.
    StandInProgram::writeScript(Paths::launcherFile("scummvm"),
        "case \"$1\" in --version|--detect|--list-*) exec " + real + " \"$@\";; esac\necho $$ > '"
            + pidFile.toLocal8Bit() + "'\nexec " + real + " \"$@\" > '" + log.toLocal8Bit() + "' 2>&1\n");
    QVERIFY(l.f.chooseGame("lure"));
    QVERIFY(control<QLineEdit>(w, "editboxpath")->text().startsWith(LureData));
    QTest::mouseClick(control<QPushButton>(w, "btnrun"), Qt::LeftButton);
    // The shell creates the file before it writes the number, so the wait is for contents and not
    // for existence.
    QVERIFY(QTest::qWaitFor([&] { return !contents(pidFile).trimmed().isEmpty(); }, 15000));
    const pid_t pid = pid_t(contents(pidFile).trimmed().toLong());
    // A failed check returns from the test at once, and the guard still stops ScummVM then. An
    // unreadable number becomes 0, and kill with 0 would signal the test's own process group,
    // hence pid > 0. ScummVM gets five seconds to end on SIGTERM before SIGKILL.
    auto stop = qScopeGuard([pid] {
        if (pid > 0 && alive(pid)) {
            ::kill(pid, SIGTERM);
            if (!QTest::qWaitFor([pid] { return !alive(pid); }, 5000))
                ::kill(pid, SIGKILL);
        }
    });
    // ScummVM's own log line shows that the target reached it and was recognised, which a running
    // process alone would not prove.
    const bool started = QTest::qWaitFor([&] { return contents(log).contains("User picked target 'lure'"); }, 30000);
    QVERIFY2(started, contents(log).constData());
}

void TestScummVMGames::importsEveryGameScummVMKnows()
{
    Launcher l;
    l.withKnownGames = true;
    TMainfrm *w = l.create();
    const QByteArray before = contents(Catalogue::catalogueFileName());
    l.addGames(w);
    const QByteArray after = contents(Catalogue::catalogueFileName());
    // Every entry that was there stays byte for byte.
    QVERIFY(after.startsWith(before));

    // ScummVM's own list: each game id once, whatever its engines.
    const QByteArray listed = scummvm(l.f.iniPath(), { QStringLiteral("--list-games") });
    // A set, because several engines may list the same game id; lines counts each listing, so it
    // can be larger.
    QSet<QString> ids;
    int lines = 0;
    bool inList = false;
    for (const QByteArray &line : listed.split('\n')) {
        // Everything up to and including the dashed rule under the column titles is skipped.
        if (!inList) {
            inList = line.startsWith('-');
            continue;
        }
        // The first word has the form engine:game, so a line starting "sky:sky" gives the id
        // "sky". Ids and section names are both put in lower case, so the comparisons ignore case.
        const QByteArray id = line.split(' ').value(0);
        if (!id.contains(':'))
            continue;
        ++lines;
        ids.insert(QString::fromUtf8(id.mid(id.indexOf(':') + 1)).toLower());
    }
    // If the output were empty or read wrongly, ids would be nearly empty and the loop over it
    // would pass without checking much.
    QVERIFY(ids.size() > 1000);
    const TMemIniFile old = TMemIniFile::fromText(before);
    QSet<QString> oldTargets;
    for (const QByteArray &name : old.sectionNames())
        oldTargets.insert(QString::fromLatin1(name).toLower());
    // Ids the catalogue already has are not added again. With ids sky and lure and old sections
    // sky and monkey, clashes is 1, added is 1, and three sections are expected in the end.
    const int clashes = int((ids & oldTargets).size());

    // Counts instead of a set, so that two sections whose names differ just in case show up as 2.
    // A missing id gives 0 and fails as well.
    QHash<QString, int> sections;
    for (const QByteArray &name : TMemIniFile::fromText(after).sectionNames())
        ++sections[QString::fromLatin1(name).toLower()];
    for (const QString &id : std::as_const(ids))
        QVERIFY2(sections.value(id) == 1, qPrintable(id));
    // Together with the check above, this rules out sections that come from neither the old
    // catalogue nor ScummVM's list.
    QCOMPARE(sections.size(), int((ids | oldTargets).size()));
    const int added = ids.size() - clashes;
    QVERIFY2(
        l.summary.contains(QStringLiteral("Games added from the games the installed ScummVM knows: %1").arg(added)),
        qPrintable(l.summary));
    qInfo("--list-games: %d lines, %d game ids, %d already in the catalogue, %d added", lines, int(ids.size()), clashes,
        added);
    QCOMPARE(l.targets(w).size(), int(sections.size()));
}

void TestScummVMGames::browseOffersTheGameTheCatalogueLacks_data()
{
    QTest::addColumn<int>("answer"); // 1 Yes, 2 No
    QTest::newRow("Yes") << 1;
    QTest::newRow("No") << 2;
}

void TestScummVMGames::browseOffersTheGameTheCatalogueLacks()
{
    QFETCH(int, answer);
    MainfrmFixture f;
    MessageBoxes::setTestHandler([&](const MessageBoxes::Shown &shown) {
        f.boxes.append(shown);
        // Every box gets the row's answer, and the test then requires that there was exactly one.
        return answer;
    });
    TMainfrm *w = f.createShown();
    const QByteArray before = contents(Catalogue::catalogueFileName());
    const int count = control<ImageListBox>(w, "comboboxgame")->count();
    f.browserAnswer = LureData;
    QTest::mouseClick(control<QPushButton>(w, "btnbrowse"), Qt::LeftButton);
    // The question comes some time after the click, so the test waits for it with events running.
    QVERIFY(QTest::qWaitFor([&] { return !f.boxes.isEmpty(); }, 30000));
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Confirmation);
    QVERIFY2(f.boxes[0].text.contains("Lure of the Temptress"), qPrintable(f.boxes[0].text));
    ImageListBox *games = control<ImageListBox>(w, "comboboxgame");
    const QString path = control<QLineEdit>(w, "editboxpath")->text();
    // The folder stays in the path box whichever answer is given; cleanPath removes a trailing
    // slash before the comparison.
    QCOMPARE(QDir::cleanPath(path), LureData);
    // After No, the catalogue is unchanged byte for byte and no game is chosen.
    if (answer == 2) {
        QCOMPARE(contents(Catalogue::catalogueFileName()), before);
        QCOMPARE(games->count(), count);
        QCOMPARE(games->currentIndex(), -1);
        return;
    }
    QVERIFY(contents(Catalogue::catalogueFileName()).startsWith(before));
    // After Yes, there is one more entry, and it is the chosen one.
    QCOMPARE(games->count(), count + 1);
    QCOMPARE(Catalogue::GameItemTarget(games->fullText(games->currentIndex())), QStringLiteral("lure"));
    QVERIFY(games->visibleText(games->currentIndex()).startsWith("Lure of the Temptress"));
}

void TestScummVMGames::folderOfGamesAddedInOneStep()
{
    Launcher l;
    // The folder holds links to the installed games, so the scan has to follow them. Removing the
    // temporary folder deletes the links and leaves the games alone.
    QTemporaryDir games;
    // The four games in one tree, each in a folder of its own.
    for (const auto &[name, data] : { std::pair { "sky", RealScummVM::skyData() }, std::pair { "queen", QueenData },
             std::pair { "lure", LureData }, std::pair { "drascula", DrasculaData } })
        QVERIFY(QFile::link(data, games.filePath(QString::fromLatin1(name))));
    // sky is given a path that differs from the one the scan will find, so that an overwritten
    // entry would show.
    l.f.writeIni("[scummvm]\nversioninfo=2.7.0\n\n[sky]\ngameid=sky\npath=/elsewhere\n");
    const QByteArray ini = l.f.ini();
    TMainfrm *w = l.create();
    const QByteArray before = contents(Catalogue::catalogueFileName());
    l.f.browserAnswer = games.path();
    w->findChild<QAction *>("MenuAddGameFolder")->trigger();

    QCOMPARE(l.f.boxes.size(), 1);
    // sky and queen are in the catalogue already, sky in ScummVM's file.
    QCOMPARE(l.f.boxes[0].text,
        QStringLiteral("Games found: 4\nAdded to the game list: 2\nAdded to ScummVM's configuration file: 3"));
    QVERIFY(contents(Catalogue::catalogueFileName()).startsWith(before));
    QVERIFY(l.f.ini().startsWith(ini));
    QVERIFY(l.targets(w).contains("lure"));
    QVERIFY(l.targets(w).contains("drascula"));

    QSet<QString> targets;
    bool inList = false;
    for (const QByteArray &line : scummvm(l.f.iniPath(), { QStringLiteral("--list-targets") }).split('\n')) {
        if (!inList) {
            inList = line.startsWith('-');
            continue;
        }
        // The first word of each line below the rule is the target; blank lines are passed over.
        if (!line.trimmed().isEmpty())
            targets.insert(QString::fromUtf8(line.split(' ').value(0)));
    }
    QCOMPARE(targets, QSet<QString>({ "sky", "queen", "lure", "drascula" }));
    const TMemIniFile after(l.f.iniPath());
    // The path written is the one through the link, as found under the chosen folder, not the
    // place the link leads to.
    QCOMPARE(after.readString("lure", "path", ""), games.filePath("lure").toUtf8());
    QCOMPARE(after.readString("lure", "engineid", ""), QByteArray("lure"));
    // The entry that was there keeps its own path although the scan found sky elsewhere.
    QCOMPARE(after.readString("sky", "path", ""), QByteArray("/elsewhere"));
}

void TestScummVMGames::cancelledFolderScanWritesNothing()
{
    Launcher l;
    l.f.writeIni("[scummvm]\nversioninfo=2.7.0\n");
    const QByteArray ini = l.f.ini();
    TMainfrm *w = l.create();
    const QByteArray before = contents(Catalogue::catalogueFileName());
    // A tree that holds games and takes ScummVM minutes to search.
    l.f.browserAnswer = QStringLiteral("/usr/share");
    bool cancelled = false;
    // The command below does not return until the scan is over, so Cancel has to be pressed from a
    // timer that fires while the command is still running.
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        auto *progress = w->findChild<QProgressDialog *>("progressScanFolder");
        // The dialog may not exist yet, or exist and still be hidden; the next tick looks again.
        if (!progress || !progress->isVisible())
            return;
        // Stopped before the click, so that events handled during it cannot bring a second one.
        poll.stop();
        // QProgressDialog makes its own button, so it is found by its text.
        for (QPushButton *b : progress->findChildren<QPushButton *>()) {
            if (b->text() == QLatin1String("Cancel")) {
                QTest::mouseClick(b, Qt::LeftButton);
                cancelled = true;
            }
        }
    });
    poll.start(10);
    w->findChild<QAction *>("MenuAddGameFolder")->trigger();
    // Without this check, a progress dialog that was not seen would leave the cancelling untested.
    QVERIFY(cancelled);
    QVERIFY2(l.f.boxes.isEmpty(), qPrintable(l.f.boxTexts().join('\n')));
    QCOMPARE(contents(Catalogue::catalogueFileName()), before);
    QCOMPARE(l.f.ini(), ini);
}

RAVOLT_TEST_MAIN(TestScummVMGames)
#include "TestScummVMGames.moc"
