// Mouse access: the only way the program reads the mouse or shows and hides its pointer.
//
// The program keeps the mouse stub, the 18-byte driver call of the PC version, in a table of ten
// 16-bit words. MouseCall and MouseStatus patch its function byte (offset 1) and its register
// selector byte (offset 8) and hand the table to ExecuteMouseStub, which reads those two bytes
// and carries out the driver function on the host's mouse. No machine code runs.
#pragma once

#include <array>
#include <cstdint>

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

// Whether the driver shows the pointer now.
bool PointerShown(const Device& dev);

}  // namespace tw
