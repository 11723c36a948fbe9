// Linked only under the address sanitizer, so that the leaks it reports are the game's own.

// Once a graphics driver is unloaded, all that its globals pointed to looks like a leak, so this stands in
// for the C library's function and unloads nothing.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}

// SDL's search for a message bus leaves a block behind where there is none.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT: the sanitizer dictates the name
  return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {  // NOLINT: likewise
  return "print_suppressions=0";
}
