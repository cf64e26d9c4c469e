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

    // Every line is as tall as one that shows a picture, so all the
    // owner-drawn lists have one row height, pictures or not.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    ImageListBox *m_box;
};
