// Preloaded into the program while its first data is recorded: the
// executable's mappings are read one page a fault (no read-around; with the
// file out of the page cache, a fault finds few neighbours to map with it),
// so the pages resident at the end of the session are close to the pages the
// session read.
#define _GNU_SOURCE
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

__attribute__((constructor(101))) static void read_one_page_a_fault(void) {
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return;
    exe[n] = 0;
    FILE* maps = fopen("/proc/self/maps", "r");
    if (!maps) return;
    char line[8192];
    while (fgets(line, sizeof line, maps)) {
        unsigned long lo = 0, hi = 0;
        char path[4096] = "";
        if (sscanf(line, "%lx-%lx %*s %*s %*s %*s %4095s", &lo, &hi, path) == 3 &&
            strcmp(path, exe) == 0)
            madvise((void*)lo, hi - lo, MADV_RANDOM);
    }
    fclose(maps);
}
