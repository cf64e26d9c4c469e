#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QFontMetrics;

// The width of a list box's opened list (the game list and the Boot Param
// box): each text wider than the value so far makes the value its width plus
// 30, so the widest fits with at most 30 pixels to spare. 1, the box's own
// width, when no text has a width.
int ListDropDownWidth(const QStringList &texts, const std::function<int(const QString &)> &textWidth);
int ListDropDownWidth(const QStringList &texts, const QFontMetrics &metrics);

class QFont;

// The same rule in that font, each text measured once per font: a list of
// thousands of games opens without measuring them again after each fill.
// Waits for a preparation of the same texts that is under way.
int ListDropDownWidth(const QStringList &texts, const QFont &font);

// Measures the texts not measured yet in that font on a worker thread, so
// that the list's first opening finds them measured. Any thread.
void PrepareListDropDownWidth(const QStringList &texts, const QFont &font);

// Waits for every preparation under way and forgets the widths; a window
// that measured calls it before the application, and with it the fonts,
// goes.
void FinishListDropDownWidths();
