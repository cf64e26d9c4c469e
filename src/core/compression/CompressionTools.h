#pragma once

#include <QString>
#include <QStringList>

// The four compressing tools, their compressors and the values the Tools
// window offers for them.
namespace CompressionTools
{

enum class Compressor {
    Mp3 = 0,
    Vorbis = 1,
    Flac = 2,
};

enum class Mp3Mode {
    Vbr = 0,
    Abr = 1,
};

struct ToolInfo {
    QString item; // in the tool list
    QString groupCaption;
    QString program; // the tool's own program, bare
    QStringList extensions; // result extension by compressor
    bool resultBesideChosenFile; // else in the tools folder
    QString filter; // the open dialog's: description|patterns
};

constexpr int toolCount = 4;
// Tool 1's result lands beside the chosen file, with its leftovers.
constexpr int simonTool = 1;

// The tool of the index (0 to 3; anything else gives tool 0).
const ToolInfo &tool(int index);
QStringList toolItems();
QString extension(int tool, Compressor compressor);

QStringList compressorItems();
QStringList modeItems();

// Bitrate lists: the Mp3 one, and Vorbis's with "None" first.
QStringList mp3Bitrates();
QStringList vorbisBitrates();
// "0" up to the highest quality number.
QStringList qualityItems(int highest);

// The choices of the window, the values as the lists show them.
struct EncoderChoices {
    Compressor compressor = Compressor::Mp3;
    Mp3Mode mode = Mp3Mode::Vbr;
    int abrBitrate = 256;
    QString vbrMin = QStringLiteral("24");
    QString vbrMax = QStringLiteral("24");
    QString vbrQuality = QStringLiteral("4");
    QString mpegQuality = QStringLiteral("2");
    QString flacOptions = QStringLiteral("--best -b 1152 -f");
};

// The defaults of each compressor, where they differ from Mp3's.
EncoderChoices defaultsFor(Compressor compressor);
constexpr int abrMinimum = 4;
constexpr int abrMaximum = 310;

// The compressor options of the tool's command line, the parts joined by
// single spaces, values as they stand ("None" included).
QString GetEncoderOptions(const EncoderChoices &choices);

} // namespace CompressionTools
