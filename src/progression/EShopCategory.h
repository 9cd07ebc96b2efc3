#pragma once
// The shop's tabs, which are also the categories of items. The values are fixed: the equipped slots of the
// save record are kept in this order and named after the enumerators ("COLOR_equipped" ...). The shop
// screen uses this type as its own category type.

#include <array>
#include <cstdint>
#include <string_view>

namespace Sidestep
{
enum class EShopCategory : int32_t
{
    COLOR = 0,
    CELEBRATION = 1,
    BALL = 2,
    TERRAIN = 3,
    SKIN = 4,
};

inline constexpr std::array<EShopCategory, 5> c_ShopCategories = {
    EShopCategory::COLOR, EShopCategory::CELEBRATION, EShopCategory::BALL, EShopCategory::TERRAIN, EShopCategory::SKIN};

constexpr std::string_view ToString(EShopCategory _Category)
{
    switch (_Category)
    {
    case EShopCategory::COLOR:
        return "COLOR";
    case EShopCategory::CELEBRATION:
        return "CELEBRATION";
    case EShopCategory::BALL:
        return "BALL";
    case EShopCategory::TERRAIN:
        return "TERRAIN";
    case EShopCategory::SKIN:
        return "SKIN";
    }
    return "UNKNOWN";
}

static_assert(static_cast<int>(EShopCategory::SKIN) == 4 && c_ShopCategories.size() == 5);
} // namespace Sidestep
