// Linked into a build made with -fsanitize-coverage=trace-pc: every basic
// block of the program's own code calls __sanitizer_cov_trace_pc, and the
// first time an address is reached it is kept, in that order. Each second the
// addresses reached so far, as offsets into the executable's mapping, are
// written to $ZYV_FIRST_CODE_OUT (replaced whole, so a reader never sees half
// a file). Blocks run before the constructor below, and in other objects, are
// not counted.
#define _GNU_SOURCE
#include <pthread.h>
#include <stdatomic.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define SLOTS (1u << 23)

static _Atomic(uintptr_t) seen[SLOTS];
static _Atomic(uintptr_t) order[SLOTS];
static atomic_uint count;
static uintptr_t lo, hi;
static atomic_int ready;

static void* writer(void* arg) {
    const char* out = arg;
    char tmp[4096];
    snprintf(tmp, sizeof tmp, "%s.part", out);
    for (;;) {
        sleep(1);
        FILE* f = fopen(tmp, "w");
        if (!f) continue;
        const unsigned n = atomic_load(&count);
        for (unsigned i = 0; i < n && i < SLOTS; ++i) {
            const uintptr_t a = atomic_load(&order[i]);
            if (a) fprintf(f, "%lx\n", (unsigned long)(a - lo));
        }
        fclose(f);
        rename(tmp, out);
    }
    return NULL;
}

__attribute__((constructor)) static void start(void) {
    const char* out = getenv("ZYV_FIRST_CODE_OUT");
    if (!out) return;
    char exe[4096] = {0};
    const ssize_t k = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (k <= 0) return;
    exe[k] = 0;
    FILE* maps = fopen("/proc/self/maps", "r");
    if (!maps) return;
    char line[8192];
    while (fgets(line, sizeof line, maps)) {
        unsigned long a, b;
        if (sscanf(line, "%lx-%lx", &a, &b) != 2 || !strstr(line, exe)) continue;
        if (!lo) lo = a;
        hi = b;
    }
    fclose(maps);
    pthread_t t;
    if (pthread_create(&t, NULL, writer, (void*)out) == 0) atomic_store(&ready, 1);
}

void __sanitizer_cov_trace_pc(void) {
    const uintptr_t a = (uintptr_t)__builtin_return_address(0);
    if (!atomic_load_explicit(&ready, memory_order_relaxed) || a < lo || a >= hi) return;
    uint32_t h = (uint32_t)((a * 0x9E3779B97F4A7C15ull) >> 40) & (SLOTS - 1);
    for (;;) {
        uintptr_t cur = atomic_load_explicit(&seen[h], memory_order_relaxed);
        if (cur == a) return;
        if (cur == 0) {
            if (atomic_compare_exchange_strong(&seen[h], &cur, a)) {
                const unsigned i = atomic_fetch_add(&count, 1);
                if (i < SLOTS) atomic_store(&order[i], a);
                return;
            }
            if (cur == a) return;
        }
        h = (h + 1) & (SLOTS - 1);
    }
}
