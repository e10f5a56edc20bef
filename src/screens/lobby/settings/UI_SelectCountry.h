// The picker of the player's flag. A tap sets `GameSetting::country` at once; saving it is up to the caller.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/ui/UIScrollViewHelper.h"
#include "foundation/ui/UI_BasicMonitor.h"

namespace vantrel {

class Label;
class Sprite;

/// One flag of the list.
class UI_SelectCountry_FlagUILinker final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& country() const { return _country; }
    /// Shows its flag and its name, and whether it is the chosen one.
    void setCountry(const std::string& country);

    Ref<Toggle> toggle;
    Ref<Sprite> image;
    Ref<Label> label;

private:
    std::string _country;
};

/// One row of flags.
class UI_SelectCountry_UILinker final : public UIScrollViewHelperUILinker {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<UI_SelectCountry_FlagUILinker>> flagUILinkers;
};

class UI_SelectCountry final : public UI_BasicMonitor {
public:
    using UILinker = UI_SelectCountry_UILinker;
    using FlagUILinker = UI_SelectCountry_FlagUILinker;

    /// `onChange` may be empty. It is called as the picker starts, and after every tap.
    static UI_SelectCountry* Show(std::function<void()> onChange);

    void Describe(Fields& fields) override;
    void OnBack() override { Close(); }
    void UI_OnFlagClick(GameObject& flag);

    int WIDTH_COUNT = 1;  ///< Flags in a row.
    Ref<Sprite> UI_titleFlag;
    Ref<UIScrollViewHelper> UI_scrollViewHelper;
    // A template may set these; the picker has no use for them.
    Vector3 BOX_COLLIDER_SIZE{0};
    Ref<GameObject> UI_flagBase;
    bool clear = false;
    bool update = false;

private:
    void Started() override;

    void Choose(const std::string& country);
    void FillRow(UILinker& row) const;

    std::function<void()> _onChange;
};

}  // namespace vantrel
