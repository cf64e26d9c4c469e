#pragma once

#include <QRect>
#include <QString>

#include <utility>

class QWidget;

// Gives an object of a window the name of the member that holds it (the
// name tests find it by), and returns it.
template <typename T> T *Named(T *object, const char *name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// A new control on `parent`, named as its member and placed at `geometry`;
// the other arguments go to its constructor before the parent (a caption).
template <typename T, typename... Args>
T *NewControl(QWidget *parent, const char *name, const QRect &geometry, Args &&...args)
{
    T *control = Named(new T(std::forward<Args>(args)..., parent), name);
    control->setGeometry(geometry);
    return control;
}
