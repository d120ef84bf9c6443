#pragma once

#include "framework/core/prelude.h"

/// A list of credits, from which an authoring tool could make the window's rows.
class CreditsContent : public Asset {
public:
    struct CreditsContentLine {
        static void Describe(Type<CreditsContentLine>& type);

        std::string lineContent;
        bool isLocalizationKey = false;
    };

    struct CreditsSection {
        static void Describe(Type<CreditsSection>& type);

        std::string categoryName;
        std::vector<CreditsContentLine> categoryLines;
    };

    static void Describe(Type<CreditsContent>& type);

    std::vector<CreditsSection> sections;
    Ref<SceneObject> creditsCategoryTemplate;
    Ref<SceneObject> creditsNameTemplate;
};

/// That tool's place in a window. In the game it does nothing: the rows are written in the template.
class CreditsGenerator : public Component {
public:
    static void Describe(Type<CreditsGenerator>& type);

    void StartGeneration() {}
    void GenerateCredits(const Ref<CreditsContent>&) {}

    Ref<CreditsContent> content;
};
