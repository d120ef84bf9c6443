/*
 * Builds small canvases from scene text, feeds them pointer input and checks the picture, the
 * object hit, the events heard and the places of rectangles. The fixture's helpers write the scene
 * text and turn pointer moves and presses into frames, so what a test reads has been through at
 * least one update since the input. Pictures are read as a row of letters, one for each sample
 * across the screen. The right-to-left tests switch a static setting on, compare the mirrored
 * places with the plain ones and switch it off again.
 */
#include "engine/ui/canvas.h"

#include "engine/data/describe.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_dispatcher.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace engine {
namespace {

// The ears are created from scene text, so they report to this shared string; tests take it with
// an exchange, which empties it for the next check.
std::string heard;

class PointerEar : public Component, public PressHandler, public HoverHandler, public DragHandler {
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void Note(std::string_view what) { heard += Format("{}.{} ", Name(), what); }
};
REGISTER_TYPE(PointerEar);

/// An overlay of 400 by 100 pixels, one unit each.
class CanvasTest : public EngineTest {
protected:
    // The window gets its size before the canvas that fills it is loaded, and a frame runs so that
    // layout is done when this returns. The children are spliced into a JSON list, so the caller
    // puts the commas between them.
    void LoadCanvas(const std::string& children) {
        Screen::SetWindowSize({400, 100});
        LoadObjects(
            R"([{"name": "Canvas", "rect": "fill", "components": {"Canvas": {}, "HitTester": {}, "UiDispatcher": {}},
                         "children": [)" +
            children + "]}]");
        RunFrames();
    }

    /// An object of full height between two x positions.
    static std::string Box(std::string name, int left, int right, std::string components,
                           std::string children = "") {
        // Doubled braces come out as single ones. The components go in without their outer braces,
        // so callers can join several with commas. Positions count from the parent's left edge: a
        // box from 50 inside one that starts at 100 stands at 150.
        return Format(R"({{"name": "{}", "rect": {{"anchor": "left", "position": [{}, 0], "size": [{}, 100]}},
                         "components": {{{}}}, "children": [{}]}})",
                      name, left, right - left, components, children);
    }

    static void Point(float x) {
        Input::FeedPointer({x, 50});
        RunFrames();
    }

    static void Hold(bool down) {
        Input::FeedButton(PointerButton::Primary, down);
        RunFrames();
    }

    // With zero frames the loop is skipped, so nothing is divided by zero and the press and
    // release make a plain click. Otherwise the pointer moves in equal steps, one to a frame: from
    // 300 to 100 in 10 frames is 20 pixels each.
    static void Drag(float from, float to, int frames) {
        Point(from);
        Hold(true);
        for (int frame = 1; frame <= frames; ++frame) {
            Point(Lerp(from, to, static_cast<float>(frame) / frames));
        }
        Hold(false);
    }
};

TEST_F(CanvasTest, OrderMasksAndGroupsDecideBothThePictureAndTheHit) {
    const std::string red = R"("Image": {"color": "#F00"})";
    const std::string green = R"("Image": {"color": "#0F0"})";
    // Top is loaded first but sorts above Red, so it wins the first 50 pixels. Green is far wider
    // than both masks and shows only where they overlap, from 150 to 250. Ghost at an alpha of 0.2
    // is dark enough to read as black, and Off has its canvas disabled.
    LoadCanvas(
        Box("Top", 0, 50,
            R"("Canvas": {"overrideSorting": true, "sortingOrder": 1}, "HitTester": {}, "Image": {})") +
        "," + Box("Red", 0, 200, red) + "," +
        Box("Window", 100, 250, R"("Mask": {})",
            Box("Inner", 50, 300, R"("Mask": {})", Box("Green", -99, 999, green))) +
        "," + Box("Ghost", 300, 350, R"("CanvasGroup": {"alpha": 0.2, "catchesPointer": false}, )" + red) +
        "," + Box("Off", 350, 400, R"("Canvas": {"enabled": false}, )" + red));
    EXPECT_EQ(ColorRow(Graphics::Capture(), 8), "wrrggkkk");
    std::string hits;
    // Probes the middle of each 50-pixel cell, so the hits line up letter by letter with the
    // picture above.
    for (float x = 25; x < 400; x += 50) {
        const Ref<SceneObject> hit = UiHit::At({x, 50}).object;
        hits += hit ? hit->Name()[0] : '-';
    }
    EXPECT_EQ(hits, "TRRGG---");
}

