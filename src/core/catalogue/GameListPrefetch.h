#pragma once

#include "catalogue/GameList.h"

#include <optional>

// The start's first fill of the game list (All Games with their glyphs),
// read on a worker thread while the windows are being built, so a large
// catalogue does not wait for them nor they for it.
namespace Catalogue::GameListPrefetch
{

// Starts reading the catalogue when the file exists; nothing otherwise.
void start(const QString &catalogueFile);

// The fill of `filter` from `catalogueFile` when one was started for them
// and the file is unchanged since (waits for it); given once. Nothing
// otherwise: the caller fills the list itself.
std::optional<GameList> take(int filter, const QString &catalogueFile);

} // namespace Catalogue::GameListPrefetch
