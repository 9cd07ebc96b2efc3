#pragma once
// Builds the stadium we have no artist for, out of primitives and painted textures: the striped
// pitch with its yard lines, hash marks and numbers, two end zones, goal posts, advertising boards,
// four stands full of crowd, floodlight towers with their glow, the key light and the night sky.
//
// Static scenery is merged into a handful of meshes so that the whole stadium costs about a dozen
// draw calls. Crowd colours come from a fixed hash, never from the engine's generator: the stadium
// must look the same every launch and building it must not move the game's random sequence.

#include "platform/render/RenderSettings.h"

#include <glm/vec4.hpp>

#include <memory>

namespace Sidestep
{
class GameObject;
class Material;

struct PitchDimensions
{
    float m_HalfWidth = 311.0f;       // the playable area's half-width (x)
    float m_HalfLength = 650.0f;      // to the end lines (z)
    float m_TouchdownLineZ = 540.0f;  // the two goal lines; the end zones lie beyond them
};

// Which stadium: the floodlit night bowl, or the same bowl on a summer afternoon with a
// checkerboard-mown field, its own boards and crowd colours and the sun low from the other side.
enum class PitchStyle
{
    Night,
    Day,
};

struct PitchLook
{
    // The end zones' first colours (they are repainted in the teams' colours at each kick-off); the
    // boards and crowd flags keep the stadium's own.
    glm::vec4 m_TeamAEndZone{0.10f, 0.28f, 0.70f, 1.0f}; // team A defends -z
    glm::vec4 m_TeamBEndZone{0.72f, 0.12f, 0.10f, 1.0f};
    PitchStyle m_Style = PitchStyle::Night;
};

class PitchBuilder
{
public:
    struct Result
    {
        GameObject* m_Root = nullptr;
        // The sky, fog and ambient light of this stadium (Build also makes them current).
        RenderSettings m_Settings;
        // The end zones' own materials: recolour them to repaint the end zones.
        std::shared_ptr<Material> m_TeamAEndZone; // the end zone behind team A's goal line (-z)
        std::shared_ptr<Material> m_TeamBEndZone; // (+z)
    };

    static Result Build(const PitchDimensions& _Dimensions = {}, const PitchLook& _Look = {});
};
} // namespace Sidestep
