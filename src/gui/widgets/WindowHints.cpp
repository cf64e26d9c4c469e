/*
 * Suppresses tool tips window by window, through a dynamic property on the window and one event
 * filter on the application. setShown installs the filter and writes the property; the filter then
 * asks shown() at each tool tip event and swallows it when the window has hints off.
 */
#include "widgets/WindowHints.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace WindowHints
{

namespace
{

constexpr char offProperty[] = "ravoltHintsOff";

class HintFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        const auto *widget = qobject_cast<QWidget *>(watched);
        return widget && !shown(widget);
    }
};

void ensureFilter()
{
    // The filter is qApp's child, so this pointer turns null with the application and a later one
    // gets its own filter.
    static QPointer<QObject> filter;
    if (!filter) {
        filter = new HintFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace

void setShown(QWidget *window, bool shown)
{
    ensureFilter();
    window->setProperty(offProperty, !shown);
    if (!shown)
        QToolTip::hideText();
}

bool shown(const QWidget *widget)
{
    const QWidget *window = widget->window();
    return !(window && window->property(offProperty).toBool());
}

} // namespace WindowHints
