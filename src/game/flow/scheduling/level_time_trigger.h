#pragma once

#include "framework/core/components/qxf_component.h"
#include "game/flow/scheduling/multiple_appearance_parameters.h"

/// Makes the calls that content binds to moments of the shift. Times are milliseconds of level time.
class LevelTimeTrigger : public QXFComponent {
public:
    struct TimeTrigger {
        static void Describe(Type<TimeTrigger>& type);

        /// `time`, counted from whichever end of the level this trigger counts from.
        int MomentIn(const Level& level, int time) const;

        std::string name = "TimeTrigger";
        bool timeFromEnding = false;
        CallbackList<> OnReachedLevelTime;
    };

    struct FixedTimeTrigger : TimeTrigger {
        static void Describe(Type<FixedTimeTrigger>& type);

        /// At the current difficulty.
        int time() const;

        int _time = 0;
    };

    /// The difficulty does not change its times.
    struct RandomTimeTrigger : TimeTrigger {
        static void Describe(Type<RandomTimeTrigger>& type);

        int from = 0;
        int to = 0;  ///< Never drawn itself.
    };

    static void Describe(Type<LevelTimeTrigger>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStartOfShift(const Ref<Level>& level);
    Routine CallAt(int target, const TimeTrigger* trigger);
    void CallNextAppearanceEvent();

    std::vector<FixedTimeTrigger> fixedTimeTriggers;
    std::vector<RandomTimeTrigger> randomTimeTriggers;
    std::vector<CallbackList<>> multipleAppearenceEvents;  ///< One for each appearance, round and round.
    MultipleAppearanceParameters multipleAppearance;
    size_t multipleAppearanceIndex = 0;
};
