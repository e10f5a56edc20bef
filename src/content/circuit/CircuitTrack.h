#pragma once

// Derives a circuit's track data: a cross line on every second section, three lanes for the computer riders, and
// the signs that announce each bend.

namespace vantrel {

class CircuitLayout;
class RoadData;

void FillRoadData(RoadData& road, const CircuitLayout& layout);

}  // namespace vantrel
