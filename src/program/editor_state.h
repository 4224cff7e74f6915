// The editor variables: every value the program keeps between its steps, made once per run and
// handed to every procedure together with the device.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "devices/mouse.h"

namespace tw {

inline constexpr int kCopyBufferColumns = 161;  // first index 0..160
inline constexpr int kCopyBufferRows = 201;     // second index 0..200
inline constexpr int kCopyBufferWords = kCopyBufferColumns * kCopyBufferRows;  // 64,722 bytes

// Tool codes: the values of currentTool.
enum ToolCode : int16_t {
  kToolLineRelease = 0,  // Line: end point taken, waiting for all buttons up
  kToolPencil = 1,
  kToolCircle = 2,
  kToolLine = 3,     // Line: waiting for the start point
  kToolLineEnd = 4,  // Line: start taken, waiting for the end point
  kToolFill = 5,
  kToolSpray = 6,
  kToolEraser = 7,
  kToolNumpad = 8,
  kToolBrush = 9,
  kToolText = 10,
  kToolBox = 11,          // Box: waiting for the first corner
  kToolCopy = 12,         // Copy: waiting for the first corner
  kToolBoxCorner = 111,   // Box: first corner taken
  kToolCopyCorner = 122,  // Copy: first corner taken
  kToolPaste = 123,       // Paste: every left-button pass pastes the block
};

struct Editor {
  int16_t currentTool = 0;
  int16_t drawColour = 0;
  int16_t toolSize = 0;
  int16_t spraySize = 0;
  int16_t brushSize = 0;
  float aspect = 0.0f;  // single precision throughout
  int16_t nameShown = 0;
  int16_t refreshCounter = 0;
  int16_t labelColour = 0;
  int16_t mouseX = 0;
  int16_t mouseY = 0;
  int16_t mouseButtons = 0;
  std::string keyPressed;
  std::string pictureName;

  // The shared working point of the tool actions, the file procedures, the stars and the
  // numpad cursor.
  int16_t pointX = 0;
  int16_t pointY = 0;
  int16_t pointColour = 0;

  int16_t lineStartX = 0, lineStartY = 0, lineEndX = 0, lineEndY = 0;
  int16_t boxStartX = 0, boxStartY = 0;
  int16_t copyStartX = 0, copyStartY = 0, copyEndX = 0, copyEndY = 0;
  int16_t fillBorderColour = 0;
  int16_t probeColour = 0;  // TINT13 only

  std::array<int16_t, kCopyBufferWords> copyBuffer{};  // element (i, j) at i * 201 + j
  MouseStub mouseStub{};
};

// Whether the key of the pass is the letter command `upper` in either case. ("C" and "c" are two
// different commands and are compared as they are.)
inline bool IsLetterKey(const Editor& ed, char upper) {
  return ed.keyPressed.size() == 1 &&
         (ed.keyPressed[0] == upper || ed.keyPressed[0] == upper - 'A' + 'a');
}

// Adds to a 16-bit variable without leaving the 16-bit range (the sum stops at the limit).
inline int16_t SaturatingAdd(int16_t value, int delta) {
  int sum = value + delta;
  if (sum > INT16_MAX) return INT16_MAX;
  if (sum < INT16_MIN) return INT16_MIN;
  return static_cast<int16_t>(sum);
}

}  // namespace tw