TEST_F(CanvasTest, FillsAndSlicesShowTheRightPart) {
    WriteContent(
        "frame.svg",
        R"(<svg width="30" height="30" data-border="10 10 10 10"><rect width="30" height="30" fill="#F00"/>
                                 <rect x="10" y="10" width="10" height="10" fill="#00F"/></svg>)");
    LoadCanvas(Box("Image", 0, 400, R"("Image": {"fillAmount": 0.25})"));
    Image& image = *Named<Image>("Image");
    // Captures anew on each call and reads one row high in the picture and one low, which tells
    // the quarters of a radial fill apart.
    auto rows = [] {
        const Bitmap picture = Graphics::Capture();
        return ColorRow(picture, 4, 0.8f) + "/" + ColorRow(picture, 4, 0.2f);
    };
    image.fill = Image::Fill::FromRight;
    EXPECT_EQ(rows(), "kkkw/kkkw");
    image.fill = Image::Fill::Radial;
    // A quarter turn clockwise from the top covers just the upper right quarter. Three quarters
    // the other way cover all but that one.
    EXPECT_EQ(rows(), "kkww/kkkk");
    image.fillClockwise = false;
    image.SetFillAmount(0.75f);
    EXPECT_EQ(rows(), "wwkk/wwww");
    image.fill = Image::Fill::None;
    // The 10-pixel border keeps its size while the middle stretches, so at a height of 100 the
    // rows at 20 and 80 are blue and the one at 5 is red. Stretched as a whole, the border would
    // be 33 pixels high and all three rows red.
    image.SetOverrideSprite(Assets::Load<Sprite>("frame.svg"));
    EXPECT_EQ(rows(), "bbbb/bbbb");
    EXPECT_EQ(ColorRow(Graphics::Capture(), 4, 0.05f), "rrrr");
}

TEST_F(CanvasTest, AnArrowTurnsRoundInARightToLeftLanguageAndOtherPicturesDoNot) {
    for (const char* name : {"arrow.svg", "plain.svg"}) {
        WriteContent(name, R"(<svg width="40" height="10"><rect width="10" height="10" fill="#F00"/>
                              <rect x="10" width="30" height="10" fill="#00F"/></svg>)");
    }
    const std::string arrow = R"("Image": {"sprite": "arrow.svg", "mirrorInRightToLeft": true})";
    // Both pictures are red in their first quarter, and each covers four of the eight samples, so
    // either one unmirrored reads as red and three blues.
    LoadCanvas(Box("Arrow", 0, 200, arrow) + "," +
               Box("Plain", 200, 400, R"("Image": {"sprite": "plain.svg"})"));
    EXPECT_EQ(ColorRow(Graphics::Capture(), 8), "rbbbrbbb");
    RectTransform::SetRightToLeft(true);
    RunFrames();
    // Each stands where the other stood; only the arrow points the other way.
    EXPECT_EQ(ColorRow(Graphics::Capture(), 8), "rbbbbbbr");
    // Kept where it was placed, it points as it was drawn.
    FindObject("Plain")->SetActive(false);
    Named<RectTransform>("Arrow")->SetKeepsLeftToRight(true);
    RunFrames();
    EXPECT_EQ(ColorRow(Graphics::Capture(), 8), "rbbbkkkk");
    // The direction belongs to no single canvas, so the test that turned it on also puts it back.
    RectTransform::SetRightToLeft(false);
}

TEST_F(CanvasTest, PointerEventsComeInTheirOrder) {
    const std::string ear = R"("Graphic": {}, "PointerEar": {})";
    LoadCanvas(Box("A", 0, 100, ear) + "," + Box("B", 100, 200, ear));
    Input::FeedPointer({50, 50});
    // Pressed and released before a frame runs: both must still be noticed, in this order, and
    // make a click.
    Input::FeedButton(PointerButton::Primary, true);
    Input::FeedButton(PointerButton::Primary, false);
    RunFrames(2);
    EXPECT_EQ(std::exchange(heard, ""), "A.enter A.down A.up A.click ");
    // The press began on A, so A hears the drag and the release even over B, and neither hears a
    // click.
    Drag(50, 150, 1);
    EXPECT_EQ(std::exchange(heard, ""), "A.down A.exit B.enter A.begin A.drag A.up A.end ");
    Hold(true);
    // Switching the dispatcher off in mid-press must close the press: B hears exit and up but no
    // click, and the real release afterwards adds nothing.
    Named<UiDispatcher>("Canvas")->SetEnabled(false);
    Hold(false);
    EXPECT_EQ(heard, "B.down B.exit B.up ");
}

