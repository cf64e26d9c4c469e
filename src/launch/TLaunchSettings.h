#pragma once

#include <QString>

// The launch options of the chosen game: one field per option control of
// the main window. Index fields hold -1 when nothing is selected.
struct TLaunchSettings {
    static constexpr int GraphicsFilterCount = 12;
    static constexpr int SoundModeCount = 7;
    static constexpr int PlatformCount = 4;
    static constexpr int JoystickCount = 2;

    QString GameTarget;
    QString LanguageType;
    QString GamePath;
    int GraphicsFilter = -1;
    int SoundMode = -1;
    int Language = -1;
    int Platform = -1;
    int Joystick = -1;
    int CdDrive = -1;
    int MusicVolume = 192;
    int SfxVolume = 192;
    int SpeechVolume = 192;
    int MusicTempo = 100;
    int TalkSpeed = 60;
    int DebugLevel = 0;
    bool AspectRatio = true;
    bool Fullscreen = false;
    bool Subtitles = true;
    bool DumpScripts = false;
    QString BootParam;
    QString OtherOptions;
    int LoadGame = -1;
    QString LoadGameText; // the chosen saved-game item, "N: description"

    // Sliders clamp to their range.
    void setMusicVolume(int v);
    void setSfxVolume(int v);
    void setSpeechVolume(int v);
    void setMusicTempo(int v);
    void setTalkSpeed(int v);
    void setDebugLevel(int v);

    // An index outside its list leaves nothing selected.
    void setGraphicsFilter(int index);
    void setSoundMode(int index);
    void setPlatform(int index);
    void setJoystick(int index);
    void setLanguage(int index, int listLength);
    void setCdDrive(int index, int driveCount);
    void setLoadGame(int index, const QString &itemText);

    // The Clear All values; the game, its language type and the toggles stay.
    void clearAll();

    static int clamp(int v, int low, int high);
    static int indexIn(int index, int count);
};
