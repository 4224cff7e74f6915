// What the processor has, for the fast paths chosen when the program runs.
#include "devices/fast_paths.h"

namespace tw {

bool ProcessorHas(Instructions instructions) {
#if defined(TINTWELL_X86_TARGETS)
  switch (instructions) {
    case Instructions::kSsse3:
      return __builtin_cpu_supports("ssse3");
    case Instructions::kAvx2:
      return __builtin_cpu_supports("avx2");
    case Instructions::kAvx2Bmi2:
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2") &&
             __builtin_cpu_supports("bmi");
  }
  return false;
#else
  (void)instructions;
  return false;
#endif
}

}  // namespace tw
