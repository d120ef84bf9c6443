#pragma once

#include "framework/core/prelude.h"

/// The stored form of an object: its kind, and whole numbers by name.
struct SavedRecord {
    std::string kind;
    std::map<std::string, int64_t> fields;
};

/// Keeps records in the preferences, as Base64 of a JSON object.
class PrefsSerializer {
public:
    static void Save(const std::string& key, const SavedRecord& value);
    /// None for an empty or absent text. A damaged one throws.
    static std::optional<SavedRecord> Load(const std::string& key);

    /// A saved kind is a date, or a registered record whose described fields are all ints and bools.
    static SavedRecord Encode(DateTime value);
    template <class T>
    static SavedRecord Encode(const T& value) {
        return EncodeFields(Instance::Of(value));
    }

    /// Throws if the record is not of the kind asked for. A field that it lacks keeps its value.
    static void Decode(const SavedRecord& record, DateTime& value);
    template <class T>
    static void Decode(const SavedRecord& record, T& value) {
        DecodeFields(record, Instance::Of(value));
    }

private:
    static SavedRecord EncodeFields(Instance instance);
    static void DecodeFields(const SavedRecord& record, Instance instance);
};
