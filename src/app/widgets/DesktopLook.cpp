#include "app/widgets/DesktopLook.h"

#include "app/widgets/Pictures.h"
#include "platform/FontFiles.h"
#include "platform/WindowSystem.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace DesktopLook
{

namespace
{

const QString DesignedFamily = QStringLiteral("Tahoma");

// Marks each fixed-size window once it is on screen; the toolkit writes
// its own frame hints when it maps a window, so ours come after that.
class FixedSizeFrames : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow()) {
                QMetaObject::invokeMethod(
                    this,
                    [w = QPointer<QWidget>(widget)] {
                        if (w && w->windowHandle() && w->minimumSize() == w->maximumSize())
                            WindowSystem::markFixedSize(w->windowHandle());
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }
};

} // namespace

bool provideDesignedFonts()
{
    if (QFontDatabase::hasFamily(DesignedFamily))
        return true;
    for (const QString &file : FontFiles::metricCompatible(DesignedFamily))
        QFontDatabase::addApplicationFont(file);
    return QFontDatabase::hasFamily(DesignedFamily);
}

void install(QApplication &app)
{
    QApplication::setWindowIcon(Pictures::programIcon());
    app.installEventFilter(new FixedSizeFrames(&app));
}

} // namespace DesktopLook
