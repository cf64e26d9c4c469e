#pragma once

#include <QByteArray>
#include <QString>

// What the installed scummvm-tools program does with the window's
// settings, found by running it rather than by reading its help: its help
// offers settings that it never passes on to the encoder.
namespace InstalledTools
{

struct Probe {
    QString program; // empty: no scummvm-tools program is installed
    QString version; // "2.7.0"; empty when it gave none
    // The tool ran lame in the trial at all.
    bool lameReached = false;
    // "--abr <rate>" reaches lame as an ABR rate; without it the tool
    // encodes VBR whatever the rate.
    bool abrReachesLame = false;
};

// Runs the program twice in a temporary folder: once for its version, once
// on a tiny speech file with ABR chosen and a stand-in lame that records
// its arguments. The tools share their encoder options, so one tool tells
// for all.
Probe probe(const QString &program);

// The probe of the installed program, run once for each program found.
Probe installed();

// The version number of the program's --version line; empty without one.
QString parseVersion(const QByteArray &versionOutput);

// The lines the stand-in lame recorded carry the ABR rate asked for.
bool abrRateRecorded(const QByteArray &recordedArguments, int rate);

// Why the ABR mode is not offered, for the window's hint.
QString abrNotOfferedHint(const Probe &probe);

// Whether the program that runs the tool passes ABR on to lame: the tools'
// own programs are taken at their word, scummvm-tools' is probed (once).
struct AbrOffer {
    bool offered = true;
    QString hint; // why not, when not
};
AbrOffer abrOffer(int tool, const QString &toolsFolder);

} // namespace InstalledTools
