#pragma once

#include "update/WebCopy.h"

#include <QString>

// The lines of the progress window for a state of the transfer.
namespace ProgressText
{

// "Downloading ..." before data arrives (and while the size is unknown),
// then "Downloading : 42% completed".
QString caption(const WebCopy::Progress &progress, bool dataArrived);
// "File : 1 of 2 scummvmwin32.exe from downloads.scummvm.org"
QString fileLine(const WebCopy::Progress &progress);
// "Progress : 1.5 MB of 12.0 MB", or the amount alone when the size is unknown.
QString progressLine(const WebCopy::Progress &progress);
// "Transfer rate : 812.4 KB/s"
QString rateLine(const WebCopy::Progress &progress);
// "Estimated time left : 0:42", empty time while it cannot be known.
QString timeLine(const WebCopy::Progress &progress);
// 0 to 100, or -1 while the size is unknown.
int percent(const WebCopy::Progress &progress);
// A byte count in B, KB, MB or GB.
QString amount(qint64 bytes);

} // namespace ProgressText
