// Builds the JsonNode tree through nlohmann's SAX interface. nlohmann hands integers over as
// values only, so the source text of each number is taken from the input itself: numbers
// arrive in source order, and outside strings the only characters that start a token with a
// digit or '-' are numbers.
#include "platform/json/JsonReader.h"

#include <nlohmann/json.hpp>

// Gives lookup over a parsed tree and builds that tree from parser callbacks. ParseJson runs
// nlohmann's parser over the text with a JsonTreeBuilder, whose callbacks add finished values or
// open and close containers on a stack. Beside the parser, the builder moves its own cursor
// through the same text; every string, key and number must advance it, or later numbers would get
// the wrong source text. A callback that returns false stops the parse, and ParseJson turns that
// into a JsonError.
const JsonNode* JsonNode::Member(std::string_view key) const {
    if (kind_ != Kind::Object) return nullptr;
    // Searches from the back so that the last of several equal keys wins.
    for (size_t i = keys_.size(); i-- > 0;)
        if (keys_[i] == key) return &items_[i];
    return nullptr;
}

size_t JsonNode::Count() const {
    return kind_ == Kind::Array || kind_ == Kind::Object ? items_.size() : 0;
}

// An index out of range throws std::out_of_range, as does any index on a scalar, whose items_ is
// empty.
const JsonNode& JsonNode::Item(size_t i) const { return items_.at(i); }

class JsonTreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit JsonTreeBuilder(std::string_view source) : source_(source) {}

    // Moves the tree out, so it is meant for one call after a successful parse.
    JsonNode Take() { return std::move(root_); }
    const std::string& error() const { return error_; }

    bool null() override { return Add(JsonNode::Kind::Null, "null"); }
    bool boolean(bool v) override { return Add(JsonNode::Kind::Bool, v ? "true" : "false"); }
    bool number_integer(number_integer_t) override { return AddNumber(); }
    bool number_unsigned(number_unsigned_t) override { return AddNumber(); }
    bool number_float(number_float_t, const string_t&) override { return AddNumber(); }
    bool string(string_t& v) override {
        // The parser has already decoded the value; this only keeps digits inside the literal from
        // being taken for a number later.
        SkipString();
        return Add(JsonNode::Kind::String, v);
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(JsonNode::Kind::Object); }
    bool key(string_t& k) override {
        SkipString();
        // Held until the member's value arrives, when Place stores the two together.
        pendingKey_ = k;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonNode::Kind::Array); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        error_ = "invalid JSON at byte " + std::to_string(position) + ": " + ex.what();
        return false;
    }

private:
    // Moves the cursor past the next string literal of the source.
    void SkipString() {
        size_t i = source_.find('"', cursor_);
        if (i == std::string_view::npos) return;
        for (++i; i < source_.size(); ++i) {
            // An escape hides the character after it, so the quote in \" does not end the literal.
            if (source_[i] == '\\') {
                ++i;
            } else if (source_[i] == '"') {
                break;
            }
        }
        cursor_ = i + 1;
    }

    // The next number token of the source, outside strings.
    std::string NextNumberText() {
        // With the cursor at the start of "[-1.5e+3, 20]", this yields "-1.5e+3" and stops at the
        // comma; the next call skips the comma and space and yields "20".
        size_t i = cursor_;
        while (i < source_.size()) {
            char c = source_[i];
            if (c == '-' || (c >= '0' && c <= '9')) break;
            ++i;
        }
        size_t start = i;
        while (i < source_.size()) {
            char c = source_[i];
            bool part = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
            if (!part) break;
            ++i;
        }
        cursor_ = i;
        return std::string(source_.substr(start, i - start));
    }

    bool AddNumber() { return Add(JsonNode::Kind::Number, NextNumberText()); }

    bool Add(JsonNode::Kind kind, std::string text) {
        JsonNode node;
        node.kind_ = kind;
        node.text_ = std::move(text);
        Place(std::move(node));
        return true;
    }

    void Place(JsonNode node) {
        if (stack_.empty()) {
            root_ = std::move(node);
            return;
        }
        JsonNode& parent = *stack_.back();
        // One key goes in for each item, so keys_ and items_ share their indexes, as Member needs.
        if (parent.kind_ == JsonNode::Kind::Object) parent.keys_.push_back(std::move(pendingKey_));
        parent.items_.push_back(std::move(node));
    }

    bool Open(JsonNode::Kind kind) {
        // Checked before the push: 256 containers may be open at once, and the 257th is refused.
        if (stack_.size() >= kMaxDepth) {
            error_ = "JSON nested deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        JsonNode node;
        node.kind_ = kind;
        if (stack_.empty()) {
            root_ = std::move(node);
            stack_.push_back(&root_);
        } else {
            Place(std::move(node));
            // The pointer is taken after the node is in its final place. It stays valid because
            // the parent's items_ cannot grow, and so reallocate, until this child is closed.
            stack_.push_back(&stack_.back()->items_.back());
        }
        return true;
    }

    bool Close() {
        stack_.pop_back();
        return true;
    }

    // Far beyond any game file, and keeps the tree's recursive teardown shallow.
    static constexpr size_t kMaxDepth = 256;

    std::string_view source_;
    size_t cursor_ = 0;
    JsonNode root_;
    std::vector<JsonNode*> stack_;  // open containers; only the innermost one grows
    std::string pendingKey_;
    std::string error_;
};

JsonNode ParseJson(std::string_view text) {
    JsonTreeBuilder builder(text);
    bool ok = nlohmann::json::sax_parse(text, &builder);
    // The builder's message is empty when a callback stopped the parse without setting one, hence
    // the general text.
    if (!ok) throw JsonError(builder.error().empty() ? "invalid JSON" : builder.error());
    return builder.Take();
}
