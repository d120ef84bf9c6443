#pragma once

#include "framework/core/components/qxf_component.h"

class Location;
class TextPopupDialog;

/// Starts a location when it is told to.
class GoToLocation : public QXFComponent {
public:
    static void Describe(Type<GoToLocation>& type);

    void Go();

private:
    Ref<Location> location;
};

/// Starts a location when the button beside it is clicked.
class GotoLocationButton : public GoToLocation {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Offers to play the prologue again.
class WorldMapPlayIntroButton : public QXFComponent {
public:
    static void Describe(Type<WorldMapPlayIntroButton>& type);

    void OnButtonClicked();

private:
    void OnIntroDialogAnswer(int answerIndex);

    std::string titleKey = "GUI_WorldMap_PlayPrologue_Title";
    std::string contentKey = "GUI_WorldMap_PlayPrologue_Content";
    Ref<TextPopupDialog> popupDialog;
};
