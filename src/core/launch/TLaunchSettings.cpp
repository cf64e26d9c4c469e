/*
 * Keeps the launch options within what their controls can show. Slider values are pulled to the
 * nearest bound, while list positions outside their list become -1, since a neighbouring entry
 * would be a different choice. The fields are public, so these rules hold only for values that
 * come through the setters.
 */
#include "launch/TLaunchSettings.h"

int TLaunchSettings::clamp(int v, int low, int high)
{
    return v < low ? low : (v > high ? high : v);
}

// With a count of 12, index 11 is kept and 12 gives -1; a count of 0 turns every index into -1.
int TLaunchSettings::indexIn(int index, int count)
{
    return index >= 0 && index < count ? index : -1;
}

void TLaunchSettings::setMusicVolume(int v)
{
    MusicVolume = VolumeRange.clamp(v);
}
void TLaunchSettings::setSfxVolume(int v)
{
    SfxVolume = VolumeRange.clamp(v);
}
void TLaunchSettings::setSpeechVolume(int v)
{
    SpeechVolume = VolumeRange.clamp(v);
}
void TLaunchSettings::setMusicTempo(int v)
{
    MusicTempo = MusicTempoRange.clamp(v);
}
void TLaunchSettings::setTalkSpeed(int v)
{
    TalkSpeed = TalkSpeedRange.clamp(v);
}
void TLaunchSettings::setDebugLevel(int v)
{
    DebugLevel = DebugLevelRange.clamp(v);
}

void TLaunchSettings::setGraphicsFilter(int index)
{
    GraphicsFilter = indexIn(index, GraphicsFilterCount);
}
void TLaunchSettings::setSoundMode(int index)
{
    SoundMode = indexIn(index, SoundModeCount);
}
void TLaunchSettings::setPlatform(int index)
{
    Platform = indexIn(index, PlatformCount);
}
void TLaunchSettings::setJoystick(int index)
{
    Joystick = indexIn(index, JoystickCount);
}
void TLaunchSettings::setLanguage(int index, int listLength)
{
    Language = indexIn(index, listLength);
}
void TLaunchSettings::setCdDrive(int index, int driveCount)
{
    CdDrive = indexIn(index, driveCount);
}

// No list length is known here, so only negative indexes are caught. The text is dropped with the
// selection, so no earlier item's text lingers.
void TLaunchSettings::setLoadGame(int index, const QString &itemText)
{
    LoadGame = index < 0 ? -1 : index;
    LoadGameText = LoadGame < 0 ? QString() : itemText;
}

void TLaunchSettings::clearAll()
{
    CdDrive = -1;
    GraphicsFilter = -1;
    // Sound mode goes to its first entry, not to the -1 a new object starts with.
    SoundMode = 0;
    Language = -1;
    Joystick = -1;
    Platform = -1;
    BootParam.clear();
    OtherOptions.clear();
    LoadGame = -1;
    LoadGameText.clear();
    GamePath.clear();
    SpeechVolume = VolumeRange.byDefault;
    MusicVolume = VolumeRange.byDefault;
    SfxVolume = VolumeRange.byDefault;
    MusicTempo = MusicTempoRange.byDefault;
    TalkSpeed = TalkSpeedRange.byDefault;
    DebugLevel = DebugLevelRange.byDefault;
}

TLaunchSettings TLaunchSettings::cleared() const
{
    TLaunchSettings copy = *this;
    copy.clearAll();
    return copy;
}