TEST_F(CanvasTest, ControlsActOnlyWhileInteractableAndAnnounceValuesSetByCode) {
    LoadCanvas(
        Box("Group", 0, 400, R"("CanvasGroup": {})",
            Box("Toggle", 0, 100, R"("Image": {}, "Toggle": {})") + "," +
                Box("Slider", 200, 400, R"("Image": {}, "Slider": {"maxValue": 4, "wholeNumbers": true})")));
    const Ref<Slider> slider = Named<Slider>("Slider");
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float value) { values.push_back(value); });
    Drag(50, 50, 0);
    // The slider spans 200 to 400 for values 0 to 4: pressing at 260 gives 1.2, rounded to 1, and
    // 390 gives 3.8, rounded to 4. Setting -7 by code is clamped to 0 and announced too.
    Drag(260, 390, 1);
    slider->SetValue(-7);
    Named<CanvasGroup>("Group")->interactable = false;
    // A second click that got through would turn the toggle off again.
    Drag(50, 50, 0);
    Drag(260, 390, 1);
    EXPECT_TRUE(Named<Toggle>("Toggle")->IsOn());
    EXPECT_THAT(values, testing::ElementsAre(1, 4, 0));
}

TEST_F(CanvasTest, ALayoutFollowsItsChildren) {
    LoadCanvas(
        Box("Row", 0, 10,
            R"("HorizontalLayoutGroup": {"spacing": 10, "padding": 5}, "ContentSizeFitter": {"horizontal": "Preferred"})",
            Box("One", 0, 40, "") + "," + Box("Two", 0, 60, "")) +
        "," +
        Box("Shared", 0, 400, R"("HorizontalLayoutGroup": {"controlWidth": true})",
            Box("Fixed", 0, 1, R"("LayoutElement": {"preferred": [100, -1]})") + "," +
                Box("Rest", 0, 1, R"("LayoutElement": {"flexible": [1, -1]})")));
    auto left = [](const char* name) { return Named<RectTransform>(name)->WorldCorners()[0].x; };
    // Padding 5, then 40 and a gap of 10 put Two at 55; its 60 and the closing 5 make 120.
    EXPECT_EQ(std::tuple(left("One"), left("Two"), Named<RectTransform>("Row")->Size().x),
              std::tuple(5, 55, 120));
    // Fixed takes the 100 it prefers, and the flexible Rest gets the remaining 300.
    EXPECT_EQ(std::tuple(left("Rest"), Named<RectTransform>("Rest")->Size().x), std::tuple(100, 300));
    FindObject("One")->SetActive(false);
    RunFrames();
    EXPECT_EQ(std::tuple(left("Two"), Named<RectTransform>("Row")->Size().x), std::tuple(5, 70));
}

TEST_F(CanvasTest, AColumnClosesUpOverARowWithNothingShownInIt) {
    LoadCanvas(
        Box("Column", 0, 100,
            R"("VerticalLayoutGroup": {"spacing": 10}, "ContentSizeFitter": {"vertical": "Preferred"})",
            Box("Text", 0, 100, "") + "," +
                Box("Links", 0, 100, R"("HorizontalLayoutGroup": {})", Box("Link", 0, 50, "")) + "," +
                Box("Accept", 0, 100, "")));
    auto top = [](const char* name) { return Named<RectTransform>(name)->WorldCorners()[1].y; };
    const float column = Named<RectTransform>("Column")->Size().y;
    // Three children of 100 and two gaps of 10.
    EXPECT_EQ(column, 320);
    FindObject("Link")->SetActive(false);
    RunFrames(2);
    // The emptied row gives up its height and its gap as well: 100 + 10 + 100 = 210.
    EXPECT_EQ(Named<RectTransform>("Column")->Size().y, 210);
    EXPECT_EQ(top("Text") - top("Accept"), 110);
    // Link is inactive here, so the search has to include inactive objects.
    FindObject("Link", Search::All)->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Named<RectTransform>("Column")->Size().y, column);
}

