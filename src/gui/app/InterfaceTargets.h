#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// The windows the interface preferences reach. The font name goes to every
// font target (the rest of each window's font stays), the hint switch to
// every hint target. A window joins with one add() before the options
// window that applies the preferences is created.
class InterfaceTargets
{
public:
    enum Reach {
        Font = 1,
        Hints = 2,
        FontAndHints = Font | Hints,
    };

    void add(QWidget *window, int reach);
    // A heading with a font of its own (bold): it takes the font name as a
    // target of its own and keeps the rest.
    void addHeading(QWidget *heading);

    // Gives the font name to every font target; with headings false the
    // headings keep the font they show now.
    void applyFont(const QString &family, bool headings = true);
    // Shows or hides the hints of every hint target.
    void applyHints(bool shown);

    QList<QWidget *> windows(Reach reach) const;
    QList<QWidget *> headings() const;

private:
    struct Target {
        QPointer<QWidget> window;
        int reach;
    };
    QList<Target> m_targets;
    QList<QPointer<QWidget>> m_headings;
};
