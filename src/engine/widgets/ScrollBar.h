// A slider whose foreground is a handle that travels along the track.
#pragma once

#include "engine/widgets/Slider.h"

namespace vantrel {

class ScrollBar : public Slider {
public:
    void Describe(Fields& fields) override;

    /// The handle's share of the track, 0..1.
    float barSize() const { return _barSize; }
    void setBarSize(float share);

    bool catchesTouches() const override { return _barSize < 1; }
    void OnPress(const Ray& ray) override;
    void OnDrag(const Ray& ray) override;

private:
    void ShowValue() override;

    float _barSize = 0.2f;
    float _grip = 0;  ///< Where the handle is held: a share of the track from the handle's start.
};

}  // namespace vantrel
