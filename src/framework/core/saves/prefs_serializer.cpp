/*
 * Stores small values as text in the preferences. Encode and EncodeFields turn a value into a
 * record, a kind with named whole numbers, which Save writes as JSON wrapped in Base64. Load and
 * the decoding functions go the same way back, checking the kind before they touch the value.
 */
#include "framework/core/saves/prefs_serializer.h"

#include "engine/data/node.h"
#include "engine/device/preferences.h"
#include "framework/core/saves/base64.h"

namespace {

constexpr std::string_view kKindKey = "$kind";
constexpr const char* kDateKind = "DateTime";
constexpr const char* kDateField = "milliseconds";
/// Beyond this a JSON number no longer holds every whole number.
constexpr double kLargestNumber = 0x1p53;

int64_t WholeNumber(const Node& node) {
    const double number = node.AsDouble();
    // NaN fails the first test and infinity the second. Both stand before the cast, which is
    // undefined for a double that int64_t cannot hold.
    if (number != std::trunc(number) || std::abs(number) > kLargestNumber) {
        node.Fail("expected a whole number");
    }
    return static_cast<int64_t>(number);
}

void ExpectKind(const SavedRecord& record, const std::string& kind) {
    if (record.kind != kind) {
        throw std::runtime_error(Format("it is a {}, not a {}", record.kind, kind));
    }
}

// A type that does not fit is a mistake in the program and not in the saved data, hence
// std::logic_error. The test for emptiness is separate because all_of is true of an empty list.
const std::vector<const FieldInfo*>& SavedFieldsOf(const TypeInfo& type) {
    const bool fits = std::ranges::all_of(type.Fields(), [](const FieldInfo* field) {
        return field->type->kind == ValueType::Kind::Int || field->type->kind == ValueType::Kind::Bool;
    });
    if (!fits || type.Fields().empty()) {
        throw std::logic_error(Format("{} is no saved kind: it must describe ints and bools", type.Name()));
    }
    return type.Fields();
}

}  // namespace

void PrefsSerializer::Save(const std::string& key, const SavedRecord& value) {
    // The doubled brace prints one, so a date begins as {"$kind":"DateTime" and its number follows
    // after a comma.
    std::string json = Format("{{{}:{}", QuoteJson(kKindKey), QuoteJson(value.kind));
    for (const auto& [name, number] : value.fields) {
        json += Format(",{}:{}", QuoteJson(name), number);
    }
    Preferences::SetString(key, ToBase64(json + "}"));
}

std::optional<SavedRecord> PrefsSerializer::Load(const std::string& key) {
    const std::string text = Preferences::GetString(key);
    // Save never writes an empty text, so this can only mean that no record is there.
    if (text.empty()) {
        return std::nullopt;
    }
    const Node json = Node::Parse(FromBase64(text), key);
    SavedRecord record{json.At(kKindKey).AsString()};
    for (const Node& member : json.AsMap()) {
        // The kind is a string and would fail as a number.
        if (member.Key() != kKindKey) {
            record.fields[member.Key()] = WholeNumber(member);
        }
    }
    return record;
}

SavedRecord PrefsSerializer::Encode(DateTime value) {
    return {kDateKind, {{kDateField, value.time_since_epoch().count()}}};
}

void PrefsSerializer::Decode(const SavedRecord& record, DateTime& value) {
    ExpectKind(record, kDateKind);
    if (!record.fields.contains(kDateField)) {
        throw std::runtime_error("it holds no date");
    }
    value = DateTime(std::chrono::milliseconds(record.fields.at(kDateField)));
}

SavedRecord PrefsSerializer::EncodeFields(Instance instance) {
    SavedRecord record{instance.type->Name()};
    for (const FieldInfo* field : SavedFieldsOf(*instance.type)) {
        void* address = field->AddressIn(instance);
        // A bool is stored as 1 or 0.
        record.fields[field->name] = field->type->kind == ValueType::Kind::Bool ? *static_cast<bool*>(address)
                                                                                : *static_cast<int*>(address);
    }
    return record;
}

void PrefsSerializer::DecodeFields(const SavedRecord& record, Instance instance) {
    ExpectKind(record, instance.type->Name());
    for (const FieldInfo* field : SavedFieldsOf(*instance.type)) {
        const auto stored = record.fields.find(field->name);
        // A field that the record lacks keeps the value it has in the instance, so records saved
        // before a field was added still load.
        if (stored == record.fields.end()) {
            continue;
        }
        // Records hold 64 bits: 3000000000 fits there, but not in a 32-bit int. Fields before this
        // one are already written when it throws, so the instance must then be discarded, as
        // LoadObject does.
        if (!std::in_range<int>(stored->second)) {
            throw std::runtime_error(Format("its {} is out of range", field->name));
        }
        void* address = field->AddressIn(instance);
        if (field->type->kind == ValueType::Kind::Bool) {
            *static_cast<bool*>(address) = stored->second != 0;
        } else {
            *static_cast<int*>(address) = static_cast<int>(stored->second);
        }
    }
}
