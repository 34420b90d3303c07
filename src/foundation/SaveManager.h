#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace ZorvGame::Ultilities {

enum class DataType { Float, String, Int };

/// One preference, as editing tools describe it.
struct Data {
    std::string dataName;
    DataType dataType = DataType::Float;
    float valueFloat = 0;
    std::string valueString;
    int valueInt = 0;
};

struct DataList {
    std::vector<Data> Datas;
};

/// Holds descriptions of preferences for editing tools. The game does not read it.
class SaveManager : public Component {
public:
    TextureRef Icon;
    std::string dataAccessName;
    std::shared_ptr<DataList> ListDatas;
    std::vector<Data> Datas;
};

}  // namespace ZorvGame::Ultilities
