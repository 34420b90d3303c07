#pragma once

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/EngineTest.h"

/// The analytics journal's records of that kind since the last call, each as its name followed by its parameters.
inline std::vector<std::string> TakeJournal(const TempDir& dataDir, const std::string& kind = "event") {
    std::vector<std::string> records;
    std::istringstream lines(dataDir.Read("analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const auto record = nlohmann::json::parse(line);
        if (record["kind"] == kind) records.push_back(record["name"].get<std::string>() + record["parameters"].dump());
    }
    dataDir.Write("analytics.jsonl", "");
    return records;
}
