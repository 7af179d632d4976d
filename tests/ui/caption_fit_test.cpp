#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include "winsys/caption_fit.h"

// Fonts far too tall for a control stand in for a system font whose lines
// are taller than the layout allows (Nimbus Sans at the default size in the
// range buttons).
namespace {

QRect textRoom(QPushButton& b)
{
    QStyleOptionButton option;
    option.initFrom(&b);
    option.text = b.text();
    return b.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &b);
}

QFont ofPixelSize(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

struct Case {
    const char* text;
    QSize size;
    int pixels;
};

class ButtonCaption : public ::testing::TestWithParam<Case> {};

TEST_P(ButtonCaption, FitsItsTextAreaAfterwards)
{
    QPushButton b(QString::fromUtf8(GetParam().text));
    b.setGeometry(QRect(QPoint(), GetParam().size));
    b.setFont(ofPixelSize(GetParam().pixels));

    fitCaption(b);

    const QFontMetrics metrics = b.fontMetrics();
    const QRect room = textRoom(b);
    EXPECT_LE(metrics.height(), room.height());
    EXPECT_LE(metrics.horizontalAdvance(b.text()), room.width());
    // No smaller than it has to be: a pixel larger would not fit.
    QFont larger = b.font();
    larger.setPixelSize(QFontInfo(b.font()).pixelSize() + 1);
    const QFontMetrics largerMetrics(larger);
    EXPECT_TRUE(largerMetrics.height() > room.height() ||
                largerMetrics.horizontalAdvance(b.text()) > room.width())
        << "shrunk to " << QFontInfo(b.font()).pixelSize() << " px";
}

INSTANTIATE_TEST_SUITE_P(Captions, ButtonCaption,
                         ::testing::Values(Case{"100", {33, 17}, 16}, Case{"1", {33, 17}, 40},
                                           Case{"円軌道補正", {113, 25}, 30},
                                           Case{"閉じる", {97, 25}, 22}));

TEST(CaptionFit, AFittingCaptionKeepsItsFont)
{
    QPushButton b(QStringLiteral("10"));
    b.setGeometry(0, 0, 200, 100);
    const QFont font = ofPixelSize(12);
    b.setFont(font);

    fitCaption(b);

    EXPECT_EQ(QFontInfo(b.font()).pixelSize(), 12);
}

// A line exactly as tall as the room fits: it is not cut.
TEST(CaptionFit, ALineAsTallAsItsRoomKeepsItsFont)
{
    QLabel label(QStringLiteral("位置"));
    const QFont font = ofPixelSize(12);
    label.setFont(font);
    label.setGeometry(0, 0, 200, QFontMetrics(font).height());

    fitCaption(label);

    EXPECT_EQ(QFontInfo(label.font()).pixelSize(), 12);
}

TEST(CaptionFit, ALabelAndACheckBoxFitToo)
{
    QLabel label(QStringLiteral("重心更新"));
    label.setGeometry(0, 0, 57, 17);
    label.setFont(ofPixelSize(24));
    fitCaption(label);
    EXPECT_LE(label.fontMetrics().height(), label.contentsRect().height());
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.contentsRect().width());

    QCheckBox check(QStringLiteral("重心を画面中央に"));
    check.setGeometry(0, 0, 161, 20);
    check.setFont(ofPixelSize(24));
    fitCaption(check);
    QStyleOptionButton option;
    option.initFrom(&check);
    option.text = check.text();
    const QRect room = check.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &check);
    EXPECT_LE(check.fontMetrics().height(), room.height());
    EXPECT_LE(check.fontMetrics().horizontalAdvance(check.text()), room.width());
}

// A control too small for any legible font keeps the smallest one rather
// than shrink without end.
TEST(CaptionFit, StopsAtTheSmallestSize)
{
    QPushButton b(QStringLiteral("100"));
    b.setGeometry(0, 0, 8, 6);
    b.setFont(ofPixelSize(20));
    fitCaption(b);
    EXPECT_EQ(QFontInfo(b.font()).pixelSize(), 6);
}

}  // namespace
