// The threads that paint sprites, under the thread sanitizer too: these tests stand on the engine alone.
#include "engine/widgets/Painters.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
#include "engine/widgets/SpriteAtlas.h"

namespace vantrel {
namespace {

TEST(Painters, RunEachRoundOnceOnEveryThreadAndShowItsWritesAfterwards) {
    constexpr int ROUNDS = 50;
    for (int round = 0; round < ROUNDS; ++round) {
        std::mutex mutex;
        std::multiset<std::thread::id> ran;
        // Filled with -1 because the rounds count from 0: a slot that no thread wrote would
        // otherwise pass for a write of round 0.
        std::vector<int> written(Painters::THREADS, -1);
        // Each call takes its own index from the atomic counter, so no two threads write the same
        // element of `written`.
        std::atomic<std::size_t> next = 0;
        Painters::instance().RunEverywhere([&] {
            written[next++] = round;  // Read below without a lock: the end of the round must order it.
            const std::lock_guard lock(mutex);
            ran.insert(std::this_thread::get_id());
        });
        // The multiset keeps repeated ids, so its size is the number of calls, while the set below
        // folds them together. Only when both equal THREADS has each thread run exactly once.
        ASSERT_EQ(ran.size(), Painters::THREADS) << "round " << round;
        EXPECT_EQ(std::set(ran.begin(), ran.end()).size(), Painters::THREADS) << "a thread ran twice";
        // The calling thread does a share of the round itself, so THREADS counts it too.
        EXPECT_EQ(ran.count(std::this_thread::get_id()), 1U);
        EXPECT_EQ(std::ranges::count(written, round), Painters::THREADS);
    }
}

/// A card like the lobby's campaign cards, with its text in one of the game's fonts.
std::string CardSvg(const std::string& font, const std::string& text) {
    // The font fills the first pair of braces and the text the second. Both go in unescaped, so a
    // text with `&` or `<` would break the SVG, and a literal brace added to the template must be
    // doubled.
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="590" height="88">
  <linearGradient id="plate" x2="0" y2="1"><stop stop-color="#1C263D"/><stop offset="1" stop-color="#0E1423"/></linearGradient>
  <rect width="590" height="88" rx="8" fill="url(#plate)"/><path d="M162 0h4l-22 88h-4Z" fill="#E8A33A"/>
  <text x="8" y="60" font-family="{}" font-size="48" font-weight="700" font-style="italic" fill="#fff">{}</text>
</svg>)svg",
                       font, text);
}

const std::map<std::string, std::string> CARDS = {
    {"Card/Latin", CardSvg("Roboto Condensed", "SS Class")},
    {"Card/Play", CardSvg("Play", "Street 42")},
    {"Card/Thai", CardSvg("Loma", "สนามแข่ง")},
    {"Card/Chinese", CardSvg("WenQuanYi Micro Hei", "街头赛车")},
    {"Card/Cyrillic", CardSvg("Roboto", "Гонка")},
};
/// Flags whose art holds text of its own, in fonts that the machine stands in for.
const std::vector<std::string> FLAGS = {"gs", "gu", "sm"};
constexpr Vector2Int PICTURE{48, 24};

// Gives the same pixels at each call, which lets the test paint a second copy to compare with. The
// left 24 of the 48 columns differ in colour from the rest, so a picture mirrored left to right
// would not match.
Image PaintPicture() {
    Image picture(PICTURE.x, PICTURE.y, {30, 60, 90, 255});
    picture.Paste(Image(PICTURE.x / 2, PICTURE.y, {200, 40, 10, 255}), 0, 0);
    return picture;
}

void ProvideLobbyArt() {
    // The lambda captures nothing and reads only namespace-scope data, so nothing in it dangles
    // however long the atlas keeps it. The frame names used below match none of its branches and
    // get an empty result here.
    SpriteAtlas::AddProvider([](const std::string& name) -> std::optional<SpriteSource> {
        if (const auto card = CARDS.find(name); card != CARDS.end()) return SpriteSource::FromSvg(card->second);
        if (name.starts_with("Flag/")) {
            // Cuts the five characters of "Flag/", so "Flag/gs" reads gs.svg from the system's
            // folder. The test needs those files installed.
            return SpriteSource::FromSvgFile("/usr/share/iso-flags-svg/country-4x3/" + name.substr(5) + ".svg");
        }
        if (name == "Picture") return SpriteSource::FromPicture(Vector2(PICTURE), PaintPicture);
        return {};
    });
}

