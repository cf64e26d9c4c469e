#include "widgets/BoldHeading.h"

#include <QEvent>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace
{

// How dark a sample line is in the font: its ink, in grey levels.
qint64 ink(const QFont &font)
{
    static const QString sample = QStringLiteral("General Paths Default Options");
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(sample) + 8, metrics.height() + 4, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 2 + metrics.ascent(), sample);
    painter.end();
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            sum += 255 - line[x];
    }
    return sum;
}

QFont withoutStyleName(QFont font)
{
    font.setStyleName(QString());
    return font;
}

// The regular face's style name, which draws emboldened when asked for bold.
QString regularStyleName(const QFont &font)
{
    QFont regular = withoutStyleName(font);
    regular.setBold(false);
    return QFontInfo(regular).styleName();
}

class Keeper : public QObject
{
public:
    explicit Keeper(QWidget *heading)
        : QObject(heading)
        , m_heading(heading)
    {
        heading->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_heading && event->type() == QEvent::FontChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        QFont font = m_heading->font();
        const QString wanted = font.bold() && !BoldHeading::faceLooksBold(font) ? regularStyleName(font) : QString();
        if (font.styleName() == wanted)
            return;
        font.setStyleName(wanted);
        m_heading->setFont(font);
    }

    QWidget *m_heading;
};

} // namespace

namespace BoldHeading
{

bool faceLooksBold(const QFont &font)
{
    // Measured once per family and size: a start has three headings.
    static QHash<QString, bool> known;
    QFont bold = withoutStyleName(font);
    bold.setBold(true);
    bold.setUnderline(false);
    const QString key = bold.key();
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    QFont regular = bold;
    regular.setBold(false);
    // A true bold face carries clearly more ink; a renamed regular one none.
    const bool looksBold = ink(bold) * 100 > ink(regular) * 115;
    known.insert(key, looksBold);
    return looksBold;
}

void keepVisible(QWidget *heading)
{
    new Keeper(heading);
}

} // namespace BoldHeading
