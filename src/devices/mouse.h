// Mouse access: the only way the program reads the mouse or shows and hides its pointer.
//
// The program keeps the mouse stub, an 18-byte driver call in machine code, in a table of ten
// 16-bit words. MouseCall and MouseStatus patch its function byte (offset 1) and its register
// selector byte (offset 8) and hand the table to ExecuteMouseStub, which reads those two bytes
// and carries out the driver function on the host's mouse. No machine code runs.
#pragma once

#include <array>
#include <cstdint>

#include "editions/edition.h"

namespace tw {

struct Device;

using MouseStub = std::array<int16_t, 10>;

inline constexpr int kStubFunctionByte = 1;
inline constexpr int kStubSelectorByte = 8;
inline constexpr uint8_t kSelectDX = 0x92;  // vertical position
inline constexpr uint8_t kSelectCX = 0x91;  // horizontal position
inline constexpr uint8_t kSelectBX = 0x93;  // button mask

// The stub's bytes in table order.
extern const std::array<uint8_t, 18> kMouseStubBytes;

uint8_t StubByte(const MouseStub& stub, int offset);
void SetStubByte(MouseStub& stub, int offset, uint8_t value);
// Builds the stub byte by byte into the table.
void BuildMouseStub(MouseStub& stub);

// Runs the driver function held in the function byte; for function 3 stores the register that
// the selector byte names into result. Every call is a device step.
void ExecuteMouseStub(Device& dev, const MouseStub& stub, int16_t& result);

// Driver function fn (only its low byte counts): 0 reset, 1 show, 2 hide, 3 read.
void MouseCall(Device& dev, MouseStub& stub, int16_t fn);
// Three function-3 reads, vertical, horizontal, buttons; in TINT13 x is halved, halves to even.
void MouseStatus(Device& dev, MouseStub& stub, int16_t& y, int16_t& x, int16_t& buttons);

// The driver's horizontal reading and the screen column. With the edition's mouse x divisor the
// reading is divided and rounded to the nearest column, a half going to the even neighbour (the
// driver's 639 gives 320 in TINT13, one past the last column); without one they are the same.
// DriverXFromColumn gives the reading that maps back to the column; DriverXRange is the number of
// readings the driver reports across the screen.
int ColumnFromDriverX(const EditionProfile& edition, int rawX);
int DriverXFromColumn(const EditionProfile& edition, int column);
int DriverXRange(const EditionProfile& edition);
// The column whose pixel holds the driver's reading: where the pointer's tip is drawn.
int PointerColumn(const EditionProfile& edition, int rawX);

// Whether the driver shows the pointer now.
bool PointerShown(const Device& dev);

}  // namespace tw
