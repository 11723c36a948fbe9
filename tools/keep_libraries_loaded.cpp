// Linked only under the address sanitizer. Once a graphics driver is unloaded, all that its globals pointed
// to looks like a leak, so this stands in for the C library's function and unloads nothing.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}
