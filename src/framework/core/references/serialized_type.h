#pragma once

#include "framework/core/prelude.h"

/// The part of `SerializedType` that does not depend on its base class.
class SerializedTypeBase {
public:
    virtual ~SerializedTypeBase() = default;

    /// In content, the class's name or null.
    void ReadFrom(const Node& node, Reader& reader);
    void SetEffectiveType(const TypeInfo* type) { effectiveType = type; }
    /// The chosen class; the base class when there is none, or its name is no kind of the base.
    const TypeInfo& Get() const { return effectiveType ? *effectiveType : baseType(); }
    operator const TypeInfo&() const { return Get(); }

    virtual void OnBeforeSerialize();
    virtual void OnAfterDeserialize();
    virtual const TypeInfo& baseType() const = 0;

    std::string fullTypeName;

private:
    const TypeInfo* effectiveType = nullptr;
};

/// A kind of `T` that content chooses. `T` may be incomplete until `Create` is used.
template <class T>
class SerializedType : public SerializedTypeBase {
public:
    SerializedType() = default;
    explicit SerializedType(const TypeInfo& type) { SetEffectiveType(&type); }

    const TypeInfo& baseType() const override { return TypeOf<T>(); }
    /// A new plain object; null if the class is abstract or no kind of `T`.
    std::shared_ptr<T> Create() const { return Get().template Create<T>(); }
};
