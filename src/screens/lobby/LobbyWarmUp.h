// Work that the lobby's screens would otherwise do in the frame that first shows them, done a piece a frame while the
// lobby waits for the player: the fonts of every language's own name, which the settings list, the flags that the list
// of countries opens on, the pictures of the race selection, of the repair screens and of the shop's motorbikes, and
// the templates and the largest art of the slot machine and of the race selection, at the size at which they are
// drawn, and the rooms of the garage and the shop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantrel {

class GameObject;
class Texture;

class LobbyWarmUp {
public:
    /// The first lobby of the game, which is loading anyway, lays out its own labels at once, so that its side panel's
    /// pages need load no fonts when the tutorial first shows them.
    explicit LobbyWarmUp(const GameObject& lobby);
    // Its pieces may point back at it.
    LobbyWarmUp(const LobbyWarmUp&) = delete;
    LobbyWarmUp& operator=(const LobbyWarmUp&) = delete;

    /// Does the next piece, if any is left. Each takes a few milliseconds at most.
    void Step();

private:
    using Textures = std::vector<std::shared_ptr<Texture>>;

    void AddFlags();
    /// Paints the art that `paint` asks for together, and hands the drawing device its textures in the next piece.
    void AddPainting(std::function<void(Textures&)> paint);
    /// Hands the drawing device these textures, and forgets them.
    static void UploadAll(Textures& textures);
    /// Lays out, paints and hands to the drawing device what the widgets of a screen's template show, a few a piece.
    void AddWidgets(const std::string& screen);

    std::vector<std::function<void()>> _pieces;
    std::size_t _next = 0;
};

}  // namespace vantrel
