#pragma once

#include "framework/core/prelude.h"

/// Objects that are handed out and given back instead of being made and destroyed. The last one given back is
/// the next handed out. The pool never destroys any: they die with their parent, and it then forgets them.
template <class T>
class AbstractPool : public Tracked {
public:
    virtual void InitWithSize(int size, const Ref<Transform>& parent) {
        parentTransform = parent;
        activeObjects.clear();
        stack.clear();
        currentStackSize = 0;
        Refill(size);
        isInitialized = true;
    }

    virtual void Refill(int extraSize) {
        for (int i = 0; i < extraSize; ++i) {
            stack.push_back(CreateObject());
            ++currentStackSize;
        }
    }

    /// Grows by half, with a warning, when nothing is free. Empty if the pool was never initialised.
    virtual Ref<T> Spawn() {
        if (!isInitialized) {
            LogWarning("Trying to spawn objects from a null Pool");
            return {};
        }
        ForgetDeadIn(stack);
        if (stack.empty()) {
            ForgetDeadIn(activeObjects);
            Refill(std::max(1, (ActiveObjects() + 1) / 2));
            LogWarning("Refilled stack. New size = " + std::to_string(currentStackSize));
        }
        const Ref<T> object = stack.back();
        stack.pop_back();
        activeObjects.push_back(object);
        OnObjectSpawned(object);
        return object;
    }

    /// Adopts an object that was made elsewhere.
    virtual void Pool(const Ref<T>& object) {
        stack.push_back(object);
        ++currentStackSize;
    }

    /// Does nothing for an object that is not handed out.
    virtual void Despawn(Ref<T> object) {
        ForgetDeadIn(activeObjects);
        if (std::erase(activeObjects, object) > 0) {
            stack.push_back(object);
            OnObjectDespawned(object);
        }
    }

    virtual void DespawnAll() {
        ForgetDeadIn(activeObjects);
        // Over a copy: a hook may hand out or give back others.
        for (const Ref<T>& object : std::vector(activeObjects)) {
            if (object && std::erase(activeObjects, object) > 0) {
                OnObjectDespawned(object);
                stack.push_back(object);
            }
        }
    }

    bool IsInitialized() const { return isInitialized; }
    int CurrentPoolSize() const { return currentStackSize; }
    int AvailablesObjectsInPool() const { return static_cast<int>(stack.size()); }
    int ActiveObjects() const { return static_cast<int>(activeObjects.size()); }
    /// In the order in which they were handed out.
    const std::vector<Ref<T>>& HandedOut() const { return activeObjects; }

protected:
    virtual Ref<T> CreateObject() = 0;
    virtual void OnObjectSpawned(const Ref<T>& object) = 0;
    virtual void OnObjectDespawned(const Ref<T>& object) = 0;

    const Ref<Transform>& ParentTransform() const { return parentTransform; }

private:
    void ForgetDeadIn(std::vector<Ref<T>>& objects) {
        currentStackSize -= static_cast<int>(std::erase_if(objects, std::logical_not()));
    }

    std::vector<Ref<T>> stack;
    std::vector<Ref<T>> activeObjects;
    Ref<Transform> parentTransform;
    bool isInitialized = false;
    int currentStackSize = 0;  ///< Free and handed out together.
};

template <class T>
class AbstractObjectPool : public AbstractPool<T> {};

/// A pool of components that all sit on its parent's object.
template <class T>
class AbstractBehaviourPool : public AbstractPool<T> {
public:
    void InitWithSize(int size, const Ref<Transform>& parent) override {
        if (!parent) {
            throw std::invalid_argument(
                "This type of AbstractPool requires a Transform 'theParentTransform' to be initialized.");
        }
        AbstractPool<T>::InitWithSize(size, parent);
    }

protected:
    Ref<T> CreateObject() override { return this->ParentTransform()->Owner()->template Add<T>(); }
};
