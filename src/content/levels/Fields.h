#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

/// A fault in a level file. Its text names the file and the field.
class LevelFileError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One object of a level file, read field by field. A field without a fallback is required. Whatever is missing, of
/// the wrong type or out of range throws `LevelFileError`.
class Fields {
public:
    struct Range {
        float low, high;
    };
    using Names = std::vector<std::string_view>;

    /// The outermost object of `text`, which is called `file` in errors.
    static Fields Parse(const std::string& file, std::string_view text);

    bool Has(const std::string& key) const;
    float Number(const std::string& key, Range range, std::optional<float> fallback = {}) const;
    int Count(const std::string& key, Range range, std::optional<int> fallback = {}) const;
    std::string Text(const std::string& key, std::optional<std::string> fallback = {}) const;
    /// The position of the field's text in `names`.
    int Choice(const std::string& key, const Names& names, std::optional<int> fallback = {}) const;
    /// The row of `table` whose `name` the field holds.
    template <class Row, std::size_t N>
    const Row& RowOf(const std::string& key, const Row (&table)[N]) const {
        Names names;
        for (const Row& row : table) names.push_back(row.name);
        return table[Choice(key, names)];
    }
    /// Empty when the field is missing.
    std::vector<Fields> List(const std::string& key) const;

    /// Catches misspellings: throws for any field that has not been read, other than a "note".
    void RejectUnread() const;
    [[noreturn]] void Fail(const std::string& key, const std::string& why) const;

private:
    Fields(std::shared_ptr<const nlohmann::json> object, std::string path);
    const nlohmann::json* Find(const std::string& key, bool required) const;

    std::shared_ptr<const nlohmann::json> object_;
    std::string path_;  ///< what precedes a field's name in an error
    std::shared_ptr<std::set<std::string>> read_;
};
