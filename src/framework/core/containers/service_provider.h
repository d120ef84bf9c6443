#pragma once

#include "framework/core/prelude.h"

/// Services by their own exact class: one of a subclass is not found under its base.
class ServiceProvider {
public:
    /// The same one may be added twice. An empty reference throws.
    static void AddService(const Ref<Tracked>& service);
    /// Removes its first entry, if it has one.
    static void RemoveService(const Ref<Tracked>& service);

    /// The first for which `match` is true; with no `match`, the first.
    template <class T>
    static Ref<T> GetService(const std::function<bool(const Ref<T>&)>& match = {}) {
        for (const Ref<T>& service : GetServices<T>().value_or(std::vector<Ref<T>>())) {
            if (!match || match(service)) {
                return service;
            }
        }
        return {};
    }

    /// None if no `T` was ever added.
    template <class T>
    static std::optional<std::vector<Ref<T>>> GetServices() {
        const std::vector<RefBase>* entries = LivingEntries(TypeOf<T>());
        if (!entries) {
            return std::nullopt;
        }
        std::vector<Ref<T>> services;
        std::ranges::transform(*entries, std::back_inserter(services), Ref<T>::Unchecked);
        return services;
    }

private:
    static const std::vector<RefBase>* LivingEntries(const TypeInfo& type);
};

/// Offers a component as a service for as long as it exists itself.
class ServiceSubscriber : public Component {
public:
    static void Describe(Type<ServiceSubscriber>& type);

protected:
    void OnCreate() override { ServiceProvider::AddService(service); }
    void OnDestroy() override { ServiceProvider::RemoveService(service); }

private:
    Ref<Component> service;
};
