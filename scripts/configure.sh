# Sourced by scripts/run, scripts/test and scripts/bench, which build in one
# folder (ZYV_BUILD_DIR, else build) configured alike: the program a user
# starts is the one the tests check and the benchmarks measure, and what one
# of them built the others take as it is. RelWithDebInfo: optimised, with
# line tables for a backtrace. CC and CXX choose the compiler (CC=clang
# CXX=clang++); switching compilers in one folder rebuilds all of it, so give
# each its own ZYV_BUILD_DIR. Warnings are errors (ZYV_WERROR=OFF to build
# anyway).
build=${ZYV_BUILD_DIR:-$root/build}

configure_build() {
  local compilers=()
  [[ -n "${CC:-}" ]] && compilers+=(-DCMAKE_C_COMPILER="$CC")
  [[ -n "${CXX:-}" ]] && compilers+=(-DCMAKE_CXX_COMPILER="$CXX")
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZYV_WERROR="${ZYV_WERROR:-ON}" "${compilers[@]}"
}
