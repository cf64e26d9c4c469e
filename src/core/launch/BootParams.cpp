/*
 * Supplies the boot-parameter items of each game type and the rules for what the box accepts and
 * yields. One constant table is the source: on first use its rows are turned into ready item texts
 * keyed by type, and separately into the list of type names, so both follow the table.
 * FillBootParamList() then only looks up a finished list. Going the other way, numberOf() cuts an
 * item back to the number that opens it, which relies on the colon that itemText() puts right
 * after that number.
 */
#include "launch/BootParams.h"

#include <QHash>
#include <QList>

namespace BootParams
{

namespace
{

// Decides whether a number's text is looked up at all. With All each number of the row qualifies,
// with None not one does, and with Listed just those repeated in describedNumbers. DOTT uses None,
// FOA and MI2 use Listed, and the other types use All.
enum class Described { All, None, Listed };

// One row of the table. Rows are filled by position, so the order of these fields must match the
// braces in lists(); moving a field here means moving its part in each row.
struct BootList {
    // The key under which the items are stored. It must be unique: a second row of the same type
    // would replace the first in itemsByType(), while types() would name it twice. It is converted
    // as Latin-1, unlike the texts, so keep it to ASCII.
    const char *type;
    QList<int> numbers; // list order, repeats included
    Described described;
    QList<int> describedNumbers; // for Described::Listed
    // Descriptions by number, valid for this type alone: 222 is "Outside the Kickstand" in FT but
    // "Carnival: Midway" in SamAndMax. The pointers refer to string literals, which live as long
    // as the program, so nothing has to free them. A number listed twice needs only one text, as
    // 220 in CMI shows.
    QHash<int, const char *> texts;
};

// clang-format off
const QList<BootList> &lists()
{
    // Built on the first call and shared afterwards; the language runs this initialisation once
    // even when several threads arrive together. The order is as written, not numeric: DOTT has 11
    // before 10, and MI2 has 501 before 450. Sorting the numbers or dropping repeats would change
    // the returned items, as MI2Demo both starts and ends with 11111. To describe another number
    // of MI2 or FOA, add it to the row's describedNumbers as well as to its texts; one without the
    // other shows nothing.
    static const QList<BootList> all{
    {"Sword1",
     {
        0, 1, 2, 3, 4, 5, 7, 8, 11, 12, 14, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 31, 32, 35, 36, 37, 38, 39,
        40, 45, 47, 48, 49, 50, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 65, 66, 67, 69, 71, 72, 73, 80, 99, 956,
        957, 958, 959, 960, 961, 962
     },
     Described::All,
     {},
     {
        {0, "Intro"}, {1, "Paris: Street café"}, {2, "Paris: Inside the café"}, {3, "Paris: Alley with the manhole"},
        {4, "Paris: Sewers"}, {5, "Paris: Sewers, further in"}, {7, "Paris: Nico's apartment"},
        {8, "Paris: Outside Nico's apartment"}, {11, "Paris: Hotel Ubu"}, {12, "Paris: Hotel Ubu, upstairs"},
        {14, "Paris: Costume shop"}, {17, "Paris: Crune Museum"}, {18, "Paris: Montfaucon"},
        {19, "Ireland: Lochmarne"}, {20, "Ireland: The pub"}, {21, "Ireland: Behind the pub"},
        {22, "Ireland: Field below the castle"}, {23, "Ireland: Castle ruins"},
        {24, "Ireland: Castle courtyard (the goat)"}, {25, "Ireland: Castle excavation"},
        {26, "Ireland: Secret chamber"}, {27, "Paris: Nico's apartment (back from Ireland)"},
        {31, "Paris: Hospital"}, {32, "Paris: Hospital ward"}, {35, "Paris: Crune Museum (return)"},
        {36, "Paris: Museum at night"}, {37, "Paris: Montfaucon (return)"}, {38, "Paris: Nico's apartment (return)"},
        {39, "Paris: Hotel Ubu (return)"}, {40, "Paris: Street café (return)"}, {45, "Syria: Marib street"},
        {47, "Syria: Club Alamut"}, {48, "Paris: Nico's apartment (during Syria)"}, {49, "Syria: Bull's Head Hill"},
        {50, "Syria: Cave under Bull's Head Hill"}, {53, "Syria: Marib market"}, {54, "Syria: Club Alamut (return)"},
        {55, "Syria: Leaving Marib"}, {56, "Spain: Villa gates"}, {57, "Spain: Villa garden"},
        {58, "Spain: Villa de Vasconcellos"}, {59, "Spain: Mausoleum"}, {60, "Spain: The well"},
        {61, "Spain: Mausoleum crypt"}, {62, "Spain: Chess Puzzle"}, {63, "Night train: Boarding"},
        {65, "Night train: Corridor"}, {66, "Night train: Compartment"}, {67, "Night train: Luggage van"},
        {69, "Night train: Last carriage"}, {71, "Scotland: Outside the church"}, {72, "Scotland: Church"},
        {73, "Scotland: Templar ritual chamber"}, {80, "Paris map"}, {99, "Ending"},
        {956, "Villa gates (2nd visit)"}, {957, "Villa garden (2nd visit)"},
        {958, "Villa de Vasconcellos (2nd visit)"}, {959, "Mausoleum (2nd visit)"}, {960, "The well (2nd visit)"},
        {961, "Mausoleum crypt (2nd visit)"}, {962, "Chess Puzzle (2nd visit)"}
     }},
    {"DOTT",
     {
        7, 9, 11, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
        36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 89, 111, 121,
        122, 131, 141, 151, 161, 177, 199, 201, 202, 221, 222, 223, 225, 232, 242, 252, 262, 272, 273, 301, 323, 333,
        346, 345, 353, 363, 370, 401, 408, 444, 565, 555, 567, 600, 601, 602, 603, 604, 605, 701, 702, 703, 704, 705,
        706, 707, 708, 709, 710, 969, 979, 989, 990, 991, 993, 994, 995, 996, 997, 998, 999, 1000, 1001, 1002, 1003,
        1004
     },
     Described::None,
     {},
     {}},
    {"FT",
     {
        193, 194, 195, 196, 197, 200, 210, 222, 242, 300, 333, 353, 360, 361, 370, 380, 399, 400, 401, 444, 446, 450,
        495, 496, 500, 505, 509, 510, 530, 535, 545, 546, 550, 551, 552, 556, 575, 580, 585, 600, 650, 660, 661, 662,
        666, 670, 680, 690, 700, 797, 798, 799, 800, 840, 850, 900, 910, 920, 930, 940, 950
     },
     Described::All,
     {},
     {
        {193, "The Chrysler demo."}, {194, "Intro: On the highway"}, {195, "Intro: Corley meets the Polecats"},
        {196, "Intro: Ben turns down Ripburger"}, {197, "Intro: Thrown in the dumpster"},
        {200, "Dumpster behind the Kickstand"}, {210, "Kickstand bar"}, {222, "Outside the Kickstand"},
        {242, "Crash on the highway"}, {300, "Melonweed"}, {333, "Maureen's garage"}, {353, "Todd's place"},
        {360, "Todd's cellar"}, {361, "Climbing out of Todd's cellar"}, {370, "Getting gas"}, {380, "Bike repaired"},
        {399, "Back on the road"}, {400, "Corley's murder"}, {401, "Framed for the murder"}, {444, "On the run"},
        {446, "Looking for Maureen"}, {450, "Highway"}, {495, "Old Mine Road"}, {496, "Old Mine Road: Ambush"},
        {500, "Road battles"}, {505, "Road battle: Chain"}, {509, "Road battle: 2x4"},
        {510, "Road battle: Rottwheelers"}, {530, "Road battle: Cavefish"}, {535, "Cavefish's goggles"},
        {545, "Vultures' hideout"}, {546, "Vultures' hideout: Maureen"}, {550, "Vultures' hideout: Inside"},
        {551, "Vultures' hideout: Planning"}, {552, "Leaving the hideout"}, {556, "Back on the highway"},
        {575, "Gorge"}, {580, "Gorge: Ramp"}, {585, "Gorge: The jump"}, {600, "Demolition derby"},
        {650, "Derby: Arena"}, {660, "Derby: Gas tank"}, {661, "Derby: Jump"}, {662, "Derby: Winning the derby"},
        {666, "Derby: Getaway"}, {670, "Corley Motors"}, {680, "Corley Motors: Factory"},
        {690, "Corley Motors: Photographer's film"}, {700, "Shareholders' meeting"},
        {797, "Sneaking into the meeting"}, {798, "Projection booth"}, {799, "Meeting hall"},
        {800, "Ripburger exposed"}, {840, "The film is shown"}, {850, "Corley's will"},
        {900, "Finale: Highway chase"}, {910, "Finale: Ripburger's plane"}, {920, "Finale: Cargo hold"},
        {930, "Finale: The bomb"}, {940, "Finale: Ripburger"}, {950, "Finale: Finale"}
     }},
    {"FTDosDemo",
     {
        123, 124, 126, 191, 200, 222, 242, 300, 333, 353, 360, 361, 370, 399, 400, 401, 444, 446, 450, 499, 500, 510,
        555, 556, 575, 650, 660, 666, 670, 680, 690, 700, 798, 799, 800, 840, 850
     },
     Described::All,
     {},
     {
        {123, "The Chrysler demo."}, {124, "Demo intro"}, {126, "Demo intro skipped"}, {191, "Title screen"},
        {200, "Dumpster behind the Kickstand"}, {222, "Outside the Kickstand"}, {242, "Crash on the highway"},
        {300, "Melonweed"}, {333, "Maureen's garage"}, {353, "Todd's place"}, {360, "Todd's cellar"},
        {361, "Climbing out of Todd's cellar"}, {370, "Getting gas"}, {399, "Back on the road"},
        {400, "Corley's murder"}, {401, "Framed for the murder"}, {444, "On the run"}, {446, "Looking for Maureen"},
        {450, "Highway"}, {499, "Old Mine Road"}, {500, "Road battles"}, {510, "Road battle: Rottwheelers"},
        {555, "Leaving the hideout"}, {556, "Back on the highway"}, {575, "Gorge"}, {650, "Derby: Arena"},
        {660, "Derby: Gas tank"}, {666, "Derby: Getaway"}, {670, "Corley Motors"}, {680, "Corley Motors: Factory"},
        {690, "Corley Motors: Photographer's film"}, {700, "Shareholders' meeting"}, {798, "Projection booth"},
        {799, "Meeting hall"}, {800, "Ripburger exposed"}, {840, "The film is shown"}, {850, "Corley's will"}
     }},
    {"FOA",
     {
        100, 101, 145, 146, 666, 667, 668, 787, 878, 888, 879, 909, 1102, 1103, 1104, 1111, 1112, 1120, 1121, 1122,
        1123, 1130, 1162, 1181, 1432, 2543, 2728, 2920, 3142, 3654, 3838, 3939, 3941, 3940, 4040, 4041, 4061, 4062,
        4063, 4122, 4141, 4242, 4343, 4765, 4851, 4852, 4853, 4854, 4855, 4949, 4950, 4951, 4952, 4953, 4954, 4955,
        4956, 4957, 4958, 4959, 4960, 4962, 4963, 4964, 4995, 5000, 5001, 5002, 5003, 5005, 5234, 5555, 5557, 5558,
        5559, 5560, 5561, 5562, 5563, 5564, 5876, 5877, 5885, 5886, 5999, 6000, 6001, 6002, 6003, 6004, 6005, 6010,
        6011, 6345, 6665, 6666, 6667, 6668, 6669, 7456, 7777, 8100, 8567, 8888, 8889, 8890, 9000, 9001, 9101, 9102,
        9103, 9104, 9105, 9106, 9191, 9554, 9555, 9556, 9557, 9558, 9559, 9678, 9900, 9901, 9902, 9903, 9904, 9905,
        9909, 26143, 57663
     },
     Described::Listed,
     {26143, 57663},
     {
        {26143, "Wits path"}, {57663, "Fists path"}
     }},
    {"LoomFMTowns",
     {
        0, 1, 2
     },
     Described::All,
     {},
     {{0, "Practice Mode (Default)"}, {1, "Standard Mode"}, {2, "Expert Mode"}}},
    {"MI1",
     {
        1, 2, 3, 4, 5, 6, 7, 110, 111, 112, 113, 114, 115, 213, 321, 332, 333, 334, 353, 408, 415, 444, 456, 501,
        555, 666, 707, 759, 777, 789, 800, 878, 888, 900, 999, 1111, 1212, 1436, 2221, 2222, 2299, 3777, 4313, 4444,
        5555, 6342, 6565, 6666, 6767, 7777, 7981, 8742, 8888, 8889, 8989, 9432
     },
     Described::All,
     {},
     {
        {1, "Monkey Island"}, {2, "Mêlée Island: Lookout point"}, {3, "Mêlée Island: Dock"},
        {4, "Mêlée Island: SCUMM Bar"}, {5, "Mêlée Island: SCUMM Bar kitchen"},
        {6, "Mêlée Island: The important-looking pirates"}, {7, "Mêlée Island: Town"},
        {110, "Mêlée Island: Voodoo shop"}, {111, "Mêlée Island: Store"}, {112, "Mêlée Island: Jail"},
        {113, "Mêlée Island: Map"}, {114, "Mêlée Island: Forest"},
        {115, "Mêlée Island: Clearing with the circus tent"}, {213, "Circus: Fettucini Brothers"},
        {321, "Sword training with Captain Smirk"}, {332, "Insult sword fighting on the road"},
        {333, "Sword Master Carla"}, {334, "The troll on the bridge"}, {353, "Treasure hunt in the forest"},
        {408, "Governor's mansion"}, {415, "The Idol of Many Hands"}, {444, "Underwater at the dock"},
        {456, "Meeting Elaine"}, {501, "Recruiting Otis"}, {555, "Recruiting Meathook"},
        {666, "Stan's Previously Owned Vessels"}, {707, "Part Two: The Journey"}, {759, "The Sea Monkey: Deck"},
        {777, "The Sea Monkey: Captain's cabin"}, {789, "The Sea Monkey: Galley"}, {800, "Fired from the cannon"},
        {878, "Monkey Island: Herman Toothrot"}, {888, "Monkey Island: The fort"},
        {900, "Monkey Island: River fork"}, {999, "Monkey Island: Cliffs"},
        {1111, "Monkey Island: Cannibal village"}, {1212, "Monkey Island: Giant Monkey Head"},
        {1436, "Under Monkey Island: Catacombs"}, {2221, "Under Monkey Island: Navigator's head"},
        {2222, "LeChuck's ghost ship"}, {2299, "Ghost ship: Crew's quarters"}, {3777, "Ghost ship: Voodoo root"},
        {4313, "Monkey Island: Root beer from the cannibals"}, {4444, "Part Four: Guybrush Kicks Butt"},
        {5555, "Mêlée Island: Back at the dock"}, {6342, "Mêlée Island: Ghosts in the town"},
        {6565, "Mêlée Island: Church wedding"}, {6666, "Fighting LeChuck"}, {6767, "Mêlée Island: Grog machine"},
        {7777, "Ending: Fireworks"}, {7981, "Ending: Guybrush and Elaine"}, {8742, "End credits"},
        {8888, "Intro: Credits"}, {8889, "Title screen"}, {8989, "Intro: Lookout point"},
        {9432, "Monkey Island Beach"}
     }},
    {"MI2",
     {
        123, 213, 300, 323, 332, 333, 353, 400, 408, 409, 415, 456, 494, 495, 498, 500, 501, 450, 596, 598, 600, 619,
        666, 667, 668, 669, 675, 676, 677, 704, 707, 714, 726, 800, 818, 819, 820, 850, 878, 887, 888, 890, 897, 898,
        899, 900, 906, 907, 908, 909, 910, 989, 993, 994, 995, 996, 997, 998, 999, 1000, 1001, 1050, 1100, 1297,
        1298, 1300, 1350, 1550, 1600, 1700, 1800, 1850, 1967, 1968, 1974, 1976, 1977, 1978, 1984, 1985, 1989, 1991,
        1992, 1993, 1998, 1999, 2001, 2010, 2061, 3383, 4478, 6711, 8811, 9000, 9065, 9066, 9090, 9898, 9999, 10001
     },
     Described::Listed,
     {123, 213, 300, 323, 332, 333, 353, 400, 408, 409, 415, 456, 494, 495, 498, 500, 450, 600,
          800, 850, 900, 1000, 1050, 1100, 1300, 1350, 1550, 1600, 1700, 1800, 1850, 10001},
     {
        {123, "Scabb Island: Woodtick"}, {213, "Scabb Island: Bloody Lip Bar & Grill"},
        {300, "Scabb Island: Largo's room at the inn"}, {323, "Scabb Island: Laundry"},
        {332, "Scabb Island: Voodoo Lady's swamp"}, {333, "Scabb Island: Cemetery"},
        {353, "Scabb Island: Largo's voodoo doll"}, {400, "Part Two: Four Map Pieces"}, {408, "Phatt Island: Jail"},
        {409, "Phatt Island: Phatt City"}, {415, "Phatt Island: Library"},
        {456, "Phatt Island: Governor Phatt's mansion"}, {494, "Booty Island: Dock"},
        {495, "Booty Island: Antique shop"}, {498, "Booty Island: Spitting contest"},
        {500, "Booty Island: Elaine's mansion"}, {450, "Phatt Island: Fishing contest"},
        {600, "Scabb Island: Wally's map shop"}, {800, "Part Three: LeChuck's Fortress"},
        {850, "LeChuck's fortress: Torture chamber"}, {900, "Part Four: Dinky Island"},
        {1000, "Dinky Island: Herman Toothrot"}, {1050, "Dinky Island: X marks the spot"},
        {1100, "Big Whoop tunnels"}, {1300, "Tunnels: LeChuck's voodoo doll"}, {1350, "Tunnels: Fight with LeChuck"},
        {1550, "Tunnels: The truth about LeChuck"}, {1600, "Ending: Amusement park"}, {1700, "Ending: Elaine"},
        {1800, "Ending: Credits"}, {1850, "Ending: After the credits"}, {10001, "Opening credits"}
     }},
    {"MI2Demo",
     {
        11111, 123, 409, 456, 498, 500, 598, 666, 667, 818, 819, 820, 878, 890, 898, 899, 989, 1974, 1984, 1990,
        2010, 10001, 11111
     },
     Described::All,
     {},
     {
        {11111, "Beach"}, {123, "Woodtick"}, {409, "Bloody Lip Bar & Grill"}, {456, "Largo's room at the inn"},
        {498, "Laundry"}, {500, "Woodsmith"}, {598, "Wally's map shop"}, {666, "Voodoo Lady's swamp"},
        {667, "International House of Mojo"}, {818, "Cemetery"}, {819, "Cemetery: Digging"},
        {820, "Scabb Island map"}, {878, "Swamp: Coffin boat"}, {890, "Voodoo doll of Largo"},
        {898, "The doll used on Largo"}, {899, "Largo leaves"}, {989, "End of the demo"},
        {1974, "Campfire on the beach"}, {1984, "Telling the story of LeChuck"}, {1990, "Intro: LucasArts logo"},
        {2010, "Title screen"}, {10001, "Opening credits"}
     }},
    {"CMI",
     {
        199, 200, 202, 205, 215, 220, 220, 226, 230, 240, 241, 245, 250, 255, 260, 270, 275, 280, 281, 282, 285, 290,
        291, 300, 350, 400, 450, 460, 465, 470, 475, 480, 500, 502, 590, 595, 600, 605, 610, 615, 620, 630, 649, 650,
        655, 660, 680, 690, 700, 710, 715, 720, 900, 950, 1000
     },
     Described::All,
     {},
     {
        {199, "stop the music"}, {200, "bumper car at sea"}, {202, "LeChuck's ship: cargo hold"},
        {205, "LeChuck's ship: cannon deck"}, {215, "LeChuck blown up"}, {220, "Elaine turned to gold"},
        {226, "Plunder Island: Elaine's fort"}, {230, "Plunder Island: Puerto Pollo"},
        {240, "Plunder Island: Blondebeard's Chicken Shoppe"}, {241, "Plunder Island: barbershop"},
        {245, "Plunder Island: theater"}, {250, "Plunder Island: Danjer Cove"}, {255, "Plunder Island: jungle"},
        {260, "Plunder Island: beach"}, {270, "the Sea Cucumber"}, {275, "ship combat"},
        {280, "insult sword fighting at sea"}, {281, "Captain Rottingham"}, {282, "ship combat: Rottingham's ship"},
        {285, "the crew: Haggis, Bill and Edward"}, {290, "sailing to Blood Island"}, {291, "reaching Blood Island"},
        {300, "Blood Island: beach"}, {350, "Blood Island: hotel"}, {400, "Blood Island: lighthouse"},
        {450, "Blood Island: cemetery"}, {460, "Blood Island: family crypt"},
        {465, "Blood Island: Stan's Previously Owned Crypts"}, {470, "Blood Island: jungle"},
        {475, "Blood Island: the diamond ring"}, {480, "Skull Island"}, {500, "Blood Island: Elaine restored"},
        {502, "Blood Island: Elaine kidnapped"}, {590, "Blood Island: dock"},
        {595, "setting sail for Monkey Island"}, {600, "Monkey Island"}, {605, "Monkey Island: beach"},
        {610, "Monkey Island: jungle"}, {615, "Monkey Island: LeChuck's lair"},
        {620, "Monkey Island: captured by LeChuck"}, {630, "Monkey Island: Elaine's rescue"},
        {649, "the carnival gates"}, {650, "carnival: midway"}, {655, "carnival: games"},
        {660, "carnival: roller coaster"}, {680, "roller coaster ride"}, {690, "roller coaster: the snow"},
        {700, "snowy mountain"}, {710, "LeChuck in the snow"}, {715, "the avalanche"}, {720, "after the avalanche"},
        {900, "the final fight"}, {950, "ending"}, {1000, "carnival"}
     }},
    {"SamAndMax",
     {
        101, 211, 212, 221, 222, 223, 233, 301, 402, 403, 404, 405, 409, 501, 503, 515, 516, 517, 518, 600, 650, 651,
        652, 701, 711, 911, 1001, 1002, 1050, 1107, 1113, 1150, 1199, 1210, 1290, 1301, 1400, 1410, 1420, 1430, 1501,
        1502, 1503, 1506
     },
     Described::All,
     {},
     {
        {101, "Office with flashlight"}, {211, "Office"}, {212, "Street outside the office"},
        {221, "Carnival: Entrance"}, {222, "Carnival: Midway"}, {223, "Carnival: Freak show tent"},
        {233, "Carnival: Tunnel of Love"}, {301, "Carnival: Wak-a-Rat"},
        {402, "Carnival: Trixie and Bruno's trailer"}, {403, "Carnival: Cone of Tragedy"}, {404, "Snuckey's"},
        {405, "Snuckey's: Inside"}, {409, "Road map"}, {501, "World's Largest Ball of Twine"},
        {503, "Ball of Twine: Restaurant"}, {515, "Ball of Twine: Viewer"}, {516, "Ball of Twine: Gift shop"},
        {517, "Ball of Twine: Tram"}, {518, "Ball of Twine: Top"}, {600, "Celebrity Vegetable Museum"},
        {650, "Mystery Vortex"}, {651, "Mystery Vortex: Inside"}, {652, "Mystery Vortex: The room"},
        {701, "Frog Rock"}, {711, "Frog Rock: Night"}, {911, "Office: New assignment"}, {1001, "Gator Golf"},
        {1002, "World of Fish"}, {1050, "Dino Bungee National Memorial"}, {1107, "Mount Rushmore"},
        {1113, "Mount Rushmore: The heads"}, {1150, "Highway Surfing"}, {1199, "Car Bomb"}, {1210, "Bumpusville"},
        {1290, "Bumpusville: Conroy Bumpus"}, {1301, "Bumpusville: Mansion"}, {1400, "Bigfoot gathering"},
        {1410, "Bigfoot gathering: Ceremony"}, {1420, "Bigfoot gathering: Conroy Bumpus"},
        {1430, "Bigfoot gathering: The showdown"}, {1501, "Ending"}, {1502, "Ending: Bruno and Trixie"},
        {1503, "Ending: Back at the office"}, {1506, "End credits"}
     }},
    {"SamAndMaxMacDemo",
     {
        -1
     },
     Described::All,
     {},
     {{-1, "Skip load sounds (Mac Demo Only)"}}},
    {"DigDemo",
     {
        300, 305, 310
     },
     Described::All,
     {},
     {{300, "Skip intro movies"}, {305, "Outside wrecked alien ship"}, {310, "Canyon"}}},
    };
    // The reference is to the static table, so it stays valid for the rest of the program and no
    // row is copied.
    return all;
}
// clang-format on

QString itemText(const BootList &list, int number)
{
    // The colon follows the number even when no description comes after it, so 7 in DOTT becomes
    // "7:" and numberOf() still gets back "7". A negative number keeps its sign, giving "-1:".
    const QString head = QString::number(number) + QLatin1Char(':');
    // The membership test is reached only for Listed. In MI2, 500 is among the described numbers
    // and goes on to its text, while 501 is in the numbers alone and ends as "501:". The search is
    // linear, which costs little because itemsByType() makes each item just once.
    const bool described = list.described == Described::All
        || (list.described == Described::Listed && list.describedNumbers.contains(number));
    // The null default marks a number that has no text. value() only reads, so asking for an
    // absent number adds nothing to the hash.
    const char *text = list.texts.value(number, nullptr);
    // A described number without its text shows as undescribed, which the list counts catch.
    if (!described || !text)
        return head;
    // The literals are decoded as UTF-8 because some hold accented letters, as in "Mêlée Island";
    // Latin-1 would turn each of those into two wrong characters. In CMI, 220 ends up as "220:
    // Elaine turned to gold".
    return head + QLatin1Char(' ') + QString::fromUtf8(text);
}

// Prepares the item texts of all types together, so that a later request costs one hash lookup
// however long the list is. The hash keeps the rows in no useful order, which is why types() goes
// back to the table.
const QHash<QString, QStringList> &itemsByType()
{
    // The lambda runs on the first call only. It calls lists() while this static is still being
    // initialised, which works because the table does not depend on the items; a table that called
    // back into this function would enter its own unfinished initialisation.
    static const QHash<QString, QStringList> items = [] {
        QHash<QString, QStringList> byType;
        // Each row gets an entry, DOTT included: its items are bare numbers such as "7:", not an
        // empty list, so a type without descriptions can be told from an unknown type.
        for (const BootList &list : lists()) {
            QStringList texts;
            // Walks the numbers and not the texts, which keeps the written order and the repeats:
            // CMI gets its item for 220 twice in a row. A text whose number is missing from the
            // numbers would therefore never appear.
            for (int number : list.numbers)
                texts.append(itemText(list, number));
            byType.insert(QString::fromLatin1(list.type), texts);
        }
        return byType;
    }();
    return items;
}

} // namespace

// Names the types in table order, from Sword1 to DigDemo. It walks the table instead of asking
// itemsByType() for its keys, because a QHash gives its keys in no fixed order.
const QStringList &types()
{
    static const QStringList names = [] {
        QStringList n;
        // The conversion is the same as in itemsByType(), so each name listed here finds its items
        // when passed to FillBootParamList().
        for (const BootList &list : lists())
            n.append(QString::fromLatin1(list.type));
        return n;
    }();
    // Callers share this one list, which is neither rebuilt nor changed after the first call.
    return names;
}

// Judges a single character without knowing what the box already holds, so it limits neither the
// length nor the value of the number.
bool charAccepted(QChar c)
{
    // Compares character codes, so digits of other scripts are refused, which QChar::isDigit()
    // would let in. A minus sign and a colon are refused too, so typing alone produces neither the
    // -1 of SamAndMaxMacDemo nor an item with its description.
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('\b');
}

// Extends charAccepted() to whole key events. One printable character that is not a digit refuses
// the entire event: "5" is accepted, "a" and a space are refused, and an arrow key, whose text is
// empty, is accepted.
bool keyAccepted(int key, const QString &text)
{
    // Decided by the key code before the text is looked at, so Backspace passes whatever text
    // comes with the event.
    if (key == Qt::Key_Backspace)
        return true;
    // An empty text skips the loop and is accepted. The text can hold more than one character, so
    // each is checked: "12" passes, while "1a" fails at its second character.
    for (const QChar c : text) {
        // The isPrint() test lets control characters through, such as the carriage return that
        // comes with Enter. charAccepted() alone would refuse them, since Backspace is the one
        // control character it knows, and those keys would stop working in the box.
        if (c.isPrint() && !charAccepted(c))
            return false;
    }
    return true;
}

// Undoes itemText() for a picked item and leaves a plain typed number unchanged. Nothing is
// trimmed or checked for digits, so "abc" stays "abc" and " 5: x" gives " 5" with its blank.
// LoadGameArg() applies the same rule to the text of a saved game, so a change here also alters
// the -x option.
QString numberOf(const QString &text)
{
    // The first colon is the one that ends the number, as descriptions may hold colons of their
    // own. In "202: LeChuck's ship: cargo hold" it is at index 3 and the result is "202";
    // searching from the end would give "202: LeChuck's ship".
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // Only a negative index means that there is no colon. A colon at index 0 counts as found, so
    // ": text" gives an empty string and not the whole text.
    return colon < 0 ? text : text.left(colon);
}

} // namespace BootParams

// Stands outside the namespace but can still reach itemsByType(), because names in an unnamed
// namespace are visible through BootParams:: within the same source file. An unknown type is not
// an error: value() returns a newly made empty list and leaves the hash as it was.
QStringList FillBootParamList(const QString &bootParamType)
{
    // The returned list shares its data with the stored one until either is written to, so a
    // caller may change its own list without affecting later calls.
    return BootParams::itemsByType().value(bootParamType);
}
