#include "app/widgets/ImageItemDelegate.h"

#include "app/widgets/ImageListBox.h"

ImageItemDelegate::ImageItemDelegate(ImageListBox *box)
    : QStyledItemDelegate(box)
    , m_box(box)
{
}

void ImageItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = m_box->visibleText(index.row());
    const QPixmap picture = m_box->itemPicture(index.row());
    if (!picture.isNull()) {
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = QIcon(picture);
        option->decorationSize = picture.deviceIndependentSize().toSize();
        // The style centres the picture on the line.
        option->decorationAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
}
