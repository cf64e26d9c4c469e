#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The known boot parameters of the games that take one, and the rules of
// the Boot Param box. An item is "number:" or "number: description".

// The items of a boot-parameter type, in list order; empty for any other
// type (types compare exactly, case included). Nothing is selected.
QStringList FillBootParamList(const QString &bootParamType);

namespace BootParams
{

// The thirteen boot-parameter types, in the catalogue's spelling.
const QStringList &types();

// A typed character the box takes: "0" to "9" or Backspace.
bool charAccepted(QChar c);
// A key event the box takes (key is a Qt::Key, text the event's text):
// Backspace, a digit, or a key that types no printable character (moving,
// Delete, focus and shortcut keys, which the box handles itself).
bool keyAccepted(int key, const QString &text);

// The box's text on leaving it: the part before the first ":", the whole
// text without one.
QString numberOf(const QString &text);

} // namespace BootParams

// The label click (lblBootParamClick) selects nothing and empties the box's
// text; the window does that directly.
