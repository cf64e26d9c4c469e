#pragma once

#include "widgets/MessageBoxes.h"

#include <QComboBox>
#include <QRect>
#include <QTest>

// Helpers of the window tests.
namespace WidgetSupport
{

// An open list directly below or above its box (Qt lets the list share the
// box's last line), overlapping it sideways.
inline bool touches(const QRect &popup, const QRect &box)
{
    const bool sideways = popup.left() <= box.right() && popup.right() >= box.left();
    const bool below = popup.top() >= box.bottom() && popup.top() <= box.bottom() + 1;
    const bool above = popup.bottom() <= box.top() && popup.bottom() >= box.top() - 1;
    return sideways && (below || above);
}

// Chooses the item of that text as the user does.
inline void choose(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// The texts of the boxes a test saw, in order.
inline QStringList boxTexts(const QList<MessageBoxes::Shown> &boxes)
{
    QStringList texts;
    for (const MessageBoxes::Shown &s : boxes)
        texts.append(s.text);
    return texts;
}

} // namespace WidgetSupport
