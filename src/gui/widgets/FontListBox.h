#pragma once

#include <QComboBox>

// A list of font names, each drawn in its own font, the recently used ones
// on top above a separator; typed text is completed from the names.
// Connect to `activated` for the user's choices.
class FontListBox : public QComboBox
{
    Q_OBJECT

public:
    explicit FontListBox(QWidget *parent = nullptr);

    // Replaces the items; selects nothing and raises no signal.
    void setNames(const QStringList &recent, const QStringList &all);
    // Selects the name (among the recent ones first); a name not in the
    // list is shown as typed text.
    void selectName(const QString &name);
    // The names of the full list and of the recent part, in their order.
    QStringList names() const;
    QStringList recentNames() const;

private:
    int m_recentCount = 0;
};
