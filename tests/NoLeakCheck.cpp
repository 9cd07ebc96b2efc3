// Linked into the test programs that create GL contexts. Mesa keeps allocations past exit in driver
// modules it has unloaded by then, which the leak checker reports as leaks it cannot even name. Every
// other sanitizer check stays on; leaks stay checked in every program without a GL context.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
