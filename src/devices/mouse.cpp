// The mouse stub, its executor standing in for the resident driver, and the two procedures
// through which the program reaches the mouse.
#include "devices/mouse.h"

#include <cmath>

#include "devices/device.h"

namespace tw {

const std::array<uint8_t, 18> kMouseStubBytes = {
    0xB8, 0x00, 0x00,  // mov ax, function (byte 1 is patched)
    0x55,              // push bp
    0x8B, 0xEC,        // mov bp, sp
    0xCD, 0x33,        // int 33h
    0x92,              // xchg ax, dx (the register selector, patched)
    0x8B, 0x5E, 0x06,  // mov bx, [bp+6]
    0x89, 0x07,        // mov [bx], ax
    0x5D,              // pop bp
    0xCA, 0x02, 0x00,  // retf 2
};

uint8_t StubByte(const MouseStub& stub, int offset) {
  const uint16_t word = static_cast<uint16_t>(stub[static_cast<size_t>(offset / 2)]);
  return static_cast<uint8_t>(offset % 2 == 0 ? word & 0xFF : word >> 8);
}

void SetStubByte(MouseStub& stub, int offset, uint8_t value) {
  uint16_t word = static_cast<uint16_t>(stub[static_cast<size_t>(offset / 2)]);
  if (offset % 2 == 0) {
    word = static_cast<uint16_t>((word & 0xFF00) | value);
  } else {
    word = static_cast<uint16_t>((word & 0x00FF) | (value << 8));
  }
  stub[static_cast<size_t>(offset / 2)] = static_cast<int16_t>(word);
}

void BuildMouseStub(MouseStub& stub) {
  for (int i = 0; i < static_cast<int>(kMouseStubBytes.size()); ++i) {
    SetStubByte(stub, i, kMouseStubBytes[static_cast<size_t>(i)]);
  }
}

void ExecuteMouseStub(Device& dev, const MouseStub& stub, int16_t& result) {
  StepBoundary(dev);
  MouseDriver& driver = dev.mouse;
  int16_t dx = 0, cx = 0, bx = 0;
  switch (StubByte(stub, kStubFunctionByte)) {
    case 0:  // reset: the pointer ends hidden; its position stays the host's
      driver.visibility = -1;
      break;
    case 1:  // show
      if (driver.visibility < 0) ++driver.visibility;
      break;
    case 2:  // hide
      --driver.visibility;
      break;
    case 3:  // read position and buttons
      bx = static_cast<int16_t>(driver.buttons);
      cx = static_cast<int16_t>(driver.rawX);
      dx = static_cast<int16_t>(driver.rawY);
      break;
    default:
      break;
  }
  switch (StubByte(stub, kStubSelectorByte)) {
    case kSelectDX:
      result = dx;
      break;
    case kSelectCX:
      result = cx;
      break;
    case kSelectBX:
      result = bx;
      break;
    default:
      break;
  }
}

void MouseCall(Device& dev, MouseStub& stub, int16_t fn) {
  SetStubByte(stub, kStubFunctionByte, static_cast<uint8_t>(fn & 0xFF));
  int16_t scratch = 0;
  ExecuteMouseStub(dev, stub, scratch);
}

void MouseStatus(Device& dev, MouseStub& stub, int16_t& y, int16_t& x, int16_t& buttons) {
  SetStubByte(stub, kStubSelectorByte, kSelectDX);
  ExecuteMouseStub(dev, stub, y);
  SetStubByte(stub, kStubSelectorByte, kSelectCX);
  ExecuteMouseStub(dev, stub, x);
  x = static_cast<int16_t>(ColumnFromDriverX(dev.edition, x));
  SetStubByte(stub, kStubSelectorByte, kSelectBX);
  ExecuteMouseStub(dev, stub, buttons);
}

int ColumnFromDriverX(const EditionProfile& edition, int rawX) {
  if (edition.mouseXDivisor == 0.0f) return rawX;
  return static_cast<int>(std::nearbyint(rawX / static_cast<double>(edition.mouseXDivisor)));
}

int DriverXFromColumn(const EditionProfile& edition, int column) {
  if (edition.mouseXDivisor == 0.0f) return column;
  return static_cast<int>(std::lround(column * static_cast<double>(edition.mouseXDivisor)));
}

int DriverXRange(const EditionProfile& edition) {
  return DriverXFromColumn(edition, edition.width);
}

int PointerColumn(const EditionProfile& edition, int rawX) {
  if (edition.mouseXDivisor == 0.0f) return rawX;
  return static_cast<int>(std::floor(rawX / static_cast<double>(edition.mouseXDivisor)));
}

bool PointerShown(const Device& dev) {
  return dev.mouse.visibility >= 0;
}

}  // namespace tw
