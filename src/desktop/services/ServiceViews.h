#pragma once

// The views of the local game service. Names from its file are shown as plain text.

#include <vector>

#include "desktop/services/PlatformView.h"

namespace vantrel {

class Label;
class Widget;

/// Tells for a few seconds who has been signed in.
class SignInBanner final : public PlatformView {
public:
    static void Show(const std::string& userName);

    void Describe(Fields& fields) override;

private:
    void Tick(float age) override;

    Ref<Label> _userName;
    Ref<Widget> _plate;
    float _showTime = 3;  ///< seconds
};

/// Lists of rows, a page at a time: the profile chooser, the leaderboards and the achievements.
class ServiceListView final : public PlatformView {
public:
    /// A text that is translated, or one that is shown as it stands.
    struct Text {
        std::string value;
        bool isKey = false;
    };

    struct Row {
        std::string icon;  ///< a sprite's name
        Text name;
        std::string detail;
        bool isHighlighted = false;
        std::function<void()> onChosen;  ///< when set, a tap closes the view and calls it
    };

    /// One that is too long for a page goes on over several.
    struct Section {
        std::string headingKey;
        std::vector<Row> rows;
    };

    static ServiceListView& Show(const std::string& titleKey, const std::vector<Section>& sections);

    void Describe(Fields& fields) override;

private:
    void OnRowClick(GameObject& row);
    void OnTurnClick(int pages);
    void ShowPage();

    Ref<Label> _title;
    Ref<Label> _heading;
    Ref<Label> _pageNumber;
    Ref<GameObject> _pager;
    Ref<GameObject> _emptyNote;
    Ref<Transform> _rows;

    std::vector<Section> _pages;
    int _page = 0;
};

/// Tells why the service's file can't be used, and lets the player try again once it is put right, or quit. The back
/// key tries again.
class ServiceFileView final : public PlatformView {
public:
    /// `message` is shown as it stands.
    static ServiceFileView& Show(const std::string& message, std::function<void()> onTryAgain,
                                 std::function<void()> onQuit);

    void Describe(Fields& fields) override;

private:
    void OnTryAgainClick() { Close(_onTryAgain); }
    void OnQuitClick() { Close(_onQuit); }

    Ref<Label> _message;
    std::function<void()> _onTryAgain;
    std::function<void()> _onQuit;
};

}  // namespace vantrel
