#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EnumNames.h"

/// One object of services.json. Reading never fails: a missing key gives the fallback, and so does a value of the
/// wrong type or out of range, after one error line that names it.
class ServiceSettings {
public:
    /// An empty section.
    ServiceSettings() = default;

    /// Empty when it is missing.
    ServiceSettings Section(std::string_view key) const;
    bool Has(std::string_view key) const;
    std::vector<std::string> Keys() const;

    bool Bool(std::string_view key, bool fallback) const;
    int Int(std::string_view key, int fallback, int low = 0, int high = 1'000'000'000) const;
    double Number(std::string_view key, double fallback, double low = 0, double high = 1e9) const;
    std::string Text(std::string_view key, std::string_view fallback = "") const;
    /// A text, number or boolean, as text.
    std::string Scalar(std::string_view key, std::string_view fallback = "") const;
    /// One of the enum's names.
    template <NamedEnum E>
    E Choice(std::string_view key, E fallback) const {
        return static_cast<E>(IndexAmong(key, NamesOf(fallback), static_cast<int>(fallback)));
    }

private:
    friend class ServicesConfig;
    using Node = std::shared_ptr<const nlohmann::json>;

    ServiceSettings(Node node, std::string path) : node_(std::move(node)), path_(std::move(path)) {}
    const nlohmann::json* Find(std::string_view key) const;
    const nlohmann::json* Checked(std::string_view key, bool isValid, std::string_view expected) const;
    int IndexAmong(std::string_view key, const std::vector<std::string_view>& names, int fallback) const;

    Node node_;
    std::string path_;
};

/// services.json in the player's folder, read at first use in a run: how the local services behave.
/// Without the file, or with a malformed one (one error line), every section is empty.
class ServicesConfig {
public:
    static ServiceSettings Section(std::string_view name);
    /// Takes `json` in place of the file for the rest of the run.
    static void Use(std::string_view json);
};
