// Temporary bodies until the extras land; removed by the extras work.
#include "extras/extras.h"
namespace tw {
void AskStarfield(Editor&, Device&) {}
void DrawStarfield(Editor&, Device&) {}
Entry EnterNumpadMode(Editor&, Device&) { return Entry::NumpadPass; }
Entry NumpadPass(Editor& ed, Device&) { return ed.currentTool == kToolNumpad ? Entry::NumpadPass : Entry::EnterEditor; }
}  // namespace tw
