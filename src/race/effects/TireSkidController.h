#pragma once

// One strip of skid marks behind a tire: a ring of its newest quads in the scene's shared mesh. A strip that
// found no room in that mesh leaves no marks.

#include "engine/scene/Component.h"

namespace vantrel {

class TireSkidManager;

class TireSkidController : public Component {
public:
    void Describe(Fields& fields) override;
    void Created() override;

    /// Extends the strip to where `source` is now.
    void AddSkid();
    /// Ends the strip; the next mark starts a new one.
    void Unactive() { _first = true; }

    Ref<Transform> source;
    float rightOffset = 0;  ///< Metres.
    float width = 0.04f;    ///< Half the strip's width, metres.
    float space = 0.5f;     ///< Metres after which a new quad starts.
    float autoDestroyTime = 2;
    float checkAutoDestroyPeriod = 0.1f;

private:
    void StartQuad(const Vector3& left, const Vector3& right);

    Ref<TireSkidManager> _tireSkidManager;
    bool _first = true;
    Vector3 _beforePosition{0};
    int _polyIndex = 0;  ///< The next quad of this strip's block.
    int _baseVerticeIndex = 0;
    int _verticeIndex = 0;
};

}  // namespace vantrel
