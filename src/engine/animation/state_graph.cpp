/*
 * Turns the data node of an animator controller into a StateGraph, in which names have become
 * indices. ReadStateGraph hands the node to a GraphReader, which collects parameters and state
 * names first, then resolves the transitions, and last fills in each state. Parameters,
 * transitions and states are each read inside their own ReportContentErrors, so a mistake in one
 * does not stop the reading of the next. Conditions are parsed from short texts here and tested
 * later through HoldsFor.
 */
#include "engine/animation/state_graph.h"

#include <sstream>

#include "engine/core/format.h"
#include "engine/data/asset_loader.h"
#include "engine/data/describe.h"

namespace engine {
namespace {

using Kind = AnimatorParameter::Kind;
using Test = StateGraph::Condition::Test;

/// The member's entries if it is a list, else the member alone, if there is one.
std::span<const Node> OneOrMany(const Node& node, std::string_view member) {
    // A missing member gives a null pointer with a count of 0, which is an empty span, so callers
    // can loop without a check.
    const Node* found = node.Find(member);
    return found && found->IsList() ? std::span(found->AsList()) : std::span(found, found ? 1 : 0);
}

float ReadNonNegative(const Node& node) {
    if (node.AsFloat() < 0) {
        node.Fail("it cannot be negative");
    }
    return node.AsFloat();
}

AnimatorParameter ReadParameter(const Node& node) {
    static const std::map<std::string, Kind> kinds = {
        {"bool", Kind::Bool}, {"int", Kind::Int}, {"float", Kind::Float}, {"trigger", Kind::Trigger}};
    // A literal sets both the kind and the first value. A number is taken as a float even if it is
    // whole, so an int parameter has to be declared by the word "int".
    if (node.IsBool()) {
        return {node.Key(), node.Key(), Kind::Bool, node.AsBool() ? 1.f : 0.f};
    }
    if (node.IsNumber()) {
        return {node.Key(), node.Key(), Kind::Float, node.AsFloat()};
    }
    if (!kinds.contains(node.AsString())) {
        node.Fail("a parameter is \"trigger\", \"bool\", \"int\", \"float\", or its first value");
    }
    return {node.Key(), node.Key(), kinds.at(node.AsString())};
}

std::shared_ptr<StateBehaviour> ReadBehaviour(const Node& node, Reader& reader) {
    std::shared_ptr<StateBehaviour> behaviour;
    // A map describes the behaviour with its data and goes through the reader. Otherwise the text
    // names a type, and an object of it is created without data.
    if (node.IsMap()) {
        reader.Read(behaviour, node);
    } else if (const TypeInfo* type = FindType(node.AsString(), TypeOf<StateBehaviour>())) {
        behaviour = type->Create<StateBehaviour>();
    }
    if (!behaviour) {
        node.Fail(Format("'{}' is no known kind of StateBehaviour", node.AsString()));
    }
    return behaviour;
}

// Good for a single Read, which moves the graph out at its end. The order inside Read matters:
// ParameterNamed and StateNamed search what is already in the graph, so parameters and states must
// be there before anything refers to them.
class GraphReader {
public:
    explicit GraphReader(Reader& reader) : reader(reader) {}

    StateGraph Read(const Node& node) {
        node.AllowOnly({"$class", "parameters", "states", "transitions"});
        if (const Node* parameters = node.Find("parameters")) {
            for (const Node& parameter : parameters->AsMap()) {
                ReportContentErrors([&] { graph.parameters.push_back(ReadParameter(parameter)); });
            }
        }
        const std::vector<Node>& states = node.At("states").AsMap();
        for (const Node& state : states) {
            // Each state gets its place before its contents are read. Indices thus match the order
            // in the file even if a state's contents turn out to be wrong, and a transition may
            // name a state that comes later.
            graph.states.push_back({state.Key()});
        }
        for (const Node& transition : OneOrMany(node, "transitions")) {
            ReportContentErrors([&] { ReadTransition(transition); });
        }
        // This comes after the transitions because ReadState appends the one for "next". Since the
        // first transition that may be taken wins, the listed ones go before it.
        for (size_t i = 0; i < states.size(); ++i) {
            ReportContentErrors([&] { ReadState(graph.states[i], states[i]); });
        }
        return std::move(graph);
    }

private:
    int StateNamed(const Node& name) const {
        const auto found =
            std::ranges::find(graph.states, AnimatorId(name.AsString()), &StateGraph::State::id);
        if (found == graph.states.end()) {
            name.Fail(Format("there is no state '{}'", name.AsString()));
        }
        return static_cast<int>(found - graph.states.begin());
    }

    int ParameterNamed(const std::string& name, const Node& place) const {
        const std::optional<int> index = graph.FindParameter(name);
        if (!index) {
            place.Fail(Format("there is no parameter '{}'", name));
        }
        return *index;
    }

    /// "open", "!run" or "mood > 2".
    StateGraph::Condition ReadCondition(const Node& node) const {
        // The spaces belong to the sign: "mood>2" holds none of these and would be looked up whole
        // as a parameter name.
        static const std::map<std::string, Test> tests = {
            {" == ", Test::Equal}, {" != ", Test::NotEqual}, {" < ", Test::Less}, {" > ", Test::Greater}};
        const std::string& text = node.AsString();
        for (const auto& [sign, test] : tests) {
            if (const size_t at = text.find(sign); at != std::string::npos) {
                std::istringstream rest(text.substr(at + sign.size()));
                float operand = 0;
                // The number must reach the end of the text, so "mood > 2x" fails, and so does a
                // space after the 2.
                if (!(rest >> operand) || !rest.eof()) {
                    node.Fail("a parameter is compared with a number");
                }
                return {ParameterNamed(text.substr(0, at), node), test, operand};
            }
        }
        // The operand stays 0 in both cases: "open" means open != 0, and "!run" means run == 0.
        const bool isNegated = text.starts_with('!');
        return {ParameterNamed(text.substr(isNegated ? 1 : 0), node),
                isNegated ? Test::Equal : Test::NotEqual};
    }

