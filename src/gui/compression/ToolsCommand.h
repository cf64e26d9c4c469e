#pragma once

#include <QString>

#include <functional>

class QWidget;

// The menu command "Additional Tools" up to the showing of the window.
namespace ToolsCommand
{

// Runs one item of the download list; true when it arrived.
using Download = std::function<bool(int item)>;

// Makes sure the tools folder and the encoders are there, offering to
// download the extra tools when an encoder is missing. True when the
// Tools window may open; every other outcome has told the user why.
bool prepare(QWidget *parent, const QString &toolsFolder, const Download &download);

QString toolsFolderMissingMessage();
QString downloadOffer();

} // namespace ToolsCommand
