/*
 * Keeps one registry for the whole program, from exact runtime class to the references added under
 * it, in order of addition. Adding and removing take the class from the object itself, while a
 * query names the class it wants and has dead entries purged first.
 */
#include "framework/core/containers/service_provider.h"

#include "engine/data/describe.h"

namespace {

std::map<const TypeInfo*, std::vector<RefBase>>& ServiceDictionary() {
    static std::map<const TypeInfo*, std::vector<RefBase>> serviceDictionary;
    return serviceDictionary;
}

const TypeInfo* ClassOf(const Tracked& service) {
    return &TypeOf(typeid(service));
}

}  // namespace

void ServiceProvider::AddService(const Ref<Tracked>& service) {
    ServiceDictionary()[ClassOf(*service)].push_back(service);
}

// A reference that is already dead has no object to read a class from, so its entry stays until
// LivingEntries purges it.
void ServiceProvider::RemoveService(const Ref<Tracked>& service) {
    const auto list = service ? ServiceDictionary().find(ClassOf(*service)) : ServiceDictionary().end();
    if (list == ServiceDictionary().end()) {
        return;
    }
    const auto entry = std::find(list->second.begin(), list->second.end(), service);
    if (entry != list->second.end()) {
        list->second.erase(entry);
    }
}

// The result points into the registry, where later additions and removals change it, so
// GetServices copies it out. A list that has become empty is kept and gives an empty result, not
// null.
const std::vector<RefBase>* ServiceProvider::LivingEntries(const TypeInfo& type) {
    const auto list = ServiceDictionary().find(&type);
    if (list == ServiceDictionary().end()) {
        return nullptr;
    }
    std::erase_if(list->second, std::logical_not());
    return &list->second;
}

void ServiceSubscriber::Describe(Type<ServiceSubscriber>& type) {
    type.Field("service", &ServiceSubscriber::service);
}
REGISTER_TYPE(ServiceSubscriber);
