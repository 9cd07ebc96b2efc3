#pragma once
// The named sprites image widgets draw. The toolkit holds no art of its own: the game registers its
// painters once at start (the game's builders do), and an image whose name nobody registered draws
// its plain rectangle, which shows that the art is missing without hiding the widget.
//
// A name is looked up exactly first, then among the families (a prefix such as "Flag_", whose painter
// gets the rest of the name), in the order they were added.

#include <functional>
#include <string>
#include <string_view>

namespace Sidestep
{
class SpriteCanvas;

using SpritePainter = std::function<void(SpriteCanvas& _Canvas, std::string_view _Suffix)>;

class SpriteRegistry
{
public:
    // A later registration under the same name replaces the earlier one.
    static void Add(std::string _Name, SpritePainter _Painter);
    static void AddFamily(std::string _Prefix, SpritePainter _Painter);
    static bool Has(std::string_view _Name);
    // The painter _Name finds and the part of the name it is given (empty for an exact name); null
    // when nobody registered the name.
    static const SpritePainter* Find(std::string_view _Name, std::string_view& _Suffix);
    // Paints _Name on _Canvas; false when no painter answers the name.
    static bool Paint(std::string_view _Name, SpriteCanvas& _Canvas);
};
} // namespace Sidestep
