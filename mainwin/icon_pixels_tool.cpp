// Build tool: writes the pixels of a PNG icon as the program keeps them in
// memory, premultiplied ARGB32 rows without padding, so that the program
// starts with its icon ready and decodes nothing. The bytes are in the
// build machine's order, which is the order of the machine the build runs
// on.
//
//   veltrisa_icon_pixels in.png out.argb

#include <cstdio>

#include <QFile>
#include <QImage>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: veltrisa_icon_pixels in.png out.argb\n");
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "veltrisa_icon_pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "veltrisa_icon_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const char*>(image.constScanLine(y));
        if (out.write(row, 4LL * image.width()) != 4LL * image.width())
            return 1;
    }
    return out.flush() ? 0 : 1;
}
