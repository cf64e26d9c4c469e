#include "widgets/DropDownBox.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace
{

// Styles that open a list as a menu (Fusion does) place the current item
// over the box and size the list from every item; a plain list drops from
// the box's edge and lays out only the rows it shows.
class ListBelowStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(
        StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle *listBelowStyle()
{
    // One for all boxes, over a copy of the application's style (a proxy
    // takes ownership of its base); it goes with the application.
    static QPointer<QStyle> style;
    if (!style) {
        QStyle *base = QStyleFactory::create(QApplication::style()->name());
        style = base ? new ListBelowStyle(base) : new ListBelowStyle();
        style->setParent(qApp);
    }
    return style;
}

} // namespace

DropDownBox::DropDownBox(QWidget *parent)
    : QComboBox(parent)
{
}

void DropDownBox::prepareList()
{
    // Set when the list first opens: a box that gets a style at once also
    // builds its list at once, and a start has a dozen boxes.
    if (style() != listBelowStyle())
        setStyle(listBelowStyle());
}

void DropDownBox::showPopup()
{
    emit aboutToShowPopup();
    prepareList();
    QComboBox::showPopup();
}
