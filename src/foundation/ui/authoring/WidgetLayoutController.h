// Authoring helpers that regroup the widgets under a panel, number their depths, and step their z positions so that
// the widgets of one atlas stay together. "Below" includes inactive objects and leaves out the object itself.
#pragma once

#include <string>
#include <vector>

namespace vantrel {

class GameObject;
class Panel;
class Transform;
class Widget;

namespace WidgetLayoutController {

/// Does all three, and returns the widgets by depth. Empty when `basePanel` has no panel.
std::vector<Widget*> ConstructWidget(GameObject& basePanel, float beginZ, float zStep, int beginDepth,
                                     bool alwaysTopLabel);
/// Gives the widgets consecutive depths in their present order, the labels last when that is asked for.
std::vector<Widget*> SortWidgetDepth(GameObject& baseObj, int beginDepth, bool alwaysTopLabel);

/// The widgets below an object, by depth.
std::vector<Widget*> CollectWidget(const GameObject& baseObj);
/// The widgets below an object, in the order of the tree.
std::vector<Widget*> GetWidgetList(const GameObject& g);
std::string GetAtlasName(const Widget& widget);
void SetLocalPositionZ(Transform& t, float z);
/// The nearest panel above, or null.
Panel* FindMyPanel(const Transform& t);

bool IsPanel(const GameObject& g);
bool IsWidget(const GameObject& g);
bool IsLabel(const GameObject& g);

}  // namespace WidgetLayoutController

}  // namespace vantrel
