/*
 * Binds the rider's parts to named asset fields, after those of the base class.
 */
#include "race/rider/RiderModel.h"

#include "engine/assets/Fields.h"

namespace vantrel {

void RiderModel::Describe(Fields& fields) {
    TuneUp_MonoBehaviour::Describe(fields);
    fields.Add("root", root);
    fields.Add("subRoot", subRoot);
    fields.Add("suit", suit);
    fields.Add("helmetPosition", helmetPosition);
    // A rider may come without a mounted helmet.
    fields.Optional("helmet", helmet);
    fields.Add("bipGameObjectFirstWord", bipGameObjectFirstWord);
    fields.Add("bip", bip);
    fields.Add("update", update);
    fields.Add("updateNewDesign", updateNewDesign);
}

}  // namespace vantrel
