// Shows one group of renderers at a time, chosen by the averaged distance from the shared `target`.
#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "foundation/tools/Average.h"

namespace vantrel {

class DistanceLOD final : public Component {
public:
    /// One level of detail.
    class Data {
    public:
        void Describe(Fields& fields);

        bool enabled() const { return _enabled; }
        /// Switches the renderers when the value changes.
        void setEnabled(bool enabled);
        /// Switches the renderers whatever the value was.
        void Initialize(bool enabled);

        float distance = 0;  ///< Metres; the farthest that this level serves.
        std::vector<Ref<Renderer>> renderers;

    private:
        bool _enabled = true;
    };

    /// Nothing is switched while it is null.
    static inline Ref<Transform> target;
    /// The most detailed level that may be chosen.
    static inline int beginLevel = 0;

    void Describe(Fields& fields) override;

    /// Makes one empty level for each distance.
    void Initialize(std::span<const float> distances);
    /// A null renderer is passed over.
    void Add(int level, Renderer* renderer);

    int datasLength() const { return static_cast<int>(datas.size()); }

    std::vector<Data> datas;  ///< The nearest level first.

private:
    void Created() override;
    void EveryFrame() override;

    int LevelAt(float distance) const;

    floatAverage _distanceAverage{5};
};

}  // namespace vantrel
