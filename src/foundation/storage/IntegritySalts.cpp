/*
 * Lists the base salt and the five numbered salts as named fields.
 */
#include "foundation/storage/IntegritySalts.h"

namespace vantrel {

void IntegritySalts::Describe(Fields& fields) {
    fields.Add("BASE_KEY", BASE_KEY);
    fields.Add("SECRET_KEYS", SECRET_KEYS);
}

}  // namespace vantrel
