#pragma once

#include <string>
#include <vector>

namespace Base::Ads {

/// The unit ids of one format, tried in turn.
class UnitIdList {
public:
    /// `field` holds one id, or several joined by "|". Blank ones are dropped. The turn is kept.
    void Read(std::string_view field);
    /// Empty when there are none.
    std::string Current() const { return ids_.empty() ? "" : ids_[index_ % ids_.size()]; }
    void MoveOn() { ++index_; }

    std::size_t Count() const { return ids_.size(); }
    std::size_t Index() const { return index_; }

private:
    std::vector<std::string> ids_;
    std::size_t index_ = 0;
};

}  // namespace Base::Ads
