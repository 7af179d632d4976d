#include "winsys/dirty_tiles.h"

#include <algorithm>
#include <bit>
#include <utility>

#include <QtGlobal>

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
            markTile(row, column);
    }
}

// The runs come as a region keeps its rectangles: bands from the top, of
// one height each, in a band left to right with gaps between, and a band
// that would repeat the one just above it merged into it. So the region
// takes them as they are, in one allocation, where adding them one by one
// cost an allocation each.
QRegion DirtyTiles::take()
{
    runs_.clear();
    std::size_t bandAbove = 0;
    for (int row = firstRow_; row <= lastRow_; ++row) {
        const std::size_t band = runs_.size();
        takeRow(row);
        if (mergeIntoBandAbove(bandAbove, band))
            runs_.resize(band);
        else
            bandAbove = band;
    }
    firstRow_ = tilesFor(image_.height());
    lastRow_ = -1;
    QRegion region;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    region.setRects(runs_);
#else
    region.setRects(runs_.data(), static_cast<int>(runs_.size()));
#endif
    return region;
}

// Where the band from `band` on spans just what the band above it spans,
// and touches it, the band above grows down over it.
bool DirtyTiles::mergeIntoBandAbove(std::size_t above, std::size_t band)
{
    const std::size_t count = runs_.size() - band;
    if (count == 0 || band - above != count || runs_[above].bottom() + 1 != runs_[band].top())
        return false;
    for (std::size_t k = 0; k < count; ++k) {
        const QRect& upper = runs_[above + k];
        const QRect& lower = runs_[band + k];
        if (upper.left() != lower.left() || upper.right() != lower.right())
            return false;
    }
    for (std::size_t k = 0; k < count; ++k)
        runs_[above + k].setBottom(runs_[band + k].bottom());
    return true;
}

// Runs of marked tiles become one rectangle each, also where a run goes on
// from one word into the next.
void DirtyTiles::takeRow(int row)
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
                    addRun(row, runFirst, runLast);
                runFirst = column;
            }
            runLast = column;
        }
    }
    if (runFirst >= 0)
        addRun(row, runFirst, runLast);
}

void DirtyTiles::addRun(int row, int firstColumn, int lastColumn)
{
    runs_.push_back(QRect(firstColumn * kTilePixels, row * kTilePixels,
                          (lastColumn - firstColumn + 1) * kTilePixels, kTilePixels) &
                    image_);
}
