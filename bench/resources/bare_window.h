#pragma once
// The reference of bench/resources: a bare Qt Quick window of the given size
// on the same window system, a list of kBareRows rows of three texts and,
// under it, a row of 64 bars that move `fps` times a second, so it redraws at
// the rate the program was measured at. Runs in a child process of the
// benchmark until it is ended by a signal.

namespace zyv::bench {

constexpr int kBareRows = 20000;

int bare_window_main(int argc, char** argv, int width, int height, double fps);

}  // namespace zyv::bench
