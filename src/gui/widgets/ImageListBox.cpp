#include "widgets/ImageListBox.h"

#include "catalogue/ListItemText.h"
#include "widgets/ImageItemDelegate.h"
#include "widgets/ImageListModel.h"

#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStylePainter>

ImageListBox::ImageListBox(QWidget *parent)
    : DropDownBox(parent)
    , m_items(new ImageListModel(this))
{
    setModel(m_items);
    setMinimumContentsLength(4);
    setCurrentIndex(-1);
    // The open list (view, delegate) is made when it first opens.
}

QSize ImageListBox::sizeHint() const
{
    // Never from the item texts: measuring thousands of them would be
    // wasted, the windows give their lists fixed sizes. (Changing the size
    // policy instead would build the open list at once.)
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QFontMetrics metrics = fontMetrics();
    const QSize contents(
        minimumContentsLength() * metrics.horizontalAdvance(QLatin1Char('X')) + m_pictureSize.width() + 4,
        qMax(metrics.height(), m_pictureSize.height()));
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

QSize ImageListBox::minimumSizeHint() const
{
    return sizeHint();
}

void ImageListBox::prepareList()
{
    DropDownBox::prepareList();
    if (!qobject_cast<ImageItemDelegate *>(view()->itemDelegate()))
        setItemDelegate(new ImageItemDelegate(this));
    // All lines are as tall as the first: the view lays out only what it shows.
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(true);
    view()->setIconSize(m_pictureSize);
    // A list longer than the drop-down shows that there is more.
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ImageListBox::setImageSet(const QList<QPixmap> &images, const QPixmap &fallback)
{
    const QSize size = !images.isEmpty() ? images.first().deviceIndependentSize().toSize()
        : !fallback.isNull()             ? fallback.deviceIndependentSize().toSize()
                                         : QSize(16, 16);
    setImageSet([images](int n) { return n >= 0 && n < images.size() ? images.at(n) : QPixmap(); }, size, fallback);
}

void ImageListBox::setImageSet(PictureSource picture, QSize size, const QPixmap &fallback)
{
    m_picture = std::move(picture);
    m_fallback = fallback;
    m_pictureSize = size;
    update();
}

QPixmap ImageListBox::itemPicture(int index) const
{
    if (index < 0 || index >= count())
        return {};
    const int n = ListItemText::pictureIndex(fullText(index));
    const QPixmap picture = m_picture && n >= 0 ? m_picture(n) : QPixmap();
    return picture.isNull() ? m_fallback : picture;
}

QString ImageListBox::visibleText(int index) const
{
    return ListItemText::visibleText(fullText(index));
}

QString ImageListBox::fullText(int index) const
{
    if (model() == m_items)
        return index >= 0 && index < m_items->rowCount() ? m_items->fullText(index) : QString();
    const QVariant full = itemData(index, FullTextRole);
    return full.isValid() ? full.toString() : itemText(index);
}

void ImageListBox::setItems(const QStringList &items)
{
    const QSignalBlocker blocker(this);
    m_items->setItems(items);
    setCurrentIndex(-1);
    update();
}

void ImageListBox::setDropDownWidth(int width)
{
    m_dropDownWidth = width;
}

void ImageListBox::showPopup()
{
    emit aboutToShowPopup();
    prepareList();
    // Qt stops counting rows at the visible maximum: enough to fill the
    // drop-down height, so it picks the side with room for all of it.
    const int row = qMax(1, view()->sizeHintForRow(0));
    setMaxVisibleItems(dropDownHeight / row + 1);
    QComboBox::showPopup();

    // Our own height and width, keeping the edge that touches the box.
    QWidget *popup = view()->window();
    if (popup == window())
        return;
    QRect frame = popup->geometry();
    const QRect box(mapToGlobal(QPoint(0, 0)), size());
    const bool above = frame.center().y() < box.center().y();
    const int height = qMin(frame.height(), dropDownHeight);
    // The widest item stays whole beside the scroll bar.
    const bool scrolls = count() * row > height;
    const int scrollBar = scrolls ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view()) : 0;
    const int width = qMax(m_dropDownWidth + scrollBar, this->width());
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
    option.iconSize = m_pictureSize;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
