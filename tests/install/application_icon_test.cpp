#include <QImage>

#include <gtest/gtest.h>

#include "mainwin/application_icon.h"

namespace {

class ApplicationIcon : public testing::TestWithParam<int> {};

// Each size is its own picture from the resource, not one scaled by Qt, and
// shows the design: the white body in the middle, black sky between it and
// its orbit.
TEST_P(ApplicationIcon, HasEachInstalledSizeWithTheDesign)
{
    const int size = GetParam();
    const QIcon icon = applicationIcon();

    ASSERT_TRUE(icon.availableSizes().contains(QSize(size, size)));
    const QImage picture = icon.pixmap(QSize(size, size)).toImage();
    ASSERT_EQ(picture.size(), QSize(size, size));
    EXPECT_EQ(picture.pixelColor(size / 2, size / 2), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(size / 2, size / 4), QColor(Qt::black));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ApplicationIcon, testing::Values(16, 32, 48, 64, 128, 256));

// Somewhere on the orbit sits the light red body.
TEST(ApplicationIconDesign, ShowsARedBody)
{
    const QImage picture = applicationIcon().pixmap(QSize(64, 64)).toImage();
    bool red = false;
    for (int y = 0; y < picture.height() && !red; ++y)
        for (int x = 0; x < picture.width() && !red; ++x)
            red = picture.pixelColor(x, y) == QColor(255, 3, 3);
    EXPECT_TRUE(red);
}

}  // namespace
