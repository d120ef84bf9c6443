/*
 * Turns events into messages: picks the words, the number, the template and the place, and often a
 * sound or hearts to go with them. The handlers at the end of the file rest on the free functions
 * at its start, which all come down to one that puts a piece on a text canvas of its own. Room
 * announcements and texts about one guest part ways there, as the first keep clear of the work
 * places and the second stand by the guest. Messages that must wait are routines, which have to
 * allow for what may change before they resume.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/music_manager.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "framework/services/localization/localization.h"
#include "game/characters/character.h"
#include "game/characters/space/kept_on_screen.h"
#include "game/characters/space/plane_proj_helper.h"
#include "game/floor/buttons/item_button.h"
#include "game/floor/customers/customer.h"
#include "game/floor/customers/overheads.h"
#include "game/floor/stations/checkout_station.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/objectives/base_objective.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/parameters/in_game_templates.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/flow/scheduling/find_the_mouse_game.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/flow/scheduling/wait_for_level_time.h"
#include "game/guidance/feedback/vfx_manager.h"
#include "game/guidance/feedback/vfx_ui.h"

namespace {

// Milliseconds for which a message stays.
constexpr int kWelcomeDelay = 900;
constexpr int kStarDelay = 1000;
constexpr int kEndOfServiceDelay = 1500;

constexpr int kServiceChainWait = 10;  // Milliseconds of level time.
// Added to the customer's balloon anchor, in world units.
constexpr float kStationaryComboHeight = 0.45f;
constexpr float kTimeBonusHeartGap = 0.05f;  // Seconds.
// Passed as `upFactor`; the other flights started in this file pass 1.
constexpr float kTimeBonusArc = -2;
/// How far, as a share of the screen's height, an announcement of the room may stand from its place in it to
/// keep clear of the crowd: it speaks of no one guest, and is the widest message.
constexpr float kAnnouncementReach = 0.75f;

Ref<InGameTemplates> Templates() {
    return InGameTemplates::Instance();
}

// Every text of this file is made here. The piece remembers its canvas in `parentCanvas`, through
// which later steps reach the sorting order and the KeptOnScreen component.
template <class Piece>
Ref<Piece> CreateOnTextCanvas(const Ref<Piece>& source, Vector3 worldPosition) {
    const Ref<Canvas> canvas = PlaneProjHelper::AddTextVFXCanvas(worldPosition);
    const Ref<Piece> piece = Instantiate(source, canvas->GetTransform(), Keep::Local);
    piece->parentCanvas = canvas;
    // The component is optional: a canvas without it simply leaves the text where it was put.
    if (const Ref<KeptOnScreen> kept = canvas->template Find<KeptOnScreen>()) {
        kept->KeepClearOfFlights();
    }
    return piece;
}

/// At the room's place for announcements.
template <class Piece>
Ref<Piece> CreateAnnouncement(const Ref<Piece>& source, Vector3 worldPosition) {
    // The piece already keeps clear of flights after this call; the steps below add what is
    // particular to announcements.
    const Ref<Piece> piece = CreateOnTextCanvas(source, worldPosition);
    if (const Ref<KeptOnScreen> kept = piece->parentCanvas->template Find<KeptOnScreen>()) {
        kept->SetReach(kAnnouncementReach);
        kept->KeepClearOfWorkPlaces();
    }
    return piece;
}

/// While an announcement shows: what the buttons Kessa fetches from and restocks at draw, in the room: the
/// oven, the jug, the pastries on the counter.
void NameTheWorkPlacesInTheWay() {
    // The search below goes through all item buttons and their children, so it is skipped on
    // frames when no announcement needs the result.
    if (!KeptOnScreen::AnyKeepsClearOfWorkPlaces()) {
        return;
    }
    std::vector<Bounds>& inTheWay = KeptOnScreen::WorkPlacesInTheWay();
    auto add = [&](const Component& place) {
        if (!place.IsActiveAndEnabled()) {
            return;
        }
        for (const Ref<SpriteRenderer>& picture : place.Owner()->FindAllInChildren<SpriteRenderer>()) {
            // A button may be active while some of its pictures are not. Those draw nothing, so
            // they take no room from the message.
            if (picture->IsActiveAndEnabled()) {
                inTheWay.push_back(picture->WorldBounds());
            }
        }
    };
    for (const Ref<ItemButton>& button : FindAllOfType<ItemButton>()) {
        add(*button);
    }
}

// After the flights are named, before the messages are placed.
const bool kWorkPlacesNamed = Frame::AddSystem(Phase::Layout, 16, NameTheWorkPlacesInTheWay);

void CreateTextVFX(const std::string& text, Vector3 worldPosition,
                   const Ref<VFXGenericTextFeedbackUI>& source) {
    CreateOnTextCanvas(source, worldPosition)->text->SetText(text);
}

void CreateGenericTextVFX(const std::string& text, Vector3 worldPosition) {
    CreateTextVFX(text, worldPosition, Templates()->genericTextVFXTemplate);
}

// `text` is shown as given, so callers localise it first. The piece is returned for those who go
// on changing it.
Ref<VFXTextWithScoreFeedbackUI> CreateScoreTextVFX(const std::string& text, int score, Vector3 worldPosition,
                                                   const Ref<VFXTextWithScoreFeedbackUI>& source) {
    const auto piece = CreateOnTextCanvas(source, worldPosition);
    piece->feedbackText->SetText(text);
    // A plus sign is added by hand and a minus comes with the number: 5 gives "+5", 0 gives "+0"
    // and -3 gives "-3".
    piece->scoreText->SetText((score >= 0 ? "+" : "") + std::to_string(score));
    return piece;
}

/// The same, earned by `customer` and made at their balloon anchor: it stands by what shows over them.
void CreateScoreTextVFX(const std::string& text, int score, const Ref<Customer>& customer,
                        const Ref<VFXTextWithScoreFeedbackUI>& source) {
    const auto piece =
        CreateScoreTextVFX(text, score, customer->GetCharacter()->GetBalloonAnchorPosition(), source);
    if (const Ref<KeptOnScreen> kept = piece->parentCanvas->template Find<KeptOnScreen>()) {
        // The callback is asked long after this call returns, so it holds its own reference to the
        // customer. Once the guest is gone it answers with nothing, and the text no longer has
        // anyone to stand by.
        kept->StandBy([guest = customer](const Camera& camera) {
            return guest ? Overheads::Over(*guest, camera) : std::nullopt;
        });
    }
}

Ref<VFXMessageFeedbackUI> CreateMessageFeedbackTextVFX(const std::string& text,
                                                       int delayBeforeDisappearAnimation,
                                                       Vector3 worldPosition,
                                                       const Ref<VFXMessageFeedbackUI>& source = {}) {
    // Callers without a template of their own get the common message template.
    const auto piece = CreateAnnouncement(source ? source : Templates()->messageVFXTemplate, worldPosition);
    piece->messageText->SetText(text);
    // In milliseconds, counted by the piece itself and not by a routine here.
    piece->delayBeforeDisappearAnimation = delayBeforeDisappearAnimation;
    return piece;
}

void CreateObjectiveText(const BaseObjective& objective, const std::string& key, int score) {
    // A score of zero or less is not shown as a number: the words appear alone, in the generic
    // template.
    if (score > 0) {
        CreateScoreTextVFX(Localization::Localize(key), score, objective.MessagePosition(),
                           Templates()->objectiveProgressVFXTemplate);
    } else {
        CreateGenericTextVFX(Localization::Localize(key), objective.MessagePosition());
    }
}

// Gives the score sounds of this file one common way out, so that they share the same `scoreAMG`.
void PlayScoreSound(const Ref<SFX>& sound) {
    SFXSingletonPlayer::StaticPlay(sound, SoundParameters::Instance()->scoreAMG);
}

/// A combo that is longer than a list takes the last entry.
template <class T>
const T& EntryOrLast(const std::vector<T>& list, int index) {
    // With three entries, index 1 gives the second, 5 the third and -1 the first. An empty list
    // has no last entry, so callers must test for that before coming here.
    return list[Clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

void DisplayCheckoutComboMessage(Vector3 position,
                                 const std::vector<Ref<VFXTextWithScoreFeedbackUI>>& templates, int combo) {
    const Ref<GameParameters> parameters = GameParameters::Instance();
    if (!templates.empty()) {
        // Words and points depend on the combo itself, and only the look on its distance from the
        // first combo that counts. If combos start at 2 and there are three templates, a combo of
        // 3 takes the second and a combo of 7 the third.
        CreateScoreTextVFX(parameters->TextForCheckoutCombo(combo), parameters->ScoreForCheckoutCombo(combo),
                           position, EntryOrLast(templates, combo - parameters->checkoutComboStartsOnClient));
    }
}

void PlayCheckoutComboSound(int index) {
    const auto& sounds = SoundParameters::Instance()->comboCheckoutSFX;
    // A game without combo sounds plays none, and the message still shows.
    if (!sounds.empty()) {
        PlayScoreSound(EntryOrLast(sounds, index));
    }
}

// Message and sound count from the same starting combo, so they climb together, but each list may
// have its own length or be empty.
void ShowCheckoutCombo(Vector3 position, int combo) {
    DisplayCheckoutComboMessage(position, Templates()->checkoutComboVFXTemplate, combo);
    PlayCheckoutComboSound(combo - GameParameters::Instance()->checkoutComboStartsOnClient);
}

}  // namespace

void VFXManager::SubscribeToTexts(EventHolder& events) {
    events.quickAction.AddListener({this, &VFXManager::OnQuickAction});
    events.quickService.AddListener({this, &VFXManager::OnQuickService});
    events.quickAssign.AddListener({this, &VFXManager::OnQuickAssign});
    events.checkoutComboEvent.AddListener({this, &VFXManager::OnCheckoutCombo});
    events.stationaryCheckoutComboEvent.AddListener({this, &VFXManager::OnStationaryCheckoutCombo});
    events.productServed.AddListener({this, &VFXManager::OnProductServed});
    // Despite the event's name, what arrives is a score and not the number of a star;
    // OnScoreChanged works out which star that makes.
    events.starReached.AddListener({this, &VFXManager::OnScoreChanged});
    events.lastCustomerSpawned.AddListener({this, &VFXManager::OnLastCustomerSpawned});
    events.startOfShop.AddListener({this, &VFXManager::OnStartOfShop});
    events.customerSwap.AddListener({this, &VFXManager::OnCustomerSwap});
    events.mouseFound.AddListener({this, &VFXManager::OnMouseFound});
    events.moleFound.AddListener({this, &VFXManager::OnMoleFound});
    events.objectiveProgress.AddListener({this, &VFXManager::OnObjectiveProgress});
    events.objectiveEnded.AddListener({this, &VFXManager::OnObjectiveEnded});
    events.showFeedbackMessage.AddListener({this, &VFXManager::ShowSimpleMessage});
    events.giveTimeBonus.AddListener({this, &VFXManager::OnShowTimeBonus});
    events.nextClientCalled.AddListener({this, &VFXManager::OnNextClientCalled});
    // A customer who is created gets the same text as one who is called.
    events.createCustomer.AddListener({this, &VFXManager::OnNextClientCreated});
    events.onReward.AddListener({this, &VFXManager::OnReward});
}

// Stands at its own place in the room and has its own template, and is not treated as an
// announcement.
void VFXManager::OnNextClientCalled() {
    CreateTextVFX(Localization::Localize("GUI_Global_NextClient"), callClientMessagePosition->Position(),
                  Templates()->callClientVFXTemplate);
}

// Makes the text once, when the bonus begins. OnShowTimeBonus then changes its number at each
// instalment, provided the caller puts the returned piece into the TimeBonus it sends.
Ref<VFXTextWithScoreFeedbackUI> VFXManager::OnShowTimeBonusStarted(const TimeBonus& timeBonus) {
    return CreateScoreTextVFX(Localization::Localize("GUI_Global_TimeBonus"), timeBonus.totalGivenBonus,
                              timeBonusMessagePosition->Position(), Templates()->scoreTextVFX);
}

void VFXManager::OnShowTimeBonus(const TimeBonus& timeBonus) {
    PlayScoreSound(SoundParameters::Instance()->onBonusSFX);
    // No event travels with these hearts, so their arrival raises none.
    StartRoutine(ShowHeartsAtPos(timeBonusHeartPosition->Position(),
                                 GameParameters::Instance()->heartCountPerChunk, kTimeBonusHeartGap,
                                 kTimeBonusArc, nullptr));
    // The text may be absent or already gone. The sound and the hearts do not depend on it.
    if (const auto& piece = timeBonus.FeedbackVfxText) {
        // Replaces the number with the running total and does not add to what is shown:
        // instalments that bring the total to 50 and then 100 read "+50" and "+100".
        piece->scoreText->SetText("+" + std::to_string(timeBonus.totalGivenBonus));
        PunchScale(piece->GetTransform(), Vector3(0.2f), 0.2f, 10, 2);
    }
}

// Words and hearts are set separately for an objective, so progress may show either, both or
// neither.
void VFXManager::OnObjectiveProgress(const Ref<BaseObjective>& objective) {
    if (!objective->progressMessage.empty()) {
        CreateObjectiveText(*objective, objective->progressMessage, objective->scoreForProgress);
    }
    if (objective->heartForProgress > 0) {
        // From milliseconds to seconds: 250 becomes 0.25. The cast comes before the division,
        // which would otherwise give 0.
        const float gap = static_cast<float>(GameParameters::Instance()->oneHeartCheckoutDuration) / 1000;
        StartRoutine(
            ShowHeartsAtPos(objective->MessagePosition(), objective->heartForProgress, gap, 1, nullptr));
    }
}

void VFXManager::OnObjectiveEnded(const Ref<BaseObjective>& objective) {
    // A failed objective ends without a word here, as does a successful one that has no message.
    if (objective->IsSuccessfull() && !objective->successMessage.empty()) {
        StartRoutine(ShowObjectiveEnd(objective));
    }
}

Routine VFXManager::ShowObjectiveEnd(Ref<BaseObjective> objective) {
    if (objective->showEndMessageDelay > 0) {
        // Level time, so the wait goes by the level's clock and not by real seconds.
        co_await WaitForDurationInLevel(objective->showEndMessageDelay);
    }
    // The objective may have been destroyed during the wait, so it is tested again before its
    // message is read.
    if (objective) {
        CreateObjectiveText(*objective, objective->successMessage, objective->scoreForObjective);
    }
}

void VFXManager::OnMouseFound(const Ref<FindTheMouseGame>& game) {
    OnQuestionMarkFound(game, game->GetTransform());
}

// The words, the points and the hearts all start from the mark's position at this moment; a mark
// that moves on leaves them behind.
void VFXManager::OnQuestionMarkFound(const Ref<FindTheMouseGame>& game, const Ref<Transform>& questionMark) {
    CreateScoreTextVFX(game->MessageMouseFound(), GameParameters::Instance()->scoreForFindingMouse(),
                       questionMark->Position(), Templates()->objectiveProgressVFXTemplate);
    PopHeartsFromPos(questionMark->Position());
}

// Differs from the mouse in its words, which come from a fixed key, and in its points, which have
// their own parameter.
void VFXManager::OnMoleFound(const Ref<Transform>& mole) {
    CreateScoreTextVFX(Localization::Localize("GUI_Bonus_Score"),
                       GameParameters::Instance()->scoreForFindingMole, mole->Position(),
                       Templates()->objectiveProgressVFXTemplate);
    PopHeartsFromPos(mole->Position());
}

void VFXManager::OnStartOfShop() {
    CreateMessageFeedbackTextVFX(Localization::Localize("GUI_Shop_Welcome"), kWelcomeDelay,
                                 messageFeedbackVFXAnchor->Position());
}

// Same place and stay as the shop's welcome, with other words. It is public, since it is called
// and not subscribed.
void VFXManager::ShowStartOfService() {
    CreateMessageFeedbackTextVFX(Localization::Localize("GUI_Global_StartOfService"), kWelcomeDelay,
                                 messageFeedbackVFXAnchor->Position());
}

void VFXManager::OnScoreChanged(int score) {
    // Empty for a level of another kind. The loop is then skipped and only the score is noted.
    const Ref<CustomerLevel> level = LevelScheduler::CurrentLevel().As<CustomerLevel>();
    // Thresholds are expected in rising order, as the loop stops at the first one above the score.
    for (int i = 0; level && i < level->GetStarsCount() && level->GetStarsScore(i) <= score; ++i) {
        if (previousScore < level->GetStarsScore(i)) {
            ShowStarReached(i + 1, level->IsChallenge());
            // One star is announced per call. With stars at 100 and 200, a previous score of 50
            // and a new one of 250, the first star shows and 100 is kept. The next call finds 100
            // below 200 and shows the second. Keeping 250 here would lose that star.
            previousScore = level->GetStarsScore(i);
            return;
        }
    }
    previousScore = score;
}

void VFXManager::ShowStarReached(int star, bool isChallenge) {
    const auto& templates = isChallenge ? Templates()->diamondsReachedMessageVFXTemplate
                                        : Templates()->starsReachedMessageVFXTemplate;
    // Stars count from 1 and templates from 0, so three templates serve stars 1 to 3, and a fourth
    // star passes without a message.
    if (!Templates()->useStarReachedMessages || star > std::ssize(templates)) {
        return;
    }
    const std::string text =
        Localization::Localize(isChallenge ? "GUI_Global_DiamondsReached" : "GUI_Global_StarsReached");
    // One order above the other texts, so that a star is not covered by a message that shows at
    // the same time.
    CreateMessageFeedbackTextVFX(text, kStarDelay, messageFeedbackVFXAnchor->Position(), templates[star - 1])
        ->parentCanvas->SetSortingOrder(PlaneProjHelper::TEXT_CANVAS_SORTING_ORDER + 1);
}

void VFXManager::OnLastCustomerSpawned() {
    // Levels of other kinds have no closing message, and so no closing music from here.
    if (const Ref<CustomerLevel> level = LevelScheduler::CurrentLevel().As<CustomerLevel>()) {
        StartRoutine(ShowEndOfService(level->LastClientMessageDelay()));
    }
}

Routine VFXManager::ShowEndOfService(int delay) {
    // Skips the wait altogether for a delay of zero or less, so the message then shows in the same
    // frame.
    if (delay > 0) {
        co_await WaitForDurationInLevel(delay);
    }
    CreateMessageFeedbackTextVFX(Localization::Localize(GameParameters::Instance()->lastClientMessage),
                                 kEndOfServiceDelay, messageFeedbackVFXAnchor->Position(),
                                 Templates()->levelFinishedVFXTemplate);
    // Tied to the message and not to the event, so the music changes only after the delay.
    MusicManager::Instance()->InterruptWithMusic(SoundParameters::Instance()->endOfServiceMusic, true);
}

void VFXManager::OnQuickAssign(const Ref<Customer>& customer) {
    const Ref<GameParameters> parameters = GameParameters::Instance();
    // Setting the points to zero turns off the whole reward: text, heart and sound.
    if (parameters->quickAssignPoints <= 0) {
        return;
    }
    CreateScoreTextVFX(Localization::Localize(parameters->quickAssignMessage), parameters->quickAssignPoints,
                       customer, Templates()->scoreTextVFX);
    // The text only shows the points. The event raised when the heart arrives is what pays them,
    // so it has to be passed.
    PopHeartFromCustomerToScore(customer, 1, &GameEventSystem::Events().quickAssignHeartReachedScore);
    PlayScoreSound(SoundParameters::Instance()->onBonusSFX);
}

void VFXManager::OnQuickService(const Ref<Customer>& customer) {
    // The 1 is fixed and stands for one heart, as the template shows: the text reads "+1" whatever
    // the parameters say.
    CreateScoreTextVFX(Localization::Localize(GameParameters::Instance()->quickServiceMessage), 1, customer,
                       Templates()->heartTextVFX);
    PlayScoreSound(SoundParameters::Instance()->onBonusSFX);
}

// Like the quick service, but silent.
void VFXManager::OnQuickAction(const Ref<Customer>& customer) {
    CreateScoreTextVFX(Localization::Localize(GameParameters::Instance()->quickActionMessage), 1, customer,
                       Templates()->heartTextVFX);
}

// The message comes from the parameters as finished text, so it is not localised again.
void VFXManager::OnCustomerSwap(const Ref<Customer>& customer) {
    const Ref<GameParameters> parameters = GameParameters::Instance();
    CreateScoreTextVFX(parameters->GetSwapCustomerMessage(), parameters->swapCustomersPoints, customer,
                       Templates()->swapCustomerVFXTemplate);
}

void VFXManager::OnReward(const GenericReward& reward) {
    // `message` is a key and not the words themselves. A negative value shows its minus sign in
    // place of the plus.
    CreateScoreTextVFX(Localization::Localize(reward.message), reward.value, reward.origin,
                       Templates()->objectiveProgressVFXTemplate);
}

// The text is shown as it arrives, so whoever raises the event must have localised it. The sender
// also chooses how long it stays.
void VFXManager::ShowSimpleMessage(const FeedbackSimpleText& message) {
    const auto piece =
        CreateAnnouncement(Templates()->simpleMessageVFXTemplate, messageFeedbackVFXAnchor->Position());
    piece->SetText(message.text);
    piece->delayBeforeDisappearAnimation = message.delayBeforeDisappear;
}

void VFXManager::OnCheckoutCombo(int combo) {
    const Ref<CheckoutStation> checkout = CheckoutStation::Instance();
    // A checkout with a message point of its own shows the combo there. Without a checkout, or
    // without such a point, it appears over the hero.
    ShowCheckoutCombo(checkout && checkout->HasCustomBonusMessagePoint()
                          ? checkout->checkoutComboMessagesPoint.WorldPosition()
                          : HeroBalloonAnchor(),
                      combo);
}

Routine VFXManager::StationaryCheckoutComboRoutine(StationaryCheckoutData data) {
    const Ref<GameParameters> parameters = GameParameters::Instance();
    const bool isGolden = data.goldenCheckoutStreak > 0;
    // Taken before any wait, so the golden message does not need the customer to be still there.
    const Vector3 position = BalloonAnchorOf(data.customer) + Vector3(0, kStationaryComboHeight, 0);
    // When a golden message is to follow, the ordinary one is shifted by the offset, which leaves
    // the plain position free for it.
    ShowCheckoutCombo(
        position + Vector3(0, isGolden ? parameters->stationaryCheckoutGoldMessageOffset : 0, 0),
        data.checkoutStreak);
    if (isGolden) {
        // The parameter is in milliseconds, so 500 waits half a second. These are ordinary seconds
        // and not level time.
        co_await Seconds(static_cast<float>(parameters->stationaryCheckoutDelayBeforeGoldMessage) / 1000);
        CreateScoreTextVFX("Golden",
                           parameters->ScoreForGoldenStationaryCheckoutCombo(data.goldenCheckoutStreak),
                           position, Templates()->stationaryGoldenCheckoutComboVFXTemplate);
    }
}

void VFXManager::OnProductServed(const IntAndCustomer& served) {
    // A first product is no chain yet: a combo of 1 shows nothing, and 2 is the first to be
    // announced.
    if (served.serviceChainCombo > 1) {
        StartRoutine(ServiceChainComboRoutine(served.serviceChainCombo));
    }
}

Routine VFXManager::ServiceChainComboRoutine(int combo) {
    co_await WaitForDurationInLevel(kServiceChainWait);
    const Ref<GameParameters> parameters = GameParameters::Instance();
    // The hero's anchor is read after the wait, so the text appears where the hero is by then and
    // not where the product was served.
    CreateScoreTextVFX(parameters->TextForServiceChainCombo(combo),
                       parameters->ScoreForServiceChainCombo(combo), HeroBalloonAnchor(),
                       Templates()->serviceChainComboVFXTemplate);
}
