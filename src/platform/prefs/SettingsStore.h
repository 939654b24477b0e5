// The key-value settings store the game keeps its progress in: strings and 32-bit integers by
// key, a default for an absent key, and Save() to flush every change to persistent storage.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    // True when the key holds a string (and not an integer or anything else).
    virtual bool HasString(const std::string& key) const = 0;
    // True when the key holds an integer.
    virtual bool HasInt(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Writes every change to persistent storage before it returns.
    virtual void Save() = 0;

    // What a save writes for a text value that another copy of the game changed too: from the
    // value as this store last read it (empty when absent), its own and the other's.
    using Merger = std::function<std::string(const std::string& base, const std::string& mine, const std::string& theirs)>;
    // What a save that merged tells of the value it wrote, so the game shows it.
    using Merged = std::function<void(const std::string& value)>;
    // A store that another copy of the game can change merges `key` so, and tells `merged`
    // the result after every save (which may come after Save returns); another key that both
    // changed keeps this store's value. A store of its own alone has nothing to merge.
    virtual void MergeWith(const std::string& key, Merger merger, Merged merged) = 0;
};

// Keeps the values in memory only; the base of the file store and the store of tests.
class MemorySettingsStore : public SettingsStore {
public:
    using Value = std::variant<std::string, int32_t>;

    // A key that holds a value of the other kind reads as absent, with the default.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const override;
    void SetInt(const std::string& key, int32_t value) override;
    bool HasKey(const std::string& key) const override;
    bool HasString(const std::string& key) const override;
    bool HasInt(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void Save() override {}
    void MergeWith(const std::string&, Merger, Merged) override {}

    const std::map<std::string, Value>& values() const { return values_; }

protected:
    std::map<std::string, Value> values_;
    bool dirty_ = false;  // changed since the last successful save
};