TEST_F(CanvasTest, ARightToLeftLanguageMirrorsPlacesRowsBarsAndSlidersButNotWhatKeepsItsSide) {
    LoadCanvas(
        Box("Row", 0, 400, R"("HorizontalLayoutGroup": {"alignment": "MiddleLeft", "spacing": 10})",
            Box("First", 0, 50, "") + "," + Box("Second", 0, 50, "")) +
        "," + Box("Caption", 0, 100, R"("Label": {"text": "Hi", "alignment": "MiddleLeft"})") + "," +
        Box("Bar", 0, 400, R"("Image": {"fill": "FromLeft", "fillAmount": 0.25})") + "," +
        Box("Slider", 200, 400, R"("Image": {}, "Slider": {"handle": "Travel/Handle"})",
            Box("Travel", 0, 200, "", Box("Handle", 0, 2, ""))) +
        "," + Box("Map", 0, 400, R"("KeepLeftToRight": {})", Box("Pin", 20, 60, "")) + "," +
        Box("Panel", 0, 200, R"("KeepLeftToRight": {"onlyItsPlace": true})", Box("Inner", 20, 60, "")));
    auto left = [](const char* name) { return Named<RectTransform>(name)->WorldCorners()[0].x; };
    auto places = [&] {
        return std::vector{left("First"), left("Second"), left("Caption"), left("Slider"),
                           left("Pin"),   left("Panel"),  left("Inner")};
    };
    const Ref<Label> caption = Named<Label>("Caption");
    const Ref<Slider> slider = Named<Slider>("Slider");
    // How far its text stands from the left and from the right of its rectangle.
    auto margins = [&] {
        const Rect& text = caption->Layout().Extent();
        const Rect& box = caption->GetRect()->LocalRect();
        return std::pair(RoundToInt(text.x - box.x), RoundToInt(box.Max().x - text.Max().x));
    };
    EXPECT_THAT(places(), testing::ElementsAre(0, 60, 0, 200, 20, 0, 20));
    EXPECT_EQ(margins().first, 0);
    EXPECT_GT(margins().second, 50);

    // Mirrored, a box's left edge is its parent's width less its old right edge: First goes to 400
    // - 50 = 350 and Caption to 400 - 100 = 300. Pin stays at 20 because Map keeps its content
    // too, while Inner goes to 200 - 60 = 140.
    RectTransform::SetRightToLeft(true);
    RunFrames();
    // A panel that keeps only its place holds its content mirrored.
    EXPECT_THAT(places(), testing::ElementsAre(350, 290, 300, 0, 20, 0, 140));
    EXPECT_GT(margins().first, 50);
    EXPECT_EQ(margins().second, 0);
    // The caption and the slider overlap the bar and would show in the row read below.
    caption->Owner()->SetActive(false);
    slider->Owner()->SetActive(false);
    RunFrames();
    EXPECT_EQ(ColorRow(Graphics::Capture(), 4, 0.1f), "kkkw");
    slider->Owner()->SetActive(true);
    Drag(10, 10, 0);
    // The slider now spans 0 to 200 and counts from its right end: 1 - 10 / 200 = 0.95. By the
    // same rule 0.25 puts the handle's right edge at 200 - 50 = 150.
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.95f);
    slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(Named<RectTransform>("Handle")->WorldCorners()[2].x, 150);

    // Back in a left-to-right language, all is where it was.
    RectTransform::SetRightToLeft(false);
    caption->Owner()->SetActive(true);
    RunFrames();
    EXPECT_THAT(places(), testing::ElementsAre(0, 60, 0, 200, 20, 0, 20));
    EXPECT_EQ(margins().first, 0);
}

TEST_F(CanvasTest, ARectangleTurnedOnItsSideTurnsTheOtherWayInARightToLeftLanguage) {
    // A column turned a quarter to the right, so that its up is the screen's right, holds a slot up its
    // length, turned back upright; the kept one beside it keeps its turn.
    auto column = [](const char* name, const char* kept) {
        return Format(R"({{"name": "{}", "rect": {{"anchor": "left", "position": [200, 0], "size": [0, 0]}},
                          "rotation": [0, 0, -90], "components": {{{}}}, "children": [
                          {{"name": "{}Slot", "rect": {{"position": [0, 100], "size": [20, 20]}}, "rotation": [0, 0, 90]}}]}})",
                      name, kept, name);
    };
    // Both columns stand at 200, the middle of the canvas, so mirroring leaves their place alone
    // and only the sense of the turn decides between 300 and 100 for a slot 100 up the column.
    LoadCanvas(column("Column", "") + "," + column("Kept", R"("KeepLeftToRight": {})"));
    auto seen = [](const char* name) {
        const Ref<RectTransform> slot = Named<RectTransform>(name);
        return std::pair(RoundToInt(slot->Position().x), RoundToInt(slot->Up().y * 100));
    };
    EXPECT_EQ(seen("ColumnSlot"), std::pair(300, 100));
    RectTransform::SetRightToLeft(true);
    RunFrames();
    // Up its length is now the screen's left, and the slot still stands upright.
    EXPECT_EQ(seen("ColumnSlot"), std::pair(100, 100));
    // The column still reports the turn it was given, -90 read as 270, although on the screen it
    // is turned the other way.
    EXPECT_NEAR(Named<RectTransform>("Column")->LocalEuler().z, 270, 0.01);
    EXPECT_EQ(seen("KeptSlot"), std::pair(300, 100));
    RectTransform::SetRightToLeft(false);
    RunFrames();
    EXPECT_EQ(seen("ColumnSlot"), std::pair(300, 100));
}

