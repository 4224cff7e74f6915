// What a host runs: the program on a device, until it ends by itself. A host may end it earlier
// by throwing HostStop (device.h).
#pragma once

namespace tw {

struct Device;
using ProgramFn = void (*)(Device&);

}  // namespace tw
