# Sourced before running programs of the sanitized build (build-asan): every finding is fatal,
# leaks are reported at exit except the system's own ones in lsan.supp.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Mesa's software renderer runs LLVM, which frees some of what its operator new made with free;
# that pairing is inside the system's libraries, not in ours.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:verify_asan_link_order=0:alloc_dealloc_mismatch=0
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Preloaded, Mesa's software GL driver stays loaded until exit (see lsan.supp); the ASan
# programs then no longer come first in the load order, which the check above allows.
gl_driver=/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so
if [ -e "$gl_driver" ]; then export LD_PRELOAD="$gl_driver"; fi
