#pragma once

class QWidget;

// Hints switched off for a whole window: neither tool tips nor balloons
// appear over its controls while off. One application-wide filter serves
// every window.
namespace WindowHints
{

void setShown(QWidget *window, bool shown);
// Whether hints appear over the widget (its window's setting; on unless
// switched off).
bool shown(const QWidget *widget);

} // namespace WindowHints
