#pragma once

#include <QString>

// The launch options of the chosen game: one field per option control of
// the main window. Index fields hold -1 when nothing is selected.
struct TLaunchSettings {
    // A slider's range and the position it starts at and resets to.
    struct SliderRange {
        int minimum;
        int maximum;
        int byDefault;
        constexpr int clamp(int v) const { return v < minimum ? minimum : (v > maximum ? maximum : v); }
    };
    static constexpr SliderRange VolumeRange { 0, 255, 192 };
    static constexpr SliderRange MusicTempoRange { 50, 200, 100 };
    static constexpr SliderRange TalkSpeedRange { 0, 100, 60 };
    static constexpr SliderRange DebugLevelRange { 0, 10, 0 };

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
    int MusicVolume = VolumeRange.byDefault;
    int SfxVolume = VolumeRange.byDefault;
    int SpeechVolume = VolumeRange.byDefault;
    int MusicTempo = MusicTempoRange.byDefault;
    int TalkSpeed = TalkSpeedRange.byDefault;
    int DebugLevel = DebugLevelRange.byDefault;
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
    // A copy with the Clear All values.
    TLaunchSettings cleared() const;

    static int clamp(int v, int low, int high);
    static int indexIn(int index, int count);
};
