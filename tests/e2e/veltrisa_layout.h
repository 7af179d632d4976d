#pragma once

#include <cmath>

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <QSize>

// What the program promises about its windows and its drawing, turned into
// what a user sees: screen pixels, 15 twips to the pixel, positions relative
// to a window's client area. Kept apart from the program's own code on
// purpose, so that a wrong constant there shows up here as a failure.

inline constexpr double kTwipsPerPixel = 15;

inline constexpr QSize kMainClientSize{507, 488};
// The main window's size with frame and title bar, on which the simulation
// scales everything.
inline constexpr QSizeF kMainOuterTwips{7695, 7785};

inline constexpr QSize kPanelClientSize{270, 293};
// The minimap's drawing area inside its 2 px border, and its size in twips
// with the border, which the main window's outer size is scaled onto.
inline constexpr QRect kMinimapDrawingArea{10, 10, 149, 141};
inline constexpr QSizeF kMinimapTwips{2295, 2175};
inline constexpr QRect kMassList{208, 8, 57, 124};
inline constexpr QRect kCloseButton{168, 264, 97, 25};
inline constexpr QRect kHeavierButton{152, 160, 57, 25};
inline constexpr QRect kLighterButton{208, 160, 57, 25};
inline constexpr QRect kCircularOrbitButton{152, 184, 113, 25};
inline constexpr QRect kRecentringBox{136, 216, 161, 20};
inline constexpr QRect kIntervalBox{176, 240, 41, 18};
// The velocity dial: a disc 105 px across in the top left corner of a
// 113 px square; its rim stands for the speed of the range button pressed,
// 1 twip per tick at start.
inline constexpr QRect kDial{8, 160, 113, 113};
inline constexpr QPoint kDialCentre = kDial.topLeft() + QPoint(52, 52);
inline constexpr double kDialRadiusPixels = 52.5;

// The start-up scene: the heavy body at the window centre, the light one a
// quarter of the outer height from the top, on a circular orbit.
inline constexpr QPointF kHeavyStartTwips{kMainOuterTwips.width() / 2,
                                          kMainOuterTwips.height() / 2};
inline constexpr QPointF kLightStartTwips{kMainOuterTwips.width() / 2,
                                          kMainOuterTwips.height() / 4};
inline constexpr double kGravity = 100;
inline constexpr double kHeavyMass = 100;

inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kMassOneRed = qRgb(255, 3, 3);
inline constexpr QRgb kMassTwoRed = qRgb(255, 5, 5);
inline constexpr QRgb kSelectedGreen = qRgb(0, 200, 0);

// A launch moves the new body by the drag vector / 100 every tick.
inline constexpr double kLaunchDivisor = 100;

inline double orbitRadiusTwips()
{
    return kHeavyStartTwips.y() - kLightStartTwips.y();
}

// The circular-orbit speed of the light body, in twips per tick.
inline double lightBodySpeedTwips()
{
    return std::sqrt(kHeavyMass * kGravity / orbitRadiusTwips());
}

inline QPoint clientPixelOfTwips(QPointF twips)
{
    return QPoint(static_cast<int>(std::floor(twips.x() / kTwipsPerPixel)),
                  static_cast<int>(std::floor(twips.y() / kTwipsPerPixel)));
}

// Main-window twips to a pixel of the minimap's drawing area.
inline QPoint minimapPixelOfTwips(QPointF twips)
{
    return clientPixelOfTwips(
        QPointF(twips.x() * kMinimapTwips.width() / kMainOuterTwips.width(),
                twips.y() * kMinimapTwips.height() / kMainOuterTwips.height()));
}
