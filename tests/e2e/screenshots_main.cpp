#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include <QDir>
#include <QImage>

#include "pixel_scan.h"
#include "polled_shot.h"
#include "private_screen.h"
#include "veltrisa_app.h"
#include "veltrisa_layout.h"

// Takes the pictures of docs/ from the real program on a private X server,
// so that they always show the program as it is: a few launched bodies, the
// panel with one of them selected, and a launch drag in progress.

namespace {

struct Drag {
    QPoint from;
    QPoint to;
};

// Slow launches around the start-up pair, none close to another body.
const Drag kLaunches[] = {
    {{400, 259}, {400, 243}},
    {{120, 330}, {128, 346}},
    {{330, 420}, {348, 416}},
};
const Drag kHeldDrag{{110, 90}, {190, 150}};

// Row 1 is the heavy body and row 2 the light one; row 3 is the first launch.
constexpr int kFirstLaunchRow = 3;

void launchBodies(const VeltrisaApp& app)
{
    for (const Drag& d : kLaunches)
        app.drag(MouseButton::Left, d.from, d.to);
}

void selectFirstLaunch(const VeltrisaApp& app)
{
    app.openPanel();
    app.selectRow(kFirstLaunchRow);
}

void waitForMinimap(const VeltrisaApp& app)
{
    const std::size_t bodies = std::size(kLaunches) + 2;
    PolledShot shot = app.grabMinimapUntil([&](const QImage& minimap) {
        return litPixels(minimap).size() == bodies &&
               pixelsOfColour(minimap, kSelectedGreen).size() == 1;
    });
    if (!shot.held)
        throw std::runtime_error("no minimap with every body and the selection; " +
                                 describeLitPixels(shot.image));
}

void save(const QImage& image, const QDir& folder, const QString& name)
{
    QString path = folder.filePath(name);
    if (!image.save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
    std::cout << "wrote " << path.toStdString() << '\n';
}

void takeScreenshots(const QDir& folder)
{
    VeltrisaApp app;
    launchBodies(app);
    selectFirstLaunch(app);
    waitForMinimap(app);

    const QPoint bandMiddle = kHeldDrag.from + (kHeldDrag.to - kHeldDrag.from) / 2;
    app.pressOnMain(MouseButton::Left, kHeldDrag.from);
    app.moveOnMain(bandMiddle);
    app.moveOnMain(kHeldDrag.to);
    PolledShot main = app.grabMainUntil(
        [](const QImage& shot) { return pixelsOfColour(shot, kWhite).size() > 20; });
    QImage panel = app.grabPanel();
    app.release(MouseButton::Left);
    if (!main.held)
        throw std::runtime_error("no rubber band; " + describeLitPixels(main.image));

    save(main.image, folder, "screenshot-main.png");
    save(panel, folder, "screenshot-panel.png");
    if (std::optional<std::string> fault = app.quit())
        throw std::runtime_error(*fault);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: veltrisa_screenshots <output folder>\n";
        return 2;
    }
    const QString folderName = QString::fromLocal8Bit(argv[1]);
    try {
        if (!QDir().mkpath(folderName))
            throw std::runtime_error("cannot create " + folderName.toStdString());
        PrivateScreen screen(argc, argv);
        takeScreenshots(QDir(folderName));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "veltrisa_screenshots: " << error.what() << '\n';
        return 1;
    }
}
