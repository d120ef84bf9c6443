#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_size_group.h"
#include "game/floor/hud/kept_clear_of_hud.h"
#include "game/guidance/tips/tip.h"
#include "session.h"
#include "targets.h"
#include "watch_faults.h"

using namespace engine;

namespace {

constexpr float kTolerance = 0.01f;

Ref<SceneObject> OnlyVisible(const std::string& target) {
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(target);
    if (objects.size() != 1) {
        throw Failure(Format("{} objects of that name are on screen", objects.size()));
    }
    return objects[0];
}

/// The first `T` on or below the target.
template <class T>
Ref<T> PartOf(const std::string& target) {
    const Ref<T> part = OnlyVisible(target)->FindInChildren<T>();
    if (!part) {
        throw Failure(Format("it has no {}", TypeOf<T>().Name()));
    }
    return part;
}

Ref<Sprite> PictureOf(const Image& image) {
    return image.OverrideSprite();
}

Ref<Sprite> PictureOf(const SpriteRenderer& renderer) {
    return renderer.GetSprite();
}

template <class T>
void CollectPictures(const SceneObject& object, std::vector<std::string>& files) {
    for (const Ref<T>& part : object.FindAllInChildren<T>()) {
        if (part->IsEnabled() && IsShown(*part) && PictureOf(*part) && part->GetColor().a > 0) {
            files.push_back(PictureOf(*part)->AssetPath());
        }
    }
}

/// Counts the pictures from that file on and below the target.
void ExpectPictures(Session&, const Line& line) {
    const Ref<SceneObject> object = OnlyVisible(line.arguments[0]);
    std::vector<std::string> files;
    CollectPictures<Image>(*object, files);
    CollectPictures<SpriteRenderer>(*object, files);
    if (static_cast<float>(std::ranges::count(files, line.arguments[1])) != line.Number(2)) {
        std::string shown;
        for (const std::string& file : files) {
            shown += " " + file;
        }
        throw Failure("it shows" + shown);
    }
}

void ExpectFill(Session&, const Line& line) {
    const float fill = PartOf<Image>(line.arguments[0])->FillAmount();
    if (std::abs(fill - line.Number(1)) > kTolerance) {
        throw Failure(Format("it is filled to {}", fill));
    }
}

void ExpectInk(Session&, const Line& line) {
    const Color color = PartOf<Label>(line.arguments[0])->GetColor();
    const std::string ink = Format("{:02X}{:02X}{:02X}", RoundToInt(color.r * 255), RoundToInt(color.g * 255),
                                   RoundToInt(color.b * 255));
    if (ink != line.arguments[1]) {
        throw Failure(Format("it is written in {}", ink));
    }
}

template <bool kEnabled>
void ExpectControl(Session&, const Line& line) {
    if (PartOf<Selectable>(line.arguments[0])->IsInteractable() != kEnabled) {
        throw Failure("it is not");
    }
}

/// Two points of an object, so that a turn on the spot counts as a move, and for a control where its middle
/// is seen on screen, in pixels, so that a camera's move counts for a control drawn in the room.
struct Placement {
    Vector3 at;
    Vector3 up;
    std::optional<Vector2> seen;
};

Placement PlacementOf(const std::string& target) {
    const Ref<SceneObject> object = OnlyVisible(target);
    const Ref<Transform> transform = object->GetTransform();
    Placement placement{transform->Position(), transform->Position() + transform->Rotation() * kUp, {}};
    const Ref<RectTransform> rect = object->GetRect();
    if (const Ref<Canvas> canvas = Canvas::Of(*object); canvas && rect) {
        placement.seen = canvas->WorldToScreen(rect->ToWorld({rect->LocalRect().Center(), 0}));
    }
    return placement;
}

std::map<std::string, Placement>& Marks() {
    static std::map<std::string, Placement> marks;
    return marks;
}

void Mark(Session&, const Line& line) {
    Marks()[line.arguments[0]] = PlacementOf(line.arguments[0]);
}

template <bool kMoved>
void ExpectSinceMark(Session&, const Line& line) {
    constexpr float kPixels = 1;
    const auto mark = Marks().find(line.arguments[0]);
    if (mark == Marks().end()) {
        throw BadLine("no line has marked it");
    }
    const Placement now = PlacementOf(line.arguments[0]);
    const float distance = std::max(Distance(now.at, mark->second.at), Distance(now.up, mark->second.up));
    const float pixels = now.seen && mark->second.seen ? Distance(*now.seen, *mark->second.seen) : 0.0f;
    if ((distance > kTolerance || pixels > kPixels) != kMoved) {
        throw Failure(Format("it is {} from its mark, and seen {} pixels from it", distance, pixels));
    }
}

/// Where the pictures on and below the target are seen, in fractions of the screen from its bottom left. A
/// screen's rectangles count whole; in a room, what each renderer covers.
Bounds SeenBounds(const std::string& target) {
    const Ref<SceneObject> object = OnlyVisible(target);
    std::optional<Bounds> seen;
    auto add = [&](Vector3 point) {
        if (!seen) {
            seen = Bounds{point, point};
        }
        seen->Encapsulate(point);
    };
    if (const Ref<Canvas> canvas = Canvas::Of(*object); canvas && object->GetRect()) {
        const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
        // A canvas seen through a camera, such as the hearts over a guest, and one laid over the screen are
        // both placed from the bottom, as the room is.
        for (const Ref<RectTransform>& rect : object->FindAllInChildren<RectTransform>()) {
            const Rect local = rect->LocalRect();
            for (const Vector2& corner : {local.Min(), local.Max()}) {
                const Vector2 point = canvas->WorldToScreen(rect->ToWorld({corner, 0})) / screen;
                add({point.x, point.y, 0});
            }
        }
    } else if (const Ref<Camera> camera = Camera::Main()) {
        for (const Ref<Renderer>& renderer : object->FindAllInChildren<Renderer>()) {
            if (renderer->IsEnabled() && IsShown(*renderer)) {
                const Bounds world = renderer->WorldBounds();
                add(camera->WorldToViewport(world.min));
                add(camera->WorldToViewport(world.max));
            }
        }
        // A part of the room's picture, such as its door, is seen where the room says it is.
        const Ref<KeptClearOfHud> part = object->Find<KeptClearOfHud>();
        if (const std::optional<Bounds> world = !seen && part ? part->RoomBounds() : std::nullopt) {
            add(camera->WorldToViewport(world->min));
            add(camera->WorldToViewport(world->max));
        }
    }
    if (!seen) {
        throw Failure("it shows no picture");
    }
    return *seen;
}

/// The whole of the target's pictures is on screen: nothing of it is cut at an edge.
void ExpectInside(Session&, const Line& line) {
    const Bounds seen = SeenBounds(line.arguments[0]);
    if (seen.min.x < 0 || seen.min.y < 0 || seen.max.x > 1 || seen.max.y > 1) {
        throw Failure(Format("it spans {:.2f} to {:.2f} of the width and {:.2f} to {:.2f} of the height",
                             seen.min.x, seen.max.x, seen.min.y, seen.max.y));
    }
}

/// The two targets' pictures do not meet on screen.
void ExpectApart(Session&, const Line& line) {
    const Bounds one = SeenBounds(line.arguments[0]);
    const Bounds other = SeenBounds(line.arguments[1]);
    if (one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y &&
        other.min.y < one.max.y) {
        throw Failure("they overlap");
    }
}

/// What the object draws on its canvas, its texts and pictures, in fractions of the screen from its bottom
/// left.
std::optional<Bounds> DrawnBounds(const SceneObject& object) {
    const Ref<Canvas> canvas = Canvas::Of(object);
    if (!canvas) {
        return std::nullopt;
    }
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    std::optional<Bounds> drawn;
    auto add = [&](const Graphic& graphic) {
        if (!graphic.IsEnabled() || !IsShown(graphic)) {
            return;
        }
        for (const Vector3& corner : graphic.GetRect()->WorldCorners()) {
            const Vector3 point(canvas->WorldToScreen(corner) / screen, 0);
            if (!drawn) {
                drawn = Bounds{point, point};
            }
            drawn->Encapsulate(point);
        }
    };
    // Of a text, its letters, as the floor's messages keep clear with them.
    for (const Ref<Label>& label : object.FindAllInChildren<Label>()) {
        if (label->IsEnabled() && IsShown(*label) && !label->ShownText().empty()) {
            const Rect letters = label->Layout().Extent();
            for (const Vector2& corner : {letters.Min(), letters.Max()}) {
                const Vector3 point(canvas->WorldToScreen(label->GetRect()->ToWorld({corner, 0})) / screen,
                                    0);
                drawn = drawn ? drawn : Bounds{point, point};
                drawn->Encapsulate(point);
            }
        }
    }
    for (const Ref<Image>& image : object.FindAllInChildren<Image>()) {
        if (image->GetSprite()) {
            add(*image);
        }
    }
    return drawn;
}

/// The floor's messages that show, at least one, stand clear of all that the target draws.
void ExpectClearOfMessages(Session&, const Line& line) {
    const std::optional<Bounds> target = DrawnBounds(*OnlyVisible(line.arguments[0]));
    if (!target) {
        throw Failure("it draws nothing on a canvas");
    }
    int messages = 0;
    for (const Ref<SceneObject>& canvas : VisibleObjects("VFXTextCanvas")) {
        const std::optional<Bounds> message = DrawnBounds(*canvas);
        if (!message) {
            continue;
        }
        ++messages;
        if (message->min.x < target->max.x && target->min.x < message->max.x &&
            message->min.y < target->max.y && target->min.y < message->max.y) {
            const Ref<Label> text = canvas->FindInChildren<Label>();
            throw Failure(Format(
                "'{}' spans {:.3f} to {:.3f} of the width and {:.3f} to {:.3f} of the height, and "
                "it {:.3f} to {:.3f} and {:.3f} to {:.3f}",
                text ? text->Text() : canvas->DebugPath(), message->min.x, message->max.x, message->min.y,
                message->max.y, target->min.x, target->max.x, target->min.y, target->max.y));
        }
    }
    if (messages == 0) {
        throw Failure("no message of the floor shows");
    }
}

/// The target's pictures span these fractions of the screen's width and height, from its bottom left, within
/// a hundredth: LEFT RIGHT BOTTOM TOP.
void ExpectSpan(Session&, const Line& line) {
    constexpr float kTolerance = 0.01f;
    const Bounds seen = SeenBounds(line.arguments[0]);
    const float found[] = {seen.min.x, seen.max.x, seen.min.y, seen.max.y};
    for (size_t i = 0; i < std::size(found); ++i) {
        if (std::abs(found[i] - line.Number(i + 1)) > kTolerance) {
            throw Failure(Format("it spans {:.3f} to {:.3f} of the width and {:.3f} to {:.3f} of the height",
                                 seen.min.x, seen.max.x, seen.min.y, seen.max.y));
        }
    }
}

/// The first target's pictures lie within the second's from side to side, as a guest lying on a bench does.
void ExpectWithin(Session&, const Line& line) {
    const Bounds inner = SeenBounds(line.arguments[0]);
    const Bounds outer = SeenBounds(line.arguments[1]);
    if (inner.min.x < outer.min.x || inner.max.x > outer.max.x) {
        throw Failure(Format("it spans {:.3f} to {:.3f} of the width, and the other {:.3f} to {:.3f}",
                             inner.min.x, inner.max.x, outer.min.x, outer.max.x));
    }
}

/// The two targets stand on one line of the floor: the feet of their pictures are at one height on screen, as
/// two things against one wall are.
void ExpectLevel(Session&, const Line& line) {
    constexpr float kLevel = 0.02f;  ///< Of the screen's height.
    const float one = SeenBounds(line.arguments[0]).min.y;
    const float other = SeenBounds(line.arguments[1]).min.y;
    if (std::abs(one - other) > kLevel) {
        throw Failure(Format("their feet are {:.3f} of the height apart", std::abs(one - other)));
    }
}

/// The first target reads before the second in the current language: to its left, or in a right-to-left
/// language to its right.
void ExpectOrder(Session&, const Line& line) {
    const Bounds first = SeenBounds(line.arguments[0]);
    const Bounds second = SeenBounds(line.arguments[1]);
    const float ahead = (first.min.x + first.max.x) - (second.min.x + second.max.x);
    if (RectTransform::RightToLeft() ? ahead <= 0 : ahead >= 0) {
        throw Failure(RectTransform::RightToLeft() ? "the first stands left of the second"
                                                   : "the first stands right of the second");
    }
}

/// The first target is drawn after the second, so over it where they meet.
void ExpectDrawnOver(Session&, const Line& line) {
    const DrawPlace over = DrawPlaceOf(*OnlyVisible(line.arguments[0]));
    const DrawPlace under = DrawPlaceOf(*OnlyVisible(line.arguments[1]));
    if (!DrawnAfter(over, under)) {
        throw Failure(
            Format("it is drawn under it: sorting orders {} and {}, drawn at {} and {}",
                   std::get<1>(std::get<2>(over.drawable)), std::get<1>(std::get<2>(under.drawable)),
                   std::get<0>(std::get<2>(over.drawable)), std::get<0>(std::get<2>(under.drawable))));
    }
}

/// The open tip points at the target: its hole's middle lies on the target's pictures, and the arrow of its
/// bubble, when it shows, faces that middle.
void ExpectTipOn(Session&, const Line& line) {
    const Ref<Tip> tip = FindOfType<Tip>();
    if (!tip) {
        throw Failure("no tip is open");
    }
    const Bounds seen = SeenBounds(line.arguments[0]);
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const Vector2 hole = tip->TargetOnScreen() / screen;
    if (hole.x < seen.min.x || hole.x > seen.max.x || hole.y < seen.min.y || hole.y > seen.max.y) {
        throw Failure(
            Format("its hole is at {:.3f}, {:.3f}, and the target spans {:.3f} to {:.3f} of the width "
                   "and {:.3f} to {:.3f} of the height",
                   hole.x, hole.y, seen.min.x, seen.max.x, seen.min.y, seen.max.y));
    }
    const std::vector<Ref<SceneObject>> arrows = VisibleObjects(tip->Owner()->Name() + "/Bubble/Pointer");
    if (arrows.empty()) {
        return;
    }
    // The arrow's point is at the foot of its picture.
    const Ref<Camera> camera = tip->RenderingCamera();
    const Transform& arrow = *arrows.front()->GetTransform();
    constexpr float kLength = 100;
    const Vector2 at = camera->WorldToScreen(arrow.Position());
    const Vector2 facing = Vector2(camera->WorldToScreen(arrow.ToWorld({0, -kLength, 0}))) - at;
    const Vector2 toHole = tip->TargetOnScreen() - at;
    constexpr float kDegrees = 3;
    const float cosine = glm::dot(glm::normalize(facing), glm::normalize(toHole));
    if (const float off = glm::degrees(std::acos(std::min(cosine, 1.f))); off > kDegrees) {
        throw Failure(Format("its arrow faces {:.0f} degrees away from the hole", off));
    }
}

/// The texts shown on and below the target, with what is drawn of them.
std::vector<Ref<Label>> ShownTexts(const SceneObject& object) {
    std::vector<Ref<Label>> shown;
    for (const Ref<Label>& label : object.FindAllInChildren<Label>()) {
        if (label->IsEnabled() && IsShown(*label) && !label->ShownText().empty()) {
            shown.push_back(label);
        }
    }
    return shown;
}

bool IsButtonLabel(const Label& label) {
    const Ref<Transform> parent = label.GetTransform()->Parent();
    return parent && parent->Find<Button>();
}

/// Texts of one kind in the target share one size as drawn: those that its text size group sets alike, and
/// with `buttons`, the labels of all its buttons that look alike whatever size they were given.
void ExpectTextsEven(Session&, const Line& line) {
    constexpr float kSameSize = 0.005f;  ///< Of the size.
    const bool buttons = line.arguments.size() > 1 && line.arguments[1] == "buttons";
    if (line.arguments.size() > 1 && !buttons) {
        throw BadLine("only 'buttons' may follow the target");
    }
    const std::vector<Ref<Label>> texts = ShownTexts(*OnlyVisible(line.arguments[0]));
    auto alike = [&](const Label& one, const Label& other) {
        if (TextSizeGroup::SetAlike(one, other) && one.ShrinksToFit() && other.ShrinksToFit()) {
            return true;
        }
        const Color a = one.GetColor();
        const Color b = other.GetColor();
        return buttons && IsButtonLabel(one) && IsButtonLabel(other) && one.GetFont() == other.GetFont() &&
               one.GetFontMaterial() == other.GetFontMaterial() && a.r == b.r && a.g == b.g && a.b == b.b;
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const float one = texts[i]->Layout().FontSize();
            const float other = texts[j]->Layout().FontSize();
            if (alike(*texts[i], *texts[j]) && std::abs(one - other) > kSameSize * std::max(one, other)) {
                throw Failure(Format("'{}' is drawn at {:.1f} and '{}' at {:.1f}", texts[i]->ShownText(), one,
                                     texts[j]->ShownText(), other));
            }
        }
    }
}

