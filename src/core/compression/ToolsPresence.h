#pragma once

#include <QString>

// Whether the tools and encoders are there before the Tools window opens.
namespace ToolsPresence
{

// The tools folder exists. When it is missing but the tools are installed
// on the system, it is created, since the tools run there and leave their
// results and temporary files there.
bool toolsFolderReady(const QString &toolsFolder);

// lame, oggenc and flac are each in the tools folder or installed.
bool encodersPresent(const QString &toolsFolder);

// The index of the extra tools' item in the download list.
constexpr int extraToolsDownloadItem = 4;

} // namespace ToolsPresence
