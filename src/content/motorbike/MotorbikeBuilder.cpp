/*
 * Turns a path such as "Prefab/Motorbike/MODEL 2" into template text, and later carries out the
 * build step which that text names. TemplateText only looks up a few values in the raw design,
 * while Build reads the whole design and runs MotorbikeRig on the object. Check goes the same way
 * by loading a design's first colour.
 */
#include "content/motorbike/MotorbikeBuilder.h"

#include <fmt/format.h>

#include <charconv>
#include <cstring>

#include "content/motorbike/MotorbikeRig.h"
#include "engine/assets/Fields.h"

namespace vantrel::MotorbikeBuilder {

std::optional<std::string> TemplateText(const std::string& path) {
    const std::string name = path.substr(std::strlen(TEMPLATES));
    // The last blank is the one that counts, so a model's name may contain blanks itself.
    const std::size_t blank = name.rfind(' ');
    if (blank == std::string::npos) return std::nullopt;
    std::size_t color = 0;
    const char* end = name.data() + name.size();
    // A number followed by other text is refused here. A missing or overflowing number leaves
    // color at 0, which the range test below refuses.
    if (std::from_chars(name.data() + blank + 1, end, color).ptr != end) return std::nullopt;

    // The catalogue asks this of every motorbike at the start, so the design is not read in full yet.
    const std::string designPath = DESIGNS + name.substr(0, blank);
    const Node* design = Resources::FindNode(designPath);
    if (!design || color < 1 || color > (*design)["colors"].items().size()) return std::nullopt;
    return fmt::format(
        "template: [{0}Tuning/{1}, {0}Rig]\n"
        "build: {{Motorbike: {{design: \"{2}\", color: {3}}}}}\n"
        "MotorbikeController: {{engineAudio1: {{ID: {4} 1}}, engineAudio2: {{ID: {4} 2}}, lean: {{maxAngle: {5}}}}}\n",
        TEMPLATES, (*design)["tuning"].text(), designPath, color, (*design)["sound"].text(),
        (*design)["maxLean"].text());
}

void Build(GameObject& object, const Node& parameters) {
    const auto design = ReadAs<std::shared_ptr<MotorbikeDesign>>(parameters["design"]);
    const auto color = ReadAs<int>(parameters["color"]);
    if (color < 1 || color > std::ssize(design->colors)) parameters["color"].Fail("the design has no such colour");
    try {
        MotorbikeRig rig(object, *design);
        // The parts must be placed before Dress, which converts the shapes into each part's space
        // by where the part then stands.
        rig.PlaceParts();
        rig.SeatRider();
        rig.Dress(design->colors[color - 1]);
    } catch (const std::runtime_error& error) {
        Resources::LoadNode(parameters["design"].text()).Fail(error.what());
    }
}

void Check(const std::string& designPath) {
    if (!Resources::LoadTemplate(TEMPLATES + designPath.substr(std::strlen(DESIGNS)) + " 1")) {
        Resources::LoadNode(designPath).Fail("a design needs at least one colour");
    }
}

}  // namespace vantrel::MotorbikeBuilder
