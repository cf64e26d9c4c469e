#pragma once

#include <QString>

#include <functional>

class QWidget;

// The system's folder browser, with a seam so tests can answer it.
namespace FolderBrowser
{

// (title, start folder) -> chosen folder, empty when cancelled.
using Handler = std::function<QString(const QString &title, const QString &start)>;
void setTestHandler(Handler handler);

// Empty when the user cancels. An empty start opens at the default place.
QString browse(QWidget *parent, const QString &title, const QString &start);

} // namespace FolderBrowser
