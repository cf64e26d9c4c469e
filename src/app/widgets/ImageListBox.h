#pragma once

#include "app/widgets/DropDownBox.h"

#include <QList>
#include <QPixmap>
#include <QStringList>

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
    static constexpr int FullTextRole = Qt::UserRole;

    QPixmap itemPicture(int index) const;
    QString visibleText(int index) const;
    // The item as given, tag and comment included.
    QString fullText(int index) const;

    // Replaces every item; nothing is selected afterwards and no signal fires.
    void setItems(const QStringList &items);

    // Width of the open list; it is never narrower than the box itself.
    void setDropDownWidth(int width);
    int dropDownWidth() const { return m_dropDownWidth; }

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize pictureSize() const;

    QList<QPixmap> m_images;
    QPixmap m_fallback;
    int m_dropDownWidth = 0;
};
