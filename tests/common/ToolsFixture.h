/*
 * Sets up the surroundings a Tools window test needs and puts them back afterwards. The
 * constructor moves the launcher folder, narrows PATH and installs handlers that answer message
 * boxes and the open dialog from fields a test fills, recording what was shown. create() then
 * builds the window, and control() finds widgets in it. A timer closes run windows from the event
 * loop, so a test can wait on a run without a click of its own. The state changed belongs to the
 * whole process, so two of these must not overlap.
 */
#pragma once

#include "common/StandInProgram.h"
#include "common/WidgetSupport.h"
#include "compression/CompressionFiles.h"
#include "compression/gui/OpenDialog.h"
#include "compression/gui/RunOutputWindow.h"
#include "compression/gui/Ttoolsfrm.h"
#include "platform/Paths.h"
#include "platform/ProgramLocator.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// A launcher folder of its own for the Tools window: message boxes and the
// open dialog are answered here and remembered, and the search path holds
// the test's stand-ins first, then what the test asks for.
class ToolsFixture
{
public:
    enum class SearchPath {
        StandInsOnly,
        WithSystem, // the system's utilities, not its games' folders
        WithSystemTools, // scummvm-tools too
        ToolsOnly, // scummvm-tools and the encoders, no other program
    };

    explicit ToolsFixture(SearchPath searchPath = SearchPath::StandInsOnly)
        : m_path(qgetenv("PATH"))
    {
        Paths::setLauncherFolder(m_dir.path());
        QDir().mkpath(bin());
        switch (searchPath) {
        case SearchPath::StandInsOnly:
            qputenv("PATH", bin().toLocal8Bit());
            break;
        case SearchPath::WithSystem:
            qputenv("PATH", (bin() + ":/usr/bin:/bin").toLocal8Bit());
            break;
        case SearchPath::WithSystemTools:
            qputenv("PATH", (bin() + ":/usr/games:/usr/bin:/bin").toLocal8Bit());
            break;
        // The encoders are linked into the bin folder one by one, as putting /usr/bin on the path
        // would bring in the other programs there.
        case SearchPath::ToolsOnly:
            for (const char *program : { "lame", "oggenc", "oggdec", "flac" })
                QFile::link(
                    QStringLiteral("/usr/bin/") + QLatin1String(program), bin() + u'/' + QLatin1String(program));
            qputenv("PATH", (bin() + ":/usr/games").toLocal8Bit());
            break;
        }
        // StandInsOnly and WithSystem are to find programs through PATH alone, so the locator's
        // system folders are emptied; the destructor resets them.
        if (searchPath != SearchPath::WithSystemTools && searchPath != SearchPath::ToolsOnly)
            ProgramLocator::setSystemFolders({});
        // Both handlers hold this object's address, so the destructor has to take them out before
        // the fields go.
        MessageBoxes::setTestHandler([this](const MessageBoxes::Shown &shown) {
            boxes.append(shown);
            // With answers {2, 7} the first box gets 2, the second 7 and a third gets 1.
            return answers.isEmpty() ? 1 : answers.takeFirst();
        });
        OpenDialog::setTestHandler([this](const QString &title, const QString &filter) {
            dialogTitles.append(title);
            dialogFilters.append(filter);
            return chosenFile;
        });
        // A run without a terminal shows its own window: its text is kept
        // and Close clicked once it can be.
        m_closer.callOnTimeout([this] { closeRunOutput(); });
        m_closer.start(10);
    }
    ~ToolsFixture()
    {
        // The window goes first, while the handlers, folders and PATH it was made with are still
        // in place.
        window.reset();
        MessageBoxes::setTestHandler(nullptr);
        OpenDialog::setTestHandler(nullptr);
        ProgramLocator::resetSystemFolders();
        Paths::setLauncherFolder(QString());
        qputenv("PATH", m_path);
    }
    ToolsFixture(const ToolsFixture &) = delete;
    ToolsFixture &operator=(const ToolsFixture &) = delete;

    Ttoolsfrm *create()
    {
        QFont mainFont(QStringLiteral("Tahoma"));
        mainFont.setPixelSize(11);
        window = std::make_unique<Ttoolsfrm>(mainFont, QStringLiteral("1.4.0"));
        return window.get();
    }
    // Needs create() first, since it searches the window. A missing control gives a warning and
    // null, so the caller has to check.
    template <typename T> T *control(const char *name) const
    {
        T *c = window->findChild<T *>(QString::fromLatin1(name));
        if (!c)
            qWarning("no control %s", name);
        return c;
    }

    QString dir() const { return m_dir.path(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString bin() const { return m_dir.filePath(QStringLiteral("bin")); }
    QString toolsFolder() const { return CompressionFiles::toolsFolder(Paths::launcherFolder()); }
    QString batchFile() const { return CompressionFiles::batchFile(Paths::launcherFolder()); }
    void addProgram(const QString &folder, const QString &name) const
    {
        QDir().mkpath(folder);
        StandInProgram::writeScript(folder + QLatin1Char('/') + name, "exit 0\n");
    }
    QStringList boxTexts() const { return WidgetSupport::boxTexts(boxes); }
    // Called by the timer every 10 ms, also inside a modal window's event loop. A window that is
    // hidden or whose Close is still disabled is left for a later tick.
    void closeRunOutput()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *output = qobject_cast<RunOutputWindow *>(top);
            if (!output || !output->isVisible())
                continue;
            auto *close = output->findChild<QPushButton *>(QStringLiteral("btnClose"));
            if (!close->isEnabled())
                continue;
            // The hook runs before the text is taken and Close is clicked, so a test can still
            // look at the open window.
            if (beforeRunOutputCloses)
                beforeRunOutputCloses();
            runOutputs.append(output->findChild<QPlainTextEdit *>(QStringLiteral("memoOutput"))->toPlainText());
            runOutputWasModal = runOutputWasModal || output->isModal() || output->windowModality() != Qt::NonModal;
            QTest::mouseClick(close, Qt::LeftButton);
        }
    }

    std::unique_ptr<Ttoolsfrm> window;
    QList<MessageBoxes::Shown> boxes;
    QList<int> answers; // for the boxes in turn; 1 (OK) once they run out
    QString chosenFile;
    QStringList dialogTitles;
    QStringList dialogFilters;
    QStringList runOutputs; // the texts of the run windows closed
    bool runOutputWasModal = false;
    std::function<void()> beforeRunOutputCloses;

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
    QTimer m_closer;
};
