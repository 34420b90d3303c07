/*
 * Holds one row of colours per theme and hands it out by the theme's enum value.
 */
#include "content/scenery/ThemeLook.h"

#include <array>

namespace {

// Fills the struct by position, so the nine values must follow the order in which ThemeLook
// declares its fields.
constexpr ThemeLook FromHex(const std::array<std::uint32_t, 9>& rgb) {
    const auto at = [&](int index) { return Color::Hex(rgb[index]); };
    return {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8)};
}

// Rows follow the order of LEVELTHEME; swapping two would swap those themes' colours.
constexpr std::array kLooks{
    //       surface   marking   edge      other     cliff     deep      ground    rock      dust
    FromHex({0x585D68, 0xF4E9C1, 0xF2F0EA, 0x2F7FD0, 0xB9A581, 0x8C7558, 0xA9B85A, 0x9A9184, 0xD9D2C4}),  // gas station
    FromHex({0x66779F, 0x8FA0C4, 0xFFFFFF, 0x2F6FD8, 0xA4B6D8, 0x4F5E88, 0xE0E8F6, 0x66718A, 0xFFFFFF}),  // snow
    FromHex({0x5D6277, 0xF2E3C0, 0xF0E6D6, 0x2C8C99, 0x8D9099, 0x565C6B, 0xA9A8AC, 0x6B6C78, 0xCFC6C0}),  // port
    FromHex({0xC0925A, 0xA67744, 0x8CC85A, 0x7BBA4F, 0x8A5A36, 0x68422A, 0x68B048, 0x94938A, 0xD8B98A}),  // village
    FromHex({0x5F4440, 0x775749, 0xFFF1D0, 0x2A9D96, 0xB4623C, 0x743A2C, 0xE3B268, 0xB5532F, 0xF0D09A}),  // desert
};

}  // namespace

// The reference is to a constant that lasts as long as the program; at() throws on a value without
// a row.
const ThemeLook& LookOf(ZorvGame::Ultilities::LEVELTHEME theme) {
    return kLooks.at(static_cast<int>(theme));
}
