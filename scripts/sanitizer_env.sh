# Sourced by ./test --sanitize and ./fuzz: how the sanitized programs run. Any finding stops
# the program with an error (a failed test, a crash file); leaks are checked at exit.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitize/lsan.supp:print_suppressions=1"
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
# SDL's offscreen video driver loads the EGL and software GL libraries and unloads them at
# SDL_Quit, after which LeakSanitizer cannot name the code their allocations came from.
# Loaded from the start they stay, so each report names its library (see the suppressions).
preload=()
for lib in /usr/lib/x86_64-linux-gnu/libEGL.so.1 /usr/lib/x86_64-linux-gnu/libEGL_mesa.so.0 \
           /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so; do
  [ -e "$lib" ] && preload+=("$lib")
done
export LD_PRELOAD="${preload[*]}"
unset preload lib
