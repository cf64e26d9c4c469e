#pragma once

#include "widgets/DropDownBox.h"

#include <QList>
#include <QPixmap>
#include <QStringList>

#include <functional>

class ImageListModel;

// An owner-drawn list whose items are texts like
//   <IMG src="idx:N" align="middle"> label<!--comment-->
// It draws picture N of its image set before the label; the tag and the
// comment are kept in the item's text but never shown. Connect handlers to
// `activated` (user choices only); programmatic selection raises nothing.
class ImageListBox : public DropDownBox
{
    Q_OBJECT

public:
    static constexpr int dropDownHeight = 200;

    explicit ImageListBox(QWidget *parent = nullptr);

    // The pictures items refer to; numbers outside the set draw `fallback`
    // (a null fallback draws nothing in the picture's place).
    void setImageSet(const QList<QPixmap> &images, const QPixmap &fallback = {});
    // The same from pictures drawn when first shown: `picture(n)` gives
    // picture n, or a null picture for a number outside the set.
    using PictureSource = std::function<QPixmap(int)>;
    void setImageSet(PictureSource picture, QSize size, const QPixmap &fallback = {});
    static constexpr int FullTextRole = Qt::UserRole;

    QPixmap itemPicture(int index) const;
    QString visibleText(int index) const;
    // The item as given, tag and comment included.
    QString fullText(int index) const;
    // The size of the pictures; every line of the list is as tall as one,
    // whether its item has a picture or not.
    QSize pictureSize() const { return m_pictureSize; }

    // Replaces every item; nothing is selected afterwards and no signal fires.
    void setItems(const QStringList &items);

    // Width of the open list; it is never narrower than the box itself.
    void setDropDownWidth(int width);
    int dropDownWidth() const { return m_dropDownWidth; }

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void prepareList() override;

private:
    ImageListModel *m_items;
    PictureSource m_picture;
    QPixmap m_fallback;
    QSize m_pictureSize { 16, 16 };
    int m_dropDownWidth = 0;
};
