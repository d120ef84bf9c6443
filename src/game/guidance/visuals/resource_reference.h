#pragma once

#include <stdexcept>

#include "framework/core/prelude.h"

/// A settings asset's reference to a packaged resource that is loaded only when it is first asked for.
class BaseResourceReference {
public:
    virtual ~BaseResourceReference() = default;

    virtual const TypeInfo& ReferenceType() const = 0;
    virtual Ref<Object> Resource() = 0;
    /// Refuses anything that is not of `ReferenceType`.
    virtual void SetResource(const Ref<Object>& resource) = 0;

    /// A resource's path as the packaged resources know it: ".../Resources/Cine/Intro.dat" is "Cine/Intro".
    static std::string ResourcesRelativePath(std::string_view fullPath);
};

/// The reference to one resource of type `T`, by its path inside the packaged resources without extension.
template <class T>
class ResourceReference : public BaseResourceReference {
public:
    const TypeInfo& ReferenceType() const override { return TypeOf<T>(); }
    Ref<Object> Resource() override { return Value(); }
    void SetResource(const Ref<Object>& value) override {
        const Ref<T> typed = value.As<T>();
        if (value && !typed) {
            throw std::invalid_argument("A reference to a " + TypeOf<T>().Name() +
                                        " cannot hold that resource");
        }
        resource = typed;
    }

    /// The resource, loaded and kept at the first call; empty, with an error, if there is none at `path`.
    Ref<T> Value() {
        if (resource || path.empty()) {
            return resource;
        }
        resource = Assets::Load<T>(path);
        if (!resource) {
            LogError("Can't find resource of type " + TypeOf<T>().Name() + " at " + path);
        }
        return resource;
    }
    void SetValue(Ref<T> value) { resource = std::move(value); }
    /// Loads it again, saying nothing if it is missing.
    void Load() { resource = Assets::Load<T>(path); }

    /// The loaded resource's name; else the last part of `path` up to its first dot, or "null" without one.
    std::string name() const {
        if (resource) {
            return resource->Name();
        }
        if (path.empty()) {
            return "null";
        }
        const std::string_view last = std::string_view(path).substr(path.rfind('/') + 1);
        return std::string(last.substr(0, last.find('.')));
    }

    operator Ref<T>() { return Value(); }
    explicit operator bool() { return !path.empty() && Value(); }

    std::string path;
    std::string guid;  ///< The design tools' identifier, kept with the path; the game does not read it.

protected:
    Ref<T> resource;
};
