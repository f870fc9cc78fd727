// entries OUT ENTRIES PROGRAM [ARGS...]
//
// Runs PROGRAM, a plain build, under ptrace with a breakpoint on each
// function entry ENTRIES lists (hex offsets into the executable's mapping,
// one a line). An entry reached has its byte put back and its offset kept,
// in the order first reached; the offsets are written to OUT (replaced
// whole) on SIGUSR1 to this tracer and when the program ends. It sees what a
// build instrumented for scripts/first-code cannot: code run before that
// build's recorder starts, thunks (not instrumented), and the plain build's
// own clones and inlining.
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ptrace.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

static uintptr_t* entries;
static unsigned char* original;
static char* reached;
static size_t count;
static uintptr_t* order;
static size_t order_count;
static const char* out_path;
static volatile sig_atomic_t write_asked;

static void ask_write(int sig) {
    (void)sig;
    write_asked = 1;
}

static int by_value(const void* a, const void* b) {
    const uintptr_t x = *(const uintptr_t*)a, y = *(const uintptr_t*)b;
    return x < y ? -1 : x > y;
}

static void write_reached(void) {
    char part[PATH_MAX];
    snprintf(part, sizeof part, "%s.part", out_path);
    FILE* f = fopen(part, "w");
    if (!f) return;
    for (size_t i = 0; i < order_count; ++i) fprintf(f, "%lx\n", (unsigned long)order[i]);
    fclose(f);
    rename(part, out_path);
}

// Where the executable's first page is mapped in `pid`.
static uintptr_t load_base(pid_t pid, const char* program) {
    char maps[64], real[PATH_MAX], line[8192];
    snprintf(maps, sizeof maps, "/proc/%d/maps", pid);
    if (!realpath(program, real)) return 0;
    FILE* f = fopen(maps, "r");
    if (!f) return 0;
    uintptr_t base = 0;
    while (fgets(line, sizeof line, f)) {
        unsigned long lo = 0, hi = 0, off = 0;
        char path[PATH_MAX] = "";
        if (sscanf(line, "%lx-%lx %*s %lx %*s %*s %4095s", &lo, &hi, &off, path) == 4 &&
            off == 0 && strcmp(path, real) == 0) {
            base = lo;
            break;
        }
    }
    fclose(f);
    return base;
}

static int fail(const char* why) {
    fprintf(stderr, "entries: %s\n", why);
    return 1;
}

int main(int argc, char** argv) {
    if (argc < 4) return fail("usage: entries OUT ENTRIES PROGRAM [ARGS...]");
    out_path = argv[1];
    FILE* listed = fopen(argv[2], "r");
    if (!listed) return fail("cannot read the entries");
    size_t room = 1 << 16;
    entries = malloc(room * sizeof *entries);
    unsigned long value = 0;
    while (fscanf(listed, "%lx", &value) == 1) {
        if (count == room) entries = realloc(entries, (room *= 2) * sizeof *entries);
        entries[count++] = value;
    }
    fclose(listed);
    qsort(entries, count, sizeof *entries, by_value);
    original = calloc(count, 1);
    reached = calloc(count, 1);
    order = malloc((count ? count : 1) * sizeof *order);
    struct sigaction write_on_usr1 = {.sa_handler = ask_write};
    sigaction(SIGUSR1, &write_on_usr1, NULL);  // no SA_RESTART: the wait below returns

    const pid_t child = fork();
    if (child < 0) return fail("cannot fork");
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, 0, 0);
        execv(argv[3], argv + 3);
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status))
        return fail("the program did not start");
    // Every thread the program starts is traced too; the program ends with us.
    ptrace(PTRACE_SETOPTIONS, child, 0, PTRACE_O_TRACECLONE | PTRACE_O_EXITKILL);
    const uintptr_t base = load_base(child, argv[3]);
    char mem_path[64];
    snprintf(mem_path, sizeof mem_path, "/proc/%d/mem", child);
    const int mem = open(mem_path, O_RDWR);
    if (!base || mem < 0) return fail("cannot reach the program's memory");
    const unsigned char trap = 0xCC;
    for (size_t i = 0; i < count; ++i)
        if (pread(mem, &original[i], 1, base + entries[i]) != 1 ||
            pwrite(mem, &trap, 1, base + entries[i]) != 1)
            return fail("cannot set a breakpoint");
    ptrace(PTRACE_CONT, child, 0, 0);

    for (;;) {
        if (write_asked) {
            write_asked = 0;
            write_reached();
        }
        const pid_t t = waitpid(-1, &status, __WALL);
        if (t < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            if (t == child) break;
            continue;
        }
        if (!WIFSTOPPED(status)) continue;
        const int sig = WSTOPSIG(status);
        if (sig == SIGTRAP && (status >> 16) == PTRACE_EVENT_CLONE) {
            ptrace(PTRACE_CONT, t, 0, 0);
            continue;
        }
        if (sig == SIGTRAP) {
            struct user_regs_struct regs;
            ptrace(PTRACE_GETREGS, t, 0, &regs);
            uintptr_t at = regs.rip - 1 - base;
            const uintptr_t* hit = bsearch(&at, entries, count, sizeof *entries, by_value);
            if (hit) {
                // Another thread may stop on it before its byte is back: only
                // the first is kept, and each runs the entry again.
                const size_t i = (size_t)(hit - entries);
                if (!reached[i]) {
                    reached[i] = 1;
                    pwrite(mem, &original[i], 1, base + at);
                    order[order_count++] = at;
                }
                regs.rip -= 1;
                ptrace(PTRACE_SETREGS, t, 0, &regs);
                ptrace(PTRACE_CONT, t, 0, 0);
                continue;
            }
            ptrace(PTRACE_CONT, t, 0, SIGTRAP);
            continue;
        }
        // A new thread's first stop is ours; every other signal is the program's.
        ptrace(PTRACE_CONT, t, 0, sig == SIGSTOP ? 0 : sig);
    }
    write_reached();
    return 0;
}
