/*
 * Opens, stacks and closes screens. Open reuses a pooled screen or has Create instantiate the
 * template, and Create passes its arguments through `handOver` to Created, which runs during the
 * instantiation. Created then pools the screen or registers it, and Regstration puts it on the
 * stack or, if it is embedded, may lend its panels to an owner. Regstration and setStackIndex both
 * renumber the panels, so that their depths follow the stack. Close takes the screen off and gives
 * the focus to the new top.
 */
#include "foundation/ui/UI.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/host/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/Widget.h"
#include "foundation/tools/TransformTool.h"

namespace vantrel {
namespace {

constexpr float DESTROY_DELAY = 1;

/// Carries the arguments of `Show` into `Created`, which runs inside the instantiation.
struct HandOver {
    std::string name;
    Ref<Transform> parent;
    bool pooled = false;
};

std::optional<HandOver> handOver;
Ref<Transform> cachedRoot2D;
Ref<Transform> cachedRoot3D;

const GameObject& TemplateOf(const std::string& name) {
    const GameObject* source = Resources::LoadTemplate(UI::ASSET_PATH + name);
    if (!source) throw AssetError(UI::ASSET_PATH + name + ".yaml: the file is missing");
    return *source;
}

Transform& FindOrCreateRoot(Ref<Transform>& cached, const std::string& name) {
    // A reference to a destroyed root tests as null, so the root is then looked up or made again.
    if (!cached) cached = TransformTool::Find(name);
    if (!cached) cached = Instantiate(TemplateOf(name)).transform();
    return *cached;
}

void PlaceObject(GameObject& object, UI::Parent parent) {
    Transform& under = parent.transform ? *parent.transform : UI::root();
    if (object.transform().parent() != &under) object.transform().SetParent(&under, false);
    object.transform().setLocalPosition(Vector3(0));
    object.SetLayerOfTree(under.gameObject().layer());
}

UI* PooledScreen(const std::string& name) {
    const auto found = UI::pool.find(name);
    // A destroyed screen also comes back as null, so the callers make a new one.
    return found == UI::pool.end() ? nullptr : found->second.get();
}

void DropDestroyedScreens() {
    std::erase_if(UI::stack, [](const Ref<UI>& screen) { return !screen; });
}

}  // namespace

Transform& UI::root2D() {
    return FindOrCreateRoot(cachedRoot2D, ROOT_2D_NAME);
}

Transform& UI::root3D() {
    return FindOrCreateRoot(cachedRoot3D, ROOT_3D_NAME);
}

Camera* UI::camera() {
    return TransformTool::Find<Camera>(root(), "Camera");
}

void UI::Describe(Fields& fields) {
    fields.Add("uiPanels", uiPanels);
    fields.Add("building", building);
    fields.Handler("Close", &UI::Close);
}

GameObject& UI::Open(const std::string& name, Parent parent) {
    UI* pooled = PooledScreen(name);
    if (!pooled) return Create(name, parent, false);
    // Must come before the registration, which reads the `isEmbedded` that this sets.
    pooled->PlaceUnder(parent);
    pooled->Regstration(false);
    return pooled->gameObject();
}

UI* UI::PutPool(const std::string& name, Parent parent) {
    UI* pooled = PooledScreen(name);
    return pooled ? pooled : Create(name, parent, true).GetComponent<UI>();
}

GameObject& UI::Create(const std::string& name, Parent parent, bool pooled) {
    const GameObject& source = TemplateOf(name);
    const bool isScreen = source.GetComponent<UI>() != nullptr;
    // Set only for a template with a screen, since otherwise nothing would take it and the next
    // screen to be created would get the wrong arguments.
    if (isScreen) handOver = {name, parent.transform, pooled};
    GameObject& object = Instantiate(source);
    if (handOver) object.SetActive(true);  // an inactive template has not been created yet
    if (!isScreen) PlaceObject(object, parent);
    return object;
}

void UI::Created() {
    // Emptied at once, so that a screen nested in the same template finds no request and registers
    // as part of the hierarchy.
    const std::optional<HandOver> request = std::exchange(handOver, std::nullopt);
    if (uiPanels.empty()) GatherPanels();
    if (!request) {
        isEmbedded = transform().parent() != &root();
        if (building) return Destroy(&gameObject());
        return Regstration(true);
    }
    PlaceUnder(request->parent);
    if (request->pooled) return PoolRegstration(request->name);
    Regstration(false);
}

void UI::GatherPanels() {
    if (!GetComponent<Panel>()) gameObject().AddComponent<Panel>();
    const std::vector<Panel*> panels = gameObject().GetComponentsInChildren<Panel>();
    uiPanels.assign(panels.begin(), panels.end());
}

void UI::PlaceUnder(Parent parent) {
    isEmbedded = parent.transform != nullptr;
    PlaceObject(gameObject(), parent);
}

void UI::PoolRegstration(const std::string& name) {
    isPool = true;
    // Counts as closed until Open registers it, so a call to Close does nothing.
    isClose = true;
    setVisible(false);
    pool[name] = this;
}

void UI::Regstration(bool inHierarchy) {
    // Showing a screen that is already on the stack neither moves it up nor changes the focus.
    if (std::find(stack.begin(), stack.end(), this) != stack.end()) return;
    isClose = false;
    setVisible(true);
    if (!isEmbedded) {
        Log::Debug("Opening " + name());
        if (focus) focus->OnLeave();
        stack.emplace_back(this);
        focus = this;
    } else if (!inHierarchy) {
        LendPanelsToOwner();
    }
    RenumberPanels();
}

void UI::LendPanelsToOwner() {
    // Starts at the parent, so as not to find this screen itself. With no screen above, the focus
    // becomes the owner.
    UI* owner = transform().parent()->gameObject().GetComponentInParent<UI>();
    if (!owner) owner = focus;
    if (!owner) return;
    for (const Ref<Panel>& panel : uiPanels) {
        // Erasing first moves the panel to the end, so a pooled screen that is opened again leaves
        // no duplicates and is drawn over the owner's other panels.
        std::erase(owner->uiPanels, panel);
        owner->uiPanels.push_back(panel);
    }
}

void UI::RenumberPanels() {
    DropDestroyedScreens();
    int depth = 0;
    for (const Ref<UI>& screen : stack) {
        std::erase_if(screen->uiPanels, [](const Ref<Panel>& panel) { return !panel; });
        // The depth runs on across screens: if the first has two panels, they get 0 and 1, and the
        // next screen starts at 2.
        for (const Ref<Panel>& panel : screen->uiPanels) panel->depth = depth++;
    }
}

void UI::Close() {
    if (isClose) return;
    // Set before `OnClose`, so that a call to Close from there returns at once.
    isClose = true;
    setVisible(false);

    Ref<UI> returning;
    if (!isEmbedded) {
        if (std::erase(stack, this) == 0) return;
        DropDestroyedScreens();
        UI* top = stack.empty() ? nullptr : stack.back().get();
        // Closing a screen below the top leaves the focus as it is, and no `OnReturn` follows. The
        // reference turns null if `OnClose` destroys the returning screen.
        if (top != focus) returning = top;
        focus = top;
    }
    OnClose();
    if (returning) returning->OnReturn();
    if (!isPool) Invoke(DESTROY_DELAY, [this] { Destroy(&gameObject()); });
}

void UI::setStackIndex(int value) {
    DropDestroyedScreens();
    const auto found = std::find(stack.begin(), stack.end(), this);
    if (found == stack.end()) return;
    // Taking the screen out shifts those above it down by one. With A, B, C, moving A to 2 gives
    // index 1 and so B, A, C, with A just below C.
    const int index = found - stack.begin() < value ? value - 1 : value;
    stack.erase(found);
    stack.emplace(stack.begin() + std::clamp(index, 0, static_cast<int>(stack.size())), this);
    RenumberPanels();

    // Copied, because `OnLeave` may change the stack.
    const Ref<UI> top = stack.back();
    if (top == focus) return;
    if (focus) focus->OnLeave();
    focus = top;
    top->OnReturn();
}

bool UI::IsNullOrClose(const std::string& name) {
    // Looks only at the stack, so an embedded screen counts as closed even while it shows.
    return std::none_of(stack.begin(), stack.end(),
                        [&name](const Ref<UI>& screen) { return screen && screen->name() == name; });
}

void UI::EveryFrame() {
    if (focus == this) OnFocusUpdate();
}

void UI::SetButtonColor(Button& uiButton, float alpha) {
    Widget* target = uiButton.target();
    if (!target) return;
    // A running colour tween would overwrite the alpha set below.
    if (auto* tween = target->GetComponent<ColorTween>()) tween->setEnabled(false);
    target->setAlpha(alpha);
}

}  // namespace vantrel
