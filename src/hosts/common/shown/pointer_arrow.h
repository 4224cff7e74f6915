// The classic arrow the hosts draw over the screen for the mouse pointer, 16 x 16, hot spot at the
// top left; bit 15 is the leftmost pixel. Each pixel under it is ANDed with the screen mask, then
// XORed with the cursor mask, so the arrow is white inside a black edge.
#pragma once

#include <array>
#include <cstdint>

namespace tw {

inline constexpr int kArrowSize = 16;

inline constexpr std::array<uint16_t, kArrowSize> kArrowScreenMask = {
    0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
    0x003F, 0x001F, 0x01FF, 0x00FF, 0x30FF, 0xF87F, 0xF87F, 0xFCFF};
inline constexpr std::array<uint16_t, kArrowSize> kArrowCursorMask = {
    0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
    0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};

// The arrow's bit for column c (0..15) of a mask row.
constexpr uint16_t ArrowBit(int c) {
  return static_cast<uint16_t>(0x8000 >> c);
}

}  // namespace tw
