#include "editions/edition.h"

namespace tw {
const EditionProfile kEdition12{12, 640,           480,      16,   80, 30, 8,
                                16, "Tintwell 12", "TINT12", 0.0f, 0,  15};
}
