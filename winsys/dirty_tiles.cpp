#include "winsys/dirty_tiles.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

int tilesFor(int pixels)
{
    return (pixels + DirtyTiles::kTilePixels - 1) / DirtyTiles::kTilePixels;
}

// QPoint's own division rounds to the nearest; a pixel's tile is the one
// it lies in.
QPoint tileOf(QPoint pixel)
{
    return {pixel.x() / DirtyTiles::kTilePixels, pixel.y() / DirtyTiles::kTilePixels};
}

}  // namespace

DirtyTiles::DirtyTiles(QSize pixels)
    : image_(QPoint(0, 0), pixels),
      wordsPerRow_((tilesFor(pixels.width()) + kWordBits - 1) / kWordBits),
      marked_(static_cast<std::size_t>(wordsPerRow_) * tilesFor(pixels.height()), 0),
      firstRow_(tilesFor(pixels.height())),
      lastRow_(-1)
{
}

void DirtyTiles::add(QPoint pixel)
{
    if (image_.contains(pixel))
        markTiles(QRect(tileOf(pixel), QSize(1, 1)));
}

void DirtyTiles::add(QRect area)
{
    area &= image_;
    if (!area.isEmpty())
        markTiles(QRect(tileOf(area.topLeft()), tileOf(area.bottomRight())));
}

DirtyTiles::Word& DirtyTiles::wordOf(int row, int column)
{
    return marked_[static_cast<std::size_t>(row) * wordsPerRow_ + column / kWordBits];
}

void DirtyTiles::markTiles(QRect tiles)
{
    for (int row = tiles.top(); row <= tiles.bottom(); ++row) {
        for (int column = tiles.left(); column <= tiles.right(); ++column)
            wordOf(row, column) |= Word{1} << (column % kWordBits);
    }
    firstRow_ = std::min(firstRow_, tiles.top());
    lastRow_ = std::max(lastRow_, tiles.bottom());
}

// Rectangles of one band are added left to right and bands top to bottom,
// the order in which a region takes each one by appending it.
QRegion DirtyTiles::take()
{
    QRegion region;
    for (int row = firstRow_; row <= lastRow_; ++row)
        takeRow(row, region);
    firstRow_ = tilesFor(image_.height());
    lastRow_ = -1;
    return region;
}

// Runs of marked tiles become one rectangle each, also where a run goes on
// from one word into the next.
void DirtyTiles::takeRow(int row, QRegion& region)
{
    int runFirst = -1;
    int runLast = -2;
    for (int word = 0; word < wordsPerRow_; ++word) {
        Word bits = std::exchange(wordOf(row, word * kWordBits), 0);
        while (bits != 0) {
            const int column = word * kWordBits + std::countr_zero(bits);
            bits &= bits - 1;
            if (column != runLast + 1) {
                if (runFirst >= 0)
                    addRun(row, runFirst, runLast, region);
                runFirst = column;
            }
            runLast = column;
        }
    }
    if (runFirst >= 0)
        addRun(row, runFirst, runLast, region);
}

void DirtyTiles::addRun(int row, int firstColumn, int lastColumn, QRegion& region) const
{
    region |= QRect(firstColumn * kTilePixels, row * kTilePixels,
                    (lastColumn - firstColumn + 1) * kTilePixels, kTilePixels) &
              image_;
}
