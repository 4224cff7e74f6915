/*
 * Fixes the 320 by 200 edition, which halves the mouse column.
 */
#include "editions/edition.h"

namespace tw {
// In numpad mode C steps from 247 back to 0, never reaching 248.
const EditionProfile kEdition13{
    .mode = 13,
    .width = 320,
    .height = 200,
    .colours = 256,
    .textColumns = 40,
    .textRows = 25,
    .cellWidth = 8,
    .cellHeight = 8,
    .titleLine = "Tintwell 13",
    .deliverableName = "TINT13",
    .mouseXDivisor = 2.0f,
    .colourMin = 0,
    .colourMax = 247,
    .planarBlocks = false,
    .circleAspect = 213.0 / 256.0,
    .colourProbe = true,
};
}
