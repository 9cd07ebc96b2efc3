#pragma once
// The game's sprites in the toolkit's registry (platform/ui/SpriteRegistry.h): the general ones drawn
// here, the shop's tabs and padlock, and every catalogue item's icon from its art entry
// (presentation/ItemArt). Registering again replaces the painters with the same ones.

namespace Sidestep
{
class ItemCatalogue;

class SpriteArt
{
public:
    // The general sprites, the tabs and padlock, the team colours' jersey.
    static void Register();
    // The icon of every item of _Catalogue that has an art entry, under the sprite name its record gives.
    static void RegisterItems(const ItemCatalogue& _Catalogue);
};
} // namespace Sidestep
