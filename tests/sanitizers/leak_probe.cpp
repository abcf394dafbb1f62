// Leaks one object, allocated in FuiteVoulue, and ends with status 0. LeakSanitizer reads its
// suppressions file only once it has found a leak: this leak is what makes it read the file, so that
// a test can tell whether the file named in LSAN_OPTIONS was found.

#include <thread>

// On a thread of its own: the leak check scans the stacks of the threads still running, and a
// copy of the pointer left in the main thread's stack or registers would hide the leak (measured:
// 2 runs in 3200 missed it when the main thread allocated).
[[gnu::noinline]] void FuiteVoulue() {
  char* volatile gardee = new char[64];
  (void)gardee;
}

int main() {
  std::thread(FuiteVoulue).join();
  return 0;
}
