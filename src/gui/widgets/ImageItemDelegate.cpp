#include "widgets/ImageItemDelegate.h"

#include "widgets/ImageListBox.h"

#include <QApplication>

ImageItemDelegate::ImageItemDelegate(ImageListBox *box)
    : QStyledItemDelegate(box)
    , m_box(box)
{
}

QSize ImageItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem line = option;
    initStyleOption(&line, index);
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (!line.features.testFlag(QStyleOptionViewItem::HasDecoration)) {
        // The height of the same line with a picture of the box's size.
        line.features |= QStyleOptionViewItem::HasDecoration;
        line.decorationSize = m_box->pictureSize();
        const QWidget *widget = option.widget;
        const QStyle *style = widget ? widget->style() : QApplication::style();
        size.setHeight(
            qMax(size.height(), style->sizeFromContents(QStyle::CT_ItemViewItem, &line, QSize(), widget).height()));
    }
    return size;
}

void ImageItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = m_box->visibleText(index.row());
    // Narrow lists (Platform, Cd Drive) lose a pixel of the last letter
    // rather than the middle of a short name to an ellipsis.
    option->textElideMode = Qt::ElideNone;
    const QPixmap picture = m_box->itemPicture(index.row());
    if (!picture.isNull()) {
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = QIcon(picture);
        option->decorationSize = picture.deviceIndependentSize().toSize();
        // The style centres the picture on the line.
        option->decorationAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
}
