// Effects on what has been drawn so far. One works while it is enabled on an enabled camera's object, after that
// camera has drawn and before the next: a blur on the camera of the background leaves later cameras sharp.
#pragma once

#include <vector>

#include "engine/graphics/FramePlan.h"
#include "engine/scene/Component.h"

namespace vantrel {

class ImageEffect : public Component {
public:
    virtual void AddTo(ViewPlan& view) const = 0;
};

/// Makes bright pixels glow.
class Bloom : public ImageEffect {
public:
    void Describe(Fields& fields) override;
    void AddTo(ViewPlan& view) const override;

    BloomSettings settings;
};

/// Of several enabled blurs on one camera, the widest holds.
class Blur : public ImageEffect {
public:
    void Describe(Fields& fields) override;
    void AddTo(ViewPlan& view) const override;

    float radius = 0.015f;  ///< A fraction of the picture's height.
};

/// Lets its camera see lens flares.
class FlareLayer : public ImageEffect {
public:
    void AddTo(ViewPlan& view) const override;
};

/// A glare at its object, with ghosts across the picture. It fades as something solid covers it.
class LensFlare : public Component {
public:
    void Describe(Fields& fields) override;
    void Enabled() override;
    void Disabled() override;

    Color color{1, 0.92f, 0.76f, 1};
    float brightness = 1;
    bool distant = true;  ///< Lies behind everything, in the direction of its object from the camera.
};

}  // namespace vantrel
