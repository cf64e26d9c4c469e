#pragma once

#include <QStyledItemDelegate>

class ImageListBox;

// Draws one line of an image list box's open list: the item's picture, then
// its visible text.
class ImageItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ImageItemDelegate(ImageListBox *box);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    ImageListBox *m_box;
};
