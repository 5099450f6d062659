// Linked only into sanitizer builds. The GL driver loads its back ends with dlopen and unloads them
// at shut-down, after which the leak checker can no longer see the driver's own globals and reports
// every allocation they held. Keeping every loaded library in place until the process ends lets
// the checker tell the driver's memory from ours, so its report shows only our leaks.
extern "C" int dlclose(void*) {
    return 0;
}
