/*
 * Fills an editable combo box with two runs of font names: the recent ones, a separator, then the
 * full list. The count of recent names is the only record of where the runs meet, so names() and
 * recentNames() rely on items coming in through setNames().
 */
#include "widgets/FontListBox.h"

#include <QCompleter>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace
{

// Draws each name in the font it names, at the list's size.
class OwnFontDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Combo boxes mark their separator row with this text; it names no font, so it keeps the
        // list's own.
        if (index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator"))
            return;
        QFont own = option->font;
        own.setFamily(index.data(Qt::DisplayRole).toString());
        option->font = own;
    }
};

} // namespace

FontListBox::FontListBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setItemDelegate(new OwnFontDelegate(this));
    completer()->setCompletionMode(QCompleter::InlineCompletion);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
}

void FontListBox::setNames(const QStringList &recent, const QStringList &all)
{
    const QSignalBlocker blocker(this);
    clear();
    addItems(recent);
    m_recentCount = int(recent.size());
    if (m_recentCount > 0)
        insertSeparator(m_recentCount);
    addItems(all);
    // Adding items to an empty box selects the first one; this undoes it.
    setCurrentIndex(-1);
}

void FontListBox::selectName(const QString &name)
{
    const QSignalBlocker blocker(this);
    // Matches the whole name without regard to case.
    const int index = findText(name, Qt::MatchFixedString);
    setCurrentIndex(index);
    if (index < 0)
        setEditText(name);
}

QStringList FontListBox::names() const
{
    QStringList all;
    // Skips the separator too: three recent names take rows 0 to 2, the separator takes row 3, and
    // the full list starts at 4.
    const int first = m_recentCount > 0 ? m_recentCount + 1 : 0;
    for (int i = first; i < count(); ++i)
        all.append(itemText(i));
    return all;
}

QStringList FontListBox::recentNames() const
{
    QStringList recent;
    for (int i = 0; i < m_recentCount; ++i)
        recent.append(itemText(i));
    return recent;
}
