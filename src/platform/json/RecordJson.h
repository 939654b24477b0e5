// The record serialiser: a plain record lists its public fields in declaration order with
// `static auto JsonFields()` returning a tuple of JsonField; ToJson writes them compactly in
// that order, FromJson reads members by name. Absent members keep the record's defaults,
// unknown members are ignored, and a member of the wrong type keeps its default and is
// reported. A field may itself be such a record (a nested object, read whole or not at all),
// and a std::optional field is written only when it holds a value, so a member added later
// leaves the texts of records without it as they were.
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/json/JsonField.h"
#include "platform/json/JsonNesting.h"

namespace record_json {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept Record = requires { T::JsonFields(); };

template <class T>
nlohmann::ordered_json Write(const T& value);

// The record's fields into `root`, in their order; an empty optional is left out, and so is an
// empty list or a zero marked FieldIfAny.
template <class R>
void WriteFields(const R& record, nlohmann::ordered_json& root) {
    std::apply(
        [&](const auto&... field) {
            auto writeOne = [&](const auto& f) {
                const auto& member = record.*f.member;
                if constexpr (IsOptional<std::decay_t<decltype(member)>>::value) {
                    if (member) root[f.name] = Write(*member);
                } else if constexpr (IsVector<std::decay_t<decltype(member)>>::value) {
                    if (!(f.onlyWhenAny && member.empty())) root[f.name] = Write(member);
                } else if constexpr (std::is_integral_v<std::decay_t<decltype(member)>>) {
                    if (!(f.onlyWhenAny && member == 0)) root[f.name] = Write(member);
                } else {
                    root[f.name] = Write(member);
                }
            };
            (writeOne(field), ...);
        },
        R::JsonFields());
}

template <class T>
nlohmann::ordered_json Write(const T& value) {
    if constexpr (Record<T>) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        WriteFields(value, object);
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (IsVector<T>::value) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& item : value) array.push_back(Write(item));
        return array;
    } else {
        return value;
    }
}

// Reads `json` into `out`; false (and `out` untouched) when the type does not fit.
template <class T>
bool Read(const nlohmann::json& json, T& out) {
    if constexpr (IsOptional<T>::value) {
        typename T::value_type value{};
        if (!Read(json, value)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (Record<T>) {
        if (!json.is_object()) return false;
        T record = out;
        bool whole = true;
        std::apply(
            [&](const auto&... field) {
                auto readOne = [&](const auto& f) {
                    const auto it = json.find(f.name);
                    if (it != json.end() && !Read(*it, record.*f.member)) whole = false;
                };
                (readOne(field), ...);
            },
            T::JsonFields());
        if (whole) out = std::move(record);
        return whole;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return false;
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!Read(json, raw)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (!json.is_number_integer()) return false;
        if (json.is_number_unsigned()) {
            auto v = json.get<uint64_t>();
            if (v > uint64_t(std::numeric_limits<T>::max())) return false;
            out = T(v);
        } else {
            auto v = json.get<int64_t>();
            if (v < int64_t(std::numeric_limits<T>::min()) || v > int64_t(std::numeric_limits<T>::max()))
                return false;
            out = T(v);
        }
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return false;
        out = json.get<std::string>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return false;
        T items;
        for (const auto& item : json) {
            typename T::value_type v{};
            if (!Read(item, v)) return false;
            items.push_back(std::move(v));
        }
        out = std::move(items);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this field type");
    }
}

}  // namespace record_json

template <class Record>
std::string ToJson(const Record& record) {
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    record_json::WriteFields(record, root);
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Fills `record` from `text`. Returns false, leaving the record as it was, when the text is
// not a JSON object. Every member present with the wrong type is named in `problems`.
template <class Record>
bool FromJson(std::string_view text, Record& record, std::vector<std::string>* problems = nullptr) {
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return false;
    std::apply(
        [&](const auto&... field) {
            auto readOne = [&](const auto& f) {
                auto it = root.find(f.name);
                if (it == root.end()) return;
                if (!record_json::Read(*it, record.*f.member) && problems)
                    problems->push_back(std::string("member \"") + f.name + "\" has the wrong type");
            };
            (readOne(field), ...);
        },
        Record::JsonFields());
    return true;
}

// The record's text, followed by every member of `original` that the record does not have,
// as it stood there: a newer version's members outlive a save by this one. Members of an
// original nested deeper than kMaxKeptNesting are not kept.
template <class Record>
std::string ToJsonKeeping(const Record& record, std::string_view original) {
    auto others = nlohmann::ordered_json::parse(original, nullptr, false);
    if (others.is_discarded() || !others.is_object() || others.empty() || JsonNesting(original) > kMaxKeptNesting)
        return ToJson(record);
    std::apply([&](const auto&... field) { (others.erase(field.name), ...); }, Record::JsonFields());
    auto root = nlohmann::ordered_json::parse(ToJson(record));
    for (auto& [key, value] : others.items()) root[key] = std::move(value);
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
