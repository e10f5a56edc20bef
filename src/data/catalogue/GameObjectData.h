#pragma once

#include <string>

#include "foundation/tools/Platform.h"

namespace vantrel {

class Fields;
class GameObject;

/// What every item of the catalogue has: identity, texts and prices. Records live as long as the process, so a plain
/// pointer to one stays good. They name their templates by resource path, and nothing is built until it is used.
struct GameNonObjectData {
    std::string name;
    int ID = -1;    ///< unique among the items of its kind; -1 is unset
    int level = 1;  ///< the player level needed to buy it
    std::string model;
    std::string itemTemplate;
    std::string preshotSpriteName;
    std::string class_;  ///< "C", "B", "A", "S" or "SS"
    std::string companyName;
    int year = 0;  ///< 0 is none
    std::string modelName;
    std::string colorName;
    std::string contents1;
    std::string contents2;
    bool newProduct = false;
    bool hitProduct = false;
    bool advertise = false;  ///< obtained by watching an advert
    int coin = 0;            ///< the price in coins; 0 when it is not sold for them
    int oil = 0;             ///< the price in oil; 0 when it is not sold for it

    void Describe(Fields& fields);

    /// Maker, year, model and colour.
    std::string fullName() const;
    /// The same without the colour: it names a model across its colours.
    std::string companyModelName() const;
    /// The template itself, not a copy. Null when there is none.
    GameObject* LoadTemplate() const;
};

struct GameObjectData : GameNonObjectData {
    Platform platform = Platform::All;
    std::string modelLOD1;
    std::string modelLOD2;
    bool free = false;  ///< given without payment

    void Describe(Fields& fields);
};

/// Its template carries a `RiderController`.
struct RiderData : GameObjectData {};
/// Only the material of its template's renderer is used.
struct SuitData : GameObjectData {};
/// A copy of its template is mounted on the rider.
struct HelmetData : GameObjectData {};

/// An engine oil or a tire: what it adds to a motorbike while new, and how long it lasts.
struct PerformanceData : GameObjectData {
    float speed = 0;  ///< km/h
    float torque = 0;
    float curve = 0;
    float brake = 0;
    int mileage = 0;  ///< metres

    void Describe(Fields& fields);
};

}  // namespace vantrel
