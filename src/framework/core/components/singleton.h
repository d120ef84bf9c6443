#pragma once

#include "engine/scene/scenes.h"
#include "framework/core/components/qxf_component.h"

/// The work of the singleton families that does not depend on their class.
namespace SingletonSupport {

/// The only component of that type on an active object. Several are an error, and give none.
Ref<Component> SearchOne(const TypeInfo& type);
void DestroyNewcomer(Component& newcomer);
void ReportTakeOver(const Component& registered, const Component& newcomer);
void ReportCreation(const TypeInfo& type, const SceneObject& object);
void KeepAcrossLoads(const Ref<SceneObject>& object);

}  // namespace SingletonSupport

/// The one component of its kind in the loaded scenes: `class Hints : public Singleton<Hints>`.
/// An override of `OnCreate` must call this one.
template <class T>
class Singleton : public QXFComponent {
public:
    /// Whether one is registered and alive. It does not search.
    static bool Exists() { return static_cast<bool>(instance); }
    static Ref<T> Search() { return Ref<T>::Unchecked(SingletonSupport::SearchOne(TypeOf<T>())); }

    /// Empty if there is none.
    static Ref<T> Instance() {
        if (!instance) {
            instance = Search();
        }
        return instance;
    }

protected:
    /// Whether a second one destroys itself. Otherwise the newest wins, with an error.
    virtual bool ShouldAutoDestroyIfInstanceExists() const { return false; }

    void OnCreate() override {
        if (instance && instance != this) {
            if (ShouldAutoDestroyIfInstanceExists()) {
                SingletonSupport::DestroyNewcomer(*this);
                return;
            }
            SingletonSupport::ReportTakeOver(*instance, *this);
        }
        instance = Find<T>();
    }

    static inline Ref<T> instance;
};

/// A singleton that is made on first use if no scene has one, and is then kept across scene loads.
template <class T>
class AutoSingleton : public Singleton<T> {
public:
    /// Empty only once the application is quitting.
    static Ref<T> Instance() { return instance ? instance : Create(); }
    static bool HasBeenInstantiated() { return Singleton<T>::Exists(); }

    static Ref<T> Create() {
        instance = Singleton<T>::Search();
        if (instance || preventAutoCreationOnQuit) {
            return instance;
        }
        instance = Singleton<T>::Search();
        if (!instance) {
            const Ref<SceneObject> object = SceneObject::Create(TypeOf<T>().Name());
            instance = object->Add<T>();
            SingletonSupport::ReportCreation(TypeOf<T>(), *object);
        }
        MakeKeptAcrossSceneLoads(instance->Owner());
        return instance;
    }

    static void CheckInstanceAccessConditions() {
        if (preventAutoCreationOnQuit) {
            throw std::logic_error("Accessing instance of " + TypeOf<T>().Name() +
                                   " while application is quiting is forbidden");
        }
    }

    static void MakeKeptAcrossSceneLoads(const Ref<SceneObject>& object) {
        SingletonSupport::KeepAcrossLoads(object);
    }

protected:
    using Singleton<T>::instance;

    void OnQuit() override {
        preventAutoCreationOnQuit = true;
        instance = nullptr;
    }

private:
    static inline bool preventAutoCreationOnQuit = false;
};

/// Found or made on first use, and kept across scene loads. A second one destroys its whole object.
template <class T>
class PersistentSingleton : public QXFComponent {
public:
    static Ref<T> Instance() {
        if (!instance) {
            instance = FindOfType<T>();
        }
        if (!instance) {
            instance = SceneObject::Create(TypeOf<T>().FullName())->template Add<T>();
        }
        return instance;
    }

protected:
    void OnCreate() override {
        // `Instance` may have found this one before it was created.
        if (!instance || instance == this) {
            instance = static_cast<T*>(this);
            Scenes::KeepAcrossLoads(Owner());
        } else {
            Destroy(Owner());
        }
    }

private:
    static inline Ref<T> instance;
};
