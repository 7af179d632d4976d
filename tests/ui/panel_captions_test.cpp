#include <sstream>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include "mainwin/form1.h"
#include "panel/form2.h"

// Built at scale factor 1 and 2 alike: at neither may the default font cut a
// caption of the panel.
namespace {

struct Caption {
    QWidget* control;
    QString text;
    QRect area;  // where the control draws its text, its own coordinates
    Qt::Alignment alignment;
};

QRect buttonTextArea(QAbstractButton* b, QStyle::SubElement element)
{
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    return b->style()->subElementRect(element, &option, b);
}

// The text's advance and line height, aligned in the text area as the
// control aligns it, in the panel's coordinates.
QRect captionRect(const Caption& c)
{
    QFontMetrics metrics = c.control->fontMetrics();
    QSize size(metrics.horizontalAdvance(c.text), metrics.height());
    return QStyle::alignedRect(Qt::LeftToRight, c.alignment, size, c.area)
        .translated(c.control->pos());
}

// Controls made later are drawn over the earlier ones.
const QWidget* coveringControl(const QWidget* control, QRect rect)
{
    const QObjectList& siblings = control->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(control) + 1; i < siblings.size(); ++i) {
        auto* w = qobject_cast<QWidget*>(siblings[i]);
        if (w && !w->isHidden() && w->geometry().intersects(rect))
            return w;
    }
    return nullptr;
}

std::string describe(QRect r)
{
    std::ostringstream out;
    out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return out.str();
}

TEST(PanelCaptions, EveryCaptionShowsInFull)
{
    Form1 main(TimerMode::Manual);
    Form2& panel = main.panel();
    std::vector<Caption> captions;
    // The read-outs are left out: they show numbers, and the layout lets the
    // list cover their right parts.
    for (QLabel* l : {panel.controls().Label3, panel.controls().Label6, panel.controls().Label2,
                      panel.controls().Label1, panel.controls().Label4})
        captions.push_back({l, l->text(), l->contentsRect(), l->alignment()});
    for (QPushButton* b :
         {panel.controls().Command6, panel.controls().Command2, panel.controls().Command3,
          panel.controls().Command5, panel.controls().Command1, panel.controls().Command4[0],
          panel.controls().Command4[1], panel.controls().Command4[2]})
        captions.push_back(
            {b, b->text(), buttonTextArea(b, QStyle::SE_PushButtonContents), Qt::AlignCenter});
    captions.push_back({panel.controls().Check1, panel.controls().Check1->text(),
                        buttonTextArea(panel.controls().Check1, QStyle::SE_CheckBoxContents),
                        Qt::AlignLeft | Qt::AlignVCenter});

    for (const Caption& c : captions) {
        SCOPED_TRACE(c.text.toStdString());
        QRect text = captionRect(c);
        QRect area = c.area.translated(c.control->pos());
        EXPECT_TRUE(area.contains(text)) << describe(text) << " outside " << describe(area);
        EXPECT_TRUE(panel.rect().contains(text)) << describe(text) << " leaves the panel";
        const QWidget* cover = coveringControl(c.control, text);
        EXPECT_EQ(cover, nullptr) << describe(text) << " under the control at "
                                  << describe(cover ? cover->geometry() : QRect());
    }
}

}  // namespace
