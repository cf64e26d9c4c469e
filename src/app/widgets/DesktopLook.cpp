#include "app/widgets/DesktopLook.h"

#include "app/widgets/Pictures.h"
#include "platform/FontFiles.h"

#include <QApplication>
#include <QFontDatabase>

namespace DesktopLook
{

namespace
{

const QString DesignedFamily = QStringLiteral("Tahoma");

} // namespace

bool provideDesignedFonts()
{
    if (QFontDatabase::hasFamily(DesignedFamily))
        return true;
    for (const QString &file : FontFiles::metricCompatible(DesignedFamily))
        QFontDatabase::addApplicationFont(file);
    return QFontDatabase::hasFamily(DesignedFamily);
}

void install()
{
    QApplication::setWindowIcon(Pictures::programIcon());
}

} // namespace DesktopLook
