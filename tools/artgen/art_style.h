// Colours, sizes and fonts of the artwork, in one place.
#pragma once

#include <QColor>
#include <QRect>

namespace art {

inline constexpr char kSansBoldFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr char kCaptionFont[] = "/usr/share/fonts/truetype/arphic/uming.ttc";

// Background and the playfield panel on it.
inline constexpr int kBackgroundWidth = 771;
inline constexpr int kBackgroundHeight = 574;
inline constexpr QRect kPanelFrame{QPoint{31, 19}, QPoint{611, 499}};
inline constexpr QColor kPanelInterior{245, 250, 244};
inline constexpr QColor kPanelFrameColour{150, 152, 150};
inline constexpr QColor kLeftLine{192, 192, 192};
inline constexpr int kLeftLineBottom = 490;
inline constexpr QColor kTopLine{74, 128, 52};
inline constexpr int kMeadowTop = 505;
inline constexpr int kCloudColumnLeft = 612;
inline constexpr int kCloudColumnBright = 250; // nearly white from here down to the meadow
inline constexpr unsigned kLandscapeSeed = 20240417;

// Letter images: the W is shorter and starts this many rows down.
inline constexpr int kLetterSize = 24;
inline constexpr int kLetterMaxWidth = 23;
inline constexpr int kWideLetterTop = 3;

// Buttons.
inline constexpr int kButtonWidth = 76;
inline constexpr int kButtonHeight = 23;
inline constexpr QColor kButtonFrame{151, 186, 67};
inline constexpr QColor kButtonTop{242, 247, 233};
inline constexpr QColor kButtonBottom{182, 213, 105};
inline constexpr QColor kCaptionInk{24, 46, 16};
inline constexpr int kCaptionPixels = 12;
inline constexpr int kCaptionGap = 10;
inline constexpr double kCaptionWeight = 1.5; // darkens the hinted strokes

// Hicolor sizes of the desktop icon.
inline constexpr int kHicolorSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace art
