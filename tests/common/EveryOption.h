#pragma once

#include "launch/TLaunchSettings.h"

// Settings in which every option that can store or pass something does, each
// away from its default: the one sample of a fully set game for the tests.
inline TLaunchSettings everyOption()
{
    TLaunchSettings s;
    s.GameTarget = QStringLiteral("sword1");
    s.GamePath = QStringLiteral("/g");
    s.BootParam = QStringLiteral("300");
    s.CdDrive = 1;
    s.MusicVolume = 10;
    s.SpeechVolume = 20;
    s.MusicTempo = 150;
    s.SfxVolume = 30;
    s.SoundMode = 1;
    s.GraphicsFilter = 9;
    s.Subtitles = false;
    s.TalkSpeed = 70;
    s.setLoadGame(3, QStringLiteral("12: Outside the cafe"));
    s.LanguageType = QStringLiteral("Sword1");
    s.Language = 6;
    s.Platform = 3;
    s.Joystick = 1;
    s.DebugLevel = 3;
    s.DumpScripts = true;
    s.AspectRatio = false;
    s.Fullscreen = true;
    s.OtherOptions = QStringLiteral("--alt-intro");
    return s;
}
