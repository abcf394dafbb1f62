# The sanitizers' settings for a test run of the sanitizer build: the first report fails the test.
# Leaks are checked everywhere; only those of the system's libraries, listed in
# lsan_suppressions.txt, are suppressed.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The sanitizers' option parser ends a value at a blank, a comma or a colon unless it is quoted:
# the path is, in whichever quote it does not hold.
suppressions="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan_suppressions.txt"
case "$suppressions" in
  *\"*) export LSAN_OPTIONS="suppressions='$suppressions'" ;;
  *) export LSAN_OPTIONS="suppressions=\"$suppressions\"" ;;
esac
unset suppressions
