#pragma once

#include "framework/core/components/singleton.h"
#include "game/flow/levels/composition.h"

class CustomerLevel;

/// A designer's copy of one level's two cinematic compositions, in a scene of its own.
class CineDataContainer : public Singleton<CineDataContainer> {
public:
    static void Describe(Type<CineDataContainer>& type);

    /// Takes the compositions of `CurrentLevel`, when there is one.
    void Import();

    static inline Ref<CustomerLevel> CurrentLevel;

    CinematicComposition intro;
    CinematicComposition outro;
};
