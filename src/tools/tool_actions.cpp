// The tool actions of a pass, in their fixed order. Each check reads currentTool and
// mouseButtons when it is reached, so a tool chosen by a function key in the middle of the
// sequence is already seen by the checks after it.
#include "tools/tools.h"

namespace tw {

void RunToolActions(Editor& ed, Device& dev) {
  PencilAction(ed, dev);
  CircleAction(ed, dev);
  LineActions(ed, dev);
  FillToolAction(ed, dev);
  SprayAction(ed, dev);
  EraserAction(ed, dev);
  BrushAction(ed, dev);
  TextToolAction(ed, dev);
  BoxActions(ed, dev);
  CopyToolAction(ed, dev);
}

}  // namespace tw
