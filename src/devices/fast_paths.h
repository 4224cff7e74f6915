// Which fast paths a build has and which the processor takes, switched here for every file that
// has one (the device, the picture file) and for their tests. Each fast path has a portable twin
// that does the same, which the tests compare it with.
//
// - TINTWELL_SSE2: paths written with SSE2, which every x86-64 processor has, built whenever the
//   compiler targets it. The web page (WebAssembly) has none and takes the twins; the portable-*
//   tests build the twins natively by defining TINTWELL_PORTABLE.
// - TINTWELL_X86_TARGETS: paths for newer instructions (SSSE3, AVX2 with BMI and BMI2), built
//   into every x86-64 build with target attributes and taken when the program runs only where
//   ProcessorHas() says the processor has them; a path that takes a `wide` or `fast` argument
//   can be run either way on any machine, and its tests do.
#pragma once

#if defined(__SSE2__) && !defined(TINTWELL_PORTABLE)
#define TINTWELL_SSE2 1
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(TINTWELL_PORTABLE)
#define TINTWELL_X86_TARGETS 1
#endif

namespace tw {

enum class Instructions {
  kSsse3,
  kAvx2,      // AVX2 alone
  kAvx2Bmi2,  // AVX2 with BMI and BMI2
};

// Whether the paths for these instructions are built and the processor has them. (Not inline: a
// file built with TINTWELL_PORTABLE shares the library's answer.)
bool ProcessorHas(Instructions instructions);

}  // namespace tw
