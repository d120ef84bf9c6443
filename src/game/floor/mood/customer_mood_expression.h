/*
 * Declares the component that turns a customer's mood into a face, and the types through which
 * content pays hearts. InitFrom supplies the mood and the faces, Init then subscribes, and the
 * private handlers all end in Show.
 */
#pragma once

#include "framework/core/components/qxf_component.h"

class Customer;
class CustomerMood;
class FacialExpression;

/// Gives a customer the face and the bearing that go with its share of hearts.
class CustomerMoodExpression : public QXFComponent {
public:
    static void Describe(Type<CustomerMoodExpression>& type);

    void InitFrom(const Ref<CustomerMoodExpression>& source, const Ref<CustomerMood>& mood);
    // Needs the customer that Init sets.
    void ApplyFacialExpressionToCustomer(const Ref<FacialExpression>& expression);

protected:
    Routine Init() override;
    void OnDestroy() override;

private:
    // Also false for its own customer while the level freezes expressions.
    bool ReactsTo(const Ref<Customer>& other) const;
    // From 0 to 1 once the mood has its hearts.
    float Ratio() const;
    void Show(const Ref<FacialExpression>& face, int angriness);
    void OnMoodIncreased(const Ref<Customer>& other);
    void OnMoodDecreased(const Ref<Customer>& other);
    // Serves both selecting and deselecting.
    void OnSelectionChanged(const Ref<Customer>& other);

    Ref<CustomerMood> customerMood;
    // Stays empty if Init finds no mood or customer; then no listener is registered.
    Ref<Customer> customer;
    Ref<FacialExpression> veryAngryFace;
    Ref<FacialExpression> angryFace;
    Ref<FacialExpression> neutralFace;
    Ref<FacialExpression> happyFace;
    Ref<FacialExpression> veryHappyFace;
};

/// Lets content pay a heart for a customer.
class MoodElement : public Asset {
public:
    static void Describe(Type<MoodElement>& type);

    void TriggerEvent(Ref<Customer> customer);
};

class CustomerMoodElementContainer : public Component {
public:
    static void Describe(Type<CustomerMoodElementContainer>& type);

    void InitFrom(const Ref<CustomerMoodElementContainer>& source, const Ref<CustomerMood>& mood);

    std::vector<Ref<MoodElement>> elements;
};
