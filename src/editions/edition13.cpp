#include "editions/edition.h"

namespace tw {
const EditionProfile kEdition13{13, 320,           200,      256,  40, 25, 8,
                                8,  "Tintwell 13", "TINT13", 2.0f, 0,  247};
}
