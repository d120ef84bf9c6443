/*
 * Keeps the count behind `Ref`: the tracked thing holds one share of its `Life` and each set
 * reference another, so the record lasts until the last of them goes.
 */
#include "engine/core/ref.h"

#include <atomic>

#include "engine/core/action.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

// Incremented before use, so serials start at 1 and 0 is left for empty references.
std::atomic<uint64_t> lastSerial;

}  // namespace

Tracked::Tracked() : trackedLife(new Life{this, ++lastSerial, 1}) {}

Tracked::~Tracked() {
    EndLife();
    RefBase::Release(trackedLife);
}

void RefBase::Release(Life* life) {
    if (--life->holders == 0) {
        delete life;
    }
}

void RefBase::ThrowDead(const std::type_info& pointerType) const {
    std::string type = ReadableTypeName(pointerType.name());
    // Removes the star, as the name is that of a pointer type.
    type.pop_back();
    throw DeadRefError((life ? "use of a destroyed " : "use of an empty reference to ") + type);
}

std::shared_ptr<Tracked> ActionBase::HoldTarget() const {
    return target ? target.Target()->weak_from_this().lock() : nullptr;
}

}  // namespace engine
