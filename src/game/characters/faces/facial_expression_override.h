#pragma once

#include "framework/core/components/qxf_component.h"

class Character;
class FacialExpression;

/// Gives the figure on its object a fixed face.
class FacialExpressionOverride : public QXFComponent {
public:
    static void Describe(Type<FacialExpressionOverride>& type);

    void ChangeExpression(const Ref<FacialExpression>& expression);

protected:
    void OnEnable() override;

private:
    Ref<FacialExpression> facialExpression;
    Ref<Character> character;
};
