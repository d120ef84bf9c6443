/*
 * Answers questions from the tunables: what a combo says and pays, which template a gesture has,
 * and which customer caller to create. The combo methods turn a combo value into an index and
 * share ClampedEntry for the reading. Bad settings for gestures and callers end in exceptions that
 * name the type concerned.
 */
#include "framework/services/localization/localization.h"
#include "game/flow/parameters/game_parameters.h"

namespace {

// With three entries, index 5 is clamped to 2 and index -2 to 0. The size is cast to int before
// the subtraction, so that an empty table gives -1 and not a huge unsigned number; at() then
// throws std::out_of_range. The result refers into the table and lasts no longer than the entry
// does.
template <class T>
const T& ClampedEntry(const std::vector<T>& table, int index) {
    return table.at(Clamp(index, 0, static_cast<int>(table.size()) - 1));
}

}  // namespace

std::string GameParameters::TextForCheckoutCombo(int comboValue) const {
    const int index = comboValue - checkoutComboStartsOnClient;
    return index < 0 ? "" : Localization::Localize(ClampedEntry(checkoutComboText, index));
}

int GameParameters::ScoreForCheckoutCombo(int comboValue) const {
    const int index = comboValue - checkoutComboStartsOnClient;
    return index < 0 ? 0 : ClampedEntry(checkoutComboScore, index);
}

int GameParameters::ScoreForGoldenStationaryCheckoutCombo(int comboValue) const {
    // There is no test for a negative index here: with a start of 2, a combo of 0 gives -2 and
    // reads entry 0.
    return ClampedEntry(stationaryCheckoutGoldenComboScore, comboValue - checkoutComboStartsOnClient);
}

std::string GameParameters::TextForServiceChainCombo(int comboValue) const {
    return comboValue < 1 ? "" : Localization::Localize(ClampedEntry(serviceChainComboText, comboValue - 1));
}

int GameParameters::ScoreForServiceChainCombo(int comboValue) const {
    return comboValue < 1 ? 0 : ClampedEntry(serviceChainComboScore, comboValue - 1);
}

std::string GameParameters::GetSwapCustomerMessage() const {
    return Localization::Localize(swapCustomersMessage);
}

Ref<BaseGesture> GameParameters::GetTemplateForGesture(GestureType gestureType) const {
    const auto entry = std::ranges::find(gestureTemplates, gestureType, &GestureTemplate::type);
    if (entry == gestureTemplates.end()) {
        throw std::runtime_error("No template for the gesture type " + EnumName(gestureType));
    }
    return entry->templateForType;
}

std::shared_ptr<ICustomerCaller> GameParameters::GetCustomerCaller() const {
    const std::string& name = customerCallerType.fullTypeName;
    const TypeInfo& type = customerCallerType.Get();
    // Getting the base type back means that the name led to no usable caller class. The check
    // inside then tells an unknown name, which yields null, from the name of a registered class
    // that doesn't fit, which throws.
    if (&type == &customerCallerType.baseType()) {
        // A name that no class bears means none; that of a class of another kind is a mistake.
        if (std::ranges::count(AllTypes(), name, &TypeInfo::FullName) > 0 && name != type.FullName()) {
            throw std::runtime_error(name + " isn't a ICustomerCaller");
        }
        return nullptr;
    }
    if (!type.CanCreate()) {
        throw std::runtime_error("Can't find any constructor for " + type.FullName());
    }
    std::shared_ptr<ICustomerCaller> caller;
    // The caller is checked as well as Guarded's result, because creation can finish without
    // giving an object.
    if (!Guarded(this, "GetCustomerCaller", [&] { caller = customerCallerType.Create(); }) || !caller) {
        throw std::runtime_error("Problem while calling " + type.FullName() + " 's constructor");
    }
    return caller;
}

void GameParameters::InstantiateRequiredSceneObjects() const {
    for (const Ref<SceneObject>& source : requiredSceneObjects) {
        // The copy takes the source's position and name but not its rotation, as a default
        // Quaternion is passed instead. Entries are dereferenced unchecked, so the list must hold
        // no null.
        Instantiate(source, source->GetTransform()->Position(), Quaternion())->SetName(source->Name());
    }
}

// Leading slashes are dropped, so "//a/b" gives "/GameSpecifics/a/b". For an empty path or one of
// slashes alone, find_first_not_of returns npos; taking the smaller of that and the size keeps
// substr from throwing, and the result is "/GameSpecifics/".
std::string GameParameters::GameFolder(std::string_view subPath) {
    return Format("/GameSpecifics/{}",
                  subPath.substr(std::min(subPath.find_first_not_of('/'), subPath.size())));
}
