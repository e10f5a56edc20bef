// Recipes that size a scroll list and the frames around it from a few numbers, so that the lists of all screens agree.
// They are for authoring; the running game does not apply them.
#pragma once

#include "foundation/tools/EasyScriptableObject.h"

namespace vantrel {

class UI_Design final : public EasyScriptableObject<UI_Design> {
public:
    struct UI_DesignBase {
        virtual ~UI_DesignBase() = default;
        virtual void Describe(Fields& fields);
        virtual void Update(GameObject& /*targetRoot*/) const {}

        std::string name;
        std::vector<TemplatePath> templates;
    };

    /// A list that stands at the left edge of the layout.
    struct FixList {
        void Describe(Fields& fields);
        /// Updates those of `gameObjectPaths` that are in the scene.
        void UpdateAll() const;
        /// `root` carries the `UIScrollViewHelper`.
        void Update(GameObject& root) const;

        std::string name;
        std::vector<std::string> gameObjectPaths;
        float YOffset = 0;
        float width = 0;
        float height = 0;
        float scrollBarHeightOffset = 0;
    };

    /// A list in a dialog, under a title. Parts that the dialog lacks are passed over.
    struct PopupList final : UI_DesignBase {
        void Describe(Fields& fields) override;
        void Update(GameObject& root) const override;

        int viewItemCount = 0;
        float frameWidthSpace = 0;
        float frameHeightSpace = 0;
        float titleHeight = 0;
        float titleYOffset = 0;
        float quitButtonXOffset = 0;
        float innerFrameWidthSpace = 0;
        float innerFrameHeightSpace = 0;
        float innerFrameHeightOffset = 0;
        float scrollBarHeightOffset = 0;
        bool scrollBar = true;
        bool rootActionList = false;  ///< The list is at "Action/List", not at "Action".
    };

    static constexpr const char* ASSET_PATH = "Prefab/UI/UI_Design";

    static UI_Design& instance() { return CachedInstance(); }
    void Describe(Fields& fields);

    std::string rootName;
    std::vector<FixList> fixLists;
    std::vector<PopupList> popupLists;
};

}  // namespace vantrel
