/*
 * Checks tutorial objects through one static callback that ContentCheck runs, sorting each object
 * by its dynamic type. Tips go through Validate, which the game can also call directly, and
 * problems leave through the Reporter that the caller passes in. Both routes share CutCycles,
 * which changes the condition tree as well as reporting on it.
 */
#include "game/guidance/tutorial/tutorial_validation.h"

#include <regex>

#include "engine/data/content_check.h"
#include "game/guidance/tutorial/condition.h"
#include "game/guidance/tutorial/ftue_tip.h"

namespace {

void CheckContent(Object& object) {
    const auto report = [&](const std::string& problem) { ContentCheck::Report(object, problem); };
    if (auto* tip = dynamic_cast<FTUETip*>(&object)) {
        TutorialValidation::Validate(*tip, report);
        for (const auto* list : {&tip->actions, &tip->closeActions}) {
            if (std::ranges::count(*list, nullptr) > 0) {
                report("one of its actions is missing");
            }
        }
    } else if (auto* named = dynamic_cast<Condition_ObjectIsNamed*>(&object)) {
        // The expression is built only to see whether it throws; the result is dropped at once.
        try {
            std::regex(named->name);
        } catch (const std::regex_error& error) {
            report(Format("'{}' is no regular expression: {}", named->name, error.what()));
        }
    } else if (auto* condition = dynamic_cast<Condition*>(&object)) {
        TutorialValidation::CutCycles(*condition, report);
    }
}

const bool checked = ContentCheck::AddForEach(&CheckContent);

}  // namespace

bool TutorialValidation::Validate(FTUETip& tip, const Reporter& report) {
    // Loops are cut before the binding is examined. A cut is reported but does not make the result
    // false.
    if (tip.condition) {
        CutCycles(*tip.condition, report);
    }
    if (const std::optional<std::string> problem = tip.BindingProblem()) {
        report(*problem);
        return false;
    }
    return true;
}

void TutorialValidation::CutCycles(Condition& root, const Reporter& report) {
    std::vector<Condition*> pending{&root};
    std::vector<Condition*> seen;
    while (!pending.empty()) {
        Condition* condition = pending.back();
        pending.pop_back();
        // A condition reached from two parents is handled once, which also ends the walk if the
        // conditions still form a ring.
        if (std::ranges::find(seen, condition) != seen.end()) {
            continue;
        }
        seen.push_back(condition);
        for (Condition* child : condition->CutCycles(report)) {
            pending.push_back(child);
        }
    }
}
