/*
 * Plays an encoded test clip through the desktop decoder and checks its size, its colour at given
 * times and the moment it ends. The fixture installs the decoder with the host and spawns the
 * player before a clip exists; the cases then write the file, or leave it out, before Play.
 */
#include "desktop/video/TheoraDecoder.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/VideoPlayer.h"
#include "engine/host/Host.h"
#include "support/EngineTest.h"
#include "support/TestClip.h"

namespace vantrel {
namespace {

class TheoraDecoderTest : public EngineTest {
protected:
    TheoraDecoderTest() { Host::Install<VideoDecoder>(std::make_shared<TheoraDecoder>()); }

    // The far corner of the 30 by 20 picture, where a wrong stride or crop would show.
    Vector3 shown() const { return player.texture()->image().at(29, 19).ToColor(); }

    VideoPlayer& player =
        *Spawn("{MeshRenderer: {mesh: Quad}, VideoPlayer: {clip: Intro}}").GetComponent<VideoPlayer>();
};

TEST_F(TheoraDecoderTest, PlaysInTimeOnItsRendererAndEnds) {
    WriteAsset("Intro.ogv", EncodeClip());
    player.Play();
    ASSERT_TRUE(player.isPlaying());
    EXPECT_EQ(player.GetComponent<Renderer>()->sharedMaterial()->mainTexture, player.texture());
    ASSERT_EQ(player.texture()->image().area(), (PixelRect{0, 0, 30, 20}));

    RunSeconds(0.45f);
    EXPECT_TRUE(IsNear(shown(), {1, 0, 0}, 0.06f));
    // At 0.95 s the clip still runs; at 1.05 s it has ended and its last picture stays.
    RunSeconds(0.5f);
    EXPECT_TRUE(player.isPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(IsNear(shown(), {0, 0, 1}, 0.06f));
}

TEST_F(TheoraDecoderTest, AMissingOrCutFileEndsEarly) {
    player.Play();
    EXPECT_FALSE(player.isPlaying());

    const std::string clip = EncodeClip();
    for (std::size_t length = 0; length < clip.size(); length += 61) {
        WriteAsset("Intro.ogv", clip.substr(0, length));
        player.Play();
        // A whole clip still plays at 0.95 s, so having stopped by now is the cut's doing.
        RunSeconds(0.95f);
        EXPECT_FALSE(player.isPlaying()) << length;
    }
}

}  // namespace
}  // namespace vantrel