    void ReadTransition(const Node& node) {
        node.AllowOnly({"from", "to", "when", "exitTime", "fade"});
        StateGraph::Transition transition{StateNamed(node.At("to"))};
        for (const Node& condition : OneOrMany(node, "when")) {
            transition.conditions.push_back(ReadCondition(condition));
        }
        if (const Node* exitTime = node.Find("exitTime")) {
            transition.exitTime = ReadNonNegative(*exitTime);
        } else if (transition.conditions.empty()) {
            // Without conditions and an exit time the state plays through once. With conditions
            // alone exitTime stays empty, so the transition does not wait for a point in the
            // state.
            transition.exitTime = 1;
        }
        if (const Node* fade = node.Find("fade")) {
            transition.fade = ReadNonNegative(*fade);
        }
        for (const Node& from : OneOrMany(node, "from")) {
            graph.states[StateNamed(from)].transitions.push_back(transition);
        }
        // Only an absent "from" means every state. An empty list is present, and adds the
        // transition to none.
        if (!node.Find("from")) {
            AddToEveryState(transition);
        }
    }

    /// Only a trigger restarts the target itself: any other condition would do so in every frame.
    void AddToEveryState(const StateGraph::Transition& transition) {
        // With three states and target 1, a trigger among the conditions adds the transition to
        // states 0, 1 and 2, while a bool alone adds it to 0 and 2. A transition without
        // conditions also skips its target.
        const bool restarts = std::ranges::any_of(transition.conditions, [&](const auto& condition) {
            return graph.parameters[condition.parameter].kind == Kind::Trigger;
        });
        for (int i = 0; i < std::ssize(graph.states); ++i) {
            if (i != transition.to || restarts) {
                graph.states[i].transitions.push_back(transition);
            }
        }
    }

    void ReadState(StateGraph::State& state, const Node& node) {
        node.AllowOnly({"clip", "blend", "clips", "speed", "speedParameter", "behaviours", "next", "fade"});
        if (const Node* next = node.Find("next")) {
            const float fade = node.Find("fade") ? ReadNonNegative(node.At("fade")) : 0;
            // "next" is short for a transition without conditions after one length of the state.
            // The state's "fade" is read only together with it.
            state.transitions.push_back({.to = StateNamed(*next), .exitTime = 1, .fade = fade});
        }
        if (const Node* speed = node.Find("speed")) {
            state.speed = speed->AsFloat();
        }
        if (const Node* factor = node.Find("speedParameter")) {
            state.speedParameter = ParameterNamed(factor->AsString(), *factor);
        }
        for (const Node& behaviour : OneOrMany(node, "behaviours")) {
            state.behaviours.push_back(ReadBehaviour(behaviour, reader));
        }
        // A single clip takes precedence over a blend. With neither, motions stays empty, which is
        // a valid state.
        if (const Node* clip = node.Find("clip")) {
            state.motions.push_back({ReadClip(*clip, node.Key())});
        } else if (node.Find("blend") || node.Find("clips")) {
            ReadBlend(state, node);
        }
    }

    void ReadBlend(StateGraph::State& state, const Node& node) {
        state.blendParameter = ParameterNamed(node.At("blend").AsString(), node.At("blend"));
        for (const Node& entry : node.At("clips").AsList()) {
            if (entry.AsList().size() != 2) {
                entry.Fail("expected a value of the parameter and a clip");
            }
            const float threshold = entry.AsList()[0].AsFloat();
            // Thresholds must rise strictly: 0, 0.5, 0.5 fails at the third entry. This keeps the
            // order that State::motions promises, with no two clips at one value.
            if (!state.motions.empty() && threshold <= state.motions.back().threshold) {
                entry.Fail("the values of a blend must rise");
            }
            // The count before the push numbers the clips from 0, so a state "walk" has "walk0"
            // and "walk1".
            const std::string name = Format("{}{}", node.Key(), state.motions.size());
            state.motions.push_back({ReadClip(entry.AsList()[1], name), threshold});
        }
    }

    Ref<AnimationClip> ReadClip(const Node& node, const std::string& nameIfInline) {
        Ref<AnimationClip> clip;
        reader.Read(clip, node);
        if (!clip) {
            node.Fail("expected a clip");
        }
        // Only a clip written out in place and without a "$name" takes the name passed in. One
        // that is referred to keeps its own.
        if (node.IsMap() && !node.Find("$name")) {
            clip->SetName(nameIfInline);
        }
        return clip;
    }

    Reader& reader;
    StateGraph graph;
};

}  // namespace

REGISTER_TYPE(StateBehaviour);

// Compares exactly, without a tolerance, and both inequalities are strict: "mood > 2" does not
// hold for 2.
bool StateGraph::Condition::HoldsFor(float value) const {
    switch (test) {
        case Test::Equal:
            return value == operand;
        case Test::NotEqual:
            return value != operand;
        case Test::Less:
            return value < operand;
        default:
            return value > operand;
    }
}

// The result indexes `parameters`, as Condition::parameter, blendParameter and speedParameter do.
std::optional<int> StateGraph::FindParameter(AnimatorId id) const {
    const auto found = std::ranges::find(parameters, id, &AnimatorParameter::id);
    return found != parameters.end() ? std::optional<int>(found - parameters.begin()) : std::nullopt;
}

StateGraph ReadStateGraph(const Node& node, Reader& reader) {
    return GraphReader(reader).Read(node);
}

}  // namespace engine
