/*
 * Prepares the drawing of minigame windows in the frames after a loading screen closes. WarmUp
 * first calls Graphics::PrepareAhead until it returns true, then draws a temporary copy of one
 * window in each frame without showing it, and afterwards goes on calling PrepareAhead. The events
 * of a new load stop the routine through Hold, and the next closing of the loading screen starts
 * it again from the beginning.
 */
#include "game/investigation/minigames/mini_game_warm_up.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/transform_extensions.h"
#include "framework/services/buttons/setup_render_texture.h"
#include "framework/services/windows/popup_manager.h"
#include "framework/services/windows/ui_helper.h"
#include "game/characters/assembly/character_cloner.h"
#include "game/characters/character.h"
#include "game/floor/customers/customer_parameters.h"
#include "game/floor/hero/hero.h"
#include "game/floor/services/service.h"
#include "game/floor/services/service_result.h"
#include "game/flow/levels/level_customer_list.h"
#include "game/investigation/minigames/mini_game.h"
#include "game/investigation/minigames/mini_game_window.h"
#include "game/investigation/minigames/shared/minigame_clone_character.h"

void MiniGameWarmUp::Describe(Type<MiniGameWarmUp>&) {}
REGISTER_TYPE(MiniGameWarmUp);

void MiniGameWarmUp::OnEnable() {
    auto events = GameEventSystem::Context(this);
    events->loadingScreenClosed.AddListener({this, &MiniGameWarmUp::OnLoadingScreenClosed});
    // The cover comes down before a load begins, and a load's frames have no time to spare.
    events->requestOpenLoadingScreen.AddListener({this, &MiniGameWarmUp::Hold});
    events->requestOpenLoadingScreenImmediate.AddListener({this, &MiniGameWarmUp::Hold});
    events->startingLevelLoad.AddListener({this, &MiniGameWarmUp::OnLevelLoadStarting});
}

void MiniGameWarmUp::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
    warming.Stop();
}

void MiniGameWarmUp::OnLoadingScreenClosed() {
    // WarmUp has no end of its own, so a screen that closes again without a Hold in between finds
    // it still running and must not start a second one.
    if (!warming.IsRunning()) {
        warming = StartRoutine(WarmUp());
    }
}

void MiniGameWarmUp::Hold() {
    warming.Stop();
}

void MiniGameWarmUp::OnLevelLoadStarting(Ref<Level>) {
    Hold();
}

Routine MiniGameWarmUp::WarmUp() {
    // A little in each frame: the device takes a few milliseconds over each piece.
    while (!Graphics::PrepareAhead()) {
        co_await NextFrame();
    }
    for (const Ref<MiniGame>& game : GamesOfTheLevel()) {
        // Waiting before each window, the first included, keeps it out of the frame that finished
        // the preparation and gives it a frame of its own.
        co_await NextFrame();
        DrawWindowAhead(game);
    }
    // Drawing the windows may have asked for new pieces, so the preparation goes on, a step a
    // frame, until Hold or OnDisable stops the routine.
    while (true) {
        co_await NextFrame();
        Graphics::PrepareAhead();
    }
}

std::vector<Ref<MiniGame>> MiniGameWarmUp::GamesOfTheLevel() {
    std::vector<Ref<MiniGame>> games;
    for (const Ref<LevelCustomerList>& list : FindAllOfType<LevelCustomerList>()) {
        for (const std::shared_ptr<CustomerParameters>& customer : list->customerList) {
            for (const std::shared_ptr<CustomerParameters::Order>& order : customer->orderList) {
                const Ref<HeroService> service = order ? order->service.As<HeroService>() : nullptr;
                // A link missing from this chain passes null on to the end, so an order whose
                // service opens no minigame adds nothing. A game that several guests ask for is
                // listed once, and its window is drawn once.
                const std::shared_ptr<StartGame> start = service ? service->result() : nullptr;
                const Ref<MiniGame> game = start ? start->gameTemplate.As<MiniGame>() : nullptr;
                if (game && std::ranges::find(games, game) == games.end()) {
                    games.push_back(game);
                }
            }
        }
    }
    return games;
}

void MiniGameWarmUp::DrawWindowAhead(const Ref<MiniGame>& game) {
    const Ref<Canvas> canvas = PopupManager::FindMainCanvas();
    if (!game->GetWindow() || !canvas) {
        return;
    }
    // A copy laid out over the whole canvas as the window will be, under an inactive nest, so that none of
    // its components comes to life.
    const Ref<SceneObject> nest = SceneObject::CreateRect("WindowAhead", canvas->GetTransform());
    // This must come before the copy is made, or the copy's components would come to life as they
    // are added.
    nest->SetActive(false);
    nest->GetRect()->SetAnchors(Vector2(0), Vector2(1));
    nest->GetRect()->SetOffsets({}, {});
    Guarded(this, "Drawing the window of " + game->Name() + " ahead", [&] {
        const Ref<MiniGameWindow> copy =
            UI_Helper::PopUITemplateWithAnchors(game->GetWindow(), nest->GetTransform());
        copy->CreateTopBar();
        DrawCopyAhead(*canvas, copy);
    });
    // Standing outside the guarded block, this removes the copy, and the character cloned into it,
    // whichever early return DrawCopyAhead takes.
    DestroyNow(nest);
}

void MiniGameWarmUp::DrawCopyAhead(const Canvas& canvas, const Ref<MiniGameWindow>& copy) {
    Camera* canvasCamera = nullptr;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!canvasCamera && canvas.IsDrawnBy(camera.Get())) {
            canvasCamera = camera.Get();
        }
    }
    // Its pictures are asked for as its canvas would draw them, and those of Kessa's copy as her camera
    // would.
    Graphics::DrawNowhere(canvasCamera, [&](Painter& painter) {
        // Texts are left out: their localised words are set only when they come to life.
        for (const Ref<Image>& image : copy->FindAllInChildren<Image>(Search::All)) {
            image->Draw(painter, image->DrawnColor());
        }
    });
    const Ref<Hero> hero = Hero::Instance();
    // A window of another kind gives no place for Kessa, so the search below finds no setup and
    // the function stops after the images.
    const Ref<Minigame_CloneCharacter> beside = copy.As<Minigame_CloneCharacter>();
    const Ref<Transform> place = beside ? beside->HeroPlace() : nullptr;
    Ref<SetupRenderTexture> setup;
    // Climbs from Kessa's place, itself included, to the nearest object that holds a render
    // texture's setup, which supplies both the camera and the size used below.
    for (Ref<Transform> above = place; above && !setup; above = above->Parent()) {
        setup = above->Find<SetupRenderTexture>();
    }
    const Ref<Camera> camera = setup ? setup->FindInChildren<Camera>(Search::All) : nullptr;
    const Vector2Int size = setup ? setup->GetSize() : Vector2Int();
    if (!camera || !hero || !hero->GetCharacter() || size.x <= 0 || size.y <= 0) {
        return;
    }
    const Ref<Character> kessa = CharacterCloner::Clone(hero->GetCharacter(), place);
    if (!kessa) {
        return;
    }
    TransformExtensions::Reset(kessa->GetTransform());
    // The target takes its size from the setup, which the check above has shown to be positive in
    // both directions.
    camera->target = Assets::Create<RenderTexture>(size);
    Graphics::DrawNowhere(camera.Get(), [&](Painter& painter) {
        for (const Ref<Drawable>& part : kessa->FindAllInChildren<Drawable>(Search::All)) {
            part->Draw(painter);
        }
    });
}
