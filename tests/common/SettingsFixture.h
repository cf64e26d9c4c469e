/*
 * Points preferences, ScummVM's configuration and the launcher's folder at one temporary folder,
 * so that a test can write and read these files freely. The base class must have installed its
 * store before the constructor here writes a preference, and C++ construction order guarantees
 * that. On the way out the launcher's folder is reset first, then the preferences.
 */
#pragma once

#include "common/PreferencesFixture.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "launch/TLaunchSettings.h"
#include "platform/Paths.h"
#include "settings/Preferences.h"
#include "settings/ScummVMIni.h"

// A launcher of its own for one test: preferences, ScummVM's
// configuration folder and the catalogue all in the preferences' folder.
class SettingsFixture : public PreferencesFixture
{
public:
    SettingsFixture()
    {
        Preferences::write(Preferences::inipath, dir());
        Paths::setLauncherFolder(dir());
    }
    ~SettingsFixture() { TestEnvironment::resetLauncherFolder(); }

    QString iniPath() const { return GetScummVMIniPath(); }
    void writeIni(const QByteArray &text) const { TestSupport::writeFile(iniPath(), text); }
    QByteArray ini() const { return TestSupport::readFile(iniPath()); }
    void writeCatalogue(const QByteArray &text) const
    {
        TestSupport::writeFile(path(QStringLiteral("ScummVMRavolt.ini")), text);
    }

    // A field of the settings by name, toggles as 0 or 1.
    static int field(const TLaunchSettings &s, const QString &name)
    {
        // The table is rebuilt from s on each call, and a bool converts to int on the way in:
        // Subtitles set to false comes back as 0.
        const struct {
            const char *name;
            int value;
        } fields[] = {
            { "GraphicsFilter", s.GraphicsFilter },
            { "SoundMode", s.SoundMode },
            { "Language", s.Language },
            { "Platform", s.Platform },
            { "Joystick", s.Joystick },
            { "CdDrive", s.CdDrive },
            { "MusicVolume", s.MusicVolume },
            { "SfxVolume", s.SfxVolume },
            { "SpeechVolume", s.SpeechVolume },
            { "MusicTempo", s.MusicTempo },
            { "TalkSpeed", s.TalkSpeed },
            { "DebugLevel", s.DebugLevel },
            { "AspectRatio", s.AspectRatio },
            { "Fullscreen", s.Fullscreen },
            { "Subtitles", s.Subtitles },
        };
        for (const auto &f : fields) {
            if (name == QLatin1String(f.name))
                return f.value;
        }
        // A misspelt name ends the test program instead of returning a value that a comparison
        // might accept.
        qFatal("no field %s", qPrintable(name));
    }
};
