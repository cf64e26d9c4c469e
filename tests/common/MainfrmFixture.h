#pragma once

#include "app/gui/TMainfrm.h"
#include "catalogue/GameItem.h"
#include "common/SettingsFixture.h"
#include "common/StandInProgram.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "common/WidgetSupport.h"
#include "platform/Paths.h"
#include "settings/Preferences.h"
#include "settings/ScummVMIni.h"
#include "widgets/FolderBrowser.h"
#include "widgets/ImageListBox.h"
#include "widgets/MessageBoxes.h"

#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A launcher of its own for one window test: preferences, ScummVM's
// configuration, the catalogue, the desktop and a stand-in ScummVM all in
// the settings fixture's folder; message boxes and the folder browser are answered
// here and remembered.
class MainfrmFixture : public SettingsFixture
{
public:
    MainfrmFixture()
    {
        // No window test reaches a real server: nothing listens here.
        for (const Preferences::StringValue &server :
            { Preferences::dailybuildserver, Preferences::scummvmsite, Preferences::ravoltsite })
            Preferences::write(server, QStringLiteral("http://127.0.0.1:9"));
        QDir().mkpath(desktop());
        Paths::setDesktopFolder(desktop());
        MessageBoxes::setTestHandler([this](const MessageBoxes::Shown &shown) {
            boxes.append(shown);
            return 1;
        });
        FolderBrowser::setTestHandler([this](const QString &title, const QString &start) {
            browserTitle = title;
            browserStart = start;
            ++browserCalls;
            return browserAnswer;
        });
    }
    ~MainfrmFixture()
    {
        window.reset();
        MessageBoxes::setTestHandler(nullptr);
        FolderBrowser::setTestHandler(nullptr);
        TestEnvironment::resetDesktopFolder();
    }

    TMainfrm *create(RunMode mode = RunMode::Interactive)
    {
        window = std::make_unique<TMainfrm>(mode);
        return window.get();
    }
    TMainfrm *createShown()
    {
        create();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("main window not exposed");
        return window.get();
    }

    QString desktop() const { return path(QStringLiteral("Desktop")); }
    QString record() const { return path(QStringLiteral("arguments.rec")); }

    // A ScummVM in the launcher's folder that states the version, finds no
    // game and no device, and records its working folder and arguments for
    // every other call.
    void writeStandIn(const QByteArray &version = "0.5.4.0") const
    {
        StandInProgram::writeRecorder(
            Paths::launcherFile(QStringLiteral("scummvm")), record(), "ScummVM " + version + " (Jan  1 2020 00:00:00)");
    }
    // The arguments of the started stand-in (without its working folder),
    // waiting for it; empty when it did not start.
    QStringList startedArguments() const
    {
        if (!QTest::qWaitFor([this] { return QFile::exists(record()); }, 10000))
            return {};
        return StandInProgram::readRecord(record()).mid(1);
    }

    // Chooses the game of the target as the user does; false when missing.
    bool chooseGame(const QString &target) const
    {
        ImageListBox *games = control<ImageListBox>(window, "comboboxgame");
        for (int i = 0; i < games->count(); ++i) {
            if (Catalogue::GameItemTarget(games->fullText(i)).compare(target, Qt::CaseInsensitive) == 0) {
                games->setCurrentIndex(i);
                emit games->activated(i);
                return true;
            }
        }
        return false;
    }

    QStringList boxTexts() const { return WidgetSupport::boxTexts(boxes); }

    std::unique_ptr<TMainfrm> window;
    QList<MessageBoxes::Shown> boxes;
    QString browserAnswer;
    QString browserTitle;
    QString browserStart;
    int browserCalls = 0;
};