TEST_F(CanvasTest, AScrollViewCoastsSpringsBackAndCancelsTheClickUnderIt) {
    LoadCanvas(
        Box("View", 0, 400,
            R"("Graphic": {}, "ScrollView": {"content": "List", "horizontal": true, "vertical": false})",
            Box("List", 0, 4000, R"("Image": {}, "Toggle": {})")));
    const Ref<ScrollView> view = Named<ScrollView>("View");
    Drag(300, 100, 10);
    const float released = view->NormalizedPosition(0);
    RunSeconds(1);
    // The view can scroll 4000 - 400 = 3600 pixels, so 0.05 means that it coasted at least 180
    // further after the release.
    EXPECT_GT(view->NormalizedPosition(0), released + 0.05f);
    EXPECT_FALSE(Named<Toggle>("List")->IsOn());
    // Past the end on purpose: the view has to come back to 1 by itself.
    view->SetNormalizedPosition(1.2f, 0);
    RunSeconds(2);
    EXPECT_NEAR(view->NormalizedPosition(0), 1, 1e-4);
}

TEST_F(CanvasTest, AShortSwipeTurnsOnePage) {
    LoadCanvas(Box(
        "View", 0, 400,
        R"("Graphic": {}, "ScrollView": {"content": "Pages", "horizontal": true, "vertical": false}, "PageSnapper": {})",
        Box("Pages", 0, 1, "",
            Box("First", 0, 1, "") + "," + Box("Second", 0, 1, "") + "," + Box("Third", 0, 1, ""))));
    // 80 pixels are only a fifth of the view's width, yet enough to turn from page 0 to page 1.
    Drag(300, 220, 4);
    RunSeconds(2);
    EXPECT_EQ(Named<PageSnapper>("View")->CurrentPage(), 1);
    EXPECT_NEAR(Named<RectTransform>("Second")->WorldCorners()[0].x, 0, 0.01);
}

TEST_F(CanvasTest, ACameraCanvasFillsItsViewAndAWorldCanvasIsHitInTheWorld) {
    Screen::SetWindowSize({960, 540});
    LoadObjects(
        R"([{"tag": "MainCamera", "position": [3, 0, -10], "components": {"Camera": {"orthographicSize": 5.4}}},
        {"name": "Hud", "rect": "fill", "components": {"Canvas": {"mode": "Camera"}, "CanvasScaler": {}}},
        {"name": "Sign", "rect": {"position": [4, 0]}, "scale": [0.01, -0.01, 0],
         "components": {"Canvas": {"mode": "World"}, "HitTester": {}, "Image": {}}}])");
    RunFrames();
    EXPECT_EQ(Named<RectTransform>("Hud")->Size(), Vector2(1920, 1080));
    // The camera sees 5.4 units up and, at 16 to 9, 9.6 to the side; standing at x = 3, its upper
    // right corner is (12.6, 5.4).
    EXPECT_TRUE(Approximately(Named<RectTransform>("Hud")->WorldCorners()[2], {12.6f, 5.4f, 0}));
    // 540 pixels show 10.8 units, 50 to a unit, so Sign, one unit right of the camera, is centred
    // at 480 + 50 = 530. Its scale flips y and is zero in z, which leaves its matrix without an
    // inverse, and the hit must work all the same.
    EXPECT_EQ(UiHit::At({530, 270}).object, FindObject("Sign"));
    EXPECT_FALSE(UiHit::At({560, 270}).object);
}

}  // namespace
}  // namespace engine
