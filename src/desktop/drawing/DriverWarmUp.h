// Filling the graphics driver's cache of compiled code ahead of play, as the build's bake does.
//
// A software renderer compiles code for each way of drawing with a program that it meets (its blending, depth test,
// target and the kind of each texture), and keeps it on disk under a key made from the program and the way. Only the
// first way of each program is kept under the key that a later run asks for: the keys of the ways compiled after it
// in the same run differ, so a run with a full cache still compiles, and each run adds just one more way of each
// program to what the cache can serve. While warming, a program is linked afresh after each way of drawing that it
// has not met, so that every way is compiled as from a new program, and a single run fills the cache.
#pragma once

namespace vantrel::DriverWarmUp {

void SetOn(bool on);

/// After each draw call of the program in use; `mode` is what it drew, such as `GL_TRIANGLES`.
void AfterDraw(unsigned mode);

}  // namespace vantrel::DriverWarmUp
