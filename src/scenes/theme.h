#pragma once

#include "engine/ui/label.h"

namespace holeshot::theme {

inline constexpr Color kNight = Color::Hex(0x070a14);
inline constexpr Color kPanel = Color::Hex(0x0d1220, 0.94f);
inline constexpr Color kRaised = Color::Hex(0x1f2944);
inline constexpr Color kLine = Color::Hex(0x38466e);
inline constexpr Color kText = Color::Hex(0xf4ecdc);
inline constexpr Color kMuted = Color::Hex(0x9aa6c4);
inline constexpr Color kAccent = Color::Hex(0xff4d2e);
inline constexpr Color kCash = Color::Hex(0x5fe08a);
inline constexpr Color kGold = Color::Hex(0xffc247);
inline constexpr Color kInfo = Color::Hex(0x58c4ff);

inline constexpr TextStyle kTitle{Font::Heading, 48, kText};
inline constexpr TextStyle kHeading{Font::Heading, 34, kText};
inline constexpr TextStyle kCaption{Font::Heading, 28, kText};
inline constexpr TextStyle kBody{Font::Text, 22, kText};
inline constexpr TextStyle kStrong{Font::Bold, 20, kText};
inline constexpr TextStyle kNote{Font::Text, 18, kMuted};

/// The smallest side that a finger can be sure to hit.
inline constexpr float kControl = 64;
/// Between the screen's edge and what lies on it.
inline constexpr float kMargin = 20;
inline constexpr float kGap = 12;
inline constexpr float kRadius = 8;
/// From the top of the screen to the first free row below the back button and the wallet.
inline constexpr float kTopBar = kMargin + kControl + kGap;

/// Canvas orders.
inline constexpr int kPopupOrder = 10, kDialogOrder = 50, kStartupOrder = 100;

constexpr TextStyle Colored(TextStyle style, Color color) { return {style.font, style.size, color}; }
constexpr TextStyle Sized(TextStyle style, float size) { return {style.font, size, style.color}; }

}  // namespace holeshot::theme
