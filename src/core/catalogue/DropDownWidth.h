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
