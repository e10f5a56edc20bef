#include "foundation/tools/RandomCheck.h"

#include "engine/assets/Fields.h"

namespace vantrel {

void ThrottledCheck::Describe(Fields& fields) {
    fields.Add("count", count);
    fields.Add("percent", percent);
}

}  // namespace vantrel
