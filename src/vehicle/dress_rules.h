#pragma once

namespace holeshot {

/// Everything in which one kind of car is dressed differently from another.
struct DressRules {
    /// A wheel collider's radius for each unit of the tire's `tireRadius`; 0 where the tire does not matter.
    float radiusPerTireUnit;
    int rearLightStrength;
    bool scalesWheelWidth;
    bool placesSeat;
    /// A kit with the stock id is read again from the catalogue, and may have no picture of its own.
    bool rereadsStockKit;
    bool bumperMovesExhaust;
    bool colorsLamps;
    bool masksRim;
    bool showsTires;
    bool colorsBrakes;
    /// A car dressed from a preset shows the preset's intercooler; one from the showroom keeps its layer as it was.
    bool showsIntercooler;
};

// clang-format off
//                                          radius   rear  width  seat   reread bumper lamps  mask   tires  brakes cooler
inline constexpr DressRules kPlayerRules   {0.0135f, 50,   false, true,  true,  true,  true,  true,  true,  true,  true};
inline constexpr DressRules kShowroomRules {0.013f,  0,    false, true,  false, false, false, true,  true,  true,  false};
inline constexpr DressRules kOpponentRules {0.015f,  0,    true,  true,  false, true,  true,  false, true,  false, true};
inline constexpr DressRules kRacerRules    {0,       100,  true,  false, false, true,  true,  false, false, false, true};
inline constexpr DressRules kPoliceRules   {0.0125f, 50,   false, false, true,  true,  true,  true,  true,  false, false};
// clang-format on

}  // namespace holeshot
