#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "platform/windows.h"
#include "vocabulary/bin_id.h"
#include "vocabulary/model_number.h"
#include "vocabulary/ps_option_block.h"

// A printer as a list of bitmaps and of the areas that stand for its paper sources. Lengths are in pixels.

namespace vms {

/// What decides the look of a printer.
struct Equipment {
    Equipment(ModelNumber modelNumber, const PsOptionBlock* options);

    bool Has(Feeder unit) const { return feeders.HasAny(unit); }
    bool Has(Finisher unit) const { return finishers.HasAny(unit); }
    bool Has(Puncher unit) const { return punchers.HasAny(unit); }

    ModelNumber model;
    bool known;  ///< false without the printer's options; nothing is then fitted
    Flags<Feeder> feeders;
    Flags<Finisher> finishers;
    Flags<Puncher> punchers;
};

/// When a row of a picture's table counts.
using Fitted = bool (*)(const Equipment&);

constexpr bool Always(const Equipment&) {
    return true;
}

constexpr bool Never(const Equipment&) {
    return false;
}

/// Any of the units.
template <auto... Units>
bool With(const Equipment& equipment) {
    return (equipment.Has(Units) || ...);
}

template <auto... Units>
bool Without(const Equipment& equipment) {
    return !With<Units...>(equipment);
}

template <Fitted First, Fitted Second>
bool Both(const Equipment& equipment) {
    return First(equipment) && Second(equipment);
}

template <Fitted Test>
bool Not(const Equipment& equipment) {
    return !Test(equipment);
}

/// One table from several.
template <typename Row, std::size_t... Sizes>
constexpr auto JoinRows(const std::array<Row, Sizes>&... tables) {
    std::array<Row, (Sizes + ...)> rows{};
    auto next = rows.begin();
    ((next = std::ranges::copy(tables, next).out), ...);
    return rows;
}

/// Drawn with its key colour left out. The id 0 stands for no bitmap.
struct PlacedBitmap {
    UINT id = 0;
    int x = 0;
    int y = 0;

    bool operator==(const PlacedBitmap&) const = default;
};

struct TrayArea {
    BinId bin = BinId::None;
    RECT area = {};
};

struct DevicePicture {
    std::vector<PlacedBitmap> bitmaps;  ///< from back to front; the marks of the chosen source come last
    std::vector<TrayArea> trays;        ///< those that can be clicked

    void MoveBy(int dx, int dy);
    /// A picture is laid out for the room that its preview has on a screen of 96 dots per inch. On a denser screen the
    /// room grows, and the picture keeps to its middle.
    void CentreIn(SIZE designedRoom, SIZE room);
};

/// How far a picture moves when its room grows from the one it was laid out for.
POINT GetGrowthOffset(SIZE designedRoom, SIZE room);

}  // namespace vms
