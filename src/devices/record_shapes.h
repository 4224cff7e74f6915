// The shapes of the records that the record scans take whole: " X  Y  C " with numbers of one to
// three digits and an optional leading blank, each found by a hash of its digit mask (bit i for
// byte i of the record), with the byte shuffle that puts the digits of its three numbers into
// fixed lanes, each number as four digits with zeros ahead of it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tw::record_shapes {

// The mask of a record's digits when it has `lead` blanks ahead of x (0 or 1) and numbers of a,
// b and c digits, two blanks apart.
constexpr uint32_t ShapeDigits(int lead, int a, int b, int c) {
  const auto run = [](int from, int length) { return ((1u << length) - 1) << from; };
  return run(lead, a) | run(lead + a + 2, b) | run(lead + a + b + 4, c);
}

struct alignas(32) RecordShape {
  std::array<uint8_t, 16> lanes;  // the shuffle: lanes 0-3 for x, 4-7 for y, 8-11 for the colour
  uint64_t digits;                // the digit mask; none for a slot that holds no shape
};

inline constexpr unsigned kHashBits = 8;

constexpr unsigned Slot(uint32_t digits, uint32_t multiplier) {
  return (digits * multiplier) >> (32 - kHashBits);
}

// Every shape: with or without the leading blank, each number 1 to 3 digits.
constexpr std::array<uint32_t, 54> AllShapeDigits() {
  std::array<uint32_t, 54> all{};
  size_t k = 0;
  for (int lead = 0; lead <= 1; ++lead)
    for (int a = 1; a <= 3; ++a)
      for (int b = 1; b <= 3; ++b)
        for (int c = 1; c <= 3; ++c) all[k++] = ShapeDigits(lead, a, b, c);
  return all;
}

// A multiplier that gives every shape a slot of its own.
constexpr uint32_t FindMultiplier() {
  constexpr auto all = AllShapeDigits();
  for (uint32_t m = 0x9E3779B1u;; m = m * 1664525u + 1013904223u) {
    m |= 1;
    std::array<bool, (1u << kHashBits)> used{};
    bool clash = false;
    for (uint32_t d : all) {
      clash = clash || used[Slot(d, m)];
      used[Slot(d, m)] = true;
    }
    if (!clash) return m;
  }
}
inline constexpr uint32_t kMultiplier = FindMultiplier();

constexpr unsigned SlotOf(uint64_t digits) {
  return Slot(static_cast<uint32_t>(digits), kMultiplier);
}

constexpr void PlaceShape(RecordShape& s, int lead, int a, int b, int c) {
  s.digits = ShapeDigits(lead, a, b, c);
  const int starts[3] = {lead, lead + a + 2, lead + a + b + 4};
  const int lengths[3] = {a, b, c};
  for (int n = 0; n < 3; ++n) {
    for (int i = 0; i < lengths[n]; ++i) {
      s.lanes[static_cast<size_t>(4 * n + 4 - lengths[n] + i)] =
          static_cast<uint8_t>(starts[n] + i);
    }
  }
}

inline constexpr auto kShapes = [] {
  std::array<RecordShape, (1u << kHashBits)> table{};
  for (RecordShape& s : table) {
    s.lanes.fill(0x80);
    s.digits = ~uint64_t{0};  // no record's mask, which has at most 16 bits
  }
  for (int lead = 0; lead <= 1; ++lead)
    for (int a = 1; a <= 3; ++a)
      for (int b = 1; b <= 3; ++b)
        for (int c = 1; c <= 3; ++c) {
          PlaceShape(table[SlotOf(ShapeDigits(lead, a, b, c))], lead, a, b, c);
        }
  return table;
}();

static_assert(sizeof(RecordShape) == 32);

// Where a mask's slot lies in kShapes, in bytes: the slot found by one shift and one mask.
constexpr size_t SlotOffset(uint64_t digits) {
  constexpr unsigned kEntryBits = 5;
  return ((static_cast<uint32_t>(digits) * kMultiplier) >> (32 - kHashBits - kEntryBits)) &
         (((1u << kHashBits) - 1) << kEntryBits);
}
static_assert(SlotOffset(ShapeDigits(1, 3, 3, 2)) ==
              SlotOf(ShapeDigits(1, 3, 3, 2)) * sizeof(RecordShape));

inline const RecordShape& ShapeAt(size_t offset) {
  return *reinterpret_cast<const RecordShape*>(reinterpret_cast<const char*>(kShapes.data()) +
                                               offset);
}

}  // namespace tw::record_shapes
