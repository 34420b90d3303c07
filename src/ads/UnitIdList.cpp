/*
 * Turns one joined field into the id list: "a| |b" leaves "a" and "b".
 */
#include "ads/UnitIdList.h"

#include "platform/core/Text.h"

namespace Base::Ads {

void UnitIdList::Read(std::string_view field) {
    ids_ = Split(field, '|');
    std::erase_if(ids_, [](const std::string& id) { return Trim(id).empty(); });
}

}  // namespace Base::Ads
