#include "catalogue/DropDownWidth.h"

#include <QFontMetrics>

int ListDropDownWidth(const QStringList &texts, const std::function<int(const QString &)> &textWidth)
{
    int value = 0;
    for (const QString &text : texts) {
        const int width = textWidth(text);
        if (width > value)
            value = width + 30;
    }
    return value > 0 ? value : 1;
}

int ListDropDownWidth(const QStringList &texts, const QFontMetrics &metrics)
{
    return ListDropDownWidth(texts, [&metrics](const QString &text) { return metrics.horizontalAdvance(text); });
}
