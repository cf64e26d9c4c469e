#include "widgets/DesktopLook.h"

#include "platform/FontFiles.h"
#include "widgets/Pictures.h"

#include <QApplication>
#include <QFontDatabase>

namespace DesktopLook
{

namespace
{

const QString DesignedFamily = QStringLiteral("Tahoma");

// Looked up in the list of installed families: asking the font database
// for a family it lacks resolves aliases through fontconfig, which costs a
// start more than all its windows.
bool installed(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

} // namespace

bool provideDesignedFonts()
{
    if (installed(DesignedFamily))
        return true;
    for (const QString &file : FontFiles::metricCompatible(DesignedFamily))
        QFontDatabase::addApplicationFont(file);
    return installed(DesignedFamily);
}

void install()
{
    QApplication::setWindowIcon(Pictures::programIcon());
    if (installed(DesignedFamily)) {
        QFont designed(DesignedFamily);
        designed.setPixelSize(11);
        QApplication::setFont(designed);
    }
}

} // namespace DesktopLook
