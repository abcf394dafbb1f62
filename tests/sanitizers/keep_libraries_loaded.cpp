// Linked into every program of the sanitizer build. A library unloaded before the program ends
// takes with it the memory that held its pointers and the names of its functions: a block that it
// allocated once and kept then looks leaked, and by code that no suppression can name. Mesa does
// this with the graphics driver that it loads while Qt's Wayland plugin starts EGL and unloads as
// EGL ends. Here unloading does nothing, so that every library stays mapped until the leak check
// scans it, as libraries that are never unloaded are; a leak of our own is still reported by name.
//
// The program's own definition comes before the sanitizer runtime's and the C library's in the
// dynamic linker's search, for every library that calls it (see the link option beside it).
extern "C" int dlclose(void*) { return 0; }
