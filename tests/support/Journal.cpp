/*
 * Reads a test's analytics journal back from its data folder, one JSON object to a line. Each
 * query parses the whole file afresh, filters it by kind and keeps the order of the lines; just
 * the taking one empties the file afterwards.
 */
#include "support/Journal.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "common/TempDir.h"

using nlohmann::json;

namespace {

constexpr const char* kFile = "analytics.jsonl";

std::vector<json> Records(const TempDir& dataDir, const std::string& kind) {
    std::vector<json> records;
    std::istringstream lines(dataDir.Read(kFile));
    for (std::string line; std::getline(lines, line);) {
        json record = json::parse(line);
        if (kind.empty() || record.at("kind") == kind) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

std::vector<std::string> TakeJournal(const TempDir& dataDir, const std::string& kind) {
    std::vector<std::string> taken;
    for (const json& record : Records(dataDir, kind)) {
        taken.push_back(record.at("name").get<std::string>() + record.at("parameters").dump());
    }
    // Empties the whole file, records of other kinds included: after taking events, the properties
    // reported with them can no longer be counted.
    dataDir.Write(kFile, "");
    return taken;
}

std::vector<std::string> JournalNames(const TempDir& dataDir, const std::string& kind) {
    std::vector<std::string> names;
    for (const json& record : Records(dataDir, kind)) names.push_back(record.at("name"));
    return names;
}

int CountInJournal(const TempDir& dataDir, const std::string& name, const std::string& kind) {
    return static_cast<int>(std::ranges::count(JournalNames(dataDir, kind), name));
}
