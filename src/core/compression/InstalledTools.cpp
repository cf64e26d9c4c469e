#include "compression/InstalledTools.h"

#include "compression/ToolCommand.h"
#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramLocator.h"
#include "platform/ProgramStarter.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace InstalledTools
{

namespace
{

constexpr int probeTimeoutMs = 30000;
constexpr int probeRate = 96;

// A speech file of one line: "SOU ", a "VCTL" block, and a voice file of
// a few samples of 8-bit sound at 11025 Hz.
QByteArray tinySpeechFile()
{
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end.
    QByteArray voice("Creative Voice File\x1a\x1a\x00\x0a\x01\x29\x11", 26);
    const int samples = 64;
    // The block length counts the two bytes written after it as well as the samples: 64 + 2 = 66,
    // which fits in its lowest byte.
    const int length = samples + 2;
    voice.append('\x01').append(char(length)).append('\0').append('\0');
    // Integer division gives 1000000 / 11025 = 90, so the byte stored is 256 - 90 = 166.
    voice.append(char(256 - 1000000 / 11025)).append('\0');
    for (int i = 0; i < samples; ++i)
        voice.append(char(i % 2 ? 100 : 156));
    voice.append('\0');
    return QByteArray("SOU \0\0\0\0VCTL\0\0\0\x10\0\0\0\0\0\0\0\0", 24) + voice;
}

bool writeFile(const QString &name, const QByteArray &data, bool executable = false)
{
    AtomicFile::Options options;
    if (executable)
        options.permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    try {
        AtomicFile::write(name, data, options);
    } catch (const EIniFileError &) {
        return false;
    }
    return true;
}

} // namespace

QString parseVersion(const QByteArray &versionOutput)
{
    // At least one dot is required, so "2.7.0" is found but a lone "2" is not.
    static const QRegularExpression number(QStringLiteral("\\b(\\d+(?:\\.\\d+)+)"));
    const QRegularExpressionMatch m = number.match(QString::fromLocal8Bit(versionOutput));
    return m.hasMatch() ? m.captured(1) : QString();
}

bool abrRateRecorded(const QByteArray &recordedArguments, int rate)
{
    const QList<QByteArray> words = recordedArguments.split('\n');
    // The rate must be the word right after "--abr". Stopping one short of the end keeps words[i +
    // 1] inside the list.
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        if (words[i] == "--abr" && words[i + 1] == QByteArray::number(rate))
            return true;
    }
    return false;
}

Probe probe(const QString &program)
{
    Probe result;
    result.program = program;
    if (program.isEmpty())
        return result;
    QTemporaryDir dir;
    if (!dir.isValid())
        return result;
    // Read before the trial, so a hint can still name the version when the trial fails.
    result.version
        = parseVersion(ProgramStarter::runAndRead(program, { QStringLiteral("--version") }, probeTimeoutMs, dir.path())
                           .standardOutput);

    // The stand-in records its arguments and leaves a result where lame
    // would, so the tool carries on as after a real encoding.
    const QString lame = dir.filePath(QStringLiteral("lame"));
    const QString record = dir.filePath(QStringLiteral("arguments"));
    const QString speech = dir.filePath(QStringLiteral("probe.sou"));
    const QString output = dir.filePath(QStringLiteral("out"));
    const QByteArray recordQuoted = "'" + QFile::encodeName(record).replace('\'', "'\\''") + "'";
    // The script writes one argument to a line, the form abrRateRecorded splits. Its empty loop
    // leaves the last argument in "last", which is where it puts the one-byte result.
    if (!writeFile(lame,
            "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + recordQuoted + "\nfor last; do :; done\nprintf x > \"$last\"\n",
            true)
        || !writeFile(speech, tinySpeechFile()) || !QDir().mkpath(output))
        return result;
    ProgramStarter::runAndRead(program,
        { QStringLiteral("--tool"), QStringLiteral("compress_scumm_sou"), QStringLiteral("--mp3"),
            QStringLiteral("--lame-path"), lame, QStringLiteral("--abr"), QString::number(probeRate),
            QStringLiteral("-o"), output, speech },
        probeTimeoutMs, dir.path());
    const RegularFile::Contents recorded = RegularFile::read(record);
    result.lameReached = recorded.status == RegularFile::Status::Read;
    result.abrReachesLame = result.lameReached && abrRateRecorded(recorded.data, probeRate);
    return result;
}

Probe installed()
{
    // Asked at every opening of the window; run once for each program.
    static QHash<QString, Probe> probes;
    const QString program = ProgramLocator::findInstalled(ToolCommands::toolsCliName());
    const auto known = probes.constFind(program);
    if (known != probes.constEnd())
        return *known;
    // An empty path is stored too; probe returns at once for it. A program replaced under the same
    // path keeps its old result until this process ends.
    const Probe p = probe(program);
    probes.insert(program, p);
    return p;
}

QString abrNotOfferedHint(const Probe &p)
{
    const QString tools = p.version.isEmpty() ? QStringLiteral("The installed scummvm-tools")
                                              : QStringLiteral("The installed scummvm-tools ") + p.version;
    if (!p.lameReached)
        return tools + QStringLiteral(" could not be tried: ABR is offered only where its rate is seen to reach lame");
    return tools + QStringLiteral(" never pass an ABR rate on to lame: they encode VBR instead");
}

AbrOffer abrOffer(int tool, const QString &toolsFolder)
{
    // With the tool's own program, or with nothing installed, the default AbrOffer is returned,
    // which offers ABR. No trial is run for it.
    if (ToolCommands::installedKind(tool, toolsFolder) != ToolCommand::Kind::ToolsCli2)
        return {};
    const Probe p = installed();
    if (p.abrReachesLame)
        return {};
    return { false, abrNotOfferedHint(p) };
}

} // namespace InstalledTools
