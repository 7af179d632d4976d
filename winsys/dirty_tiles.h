#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

// What changed in an image since it was last taken, kept as the tiles of a
// coarse grid that the changes touch. A tick moves a few bodies across a
// wide sky: one rectangle around them all would copy the whole ring each
// frame, where the tiles copy a few pixels around each body. A row of tiles
// is a row of bits, so taking them visits only the tiles marked.
class DirtyTiles {
public:
    static constexpr int kTilePixels = 8;

    explicit DirtyTiles(QSize pixels);

    void add(QPoint pixel)
    {
        if (pixel.x() >= 0 && pixel.y() >= 0 && pixel.x() < image_.width() &&
            pixel.y() < image_.height())
            markTile(pixel.y() / kTilePixels, pixel.x() / kTilePixels);
    }
    // In image pixels; what lies outside the image is left out.
    void add(QRect area);

    // The marked tiles as a region of the image, clipped to it, in bands
    // from the top; starts again with none marked.
    QRegion take();

private:
    using Word = std::uint64_t;
    static constexpr int kWordBits = 64;

    void markTiles(QRect tiles);
    void markTile(int row, int column)
    {
        marked_[static_cast<std::size_t>(row) * wordsPerRow_ + column / kWordBits] |=
            Word{1} << (column % kWordBits);
        firstRow_ = std::min(firstRow_, row);
        lastRow_ = std::max(lastRow_, row);
    }
    Word& wordOf(int row, int column);
    void takeRow(int row);
    void addRun(int row, int firstColumn, int lastColumn);
    bool mergeIntoBandAbove(std::size_t above, std::size_t band);

    QRect image_;
    int wordsPerRow_;
    std::vector<Word> marked_;
    int firstRow_;  // the rows that may hold marks
    int lastRow_;
    std::vector<QRect> runs_;  // kept between takes for its allocation
};
