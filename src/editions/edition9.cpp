/*
 * Fixes the 640 by 350 edition, which PerEdition picks in its default case.
 */
#include "editions/edition.h"

namespace tw {
// Text cells fill the screen exactly: 80 * 8 = 640, 25 * 14 = 350.
const EditionProfile kEdition9{
    .mode = 9,
    .width = 640,
    .height = 350,
    .colours = 16,
    .textColumns = 80,
    .textRows = 25,
    .cellWidth = 8,
    .cellHeight = 14,
    .titleLine = "Tintwell 9",
    .deliverableName = "TINT9",
    .mouseXDivisor = 0.0f,
    .colourMin = 0,
    .colourMax = 15,
    .planarBlocks = true,
    .circleAspect = 187.0 / 256.0,
    .colourProbe = false,
};
}
