#pragma once

#include "engine/scene/component.h"

namespace engine {

class Label;

/// Shrinks together the texts of one kind below it: labels that shrink to fit and look alike (one font, font
/// size, outline and colour) are all set at the size that the tightest of them needs, so that a row of
/// buttons or a column of captions reads alike in every language. A caption in another colour is of another
/// kind, and does not drag the figures beside it down with it. The size fits each label's text in every
/// language that it was given, so that a panel reads alike in all of them. A group below it keeps its own
/// texts.
class TextSizeGroup : public Component {
public:
    static void Describe(Type<TextSizeGroup>& type);

    /// Whether the two are set at one size when they stand in one group.
    static bool OfOneKind(const Label& one, const Label& other);
    /// Whether the two are set at one size: of one kind, and in one group, the nearest above each.
    static bool SetAlike(const Label& one, const Label& other);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// After the layout, so that every label knows its room.
    static void FitAll();
    void Fit() const;
    void Gather(const Ref<Transform>& transform, std::vector<Ref<Label>>& labels) const;

    static const bool fitting;
};

}  // namespace engine
