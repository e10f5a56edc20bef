#pragma once

// The named parts of a rider. Its root stands at the motorbike's seat.

#include <string>

#include "foundation/tools/TuneUp_MonoBehaviour.h"
#include "race/motion/BipController.h"

namespace vantrel {

class RiderModel : public TuneUp_MonoBehaviour {
public:
    void Describe(Fields& fields) override;

    Ref<Transform> root;
    Ref<Transform> subRoot;  ///< Carries the clip player. Each clip must pose every bone that has an offset.
    Ref<GameObject> suit;    ///< Its renderer takes the suit's material.
    Ref<Transform> helmetPosition;
    Ref<GameObject> helmet;  ///< The mounted one, if any.
    std::string bipGameObjectFirstWord = "Bip";
    BipController bip;
    bool update = false, updateNewDesign = false;
};

}  // namespace vantrel
