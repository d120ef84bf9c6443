#pragma once

#include "framework/core/components/qxf_component.h"
#include "framework/core/pools/abstract_pool.h"

/// The component of a pooled template, which shows and hides it.
class PoolableComponent : public QXFComponent {
public:
    virtual void OnSpawn() {}
    virtual void OnDespawn() {}
    Routine PoolUpdate() { return {}; }
};

/// A pool of copies of a template. `T` is a `PoolableComponent`.
template <class T>
class AbstractPoolableComponentPool : public AbstractPool<T> {
public:
    /// Without a template it warns, and stays uninitialised.
    virtual void InitWithSize(int size, const Ref<T>& source, std::string_view nameForWarningMessage,
                              const Ref<Transform>& parent) {
        if (!source) {
            LogWarning(Format("Can't create the pool {}: its template is not set ({})", nameForWarningMessage,
                              TypeOf<T>().Name()));
        }
        InitWithSize(size, source, parent);
    }

    virtual void InitWithSize(int size, const Ref<T>& source, const Ref<Transform>& parent) {
        if (source) {
            poolable = source;
            AbstractPool<T>::InitWithSize(size, parent);
        }
    }

    void InitWithSize(int, const Ref<Transform>&) override {
        throw std::logic_error("This type of pool requires a poolable component object to be initialized.");
    }

protected:
    Ref<T> CreateObject() override { return Instantiate(poolable, this->ParentTransform(), Keep::Local); }
    void OnObjectSpawned(const Ref<T>& object) override { object->OnSpawn(); }
    void OnObjectDespawned(const Ref<T>& object) override { object->OnDespawn(); }

private:
    Ref<T> poolable;
};

class ComponentPool : public AbstractPoolableComponentPool<PoolableComponent> {};

class AutoDespawnPool;

/// A pooled object that gives itself back after a while.
class AutoDespawnPoolableComponent : public PoolableComponent {
public:
    static void Describe(Type<AutoDespawnPoolableComponent>& type);

    /// Starts one more countdown. All of them end when the object is given back.
    void PlanDespawn(const Ref<AutoDespawnPool>& pool);

    int timeToLive = 1000;  ///< Milliseconds of scaled time.

private:
    friend class AutoDespawnPool;

    Routine DespawnAfterTTL(Ref<AutoDespawnPool> pool);
    void CancelCountdowns();

    std::vector<RoutineHandle> countdowns;
};

/// A pool whose objects come back by themselves.
class AutoDespawnPool : public AbstractPoolableComponentPool<AutoDespawnPoolableComponent> {
public:
    Ref<AutoDespawnPoolableComponent> Spawn() override;

protected:
    void OnObjectDespawned(const Ref<AutoDespawnPoolableComponent>& object) override;
};
