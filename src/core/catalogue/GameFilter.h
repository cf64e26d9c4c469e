#pragma once

#include <QList>
#include <QString>

#include <array>

namespace Catalogue
{

// The filter codes of the game list.
enum GameFilter : int {
    AllGames = 0,
    SCUMMGames = 1,
    HumongousGames = 2,
    RevolutionGames = 3,
    OtherGames = 4,
    Demos = 5,
    FullGames = 6,
    InstalledGames = 7,
};

// One filter with its item of the game label's menu (PopupMenu4).
struct GameFilterInfo {
    int code;
    const char *menuItemName; // object name of the menu item
    int menuPosition;
    const char *menuCaption;
    const char *labelCaption; // caption of lblgame while the filter is shown
};

inline constexpr int FilterMenuItemCount = 8;

// The eight filters in the order of their menu items.
const std::array<GameFilterInfo, FilterMenuItemCount> &gameFilters();
// The filter of a code, or nullptr for an unknown code.
const GameFilterInfo *gameFilterByCode(int code);

// The check state of every menu item after checking the one at the given
// position; a position outside the menu leaves every item unchecked.
QList<bool> CheckFilterMenuItem(int position);

} // namespace Catalogue
