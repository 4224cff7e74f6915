#include "editions/edition.h"

namespace tw {
const EditionProfile kEdition9{9, 640, 350, 16, 80, 25, 8, 14, "Tintwell 9", "TINT9", 0.0f, 0, 15};
}
