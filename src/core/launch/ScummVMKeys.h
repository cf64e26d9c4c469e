#pragma once

// The keys of ScummVM's configuration file that the launcher reads or
// writes, each spelt here only.
namespace ScummVMKeys
{

// The section of ScummVM's own settings, as the launcher writes it.
inline constexpr char GlobalSection[] = "ScummVM";

inline constexpr char GfxMode[] = "gfx_mode";
inline constexpr char Scaler[] = "scaler";
inline constexpr char ScaleFactor[] = "scale_factor";
inline constexpr char MusicDriver[] = "music_driver";
inline constexpr char GameId[] = "gameid";
inline constexpr char EngineId[] = "engineid";
inline constexpr char Path[] = "path";
inline constexpr char SavePath[] = "savepath";
inline constexpr char Fullscreen[] = "fullscreen";
inline constexpr char AspectRatio[] = "aspect_ratio";
inline constexpr char Subtitles[] = "subtitles";
inline constexpr char MusicVolume[] = "music_volume";
inline constexpr char SfxVolume[] = "sfx_volume";
inline constexpr char SpeechVolume[] = "speech_volume";
inline constexpr char Tempo[] = "tempo";
inline constexpr char TalkSpeed[] = "talkspeed";
inline constexpr char Language[] = "language";
inline constexpr char Platform[] = "platform";
inline constexpr char CdRom[] = "cdrom";
inline constexpr char JoystickNum[] = "joystick_num";

} // namespace ScummVMKeys
