/*
 * Passes the fields of catalogue items to Fields, and builds their display names and template
 * objects on request. Each derived Describe calls its base first, so the shared fields come before
 * its own. Both display names go through JoinWords, which lets a record leave out parts such as
 * the year or colour.
 */
#include "data/catalogue/GameObjectData.h"

#include "engine/assets/Fields.h"

namespace vantrel {
namespace {

std::string JoinWords(std::initializer_list<std::string_view> words) {
    std::string text;
    for (const std::string_view word : words) {
        // A space goes in only between two non-empty parts, so a gap leaves no double space:
        // "Nova", "" and "Swift" give "Nova Swift".
        if (!text.empty() && !word.empty()) text += ' ';
        text += word;
    }
    return text;
}

}  // namespace

void GameNonObjectData::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("ID", ID);
    fields.Add("level", level);
    fields.Add("model", model);
    fields.Add("itemTemplate", itemTemplate);
    fields.Add("preshotSpriteName", preshotSpriteName);
    fields.Add("class_", class_);
    fields.Add("companyName", companyName);
    fields.Add("year", year);
    fields.Add("modelName", modelName);
    fields.Add("colorName", colorName);
    fields.Add("contents1", contents1);
    fields.Add("contents2", contents2);
    fields.Add("newProduct", newProduct);
    fields.Add("hitProduct", hitProduct);
    fields.Add("advertise", advertise);
    fields.Add("coin", coin);
    fields.Add("oil", oil);
}

std::string GameNonObjectData::fullName() const {
    return JoinWords({companyModelName(), colorName});
}

std::string GameNonObjectData::companyModelName() const {
    // A year of 0 becomes an empty word and disappears. The temporary year string outlives the
    // JoinWords call, so the view of it stays valid there.
    return JoinWords({companyName, year != 0 ? std::to_string(year) : "", modelName});
}

GameObject* GameNonObjectData::LoadTemplate() const {
    return TemplatePath(itemTemplate).Load();
}

void GameObjectData::Describe(Fields& fields) {
    // Describe is not virtual and this one hides the base version, so without this call the shared
    // fields would not be registered.
    GameNonObjectData::Describe(fields);
    fields.Add("platform", platform);
    fields.Add("modelLOD1", modelLOD1);
    fields.Add("modelLOD2", modelLOD2);
    fields.Add("free", free);
}

void PerformanceData::Describe(Fields& fields) {
    GameObjectData::Describe(fields);
    fields.Add("speed", speed);
    fields.Add("torque", torque);
    fields.Add("curve", curve);
    fields.Add("brake", brake);
    fields.Add("mileage", mileage);
}

}  // namespace vantrel
