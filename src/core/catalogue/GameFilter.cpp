/*
 * Holds the fixed table of game list filters, finds a filter by its code and works out the menu's
 * check marks.
 */
#include "catalogue/GameFilter.h"

namespace Catalogue
{

const std::array<GameFilterInfo, FilterMenuItemCount> &gameFilters()
{
    // Rows stand in menu order, which differs from code order: InstalledGames has code 7 but
    // position 1, SCUMMGames code 1 but position 2. A code must therefore not serve as an index
    // into this table.
    static constexpr std::array<GameFilterInfo, FilterMenuItemCount> table { {
        { AllGames, "MenuFilterAllGames", 0, "All Games", "Game: Showing All Games" },
        { InstalledGames, "MenuFilterInstalledGames", 1, "Installed Games", "Game: Showing Installed Games" },
        { SCUMMGames, "MenuFilterSCUMMGames", 2, "SCUMM Games", "Game: Showing SCUMM Games" },
        { HumongousGames, "MenuFilterHumongousGames", 3, "Humongous Games", "Game: Showing Humongous Games" },
        { RevolutionGames, "MenuFilterRevolutionGames", 4, "Revolution Games", "Game: Showing Revolution Games" },
        { OtherGames, "MenuFilterOtherGames", 5, "Other Games", "Game: Showing Other Games" },
        { Demos, "MenuFilterDemos", 6, "Demos", "Game: Showing Demos" },
        { FullGames, "MenuFilterFullGames", 7, "Full Games", "Game: Showing Full Games" },
    } };
    return table;
}

// The result points into the static table, so it stays valid after the call and is not the
// caller's to free.
const GameFilterInfo *gameFilterByCode(int code)
{
    for (const GameFilterInfo &f : gameFilters()) {
        if (f.code == code)
            return &f;
    }
    return nullptr;
}

QList<bool> CheckFilterMenuItem(int position)
{
    QList<bool> checked(FilterMenuItemCount, false);
    if (position >= 0 && position < FilterMenuItemCount)
        checked[position] = true;
    return checked;
}

} // namespace Catalogue
