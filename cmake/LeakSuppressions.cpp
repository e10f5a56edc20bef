// Linked into the programs of a build with AddressSanitizer. Some system libraries keep caches that they never free.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// A driver stays loaded, so that a leak can still be traced to it at the end.
extern "C" int dlclose(void*) {
    return 0;
}
