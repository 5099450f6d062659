// Linked only into sanitizer builds. The GL driver loads its back ends with dlopen and unloads them
// at shut-down, after which the leak checker can no longer see the driver's own globals and reports
// every allocation they held. Keeping every loaded library in place until the process ends lets
// the checker tell the driver's memory from ours, so its report shows only our leaks.
extern "C" int dlclose(void*) {
    return 0;
}

// The session-bus library that the window system opens keeps its global tables until the program
// calls its own shut-down, which a library sharing the bus may not do; they are not a leak of ours.
// The media library keeps a few small records of the dummy audio device it opens for a video's sound
// until its own shut-down; none of our code is on their stacks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libSDL2-2.0.so\n";
}

// The run-time's guess at the bounds of a library's dynamic thread-local block reads a header that
// glibc no longer writes: when the block that glibc allocates lands 16 bytes past a page boundary,
// the guess turns into a range from a few kilobytes above address zero across gigabytes, and the
// leak checker's tracer faults on it at exit ("Tracer caught signal 11"). The GL driver's code
// generator has such a block, so it struck whichever program's heap happened to put it there. Not
// following those blocks leaves the checker with the threads' stacks and static thread-local data,
// where all of our own thread-local data lives.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
