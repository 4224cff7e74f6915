/*
 * Fixes the 640 by 480 edition, whose record main hands to HostMain.
 */
#include "editions/edition.h"

namespace tw {
// The header's extern declaration gives this const external linkage, which main needs.
const EditionProfile kEdition12{
    .mode = 12,
    .width = 640,
    .height = 480,
    .colours = 16,
    .textColumns = 80,
    .textRows = 30,
    .cellWidth = 8,
    .cellHeight = 16,
    .titleLine = "Tintwell 12",
    .deliverableName = "TINT12",
    .mouseXDivisor = 0.0f,
    .colourMin = 0,
    .colourMax = 15,
    .planarBlocks = true,
    .circleAspect = 1.0,
    .colourProbe = false,
};
}