/// Every text shown on the target panel, but the title on a ribbon below it, stands inside the panel's inner
/// border: the lines that it draws, descenders too, keep these canvas units from its edges: LEFT BOTTOM RIGHT
/// TOP.
void ExpectTextsInside(Session&, const Line& line) {
    const Ref<SceneObject> panel = OnlyVisible(line.arguments[0]);
    const Ref<RectTransform> frame = panel->GetRect();
    if (!frame) {
        throw Failure("it is not on a canvas");
    }
    const Rect inner = InsetBy(frame->LocalRect(), line);
    const size_t below = panel->DebugPath().size();
    for (const Ref<Label>& label : ShownTexts(*panel)) {
        if (label->Owner()->DebugPath().find("/Ribbon/", below) != std::string::npos) {
            continue;
        }
        const Rect extent = label->Layout().Extent();
        for (const Vector2& corner : {extent.Min(), extent.Max()}) {
            const Vector3 at = frame->ToLocal(label->GetTransform()->ToWorld({corner, 0}));
            if (at.x < inner.x - kTolerance || at.x > inner.Max().x + kTolerance ||
                at.y < inner.y - kTolerance || at.y > inner.Max().y + kTolerance) {
                throw Failure(
                    Format("'{}' reaches {:.0f}, {:.0f} of the panel, whose inner border runs from {:.0f}, "
                           "{:.0f} to {:.0f}, {:.0f}",
                           label->ShownText(), at.x, at.y, inner.x, inner.y, inner.Max().x, inner.Max().y));
            }
        }
    }
}

