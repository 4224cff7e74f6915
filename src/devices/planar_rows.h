// One row of a 16-colour block put back on the screen (PutBlock): four bit-planes into a byte a
// pixel. Exposed so that both of its ways can be checked against each other on any machine.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tw {

// The four planes of rowBytes bytes each at `planes`, the leftmost pixel in each byte's top bit,
// into the w pixels at `row`. Eight pixels are put together from their four plane bytes and
// stored at once; with `wide`, 64 at once with AVX2, which only a processor that has it
// (WidePlanesAvailable) may be asked for. The last pixels of a row whose width is not a whole
// number of bytes are stored alone.
void PutPlanarRow(const uint8_t* planes, size_t rowBytes, uint8_t* row, size_t w, bool wide);
// Whether the wide way is built and the processor has AVX2 for it.
bool WidePlanesAvailable();

}  // namespace tw
