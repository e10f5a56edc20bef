// The base of every screen, and the one stack of open screens. The top screen is the focus: it alone gets
// `OnFocusUpdate`. Screens are drawn in the order of the stack. A screen that is opened under another, or that comes
// inside another's template, is embedded and never enters the stack. A screen that overrides `Created` or `EveryFrame`
// must call this class's first.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class Button;
class Camera;
class Panel;
class Toggle;
class Tween;

/// What a screen is opened under: a component, an object or a transform, or nothing for the top of the stack.
struct ScreenParent {
    ScreenParent(std::nullptr_t = nullptr) {}
    ScreenParent(Transform* parent) : transform(parent) {}
    ScreenParent(const GameObject* parent) : transform(parent ? &parent->transform() : nullptr) {}
    ScreenParent(const Component* parent) : transform(parent ? &parent->transform() : nullptr) {}
    template <class T>
    ScreenParent(const Ref<T>& parent) : ScreenParent(parent.get()) {}

    Transform* transform = nullptr;
};

class UI : public Component {
public:
    using Parent = ScreenParent;
    enum class RootChannel { _2D, _3D };

    /// Toggles that form one choice. Authored as the list of them.
    struct ToggleController;
    /// Tweens that play together. Authored as the list of them.
    struct TweenersController;
    /// Tabs, and the pages of which they show one at a time.
    struct TabController;

    static constexpr const char* ASSET_PATH = "Prefab/UI/";
    static constexpr const char* ROOT_2D_NAME = "UI Root (2D)";
    static constexpr const char* ROOT_3D_NAME = "UI Root (3D)";

    static inline RootChannel rootChannel = RootChannel::_2D;  ///< The root that new screens go under.
    static inline Ref<UI> focus;
    static inline std::map<std::string, Ref<UI>> pool;  ///< By class name.
    static inline std::vector<Ref<UI>> stack;           ///< Bottom first. It may hold destroyed screens.

    /// Opens the pooled screen of that class, or a new one from its template, under `parent` or else on top of the
    /// stack. Null when the template has no such screen; throws `AssetError` when there is no template.
    template <class T>
    static T* Show(Parent parent = {}) {
        return Open(std::string(TypeName<T>()), parent).GetComponent<T>();
    }
    /// The pooled screen of that class name, which is made, closed and hidden, when there is none.
    static UI* PutPool(const std::string& name, Parent parent = {});

    static bool IsNullOrClose(const UI* ui) { return !ui || ui->isDestroyed() || ui->isClose; }
    /// True when no screen of that name is in the stack.
    static bool IsNullOrClose(const std::string& name);

    // The roots are found in the scene, or else made from their templates.
    static Transform& root() { return rootChannel == RootChannel::_3D ? root3D() : root2D(); }
    static Transform& root2D();
    static Transform& root3D();
    static Camera* camera();

    /// Gives the button this alpha in all its states, at once.
    static void SetButtonColor(Button& uiButton, float alpha);
    /// The same, with an alpha of 0..255.
    static void SetButtonColor(Button& uiButton, int alpha) { SetButtonColor(uiButton, alpha / 255.0f); }

    void Describe(Fields& fields) override;

    /// Hides the screen and gives the focus back. Unless it is pooled, it is destroyed a second later.
    void Close();
    /// Moves an open screen to just below the one at this position; the size of the stack is the top.
    void setStackIndex(int value);
    bool visible() const { return gameObject().activeSelf(); }
    void setVisible(bool visible) { gameObject().SetActive(visible); }

    /// In drawing order. Unless they are authored, they are all panels under the screen, which gets one if it has none.
    std::vector<Ref<Panel>> uiPanels;
    bool building = false;  ///< A work in progress: it destroys itself when it comes with a scene or another template.
    bool isEmbedded = false;
    bool isPool = false;
    bool isClose = false;

protected:
    void Created() override;
    void Started() override {}
    void EveryFrame() override;
    void OnDrawGizmos() override { GatherPanels(); }

    virtual void OnFocusUpdate() {}
    /// Another screen has become the focus.
    virtual void OnLeave() {}
    /// This screen is the focus again.
    virtual void OnReturn() {}
    virtual void OnClose() {}

private:
    static GameObject& Open(const std::string& name, Parent parent);
    static GameObject& Create(const std::string& name, Parent parent, bool pooled);
    static void RenumberPanels();

    void GatherPanels();
    void PlaceUnder(Parent parent);
    void PoolRegstration(const std::string& name);
    void Regstration(bool inHierarchy);
    void LendPanelsToOwner();
};

class Node;
class Remap;
struct ReadContext;

struct UI::ToggleController {
    static void Set(const std::vector<Ref<Toggle>>& UIToggles, int setIndex);

    /// The first toggle that is on, or 0.
    int value() const;
    void setValue(int value) { Set(toggles, value); }
    template <class T>
    T ToEnum() const {
        return static_cast<T>(value());
    }

    void Read(const Node& node, const ReadContext& context);
    void CopyFrom(const ToggleController& source, const Remap& remap);

    std::vector<Ref<Toggle>> toggles;
};

struct UI::TweenersController {
    /// Starts all from their beginnings, unless the first is playing.
    void PlayForward();
    /// Leaves all at their beginnings, if the first is playing.
    void Stop();

    /// An object that is named again stands for its next tween.
    void Read(const Node& node, const ReadContext& context);
    void CopyFrom(const TweenersController& source, const Remap& remap);

    std::vector<Ref<Tween>> tweeners;
};

struct UI::TabController {
    void Initialize(int tab);
    void UpdateContents(int tab);

    void Describe(Fields& fields);

    ToggleController tabs;
    std::vector<Ref<GameObject>> contents;

private:
    int _count = 0;
};

}  // namespace vantrel
