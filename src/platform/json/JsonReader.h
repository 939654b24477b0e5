// The JSON reader of the level loader: a parsed tree with member lookup, array items and the
// text of every number exactly as the source wrote it (so "1.0", "1e2" and "01" stay visible).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonNode {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind() const { return kind_; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isString() const { return kind_ == Kind::String; }

    // The member named `key` of an object (the last one if the key repeats), or nullptr when
    // this is no object or has no such member.
    const JsonNode* Member(std::string_view key) const;
    // Items of an array, members of an object; 0 for anything else.
    size_t Count() const;
    // Item i of an array (or the value of member i of an object); i < Count().
    const JsonNode& Item(size_t i) const;
    // A number's source text, a string's value, "true"/"false" or "null". Empty for arrays
    // and objects.
    const std::string& Text() const { return text_; }

private:
    friend class JsonTreeBuilder;
    Kind kind_ = Kind::Null;
    std::string text_;
    std::vector<std::string> keys_;  // objects: the key of each item
    std::vector<JsonNode> items_;
};

// Parses standard JSON; throws JsonError naming the position of the first fault.
JsonNode ParseJson(std::string_view text);
