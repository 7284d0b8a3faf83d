/*
 * Reads the resident page count, the second number in Linux's /proc/self/statm, and converts it to
 * MiB: 256 pages of 4096 bytes give 1.
 */
#include "engine/platform/ResidentMemory.h"

#include <cstdio>
#include <unistd.h>

namespace engine {

double ResidentMemoryMiB()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace engine
