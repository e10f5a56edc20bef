/*
 * Checks images and textures at their edges: what is cut off when pixels are pasted or cropped,
 * what survives encoding, and which rectangle a texture reports as changed since a given revision.
 */
#include "engine/graphics/Texture.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

constexpr Pixel RED{255, 0, 0, 255};

TEST(ImageTest, PasteAndCropDropWhatFallsOutside) {
    Image image(3, 3);
    // The patch covers x -1 to 0 and y 2 to 3, so just (0, 2) lands.
    image.Paste(Image(2, 2, RED), -1, 2);
    EXPECT_EQ(std::ranges::count(image.pixels(), RED), 1);
    EXPECT_EQ(image.at(0, 2), RED);

    const Image corner = image.Crop({-1, 2, 2, 2});
    EXPECT_EQ(std::ranges::count(corner.pixels(), RED), 1);
    EXPECT_EQ(corner.at(1, 0), RED);
}

TEST(ImageTest, PngKeepsPixelsAndJpegKeepsTheLook) {
    Image image(16, 16, RED);
    image.Paste(Image(16, 8, {0, 0, 200, 128}), 0, 8);

    EXPECT_TRUE(std::ranges::equal(Image::Decode(image.EncodePNG())->pixels(), image.pixels()));
    const Image jpeg = *Image::Decode(image.EncodeJPEG(75));
    EXPECT_NEAR(jpeg.at(8, 1).r, 255, 8);
    EXPECT_NEAR(jpeg.at(8, 14).b, 200, 8);

    const std::uint8_t noise[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(Image::Decode(noise));
    // On Linux this device opens but refuses writes as if the disk were full.
    EXPECT_FALSE(image.SavePNG("/dev/full"));
}

TEST(TextureTest, TellsADeviceWhichPixelsItLacks) {
    Texture texture(Image(64, 64));
    const std::uint64_t first = texture.revision().number();
    texture.Update(Image(2, 2, RED), 4, 4);
    const std::uint64_t second = texture.revision().number();
    texture.Update(Image(4, 4, RED), 62, 10);

    EXPECT_EQ(texture.ChangedSince(second), (PixelRect{62, 10, 2, 4}));
    // The union runs from (4, 4) to (64, 14), as the second patch is cut at the right edge.
    EXPECT_EQ(texture.ChangedSince(first), (PixelRect{4, 4, 60, 10}));
    EXPECT_EQ(texture.ChangedSince(0), texture.image().area());

    // The record of changes is bounded, so a revision too far back gets the whole image.
    for (int i = 0; i < 200; ++i) texture.Update(Image(1, 1, RED), 0, 0);
    EXPECT_EQ(texture.ChangedSince(first), texture.image().area());
}

}  // namespace
}  // namespace vantrel
