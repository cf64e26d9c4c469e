/*
 * Builds INI text in memory from section numbers alone, so the same count gives the same bytes on
 * every run. The catalogue and the configuration share target() for their section names, which
 * lets entries in one match entries in the other.
 */
#include "bench/BenchData.h"

#include <QFile>

namespace BenchData
{

QByteArray target(int i)
{
    return "game" + QByteArray::number(i);
}

QByteArray catalogue(int sections)
{
    static const char *kinds[] = { "SCUMM", "Humongous", "Revolution", "Other" };
    QByteArray out = ";This is where the extra settings for games are stored\r\n;\r\n\r\n";
    for (int i = 0; i < sections; ++i) {
        // The multiplier scatters the names so they are not in file order: with 10,000 sections,
        // section 1 gets number 7919 and section 2 gets 5838.
        out += "[" + target(i) + "]\r\nlongname=The Secret Of Adventure Game Number "
            + QByteArray::number((i * 7919) % sections) + "\r\ngametype=" + kinds[i % 4] + "\r\nIsDemo="
            + QByteArray::number(i % 2) + "\r\ncompatibility=" + QByteArray::number(i % 22) + "   \r\n\r\n\r\n";
    }
    return out;
}

QByteArray scummvmIni(int sections)
{
    QByteArray out = "[scummvm]\nversioninfo=2.7.0\nsavepath=/tmp/saves/\n\n";
    for (int i = 0; i < sections; ++i) {
        out += "[" + target(i * 5) + "]\ndescription=Game " + QByteArray::number(i) + "\npath=/games/" + target(i)
            + "\ngfx_mode=2x\nfullscreen=false\nmusic_volume=192\n"
              "sfx_volume=192\nspeech_volume=192\ntempo=100\ntalkspeed=60\n\n";
    }
    return out;
}

void writeFile(const QString &fileName, const QByteArray &data)
{
    QFile f(fileName);
    // A short write ends the program too, so no benchmark runs on a truncated file.
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(fileName));
}

} // namespace BenchData
