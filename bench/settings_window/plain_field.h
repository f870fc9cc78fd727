#pragma once
// The reference of the keystroke benchmark: a bare Qt Quick window as large
// as the settings window, titled kPlainFieldTitle, whose one text field has
// the keys, drawn as the program draws. Runs in a child process until it is
// ended by a signal.

namespace zyv::bench {

constexpr char kPlainFieldTitle[] = "zyv-bench plain field";

int plain_field_main(int argc, char** argv);

}  // namespace zyv::bench