struct Painted {
    std::string name;
    Vector2Int pixels;
    std::shared_ptr<Texture> texture;
};

/// What a lobby screen asks for in one frame: frames cut to the size of their widgets, cards, flags and a picture,
/// some of them at two sizes.
std::vector<Painted> PaintLobbyBatch(float pixelsPerUnit) {
    struct Shape {
        std::string frame;
        Vector2 size;
    };
    // "Frame - Panel" stands here twice, at 517 × 283 and at 30 × 30, so one name must yield two
    // separate textures in the same batch.
    const Shape shapes[] = {{"Frame - Panel", {517, 283}},      {"Frame - Dialog", {700, 420}},
                            {"Frame - Button Blue", {240, 72}}, {"Frame - Round", {64, 64}},
                            {"Frame - Row", {1100, 96}},        {"Frame - Panel", {30, 30}}};
    std::vector<Painted> painted;
    // Must be open before the first request. It ends when this function returns, so the check
    // below sees empty images and the caller sees painted ones.
    const SpriteAtlas::Batch batch;
    for (const auto& [frame, size] : shapes) {
        std::shared_ptr<Texture> texture = SpriteAtlas::PaintAhead(frame, size, pixelsPerUnit);
        // A frame without a texture is dropped here and shows up as a wrong count in the test.
        if (texture) painted.push_back({frame, {}, std::move(texture)});
    }
    for (const auto& [card, svg] : CARDS) {
        // The card is 590 × 88 units: the first size is 1.5 times that, the second half of it.
        for (const Vector2Int& pixels : {Vector2Int(885, 132), Vector2Int(295, 44)}) {
            painted.push_back({card, pixels, SpriteAtlas::GetTexture(card, pixels)});
        }
    }
    for (const std::string& flag : FLAGS) {
        painted.push_back({"Flag/" + flag, {96, 72}, SpriteAtlas::GetTexture("Flag/" + flag, {96, 72})});
    }
    painted.push_back({"Picture", PICTURE, SpriteAtlas::GetTexture("Picture", PICTURE)});
    for (const Painted& sprite : painted) {
        if (sprite.name != "Picture") EXPECT_TRUE(sprite.texture->image().empty()) << "painted before the batch ends";
    }
    return painted;
}

TEST(Painters, PaintALobbysBatchOfArtAndTextAsOneThreadWould) {
    SpriteAtlas::ForgetPainted();  // Earlier cases may have drawn the same frames at the same sizes.
    ProvideLobbyArt();
    constexpr float PIXELS_PER_UNIT = 1.5f;  // 1920 × 1080
    const std::vector<Painted> painted = PaintLobbyBatch(PIXELS_PER_UNIT);
    // 6 frames, 5 cards at 2 sizes, 3 flags and the picture make 20.
    ASSERT_EQ(painted.size(), 6 + CARDS.size() * 2 + FLAGS.size() + 1) << "a frame is missing";

    for (const Painted& sprite : painted) {
        const Image& image = sprite.texture->image();
        ASSERT_FALSE(image.empty()) << sprite.name;
        if (sprite.name == "Picture") {
            EXPECT_TRUE(std::ranges::equal(image.pixels(), PaintPicture().pixels()));
            continue;
        }
        // Sprites other than the picture are read as having a margin of one pixel on each side: an
        // image of 887 × 134 holds a sprite of 885 × 132, which the crop below takes from (1, 1).
        const Vector2Int pixels(image.width() - 2, image.height() - 2);
        const Image alone = SpriteAtlas::Find(sprite.name)->Rasterise(pixels);
        // Two blank images would compare equal, so the reference must first show more than 100
        // pixels that are not fully transparent.
        EXPECT_GT(std::ranges::count_if(alone.pixels(), [](const Pixel& pixel) { return pixel.a > 0; }), 100)
            << sprite.name;
        EXPECT_TRUE(std::ranges::equal(image.Crop({1, 1, pixels.x, pixels.y}).pixels(), alone.pixels()))
            << sprite.name << " at " << pixels.x << " × " << pixels.y;
    }
}

}  // namespace
}  // namespace vantrel
