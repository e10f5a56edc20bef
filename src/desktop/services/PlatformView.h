#pragma once

#include <functional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// A view of the desktop's services. It has a widget root of its own above the game's, outlives scene loads, and runs
/// on real time. A modal one pauses the game while it shows, as another app in front would, and takes the back key.
class PlatformView : public Component {
public:
    /// Opens the template "Platform/" + the class's name.
    template <class View>
    static View& Open() {
        return *Instantiate(*Resources::LoadTemplate("Platform/" + std::string(TypeName<View>())))
                    .template GetComponent<View>();
    }

    void Describe(Fields& fields) override;

    bool isModal() const { return _isModal; }

    /// The player leaves the view.
    void OnBack() { Close(onDismissed); }

    std::function<void()> onDismissed;

protected:
    /// Takes the view away, lets the game go on, and calls `then` in the next frame.
    void Close(std::function<void()> then);

    /// Called in every frame with the seconds since the view opened.
    virtual void Tick(float /*age*/) {}

private:
    void Enabled() override;
    void Disabled() override;

    static inline int _openModalCount = 0;

    bool _isModal = true;
    float _age = 0;
};

}  // namespace vantrel
