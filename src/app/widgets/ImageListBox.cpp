#include "app/widgets/ImageListBox.h"

#include "app/widgets/ImageItemDelegate.h"
#include "catalogue/ListItemText.h"

#include <QListView>
#include <QScreen>
#include <QSignalBlocker>
#include <QStylePainter>

ImageListBox::ImageListBox(QWidget *parent)
    : DropDownBox(parent)
{
    setItemDelegate(new ImageItemDelegate(this));
    // Measuring thousands of item texts for a size hint would be wasted: the
    // windows give their lists fixed sizes.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(4);
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(true);
    setCurrentIndex(-1);
}

void ImageListBox::setImageSet(const QList<QPixmap> &images, const QPixmap &fallback)
{
    m_images = images;
    m_fallback = fallback;
    setIconSize(pictureSize());
    update();
}

QPixmap ImageListBox::itemPicture(int index) const
{
    if (index < 0 || index >= count())
        return {};
    const int n = ListItemText::pictureIndex(fullText(index));
    return n >= 0 && n < m_images.size() ? m_images.at(n) : m_fallback;
}

QString ImageListBox::visibleText(int index) const
{
    return ListItemText::visibleText(fullText(index));
}

QString ImageListBox::fullText(int index) const
{
    const QVariant full = itemData(index, FullTextRole);
    return full.isValid() ? full.toString() : itemText(index);
}

void ImageListBox::setItems(const QStringList &items)
{
    const QSignalBlocker blocker(this);
    clear();
    // The shown part is the display text, so typing a name's first letters
    // finds it; the whole item stays beside it.
    for (const QString &item : items)
        addItem(ListItemText::visibleText(item), item);
    setCurrentIndex(-1);
    update();
}

void ImageListBox::setDropDownWidth(int width)
{
    m_dropDownWidth = width;
}

void ImageListBox::showPopup()
{
    DropDownBox::showPopup();

    // Qt sizes the list from the raw item texts; give it our own size, keeping
    // the edge that touches the box.
    QWidget *popup = view()->window();
    if (popup == window())
        return;
    QRect frame = popup->geometry();
    const bool above = frame.bottom() < mapToGlobal(QPoint(0, 0)).y();
    const int height = qMin(frame.height(), dropDownHeight);
    const int width = qMax(m_dropDownWidth, this->width());
    if (above)
        frame.setTop(frame.bottom() - height + 1);
    else
        frame.setHeight(height);
    frame.setWidth(width);
    if (const QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        if (frame.right() > available.right())
            frame.moveRight(qMax(available.left() + width - 1, available.right()));
    }
    popup->setGeometry(frame);
}

void ImageListBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const int current = currentIndex();
    option.currentText = current >= 0 ? visibleText(current) : QString();
    const QPixmap picture = itemPicture(current);
    option.currentIcon = picture.isNull() ? QIcon() : QIcon(picture);
    option.iconSize = pictureSize();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

QSize ImageListBox::pictureSize() const
{
    if (!m_images.isEmpty())
        return m_images.first().deviceIndependentSize().toSize();
    if (!m_fallback.isNull())
        return m_fallback.deviceIndependentSize().toSize();
    return QSize(16, 16);
}
