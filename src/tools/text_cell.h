// The text cell that a click with the Text tool picks.
#pragma once

#include "editions/edition.h"

namespace tw {

struct TextCell {
  int row;
  int col;
};

// The cell nearest to the pointer (x, y) in the edition: y is first
// lowered to the edition's largest y, then row = nearest(y / d) and col = nearest(x / 8), where d
// is 8, 15 or 13 and halves go to the even neighbour. Row or column 0 is possible (a pointer in
// the top rows or the leftmost columns): it is not a valid text position.
TextCell TextCellAt(const EditionProfile& edition, int x, int y);

}  // namespace tw
