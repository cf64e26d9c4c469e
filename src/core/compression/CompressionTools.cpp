/*
 * Holds the fixed table of compressing tools, the lists of values offered for their settings, and
 * the step that turns a set of choices into option text. A Compressor value doubles as an index
 * into a tool's extensions, so the enum, the table and the item lists must keep the same order.
 * The option text made here is used as it stands for the tools' own programs, while ToolCommand
 * adapts it for scummvm-tools.
 */
#include "compression/CompressionTools.h"

namespace CompressionTools
{

const ToolInfo &tool(int index)
{
    static const ToolInfo tools[toolCount] = {
        { QStringLiteral("Compress .SOU files (SCUMM Games)"), QStringLiteral("Compress .sou files"),
            QStringLiteral("compress_scumm_sou"),
            { QStringLiteral(".so3"), QStringLiteral(".sog"), QStringLiteral(".sof") }, false,
            QStringLiteral("Monster.sou files|*.sou") },
        { QStringLiteral("Compress Simon The Sorcerer 1+2 datafiles"),
            QStringLiteral("Compress Simon The Sorcerer 1+2 datafiles"), QStringLiteral("compress_simon"),
            { QStringLiteral(".mp3"), QStringLiteral(".ogg"), QStringLiteral(".fla") }, true,
            QStringLiteral("VOC + WAV files|*.voc;*.wav") },
        { QStringLiteral("Compress SAGA engine sound files"), QStringLiteral("Compress SAGA engine sound files"),
            QStringLiteral("compress_saga"), { QStringLiteral(".mp3"), QStringLiteral(".ogg"), QStringLiteral(".fla") },
            false, QStringLiteral("All files|*.*") },
        { QStringLiteral("Compress Broken Sword 2 sound and music"),
            QStringLiteral("Compress Broken Sword 2 sound and music"), QStringLiteral("compress_sword2"),
            { QStringLiteral(".cl3"), QStringLiteral(".clg"), QStringLiteral(".clf") }, false,
            QStringLiteral("Clu files|*.clu;") },
    };
    // The table is static, so the returned reference stays valid after the call. An index such as
    // -1 or 4 falls back to entry 0 instead of reading outside it.
    return tools[index >= 0 && index < toolCount ? index : 0];
}

QStringList toolItems()
{
    QStringList items;
    for (int i = 0; i < toolCount; ++i)
        items.append(tool(i).item);
    return items;
}

QString extension(int toolIndex, Compressor compressor)
{
    // With tool 3 and Vorbis, index 1 picks ".clg". value() gives an empty string for an index
    // past the list, where [] would not be allowed.
    return tool(toolIndex).extensions.value(static_cast<int>(compressor));
}

QStringList compressorItems()
{
    // The positions match the Compressor values: Mp3 0, Vorbis 1, Flac 2.
    return { QStringLiteral("Mp3 (default)"), QStringLiteral("Vorbis"), QStringLiteral("Flac") };
}

QStringList modeItems()
{
    return { QStringLiteral("VBR (default)"), QStringLiteral("ABR") };
}

QStringList mp3Bitrates()
{
    return { QStringLiteral("8"), QStringLiteral("16"), QStringLiteral("24"), QStringLiteral("32"),
        QStringLiteral("40"), QStringLiteral("48"), QStringLiteral("56"), QStringLiteral("64"), QStringLiteral("80"),
        QStringLiteral("96"), QStringLiteral("112"), QStringLiteral("128"), QStringLiteral("144"),
        QStringLiteral("160") };
}

QStringList vorbisBitrates()
{
    // "None" moves each bitrate one place down, so an index into this list does not fit the Mp3
    // list.
    return QStringList { QStringLiteral("None") } + mp3Bitrates();
}

QStringList qualityItems(int highest)
{
    QStringList items;
    // The highest number is included: 9 gives ten items, and a negative number gives none.
    for (int i = 0; i <= highest; ++i)
        items.append(QString::number(i));
    return items;
}

EncoderChoices defaultsFor(Compressor compressor)
{
    EncoderChoices choices;
    choices.compressor = compressor;
    // Vorbis shares the vbr fields with Mp3, so their starting values are replaced here. Flac
    // keeps the struct's defaults, as its options read flacOptions alone.
    if (compressor == Compressor::Vorbis) {
        choices.vbrMin = QStringLiteral("None");
        choices.vbrMax = QStringLiteral("None");
        choices.vbrQuality = QStringLiteral("3");
    }
    return choices;
}

QString GetEncoderOptions(const EncoderChoices &c)
{
    QStringList parts;
    // With the defaults, Mp3 gives "--mp3 --vbr -b 24 -B 24 -V 4 -q 2" and, in ABR mode, "--mp3
    // --abr -b 256 -q 2". The Vorbis defaults give "--vorbis -m None -M None -q 3".
    switch (c.compressor) {
    case Compressor::Mp3:
        if (c.mode == Mp3Mode::Vbr)
            parts = { QStringLiteral("--mp3"), QStringLiteral("--vbr"), QStringLiteral("-b"), c.vbrMin,
                QStringLiteral("-B"), c.vbrMax, QStringLiteral("-V"), c.vbrQuality, QStringLiteral("-q"),
                c.mpegQuality };
        else
            parts = { QStringLiteral("--mp3"), QStringLiteral("--abr"), QStringLiteral("-b"),
                QString::number(c.abrBitrate), QStringLiteral("-q"), c.mpegQuality };
        break;
    case Compressor::Vorbis:
        parts = { QStringLiteral("--vorbis"), QStringLiteral("-m"), c.vbrMin, QStringLiteral("-M"), c.vbrMax,
            QStringLiteral("-q"), c.vbrQuality };
        break;
    case Compressor::Flac:
        // An empty field still leaves the separating space.
        parts = { QStringLiteral("--flac"), c.flacOptions };
        break;
    }
    return parts.join(u' ');
}

} // namespace CompressionTools
