// Linked into the tests of a build with ThreadSanitizer. The system's drawing libraries (GLib, librsvg, Cairo, Pango,
// fontconfig, HarfBuzz) are not built with it, and pass memory between threads through atomics that it cannot see, so
// it takes their own allocations, copies and locks for races. What they do inside is passed over; a race on memory that
// the game's code touches is still reported.

extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libglib-2.0.so.0\n"
           "called_from_lib:libgobject-2.0.so.0\n"
           "called_from_lib:libgio-2.0.so.0\n"
           "called_from_lib:libgmodule-2.0.so.0\n"
           "called_from_lib:librsvg-2.so.2\n"
           "called_from_lib:libcairo.so.2\n"
           "called_from_lib:libpixman-1.so.0\n"
           "called_from_lib:libpango-1.0.so.0\n"
           "called_from_lib:libpangocairo-1.0.so.0\n"
           "called_from_lib:libpangoft2-1.0.so.0\n"
           "called_from_lib:libfontconfig.so.1\n"
           "called_from_lib:libfreetype.so.6\n"
           "called_from_lib:libharfbuzz.so.0\n";
}
