// The twelve function keys of the editor and of numpad mode: the tool each chooses and the name
// it goes by, which is the tool's label in the status bar. F7 goes to numpad mode; F10 chooses no
// tool but asks for a starfield. The handlers, the status bar and the tests read this one table.
#pragma once

#include <array>
#include <cstdint>

#include "program/editor_state.h"

namespace tw {

inline constexpr int16_t kNoTool = -1;  // a key that chooses no tool

struct FunctionKey {
  int key;       // F1 .. F12
  int16_t tool;  // what the key sets currentTool to, or kNoTool
  const char* name;
};

inline constexpr std::array<FunctionKey, kFunctionKeyCount> kFunctionKeys = {{
    {1, kToolPencil, "Pencil"},
    {2, kToolLine, "Line"},
    {3, kToolCircle, "Circle"},
    {4, kToolFill, "Fill"},
    {5, kToolSpray, "Spray"},
    {6, kToolEraser, "Eraser"},
    {7, kToolNumpad, "Numpad"},
    {8, kToolBrush, "Brush"},
    {9, kToolText, "Text"},
    {10, kNoTool, "starfield"},
    {11, kToolBox, "Box"},
    {12, kToolCopy, "Copy"},
}};

// The tool that F<key> chooses (1..12), or kNoTool.
constexpr int16_t ToolOfKey(int key) {
  for (const FunctionKey& k : kFunctionKeys) {
    if (k.key == key) return k.tool;
  }
  return kNoTool;
}

// The name of a tool that a function key chooses, as its label shows it.
constexpr const char* NameOfTool(int16_t tool) {
  for (const FunctionKey& k : kFunctionKeys) {
    if (k.tool == tool) return k.name;
  }
  return "";
}

}  // namespace tw
