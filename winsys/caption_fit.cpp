#include "winsys/caption_fit.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Below this a caption would be cut by its own smallness instead.
constexpr int kSmallestPixelSize = 6;

bool fits(const QFont& font, const QString& text, QSize room)
{
    const QFontMetrics metrics(font);
    return metrics.height() <= room.height() && metrics.horizontalAdvance(text) <= room.width();
}

void shrinkToFit(QWidget& control, const QString& text, QSize room)
{
    QFont font = control.font();
    if (fits(font, text, room))
        return;
    for (int size = QFontInfo(font).pixelSize() - 1; size >= kSmallestPixelSize; --size) {
        font.setPixelSize(size);
        if (fits(font, text, room))
            break;
    }
    control.setFont(font);
}

}  // namespace

QSize captionRoom(QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle::SubElement element = qobject_cast<QCheckBox*>(&button)
                                           ? QStyle::SE_CheckBoxContents
                                           : QStyle::SE_PushButtonContents;
    return button.style()->subElementRect(element, &option, &button).size();
}

void fitCaption(QAbstractButton& button)
{
    shrinkToFit(button, button.text(), captionRoom(button));
}

void fitCaption(QLabel& label)
{
    shrinkToFit(label, label.text(), label.contentsRect().size());
}
