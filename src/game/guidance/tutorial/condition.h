#pragma once

#include <functional>

#include "framework/core/prelude.h"

class IParameterProvider;
class Product;
class Service;
class StationParameters;
class Level;
namespace engine {
class Timeline;
}

/// A test of the event that a step of the tutorial answers. Conditions are shared, and combine into trees.
class Condition : public Asset {
public:
    static void Describe(Type<Condition>& type);

    virtual bool Evaluate(const IParameterProvider& provider) const = 0;
    /// Whether it is `other`, or holds it somewhere below.
    bool UsesCondition(const Condition& other) const;
    void ReportInfiniteRecursion(const Condition& other) const { LogError(InfiniteRecursion(other)); }
    std::string InfiniteRecursion(const Condition& other) const;
    /// Empties every slot whose condition would use this one again, and says so. Gives the children left.
    std::vector<Condition*> CutCycles(const std::function<void(const std::string&)>& report);

protected:
    /// Its slots, for walking the tree.
    virtual std::vector<Ref<Condition>*> Children() { return {}; }
    std::vector<const Condition*> ChildrenOf() const;

private:
    bool UsesCondition(const Condition& other, std::vector<const Condition*>& path) const;
};

class CompositeCondition : public Condition {
public:
    static void Describe(Type<CompositeCondition>& type);

    std::vector<Ref<Condition>> conditions;

protected:
    std::vector<Ref<Condition>*> Children() override;
};

/// Every child holds; none is true.
class Condition_And : public CompositeCondition {
public:
    bool Evaluate(const IParameterProvider& provider) const override;
};

/// Some child holds; none is false.
class Condition_Or : public CompositeCondition {
public:
    bool Evaluate(const IParameterProvider& provider) const override;
};

class Condition_Not : public Condition {
public:
    static void Describe(Type<Condition_Not>& type);

    bool Evaluate(const IParameterProvider& provider) const override;

    Ref<Condition> condition;

protected:
    std::vector<Ref<Condition>*> Children() override { return {&condition}; }
};

/// The guest's current order asks for this service.
class Condition_CustomerAsksForService : public Condition {
public:
    static void Describe(Type<Condition_CustomerAsksForService>& type);

    bool Evaluate(const IParameterProvider& provider) const override;
    std::string ToString() const;

    Ref<Service> service;
};

/// The guest's current order asks for this kind of station.
class Condition_CustomerAsksForStation : public Condition {
public:
    static void Describe(Type<Condition_CustomerAsksForStation>& type);

    bool Evaluate(const IParameterProvider& provider) const override;

    Ref<StationParameters> station;
};

/// The tray slot holds, or waits for, this very product.
class Condition_InventoryObjectIs : public Condition {
public:
    static void Describe(Type<Condition_InventoryObjectIs>& type);

    bool Evaluate(const IParameterProvider& provider) const override;

    Ref<Product> product;
};

/// The level of the event, or else the one being played, is one of these.
class Condition_Level : public Condition {
public:
    static void Describe(Type<Condition_Level>& type);

    bool Evaluate(const IParameterProvider& provider) const override;

    std::vector<Ref<Level>> levels;
};

/// The player took the tutorial that a cinematic offered, on this profile: the scripted steps that it taught
/// can stand back.
class Condition_TutorialTaken : public Condition {
public:
    static void Describe(Type<Condition_TutorialTaken>& type);

    bool Evaluate(const IParameterProvider& provider) const override;

    Ref<Timeline> tutorial;  ///< The offered timeline.
};

/// A part of the payload's name matches this regular expression.
class Condition_ObjectIsNamed : public Condition {
public:
    static void Describe(Type<Condition_ObjectIsNamed>& type);

    bool Evaluate(const IParameterProvider& provider) const override;

    std::string name;
};
