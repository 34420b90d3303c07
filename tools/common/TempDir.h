#pragma once

#include <string>

/// A folder that goes away with this object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    void Write(const std::string& file, const std::string& bytes) const;
    /// Empty when there is no such file.
    std::string Read(const std::string& file) const;

private:
    std::string path_;
};
