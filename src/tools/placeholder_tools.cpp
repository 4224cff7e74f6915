// Temporary bodies until the tools land; removed by the tools work.
#include "tools/tools.h"
namespace tw {
void ColourProbeKey(Editor&, Device&) {}
void DefaultColourKey(Editor&, Device&) {}
void SizeAndAspectKeys(Editor&, Device&) {}
void ClampSizes(Editor&) {}
void ColourKeys(Editor&, Device&) {}
void RunToolActions(Editor&, Device&) {}
void ResetCopyBuffer(Editor& ed) { ed.copyBuffer.fill(0); }
}  // namespace tw
