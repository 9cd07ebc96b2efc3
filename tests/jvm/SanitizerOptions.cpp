// What AddressSanitizer must know to share a process with a Java VM; read by the sanitizer runtime
// before main, and unused in a build without sanitizers.
//
// The VM turns its own faults into signals (SIGSEGV for implicit null checks, safepoint polls and stack
// banging), so the sanitizer must let the VM install its SIGSEGV handler and leave the signal to it.
// The VM also keeps allocations for its whole life (compiled code, stubs, the jar's inflater), which the
// leak checker would report at exit: those are suppressed by module, so the bridge's own allocations
// stay leak-checked, as do every other ASan and UBSan check.

extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "handle_segv=0:allow_user_segv_handler=1";
}

extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions()
{
    return "leak:/lib/jvm/\n"
           "leak:libz.so\n";
}
