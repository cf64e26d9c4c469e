// What the installed ScummVM prints when asked which games a folder holds
// and which music devices it has: any output parses without crashing, and
// every game found has an engine and a game id.
#include "launch/ScummVMAdaptation.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray output(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const ScummVMAdaptation::DetectedGame &game : ScummVMAdaptation::parseDetectedGames(output)) {
        if (game.engineId.isEmpty() || game.gameId.isEmpty())
            std::abort();
    }
    (void)ScummVMAdaptation::systemMidiDevice(ScummVMAdaptation::parseMusicDevices(output));
    return 0;
}
