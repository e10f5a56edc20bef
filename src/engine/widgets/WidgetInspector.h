// What a player could read and press right now, for scripts and checks. Rectangles and points are pixels of `Screen`
// from its top left corner. Lists run from the back to the front.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

class GameObject;

namespace WidgetInspector {

struct LabelView {
    std::string path;
    std::string text;  ///< Without markup.
    Rect rect;         ///< Of the text itself.
    /// The text is cut, or sticks out of its label, of the frame sprite that it is a child of, or of the screen.
    bool leavesFrame = false;
    bool lacksGlyph = false;
    bool isTooSmall = false;  ///< The text had to shrink so far that it is hard to read.
};

struct ButtonView {
    std::string path;
    std::string text;  ///< Of its first visible label.
    Rect rect;
    Vector2 tapPoint;  ///< A touch here reaches it: its middle, unless that is covered.
};

/// The labels with text that are active, not faded out, and at least partly inside their clip and the screen.
std::vector<LabelView> VisibleLabels();
/// The enabled buttons, toggles and sliders that a touch can reach.
std::vector<ButtonView> ReachableButtons();

/// A line "path: sprite" for each sprite in a tree, active or not, that the atlas lacks.
std::vector<std::string> MissingSprites(const GameObject& tree);
/// A line "path: text" for each label with a key in a tree, active or not, whose text in the present language leaves
/// its label or is too small.
std::vector<std::string> MisfitTranslations(const GameObject& tree);
/// The sounds that the buttons in a tree play, sorted, each once.
std::vector<std::string> SoundsUsed(const GameObject& tree);

}  // namespace WidgetInspector

}  // namespace vantrel
