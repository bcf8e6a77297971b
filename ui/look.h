// SPDX-License-Identifier: GPL-3.0-or-later
// Units, colours and fonts of the window.
//
// Positions and sizes are given in twips, as on the original drawing board:
// 1440 to the inch, 15 to a pixel at 96 dots per inch. Twips() is the one
// place where they become Qt's device-independent pixels; Qt scales those for
// high-DPI screens.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

namespace quotello::ui {

constexpr int kTwipsPerPixel = 15;

constexpr int Twips(int twips) {
    return twips / kTwipsPerPixel;
}

constexpr QRect TwipsRect(int x, int y, int width, int height) {
    return {Twips(x), Twips(y), Twips(width), Twips(height)};
}

inline const QColor kCyan{0, 255, 255};
inline const QColor kYellow{255, 255, 0};
// A setting that does not read: its field's ground, and the reason's text,
// dark enough on the yellow to be read.
inline const QColor kRefusedBase{255, 205, 205};
inline const QColor kRefusedText{160, 0, 0};
inline const QColor kRed{255, 0, 0};

enum class FontStyle { Plain, Bold, BoldItalic };

// The face the window is laid out for: Arial's metrics, the same in every
// Liberation Sans 2.x release.
inline const QString kSansFamily = QStringLiteral("Liberation Sans");

// The window's sans-serif face at a size in points (at 96 dots per inch):
// Liberation Sans, otherwise the system's sans face.
QFont SansFont(double points, FontStyle style = FontStyle::Plain);

// Font sizes used by the window, in points.
inline constexpr double kDefaultPoints = 8.0;   // button captions
inline constexpr double kCaptionPoints = 9.75;  // captions, fields, results
inline constexpr double kTextPoints = 12.0;     // help and instructions texts
inline constexpr double kHeadingPoints = 13.5;  // welcome heading
inline constexpr double kHomePoints = 24.0;     // the home screen

}  // namespace quotello::ui
