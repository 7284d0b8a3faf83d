#pragma once

namespace engine {

// The process's resident memory in MiB as the kernel counts it (0 where it
// does not say): what a soak watches stay flat.
double ResidentMemoryMiB();

} // namespace engine
