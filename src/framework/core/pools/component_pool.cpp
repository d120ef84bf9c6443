/*
 * Gives spawned objects back to their pool after a set time. Spawning starts a countdown on the
 * object, which calls `Despawn` when it ends. Being given back in any way stops the object's
 * countdowns, since one left running would cut short its next use.
 */
#include "framework/core/pools/component_pool.h"

#include "engine/data/describe.h"

REGISTER_TYPE(PoolableComponent);

void AutoDespawnPoolableComponent::Describe(Type<AutoDespawnPoolableComponent>& type) {
    type.Field("timeToLive", &AutoDespawnPoolableComponent::timeToLive);
}
REGISTER_TYPE(AutoDespawnPoolableComponent);

void AutoDespawnPoolableComponent::PlanDespawn(const Ref<AutoDespawnPool>& pool) {
    countdowns.push_back(StartRoutine(DespawnAfterTTL(pool)));
}

// `timeToLive` counts milliseconds, and zero or less means the next frame.
Routine AutoDespawnPoolableComponent::DespawnAfterTTL(Ref<AutoDespawnPool> pool) {
    // Never inside `Spawn`, whose caller has yet to set the object up.
    co_await (timeToLive > 0 ? Seconds(static_cast<float>(timeToLive) / 1000) : NextFrame());
    // The pool may have died during the wait.
    if (pool) {
        pool->Despawn(this);
    }
}

void AutoDespawnPoolableComponent::CancelCountdowns() {
    // This may stop the very countdown whose `Despawn` call led here.
    for (const RoutineHandle& countdown : std::exchange(countdowns, {})) {
        countdown.Stop();
    }
}

Ref<AutoDespawnPoolableComponent> AutoDespawnPool::Spawn() {
    const Ref<AutoDespawnPoolableComponent> object = AbstractPoolableComponentPool::Spawn();
    if (object) {
        object->PlanDespawn(this);
    }
    return object;
}

void AutoDespawnPool::OnObjectDespawned(const Ref<AutoDespawnPoolableComponent>& object) {
    object->CancelCountdowns();
    AbstractPoolableComponentPool::OnObjectDespawned(object);
}
