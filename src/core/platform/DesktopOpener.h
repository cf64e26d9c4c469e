#pragma once

#include <QString>

// Hands an address or a document to the program the user's desktop opens
// it with. Failures are silent: there is nothing the launcher could do.
namespace DesktopOpener
{

void openUrl(const QString &url);
void openFile(const QString &fileName);

} // namespace DesktopOpener
