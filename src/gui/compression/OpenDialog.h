#pragma once

#include <QString>

#include <functional>

class QWidget;

// The open-file dialog of Go, with a seam so tests can answer it.
namespace OpenDialog
{

// (title, filter as "description|patterns") -> chosen file, empty when
// cancelled.
using Handler = std::function<QString(const QString &title, const QString &filter)>;
void setTestHandler(Handler handler);

QString choose(QWidget *parent, const QString &title, const QString &filter);

// The dialog's form of a "description|pattern;pattern" filter, empty
// patterns dropped: "Clu files (*.clu)".
QString dialogFilter(const QString &filter);

} // namespace OpenDialog