/// The texts shown on the target panel leave no empty band in it: the lowest line that they draw ends within
/// BOTTOM canvas units of the panel's lower edge, and the highest begins within TOP of its upper edge.
void ExpectTextsFill(Session&, const Line& line) {
    const Ref<SceneObject> panel = OnlyVisible(line.arguments[0]);
    const Ref<RectTransform> frame = panel->GetRect();
    if (!frame) {
        throw Failure("it is not on a canvas");
    }
    float lowest = INFINITY;
    float highest = -INFINITY;
    for (const Ref<Label>& label : ShownTexts(*panel)) {
        const Rect extent = label->Layout().Extent();
        for (const Vector2& corner : {extent.Min(), extent.Max()}) {
            const float y = frame->ToLocal(label->GetTransform()->ToWorld({corner, 0})).y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    }
    if (lowest > highest) {
        throw Failure("it shows no text");
    }
    const Rect local = frame->LocalRect();
    const float below = lowest - local.y;
    const float above = local.Max().y - highest;
    if (below > line.Number(1) + kTolerance || above > line.Number(2) + kTolerance) {
        throw Failure(Format("its texts leave {:.0f} of it empty below them and {:.0f} above", below, above));
    }
}

/// The target panel stands snug round its texts: none of its edges lies more than UNITS of its canvas beyond
/// what they draw, as a card that grows with what is written on it does.
void ExpectSnug(Session&, const Line& line) {
    const Ref<SceneObject> panel = OnlyVisible(line.arguments[0]);
    const Ref<RectTransform> frame = panel->GetRect();
    if (!frame) {
        throw Failure("it is not on a canvas");
    }
    std::optional<Bounds> texts;
    for (const Ref<Label>& label : ShownTexts(*panel)) {
        const Rect extent = label->Layout().Extent();
        for (const Vector2& corner : {extent.Min(), extent.Max()}) {
            const Vector3 at = frame->ToLocal(label->GetTransform()->ToWorld({corner, 0}));
            if (!texts) {
                texts = Bounds{at, at};
            }
            texts->Encapsulate(at);
        }
    }
    if (!texts) {
        throw Failure("it shows no text");
    }
    const Rect local = frame->LocalRect();
    const float spare = std::max({texts->min.x - local.x, texts->min.y - local.y,
                                  local.Max().x - texts->max.x, local.Max().y - texts->max.y});
    if (spare > line.Number(1)) {
        throw Failure(Format("it reaches {:.0f} units beyond its texts", spare));
    }
}

/// The first text on or below the target is drawn at that font size, after any shrinking, within a hundredth.
void ExpectTextSize(Session&, const Line& line) {
    const float size = PartOf<Label>(line.arguments[0])->Layout().FontSize();
    if (std::abs(size - line.Number(1)) > kTolerance * line.Number(1)) {
        throw Failure(Format("it is drawn at {:.1f}", size));
    }
}

/// The middle of the first target is seen within PIXELS of the second: a point X,Y in pixels from the top
/// left, as a tap's, or the middle of another object.
void ExpectSeenAt(Session&, const Line& line) {
    const std::optional<Vector2> seen = ScreenPointOf(*OnlyVisible(line.arguments[0]));
    if (!seen) {
        throw Failure("no camera sees it");
    }
    const Vector2 place = Locate(line.arguments[1]);
    if (const float pixels = Distance(*seen, place); pixels > line.Number(2)) {
        const float height = static_cast<float>(Screen::Height());
        throw Failure(Format("it is seen at {:.0f},{:.0f}, {:.1f} pixels from {:.0f},{:.0f}", seen->x,
                             height - seen->y, pixels, place.x, height - place.y));
    }
}

const bool added =
    AddVerb("expect texts even TARGET [buttons]", ExpectTextsEven) &&
    AddVerb("expect font size TARGET N", ExpectTextSize) &&
    AddVerb("expect texts inside TARGET LEFT BOTTOM RIGHT TOP", ExpectTextsInside) &&
    AddVerb("expect texts fill TARGET BOTTOM TOP", ExpectTextsFill) &&
    AddVerb("expect inside TARGET", ExpectInside) && AddVerb("expect snug TARGET UNITS", ExpectSnug) &&
    AddVerb("expect tip on TARGET", ExpectTipOn) && AddVerb("expect apart TARGET TARGET", ExpectApart) &&
    AddVerb("expect span TARGET LEFT RIGHT BOTTOM TOP", ExpectSpan) &&
    AddVerb("expect seen at TARGET PLACE PIXELS", ExpectSeenAt) &&
    AddVerb("expect level TARGET TARGET", ExpectLevel) &&
    AddVerb("expect within TARGET TARGET", ExpectWithin) &&
    AddVerb("expect order TARGET TARGET", ExpectOrder) &&
    AddVerb("expect drawn over TARGET TARGET", ExpectDrawnOver) &&
    AddVerb("expect clear of messages TARGET", ExpectClearOfMessages) &&
    AddVerb("expect pictures TARGET FILE N", ExpectPictures) && AddVerb("expect fill TARGET N", ExpectFill) &&
    AddVerb("expect ink TARGET RRGGBB", ExpectInk) && AddVerb("expect enabled TARGET", ExpectControl<true>) &&
    AddVerb("expect disabled TARGET", ExpectControl<false>) && AddVerb("mark TARGET", Mark) &&
    AddVerb("expect moved TARGET", ExpectSinceMark<true>) &&
    AddVerb("expect unmoved TARGET", ExpectSinceMark<false>);

}  // namespace
