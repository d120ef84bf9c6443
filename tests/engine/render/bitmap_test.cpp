#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

#include "engine/core/format.h"

namespace engine {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

/// Red above, blue below, a band that darkens downwards between them, and a ring over all three, in a space
/// of 100 by 60 units.
std::string Stripes(const std::string& root) {
    return Format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" {}>
        <defs><linearGradient id="fade" x1="0" y1="20" x2="0" y2="40" gradientUnits="userSpaceOnUse">
          <stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#000000"/></linearGradient></defs>
        <rect width="100" height="20" fill="#FF0000"/>
        <rect y="20" width="100" height="20" fill="url(#fade)"/>
        <rect y="40" width="100" height="20" fill="#0000FF"/>
        <circle cx="50" cy="30" r="25" fill="none" stroke="#00FF00" stroke-width="3"/></svg>)svg",
                  root);
}

/// How many pixels differ by more than a rounding, and by how much at most in a channel.
std::pair<int, int> Differences(const Bitmap& one, const Bitmap& other) {
    std::pair<int, int> found;
    for (size_t i = 0; i < one.pixels.size(); ++i) {
        const int most = std::max(
            {std::abs(one.pixels[i].r - other.pixels[i].r), std::abs(one.pixels[i].g - other.pixels[i].g),
             std::abs(one.pixels[i].b - other.pixels[i].b), std::abs(one.pixels[i].a - other.pixels[i].a)});
        found = {found.first + (most > 2), std::max(found.second, most)};
    }
    return found;
}

// A picture this large is drawn in bands, side by side: they must meet without a seam and show what the whole
// would, wherever the view box puts the document's units. A root that keeps its own proportions is drawn
// whole.
TEST(BitmapTest, ALargePictureIsTheSameDrawnInBands) {
    const Vector2Int size{1400, 840};
    const Bitmap whole =
        Bitmap::FromSvg(Stripes(R"(width="100" height="60" preserveAspectRatio="xMidYMid")"), size);
    ASSERT_EQ(whole.size, size);
    EXPECT_EQ(whole.At(700, 839), kRed);
    EXPECT_EQ(whole.At(700, 0), kBlue);
    for (const std::string root :
         {R"(width="100" height="60")", R"(width="1000px" height="600px" viewBox="0 0 100 60")",
          R"(width="100" height="60" viewBox="0 0 100 60")",
          R"(width="50" height="30" viewBox="0,0,100,60")"}) {
        SCOPED_TRACE(root);
        const Bitmap banded = Bitmap::FromSvg(Stripes(root), size);
        ASSERT_EQ(banded.size, size);
        // Where an edge lies on a boundary of the smoothing's steps, the two may round it apart.
        const auto [differing, most] = Differences(banded, whole);
        EXPECT_LT(differing, size.x);
        EXPECT_LE(most, 64);
        EXPECT_EQ(banded.At(0, 0), kBlue);
        EXPECT_EQ(banded.At(1399, 839), kRed);
    }
}

// Lengths in percent are of the view, which a band would change: such a picture is drawn whole.
TEST(BitmapTest, APictureWithLengthsInPercentIsDrawnWhole) {
    const Bitmap bitmap = Bitmap::FromSvg(
        R"(<svg width="100" height="60" viewBox="0 0 100 60"><rect width="100%" height="50%" fill="#F00"/></svg>)",
        {1400, 840});
    for (int rowFromTop : {10, 200, 400}) {
        EXPECT_EQ(bitmap.At(700, 839 - rowFromTop), kRed) << rowFromTop;
    }
    for (int rowFromTop : {440, 600, 830}) {
        EXPECT_EQ(bitmap.At(700, 839 - rowFromTop).a, 0) << rowFromTop;
    }
}

TEST(BitmapTest, APictureFitsTheSizeAskedForInItsProportions) {
    EXPECT_EQ(Bitmap::FromSvg(Stripes(R"(width="100" height="60")"), {1400, 2000}).size,
              Vector2Int(1400, 840));
    EXPECT_EQ(Bitmap::FromSvg(Stripes(R"(width="100" height="60")"), {3000, 840}).size,
              Vector2Int(1400, 840));
}

}  // namespace
}  // namespace engine
