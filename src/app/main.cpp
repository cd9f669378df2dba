// Vaultmire: the game's entry point.
#include "app/AppOptions.h"
#include "app/CommandLine.h"

#include <malloc.h>

int main(int argc, char** argv) {
    // Buffers of 256 KB and more (atlas pages while they are built, prepared sounds, the
    // driver's staging copies) get mappings of their own, so freeing one returns its memory.
    // Left to itself glibc raises the threshold after the first such free and keeps later ones
    // in the heap, where they stay resident after they are freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    vm::AppOptions options;
    if (const auto exitCode = vm::ParseCommandLine(argc, argv, options)) return *exitCode;
    return vm::RunApp(options);
}
