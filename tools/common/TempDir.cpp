/*
 * Ties a uniquely named folder under the system's temporary directory to an object's lifetime, and
 * reads and writes files in it as raw bytes.
 */
#include "common/TempDir.h"

#include <filesystem>
#include <fstream>
#include <sstream>

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "zorv-XXXXXX") {
    // mkdtemp swaps the X's for a unique suffix inside path_ itself.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal instead of throwing from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(const std::string& file, const std::string& bytes) const {
    std::ofstream(path_ + "/" + file, std::ios::binary) << bytes;
}

std::string TempDir::Read(const std::string& file) const {
    std::ostringstream bytes;
    bytes << std::ifstream(path_ + "/" + file, std::ios::binary).rdbuf();
    return bytes.str();
}
