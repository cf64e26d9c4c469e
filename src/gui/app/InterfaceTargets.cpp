/*
 * Keeps the windows and headings that font and hint preferences apply to. Guarded pointers let a
 * widget be destroyed without being taken off the lists; the lookups skip it.
 */
#include "app/gui/InterfaceTargets.h"

#include "widgets/WindowHints.h"

namespace
{

void setFamily(QWidget *widget, const QString &family)
{
    QFont f = widget->font();
    f.setFamily(family);
    widget->setFont(f);
}

} // namespace

void InterfaceTargets::add(QWidget *window, int reach)
{
    for (Target &t : m_targets) {
        if (t.window == window) {
            // A window added twice keeps one entry with both reaches combined: Font (1), then
            // Hints (2), gives 3.
            t.reach |= reach;
            return;
        }
    }
    m_targets.append({ window, reach });
}

void InterfaceTargets::addHeading(QWidget *heading)
{
    m_headings.append(heading);
}

void InterfaceTargets::applyFont(const QString &family, bool headings)
{
    // Headings either take the name themselves or hold on to what they show,
    // so the window's change cannot reach them.
    for (QWidget *heading : this->headings()) {
        if (headings)
            setFamily(heading, family);
        else
            heading->setFont(heading->font());
    }
    // Comes after the headings, because a window's font passes down to its children and would
    // otherwise change a heading before it was fixed.
    for (QWidget *window : windows(Font))
        setFamily(window, family);
}

void InterfaceTargets::applyHints(bool shown)
{
    for (QWidget *window : windows(Hints))
        WindowHints::setShown(window, shown);
}

QList<QWidget *> InterfaceTargets::windows(Reach reach) const
{
    QList<QWidget *> found;
    for (const Target &t : m_targets) {
        if (t.window && (t.reach & reach))
            found.append(t.window);
    }
    return found;
}

QList<QWidget *> InterfaceTargets::headings() const
{
    QList<QWidget *> found;
    for (const QPointer<QWidget> &h : m_headings) {
        if (h)
            found.append(h);
    }
    return found;
}
