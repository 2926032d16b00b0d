/*
 * Builds small pages and checks either the pixels of a captured screen or, where the question is
 * what is redrawn or reused, the draw lists that DrawCanvases fills. Both layout and captured
 * pixels count from the lower left corner with y going up. The page is white, so whitePixel means
 * that nothing was drawn at a place. The layer tests share a strip of cards that slides behind a
 * clipping window.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/screen.h"
#include "scenes/pieces/controls.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using namespace scenes;

constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba blue{0, 0, 255, 255};

class Drawing : public support::EngineTest {
 protected:
  // At this size one layout unit covers one pixel, so the tests can use the same numbers for
  // BottomLeft and At. googletest runs the constructor before SetUp, so the size is already in
  // place there.
  Drawing() { config.screenSize = {720, 1280}; }
  static Object& NewPage() { return Page(Scenes().Current(), theme::white); }
};

TEST_F(Drawing, TextureShowsRightWayUpAndFollowsItsEdits) {
  auto& image = NewPage().AddChild("image", BottomLeft(0, 0, {200, 200})).Add<RawImage>();
  image.texture = std::make_shared<Texture>(IVec2(801, 801), red);
  EXPECT_EQ(CaptureScreen().At(20, 20), red);

  // The texture's 801 pixels are shown on 200, about four to one, so 160 edited pixels cover some
  // 40 on the screen. That makes (20, 20) blue, while (20, 180) would be blue if the picture stood
  // on its head.
  const PixelRows corner = image.texture->Edit({{0, 0}, {160, 160}});
  for (int y = 0; y < 160; ++y) std::ranges::fill(corner.Row(y), blue);
  const Texture screen = CaptureScreen();
  EXPECT_EQ(screen.At(20, 20), blue);
  EXPECT_EQ(screen.At(20, 180), red);
  EXPECT_EQ(screen.At(199, 199), red);
  EXPECT_EQ(screen.At(201, 201), whitePixel);
}

// A negative scale mirrors the picture, as the drop-down arrow that turns over when its list opens.
TEST_F(Drawing, ANegativeScaleMirrorsAPicture) {
  Object& object = NewPage().AddChild("image", Centred(200, 200));
  auto& image = object.Add<RawImage>();
  image.texture = std::make_shared<Texture>(IVec2(100, 100), red);
  const PixelRows corner = image.texture->Edit({{0, 0}, {50, 50}});
  for (int y = 0; y < 50; ++y) std::ranges::fill(corner.Row(y), blue);
  const IVec2 middle = Screen().Size() / 2;
  // Takes a new capture at each call, so it sees the scale set just before. The picture reaches
  // 100 pixels from the middle to each side, which puts an offset of 50 in the centre of a
  // quarter.
  const auto blueAt = [&](IVec2 offset) {
    return CaptureScreen().At(middle.x + offset.x, middle.y + offset.y) == blue;
  };
  const IVec2 lowerLeft{-50, -50};
  ASSERT_TRUE(blueAt(lowerLeft) || blueAt({-50, 50}));
  // The test does not depend on which way up the picture is shown, only on the blue quarter being
  // on the left. Multiplying by the signs of the scale then gives its mirrored place: (-50, -50)
  // times (1, -1) is (-50, 50).
  const IVec2 original = blueAt(lowerLeft) ? lowerLeft : IVec2(-50, 50);

  const std::pair<Vec2, IVec2> mirrors[] = {{{1, -1}, {1, -1}}, {{-1, 1}, {-1, 1}}, {{-1, -1}, {-1, -1}}};
  for (const auto& [scale, moved] : mirrors) {
    object.transform.scale = scale;
    EXPECT_TRUE(blueAt(original * moved)) << scale.x << ", " << scale.y;
    EXPECT_FALSE(blueAt(original)) << scale.x << ", " << scale.y;
  }
}

TEST_F(Drawing, FineLinesAreFilteredDownAndACompressedTextureStaysCompressed) {
  auto& image = NewPage().AddChild("image", BottomLeft(0, 0, {128, 128})).Add<RawImage>();
  image.texture = std::make_shared<Texture>(IVec2(1024, 1024));
  const auto pixels = image.texture->EditAll();
  // The width of 1024 is a multiple of 8, so the black pixels of all rows stand above each other
  // and form upright lines one pixel wide.
  for (std::size_t i = 0; i < pixels.size(); i += 8) pixels[i] = {0, 0, 0, 255};
  image.texture->Compress();

  const Texture screen = CaptureScreen();
  // Eight pixels of the texture fall on one of the screen, one black and seven white, which
  // averages to about 223. Picking single pixels without filtering would give 0 or 255 instead.
  for (int x = 0; x < 128; ++x) ASSERT_NEAR(screen.At(x, 64).g, 255 * 7 / 8, 2) << x;
  EXPECT_TRUE(image.texture->IsCompressed());
}

TEST_F(Drawing, ShapesAreRoundedAndClipped) {
  Object& window = NewPage().AddChild("window", BottomLeft(0, 0, {200, 100}));
  window.Add<Clip>();
  Box(window, "disc", BottomLeft(0, 0, {200, 200}), Color::Of(blue), theme::round);
  const Texture screen = CaptureScreen();
  // The disc is 200 across with its centre at height 100, so a row at 98 is blue almost from edge
  // to edge.
  for (int x = 3; x < 197; ++x) ASSERT_EQ(screen.At(x, 98), blue) << x;
  // This corner is about 127 from the centre and so outside the radius of 100. The next point is
  // inside the disc but above the window, which ends at 100, so only clipping keeps it white.
  EXPECT_EQ(screen.At(10, 10), whitePixel);
  EXPECT_EQ(screen.At(100, 110), whitePixel);
}

TEST_F(Drawing, LongTextWrapsAndShrinksToStayInItsBox) {
  Object& page = NewPage();
  Label(page, "en", BottomLeft(100, 100, {200, 80}), "Let's color every one of these pages together", {40});
  Label(page, "ko", BottomLeft(100, 300, {200, 80}), "우리 함께 폼베리와 모든 그림을 색칠해요", {40});
  const Texture screen = CaptureScreen();
  int inked = 0;
  for (int y = 0; y < 500; ++y) {
    for (int x = 0; x < 720; ++x) {
      if (screen.At(x, y) == whitePixel) continue;
      ++inked;
      // The boxes start at heights 100 and 300, so the remainder by 200 lays the upper one over
      // the lower and one range serves both. Two pixels around each box are allowed for soft
      // edges.
      ASSERT_TRUE(x >= 98 && x < 302 && y % 200 >= 98 && y % 200 < 182) << x << ", " << y;
    }
  }
  // Without a least amount of ink the test would also pass if no text were drawn at all.
  EXPECT_GT(inked, 4000);
}

TEST_F(Drawing, OnlyWhatChangedIsDrawnAgain) {
  Object& page = NewPage();
  Object& button = PillButton(page, "button", Top(100, {300, 88}), "Go", theme::deepBerry, "star").Owner();
  auto& picture = page.AddChild("picture", BottomLeft(0, 0, {512, 512})).Add<RawImage>();
  picture.texture = std::make_shared<Texture>(IVec2(1024, 1024));
  // Gives the area in which the screen has to be redrawn after a change, taken from the draw lists
  // before and after it.
  const auto redrawnAfter = [&](const std::function<void()>& change) {
    DrawList before, after;
    DrawCanvases(1, before);
    change();
    DrawCanvases(1, after);
    return Difference(before, after);
  };
  // The first half holds if the redrawn area contains the changed one, the second if it reaches no
  // more than 20 beyond it. Too small an area would leave old pixels standing, too large a one
  // would waste work.
  const auto isJustAround = [](const Rect& redrawn, const Rect& changed) {
    return redrawn.Union(changed) == redrawn && changed.Grown(20).Union(redrawn) == changed.Grown(20);
  };

  EXPECT_TRUE(redrawnAfter([&] { Frames(3); }).IsEmpty());
  // The texture is shown at half its size, 1024 on 512, so the edit from (256, 128) to (320, 192)
  // touches (128, 64) to (160, 96) on the page.
  EXPECT_PRED2(isJustAround, redrawnAfter([&] {
                 std::ignore = picture.texture->Edit({{256, 128}, {320, 192}});
               }),
               (Rect{{128, 64}, {160, 96}}));
  EXPECT_PRED2(isJustAround, redrawnAfter([&] { button.SetActive(false); }), button.WorldRect());
}

// What lies below a patch over the whole screen is left out only where that patch is opaque and square.
TEST_F(Drawing, APatchOverEverythingHidesOnlyWhatItCovers) {
  struct Case {
    const char* name;
    float alpha;
    float cornerRadius;
    bool hides;
  };
  for (const Case& c :
       {Case{"opaque", 1, 0, true}, Case{"see-through", 0.5f, 0, false}, Case{"rounded", 1, 80, false}}) {
    Object& page = NewPage();
    Box(page, "below", BottomLeft(0, 0, {60, 60}), Color::Of(red));
    Box(page, "over", BottomLeft(0, 0, Vec2(Screen().Size())), Color::Of(blue).WithAlpha(c.alpha),
        c.cornerRadius);
    // The point is inside the small red box and also in the part that a corner radius of 80 cuts
    // away from the patch.
    const Rgba corner = CaptureScreen().At(2, 2);
    EXPECT_EQ(corner.r > 0, !c.hides) << c.name;
    // The page has to be gone before the next case, or its patches would lie under the new ones.
    page.Destroy();
    Frames(1);
  }
}

// A strip like the older home's banners: raised cards with pictures, sliding inside a window that clips it.
class LayerDrawing : public Drawing {
 protected:
  void SetUp() override {
    Drawing::SetUp();
    Object& window = NewPage().AddChild("window", BottomLeft(40, 300, {600, 260}));
    window.Add<Clip>();
    strip = &window.AddChild("strip", BottomLeft(0, 0, {1500, 260}));
    for (int i = 0; i < 3; ++i) {
      // The cards start at 20, 520 and 1020. The window is 600 wide, so at rest it shows the first
      // card and the left 80 units of the second.
      Object& card = strip->AddChild(fmt::format("card{}", i), BottomLeft(20 + 500 * i, 20, {460, 220}));
      MakeRaised(card, theme::white, 24);
      auto& picture = card.AddChild("picture", BottomLeft(10, 10, {440, 200})).Add<RawImage>();
      // The middle card has its colours the other way round, so a picture of the wrong card would
      // be noticed.
      picture.texture = std::make_shared<Texture>(IVec2(220, 100), i == 1 ? blue : red);
      Box(card, "mark", BottomLeft(100, 60, {90, 90}), Color::Of(i == 1 ? red : blue), 45);
    }
  }

  // The reference points into the list, which has to outlive it.
  [[nodiscard]] static const Patch& OnlyLayer(const DrawList& list) {
    const auto isLayer = [](const Patch& patch) { return patch.layer != nullptr; };
    EXPECT_EQ(std::ranges::count_if(list.patches, isLayer), 1);
    return *std::ranges::find_if(list.patches, isLayer);
  }

  Object* strip = nullptr;
};

TEST_F(LayerDrawing, LooksAsItsPartsDrawnOneByOneWhereverItSlides) {
  Layer& layer = strip->Add<Layer>();
  // At -213 the window cuts the first card on its left and the second on its right; at -1000 the
  // end of the strip comes into view.
  for (const float x : {0.0f, -213.0f, -500.0f, -1000.0f}) {
    strip->transform.position.x = x;
    layer.SetEnabled(false);
    const Texture direct = CaptureScreen();
    layer.SetEnabled(true);
    const Texture layered = CaptureScreen();
    for (int y = 0; y < direct.Height(); ++y) {
      for (int px = 0; px < direct.Width(); ++px) {
        const Rgba a = direct.At(px, y);
        const Rgba b = layered.At(px, y);
        // A difference of two steps in a colour channel is let pass as rounding, since the layer
        // is drawn into a picture first.
        ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 2)
            << "at " << px << ", " << y << " with the strip at " << x;
      }
    }
  }
}

TEST_F(LayerDrawing, KeepsItsPictureWhileItMovesAndDrawsANewOneWhenAPartChanges) {
  strip->Add<Layer>();
  DrawList first, moved, changed;
  DrawCanvases(1, first);
  strip->transform.position.x -= 123.4f;
  DrawCanvases(1, moved);
  // The same pointer means that the picture was reused; a changed part has to bring a new one, as
  // checked further down.
  EXPECT_EQ(OnlyLayer(moved).layer, OnlyLayer(first).layer);
  EXPECT_NEAR(OnlyLayer(moved).toOutput.offset.x - OnlyLayer(first).toOutput.offset.x, -123.4f, 0.01f);
  // Nothing of the strip is drawn but its picture.
  EXPECT_EQ(moved.patches.size(), first.patches.size());
  EXPECT_LT(first.patches.size(), OnlyLayer(first).layer->patches.size());

  strip->Find("card1/mark")->Require<Shape>().color = Color::Of(whitePixel);
  DrawCanvases(1, changed);
  EXPECT_NE(OnlyLayer(changed).layer, OnlyLayer(moved).layer);
  // This is the middle of the mark on card1 after the move, at (582, 425), still inside the
  // window, which ends at 640.
  EXPECT_EQ(CaptureScreen().At(40 + 500 + 20 + 100 + 45 - 123, 300 + 20 + 60 + 45), whitePixel);
}

}  // namespace
}  // namespace engine
