// What guests are given, watched in every frame: from the moment the hero hands a thing over until the guest
// is done with it, the guest's station shows its picture once, at a size that reads, on the station and over
// the guest, and no copy of it flies on to the tray; the frame after, it is gone.
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/services/pointer/pointable.h"
#include "game/characters/character.h"
#include "game/floor/customers/customer.h"
#include "game/floor/customers/service_states.h"
#include "game/floor/services/product.h"
#include "game/floor/stations/station.h"
#include "game/floor/tray/inventory.h"
#include "game/floor/tray/product_to_inventory.h"
#include "game/floor/tray/tray_item_ui.h"
#include "session.h"

using namespace engine;

namespace {

/// The least that a thing on a table may measure on screen, in either direction, as a share of its height:
/// the size at which a cup still reads as a cup.
constexpr float kReadable = 0.035f;
/// The most, beyond which it no longer reads as a thing on a table.
constexpr float kOversized = 0.2f;

struct Tally {
    int given = 0;
    std::vector<std::string> faults;  ///< The first of each guest's.
};

/// A guest who holds what they were given, or who has just finished with it.
struct Holder {
    Ref<Customer> guest;
    Ref<Station> station;
    Ref<Product> product;
    bool isFaulty = false;
};

struct Watch {
    std::map<std::pair<std::string, std::string>, Tally> tallies;  ///< By the picture's file and the station.
    std::vector<Holder> holding;
    std::vector<Holder> done;                    ///< Looked at once more, in the next frame.
    std::vector<Ref<ProductToInventory>> stray;  ///< Flights seen last frame with nothing left to land in.
};

Watch& Watched() {
    static auto* watch = new Watch;
    return *watch;
}

Ref<Product> GivenTo(const Ref<Customer>& guest) {
    const auto state = std::dynamic_pointer_cast<AskForServiceState>(guest->CurrentState());
    return state ? state->GivenProduct() : nullptr;
}

std::vector<Ref<SpriteRenderer>> PicturesOf(const Station& station, const Product& product) {
    std::vector<Ref<SpriteRenderer>> shown;
    for (const Ref<SpriteRenderer>& renderer : station.FindAllInChildren<SpriteRenderer>()) {
        if (renderer->IsActiveAndEnabled() && IsShown(*renderer) && renderer->GetSprite() == product.sprite &&
            renderer->GetColor().a > 0) {
            shown.push_back(renderer);
        }
    }
    return shown;
}

/// In the order in which they are drawn, as the camera sorts them.
int DrawOrderOf(const Drawable& drawable, const Camera& camera) {
    if (!drawable.SortsByDepth()) {
        return drawable.SortingOrder();
    }
    const double forDepth = std::trunc(camera.ordersPerDepth * drawable.GetTransform()->Position().z);
    return TruncateToInt(drawable.SortingOrder() - forDepth);
}

Rect OnScreen(const Renderer& renderer, const Camera& camera) {
    const Bounds world = renderer.WorldBounds();
    const Vector3 one = camera.WorldToViewport(world.min);
    const Vector3 other = camera.WorldToViewport(world.max);
    return Rect::FromCorners(glm::min(Vector2(one), Vector2(other)), glm::max(Vector2(one), Vector2(other)));
}

bool Overlap(const Rect& one, const Rect& other) {
    return one.x < other.Max().x && other.x < one.Max().x && one.y < other.Max().y && other.y < one.Max().y;
}

/// What is wrong with how the guest's thing is shown; empty if nothing is.
std::string FaultOf(const Holder& holder) {
    if (!holder.station) {
        return "the guest has no station";
    }
    const std::vector<Ref<SpriteRenderer>> shown = PicturesOf(*holder.station, *holder.product);
    if (shown.size() != 1) {
        return Format("{} shows it {} times", holder.station->Name(), shown.size());
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return "";
    }
    const Rect seen = OnScreen(*shown[0], *camera);
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const float across = seen.width * aspect;
    if (std::min(across, seen.height) < kReadable || std::max(across, seen.height) > kOversized) {
        return Format("it measures {:.3f} by {:.3f} of the screen's height", across, seen.height);
    }
    const Vector3 middle = shown[0]->WorldBounds().Center();
    const Ref<Pointable> furniture = holder.station->Find<Pointable>();
    if (furniture && !furniture->HitboxesContainPoint({middle.x, middle.y})) {
        return Format("it stands at {:.2f}, {:.2f}, off {}", middle.x, middle.y, holder.station->Name());
    }
    // Neither the furniture that it stands on nor the guest may hide it.
    std::vector<Ref<Renderer>> around;
    for (const Ref<SpriteRenderer>& furniture : holder.station->FindAllInChildren<SpriteRenderer>()) {
        around.push_back(furniture);
    }
    for (const Ref<MeshRenderer>& body : holder.guest->GetCharacter()->FindAllInChildren<MeshRenderer>()) {
        around.push_back(body);
    }
    for (const Ref<Renderer>& other : around) {
        if (other != shown[0] && other->IsActiveAndEnabled() && Overlap(OnScreen(*other, *camera), seen) &&
            DrawOrderOf(*other, *camera) >= DrawOrderOf(*shown[0], *camera)) {
            return Format("{} is drawn over it", other->Owner()->Name());
        }
    }
    return "";
}

Tally& TallyOf(const Holder& holder) {
    return Watched()
        .tallies[{holder.product->sprite->AssetPath(), holder.station ? holder.station->Name() : ""}];
}

void Fault(Holder& holder, const std::string& fault) {
    if (!fault.empty() && !std::exchange(holder.isFaulty, true)) {
        TallyOf(holder).faults.push_back(
            Format("{}: {}", holder.guest ? holder.guest->Name() : "a guest who has gone", fault));
    }
}

/// Flights to the tray whose slot has let go of its product, and which were already so in the frame before: a
/// flight may end in the frame in which its product leaves the tray, but not fly on.
std::vector<Ref<ProductToInventory>> StrayFlights(Watch& watch) {
    std::vector<Ref<ProductToInventory>> stray;
    std::vector<Ref<ProductToInventory>> lasting;
    for (const Ref<ProductToInventory>& flight : FindAllOfType<ProductToInventory>()) {
        const Ref<TrayItemUI>& item = flight->TrayItem();
        if (item && item->GetSlot() && item->GetSlot()->state() == Inventory::SlotState::Empty) {
            stray.push_back(flight);
            if (std::ranges::find(watch.stray, flight) != watch.stray.end()) {
                lasting.push_back(flight);
            }
        }
    }
    watch.stray = stray;
    return lasting;
}

void LookForFlightsOf(Holder& holder, const std::vector<Ref<ProductToInventory>>& stray) {
    for (const Ref<ProductToInventory>& flight : stray) {
        const Ref<Image> picture = flight->FindInChildren<Image>();
        if (picture && holder.product && picture->GetSprite() == holder.product->sprite) {
            Fault(holder, "it still flies to the tray after it was given");
        }
    }
}

void LookAtTheGuests() {
    Watch& watch = Watched();
    const std::vector<Ref<ProductToInventory>> stray = StrayFlights(watch);
    // Destroyed at the end of the frame in which the guest was done, so gone from the next one on.
    for (Holder& finished : std::exchange(watch.done, {})) {
        LookForFlightsOf(finished, stray);
        if (finished.station && !PicturesOf(*finished.station, *finished.product).empty()) {
            Fault(finished, Format("it stays on {} after the guest is done", finished.station->Name()));
        }
    }
    std::erase_if(watch.holding, [&](Holder& holder) {
        const bool holds = holder.guest && GivenTo(holder.guest) == holder.product;
        if (!holds) {
            watch.done.push_back(holder);
        }
        return !holds;
    });
    for (const Ref<Customer>& guest : Customer::customers) {
        const Ref<Product> product = guest ? GivenTo(guest) : nullptr;
        if (!product || !product->sprite) {
            continue;
        }
        auto holder = std::ranges::find(watch.holding, guest, &Holder::guest);
        if (holder == watch.holding.end()) {
            holder = watch.holding.insert(watch.holding.end(), {guest, guest->currentStation, product});
            ++TallyOf(*holder).given;
        }
        Fault(*holder, FaultOf(*holder));
        LookForFlightsOf(*holder, stray);
    }
}

/// At least one guest was given the thing of that picture, at that station if one is named, and every one of
/// them saw it as it should be.
void ExpectServed(Session&, const Line& line) {
    Tally tally;
    for (const auto& [key, each] : Watched().tallies) {
        if (key.first == line.arguments[0] &&
            (line.arguments.size() < 2 || key.second == line.arguments[1])) {
            tally.given += each.given;
            tally.faults.insert(tally.faults.end(), each.faults.begin(), each.faults.end());
        }
    }
    if (tally.given == 0) {
        throw Failure("nobody was given it");
    }
    if (!tally.faults.empty()) {
        throw Failure(Format("{} of the {} given it saw a fault; first, {}", tally.faults.size(), tally.given,
                             tally.faults[0]));
    }
}

const bool added = Frame::AddSystem(Phase::Layout, 1000, LookAtTheGuests) &&
                   AddVerb("expect served FILE [STATION]", ExpectServed);

}  // namespace
