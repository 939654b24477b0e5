// An ad request: the child-directed tag and string extras (such as "npa" for
// non-personalised ads), made with a builder.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

class AdRequest {
public:
    class Builder {
    public:
        Builder& TagForChildDirectedTreatment(bool childDirected) {
            childDirected_ = childDirected;
            return *this;
        }
        // A later extra with the same key replaces the earlier one.
        Builder& AddExtra(const std::string& key, const std::string& value) {
            extras_[key] = value;
            return *this;
        }
        AdRequest Build() const { return AdRequest(childDirected_, extras_); }

    private:
        std::optional<bool> childDirected_;
        std::map<std::string, std::string> extras_;
    };

    AdRequest() = default;

    // Unset means the publisher did not say; the network then uses its account default.
    std::optional<bool> childDirected() const { return childDirected_; }
    const std::map<std::string, std::string>& extras() const { return extras_; }
    // The extra's value, or none.
    std::optional<std::string> Extra(const std::string& key) const {
        auto it = extras_.find(key);
        return it == extras_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

private:
    AdRequest(std::optional<bool> childDirected, std::map<std::string, std::string> extras)
        : childDirected_(childDirected), extras_(std::move(extras)) {}

    std::optional<bool> childDirected_;
    std::map<std::string, std::string> extras_;
};
