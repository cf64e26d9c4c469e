#pragma once

class QFont;
class QWidget;

// Bold text that looks bold in every font. Some families ship a bold face
// that draws no heavier than their regular one (the metric-compatible
// Tahoma Bold does); a heading in such a font is drawn from the regular
// face, which the font engine then emboldens itself.
namespace BoldHeading
{

// Whether the font's bold face draws visibly heavier than its regular face.
bool faceLooksBold(const QFont &font);

// Keeps the widget's bold font visibly bold through every later font change.
void keepVisible(QWidget *heading);

} // namespace BoldHeading
