#include "app/gui/Startup.h"

#include "app/gui/TMainfrm.h"

#include <QApplication>

namespace Startup {

int run(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ScummVM Ravolt"));
    TMainfrm mainfrm;
    mainfrm.show();
    return app.exec();
}

} // namespace Startup
