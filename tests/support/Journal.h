#pragma once

#include <string>
#include <vector>

class TempDir;

// What the game has reported to the analytics journal. A kind is "event", "property" or "attribution".

/// The records of that kind since the last call, each as its name followed by its parameters.
std::vector<std::string> TakeJournal(const TempDir& dataDir, const std::string& kind = "event");
/// The names of the records, oldest first; of every kind unless one is given.
std::vector<std::string> JournalNames(const TempDir& dataDir, const std::string& kind = {});
int CountInJournal(const TempDir& dataDir, const std::string& name, const std::string& kind = {});
