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
