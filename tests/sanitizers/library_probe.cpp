// Loads the library named by its first argument, lets it allocate its block, unloads it and ends
// with status 0. With a second argument "fuite", it also leaks an object that it allocates itself,
// in FuiteDuProgramme.

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <thread>

// On a thread of its own, so that no copy of the pointer stays in the main thread's stack or
// registers to hide the leak from the check.
[[gnu::noinline]] void FuiteDuProgramme() {
  char* volatile perdu = new char[64];
  (void)perdu;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  void* bibliotheque = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (bibliotheque == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  const auto prepare = reinterpret_cast<void (*)()>(dlsym(bibliotheque, "PrepareUneFois"));
  if (prepare == nullptr) return 2;
  prepare();
  dlclose(bibliotheque);
  if (argc > 2 && std::strcmp(argv[2], "fuite") == 0) std::thread(FuiteDuProgramme).join();
  return 0;
}
