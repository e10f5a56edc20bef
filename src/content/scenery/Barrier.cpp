/*
 * Names the fields that a barrier and its strips can take from a file; a field not named here
 * would keep its default.
 */
#include "content/scenery/Barrier.h"

namespace vantrel {

void Barrier::Strip::Describe(Fields& fields) {
    fields.Add("profile", profile);
    fields.Add("surface", surface);
    fields.Add("color", color);
    fields.Add("foot", foot);

    fields.Add("directed", directed);
    fields.Add("reach", reach);
}

void Barrier::Describe(Fields& fields) {
    fields.Add("strips", strips);
    fields.Add("posts", posts);
    fields.Add("every", every);
    fields.Add("plain", plain);
}

}  // namespace vantrel
