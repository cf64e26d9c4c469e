/*
 * Turns a table of boot parameter numbers per game type into the items of a drop-down list, and
 * handles the text that is typed into or picked from it. The table is formatted once into a hash
 * of item texts, which FillBootParamList looks up by type. An item is a number, a colon and
 * sometimes a description, and numberOf takes the number back out. The key tests limit typing to
 * digits, and dropDownWidth measures the items to size the list.
 */
#include "launch/BootParams.h"

#include <QHash>
#include <QList>

namespace BootParams
{

namespace
{

// Decides which numbers of a list get text after the colon: all of them, none, or those in
// describedNumbers.
enum class Described { All, None, Listed };

// One game type's row of the table. The type is the lookup key, and texts holds just the
// descriptions that differ from StartPoint, so a described number missing from it still gets a
// text.
struct BootList {
    const char *type;
    QList<int> numbers; // list order, repeats included
    Described described;
    QList<int> describedNumbers; // for Described::Listed
    QHash<int, const char *> texts;
};

// What the number does in a game where we have not written down the place.
const char *const StartPoint = "Start point";

// clang-format off
const QList<BootList> &lists()
{
    // The items appear in exactly this order, which is not sorted, and repeats become items of
    // their own: CMI shows 220 twice, and MI2Demo both begins and ends with 11111.
    static const QList<BootList> all{
    {"Sword1",
     {
        0, 1, 2, 3, 4, 5, 7, 8, 11, 12, 14, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 31, 32, 35, 36, 37, 38, 39,
        40, 45, 47, 48, 49, 50, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 65, 66, 67, 69, 71, 72, 73, 80, 99, 956,
        957, 958, 959, 960, 961, 962
     },
     Described::All,
     {},
     {{0, "Intro"}, {962, "Chess Puzzle (2nd visit)"}}},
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
     {{193, "The Chrysler demo."}, {950, "Finale: Finale"}}},
    {"FTDosDemo",
     {
        123, 124, 126, 191, 200, 222, 242, 300, 333, 353, 360, 361, 370, 399, 400, 401, 444, 446, 450, 499, 500, 510,
        555, 556, 575, 650, 660, 666, 670, 680, 690, 700, 798, 799, 800, 840, 850
     },
     Described::All,
     {},
     {{123, "The Chrysler demo."}, {850, "Corley's will"}}},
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
     {}},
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
     {{1, "Monkey Island"}, {9432, "Monkey Island Beach"}}},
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
     {}},
    {"MI2Demo",
     {
        11111, 123, 409, 456, 498, 500, 598, 666, 667, 818, 819, 820, 878, 890, 898, 899, 989, 1974, 1984, 1990,
        2010, 10001, 11111
     },
     Described::All,
     {},
     {{11111, "Beach"}}},
    {"CMI",
     {
        199, 200, 202, 205, 215, 220, 220, 226, 230, 240, 241, 245, 250, 255, 260, 270, 275, 280, 281, 282, 285, 290,
        291, 300, 350, 400, 450, 460, 465, 470, 475, 480, 500, 502, 590, 595, 600, 605, 610, 615, 620, 630, 649, 650,
        655, 660, 680, 690, 700, 710, 715, 720, 900, 950, 1000
     },
     Described::All,
     {},
     {{199, "stop the music"}, {1000, "carnival"}}},
    {"SamAndMax",
     {
        101, 211, 212, 221, 222, 223, 233, 301, 402, 403, 404, 405, 409, 501, 503, 515, 516, 517, 518, 600, 650, 651,
        652, 701, 711, 911, 1001, 1002, 1050, 1107, 1113, 1150, 1199, 1210, 1290, 1301, 1400, 1410, 1420, 1430, 1501,
        1502, 1503, 1506
     },
     Described::All,
     {},
     {{101, "Office with flashlight"}}},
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
    return all;
}
// clang-format on

QString itemText(const BootList &list, int number)
{
    // The colon is there even without a description, as numberOf cuts at it. Sword1 gives "0:
    // Intro" for 0 and "1: Start point" for 1, DOTT gives a bare "7:", and FOA gives "100:" but
    // "26143: Start point", because it describes listed numbers only.
    const QString head = QString::number(number) + QLatin1Char(':');
    const bool described = list.described == Described::All
        || (list.described == Described::Listed && list.describedNumbers.contains(number));
    if (!described)
        return head;
    return head + QLatin1Char(' ') + QString::fromUtf8(list.texts.value(number, StartPoint));
}

// Formats every list on the first call and hands out the same hash afterwards, so later lookups
// build no texts.
const QHash<QString, QStringList> &itemsByType()
{
    static const QHash<QString, QStringList> items = [] {
        QHash<QString, QStringList> byType;
        for (const BootList &list : lists()) {
            QStringList texts;
            for (int number : list.numbers)
                texts.append(itemText(list, number));
            // A second row with the same type would replace the first one here, yet appear twice
            // in types(), so type names must stay unique in the table.
            byType.insert(QString::fromLatin1(list.type), texts);
        }
        return byType;
    }();
    return items;
}

} // namespace

// Collects the names from the table and not from the hash, whose key order is arbitrary; this way
// they keep the table's order.
const QStringList &types()
{
    static const QStringList names = [] {
        QStringList n;
        for (const BootList &list : lists())
            n.append(QString::fromLatin1(list.type));
        return n;
    }();
    return names;
}

// Accepts the digits 0 to 9 and backspace. A minus sign is refused, so a negative number cannot be
// typed where this decides.
bool charAccepted(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('\b');
}

// Judges a key press by the text it produces. Keys without text, such as the arrows, and
// non-printing characters pass, so editing and navigation keep working, while a single printable
// character other than a digit refuses the whole press.
bool keyAccepted(int key, const QString &text)
{
    if (key == Qt::Key_Backspace)
        return true;
    for (const QChar c : text) {
        if (c.isPrint() && !charAccepted(c))
            return false;
    }
    return true;
}

// Undoes itemText by keeping what stands before the first colon: "962: Chess Puzzle (2nd visit)"
// gives "962". Text without a colon, such as a number typed by hand, comes back whole, and nothing
// checks that the result is a number.
QString numberOf(const QString &text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    return colon < 0 ? text : text.left(colon);
}

// The running width already contains the 30 added for an earlier item, and a later text counts
// only when it is wider than that. Texts of 100 and then 120 give 130; 100 and then 140 give 170.
// The result therefore depends on the order of the items.
int dropDownWidth(const QStringList &items, const std::function<int(const QString &)> &textWidth)
{
    int width = 0;
    for (const QString &item : items) {
        const int w = textWidth(item);
        if (width < w)
            width = w + 30;
    }
    // With no items, or only texts of no width, the result is 1, so callers get a positive width
    // in every case.
    return width > 0 ? width : 1;
}

int dropDownWidth(const QStringList &items, const QFontMetrics &metrics)
{
    // The metrics are captured by reference, which is enough because the function is called only
    // before this returns.
    return dropDownWidth(items, [&metrics](const QString &text) { return metrics.horizontalAdvance(text); });
}

} // namespace BootParams

QStringList FillBootParamList(const QString &bootParamType)
{
    // An unknown type gives an empty list. Types compare exactly, case included, so "mi1" does not
    // find "MI1".
    return BootParams::itemsByType().value(bootParamType);
}
