/*
 * Ties each item key to the function that draws its icon and, for balls and player skins, to the
 * look or body number of the model. The table's lambdas capture nothing, so they convert to plain
 * function pointers; each calls one of the three local painters, which pick colours or a pose and
 * leave the shapes to IconShapes. Entries builds the table on its first call and Find searches it
 * by key. PaintJersey stands outside the table and takes its colour from the pen.
 */
#include "presentation/ItemArt.h"

#include <array>
#include <cmath>

namespace Sidestep
{
namespace
{
using namespace IconShapes;

// A ball icon: the football in its leather, laces and (when not 0) stripes.
void BallIcon(const Pen& _Pen, std::array<int, 3> _Leather, std::array<int, 3> _Laces, std::optional<std::array<int, 3>> _Stripes)
{
    // Pen::C applies the pen's alpha and the tint's opacity but not the tint's hue, so a tinted
    // sprite still shows the ball in these colours. An empty _Stripes becomes 0, the value Ball
    // reads as no stripes.
    Ball(_Pen, _Pen.C(_Leather[0], _Leather[1], _Leather[2]), _Pen.C(_Laces[0], _Laces[1], _Laces[2]),
         _Stripes ? _Pen.C((*_Stripes)[0], (*_Stripes)[1], (*_Stripes)[2]) : 0);
}

// "rookie" has no branch of its own: it reaches the last one, as does any unmatched name, so a
// misspelt name shows the plain light bust instead of failing.
void SkinIcon(const Pen& _Pen, std::string_view _Name)
{
    if (_Name == "veteran")
    {
        Bust(_Pen, _Pen.C(120, 125, 135), _Pen.C(70, 80, 100), _Pen.C(40, 40, 40), 0.3f);
        // The shell is a disc of radius 0.24 around y 0.4, so the stripe from 0.16 to 0.64 runs
        // its full height. It has to follow Bust, or the shell would cover it.
        _Pen.m_List->AddLine(_Pen.P(0.5f, 0.16f), _Pen.P(0.5f, 0.64f), _Pen.C(240, 240, 240), _Pen.L(0.04f));
    }
    else if (_Name == "tank")
        Bust(_Pen, _Pen.C(60, 70, 80), _Pen.C(90, 60, 40), _Pen.C(200, 200, 200), 1.0f);
    else if (_Name == "star")
    {
        Bust(_Pen, _Pen.C(250, 200, 40), _Pen.C(200, 60, 60), _Pen.C(255, 255, 255), 0.2f);
        // A star on the shell.
        std::array<SpritePoint, 10> points{};
        for (int k = 0; k < 10; ++k)
        {
            // Ten points 36 degrees apart, starting straight up: even ones are the tips, odd ones
            // the inner corners. Point 0 lies at (0.42, 0.27) of the square.
            const float angle = -c_Pi * 0.5f + float(k) * c_Pi / 5.0f;
            const float r = _Pen.L(k % 2 == 0 ? 0.09f : 0.04f);
            const SpritePoint c = _Pen.P(0.42f, 0.36f);
            points[std::size_t(k)] = SpritePoint(c.x + std::cos(angle) * r, c.y + std::sin(angle) * r);
        }
        // A star is not convex, so it is laid down as five overlapping triangles, each from a tip
        // to two inner corners beyond the centre. For k = 0 these are points 0, 3 and 7; for k = 4
        // they are 8, 1 and 5, where the modulo wraps past the last point.
        for (int k = 0; k < 5; ++k)
            _Pen.m_List->AddTriangleFilled(points[std::size_t(k * 2)], points[std::size_t((k * 2 + 3) % 10)], points[std::size_t((k * 2 + 7) % 10)],
                                           _Pen.C(255, 255, 255));
    }
    else
        Bust(_Pen, _Pen.C(230, 230, 235), _Pen.C(40, 110, 220), _Pen.C(60, 60, 60), 0.0f);
}

// Starts from a standing pose and lets each name replace only the joints that differ, so a change
// to the default also shows in the poses that keep a joint. An unmatched name draws the standing
// figure.
void CelebrationIcon(const Pen& _Pen, std::string_view _Name)
{
    const SpriteColor color = _Pen.C(255, 255, 255);
    // The values follow Pose's declaration order, which runs from hand to hand and then from foot
    // to foot: left hand, left elbow, right elbow, right hand. Swapping a hand with its elbow
    // would still compile and bend the limb wrongly.
    Pose pose{{0.2f, 0.52f}, {0.32f, 0.44f}, {0.68f, 0.44f}, {0.8f, 0.52f},
              {0.36f, 0.94f}, {0.42f, 0.78f}, {0.58f, 0.78f}, {0.64f, 0.94f}};
    if (_Name == "victory")
    {
        // A smaller y is higher: the hands at 0.06 stand above the head, whose centre is at 0.22.
        pose.m_LeftElbow = {0.36f, 0.22f};
        pose.m_LeftHand = {0.26f, 0.06f};
        pose.m_RightElbow = {0.64f, 0.22f};
        pose.m_RightHand = {0.74f, 0.06f};
    }
    else if (_Name == "chicken")
    {
        // The elbows go out and the hands come back to the chest, which makes the wings. The knees
        // spread over the default feet, so the legs bow.
        pose.m_LeftElbow = {0.22f, 0.46f};
        pose.m_LeftHand = {0.42f, 0.42f};
        pose.m_RightElbow = {0.78f, 0.46f};
        pose.m_RightHand = {0.58f, 0.42f};
        pose.m_LeftKnee = {0.34f, 0.78f};
        pose.m_RightKnee = {0.66f, 0.78f};
    }
    else if (_Name == "hiphop")
    {
        pose.m_LeftElbow = {0.3f, 0.3f};
        pose.m_LeftHand = {0.2f, 0.12f};
        pose.m_RightElbow = {0.72f, 0.5f};
        pose.m_RightHand = {0.58f, 0.58f};
        pose.m_RightKnee = {0.7f, 0.72f};
        pose.m_RightFoot = {0.72f, 0.92f};
    }
    else if (_Name == "robot")
    {
        // The forearms are vertical because each hand shares its elbow's x: the left one points up
        // and the right one down.
        pose.m_LeftElbow = {0.24f, 0.36f};
        pose.m_LeftHand = {0.24f, 0.18f};
        pose.m_RightElbow = {0.76f, 0.36f};
        pose.m_RightHand = {0.76f, 0.54f};
        pose.m_LeftKnee = {0.4f, 0.8f};
        pose.m_LeftFoot = {0.4f, 0.94f};
        pose.m_RightKnee = {0.6f, 0.8f};
        pose.m_RightFoot = {0.6f, 0.94f};
    }
    else if (_Name == "thriller")
    {
        // Both arms reach to the right, so the left one crosses the body; its elbow is at x 0.68,
        // past the neck at 0.5.
        pose.m_LeftElbow = {0.68f, 0.36f};
        pose.m_LeftHand = {0.86f, 0.3f};
        pose.m_RightElbow = {0.7f, 0.44f};
        pose.m_RightHand = {0.9f, 0.4f};
        pose.m_LeftKnee = {0.44f, 0.8f};
        pose.m_LeftFoot = {0.34f, 0.94f};
    }
    else if (_Name == "wave")
    {
        pose.m_LeftElbow = {0.3f, 0.4f};
        pose.m_LeftHand = {0.16f, 0.3f};
        pose.m_RightElbow = {0.7f, 0.28f};
        pose.m_RightHand = {0.84f, 0.36f};
        // The wave passing along the arms.
        _Pen.m_List->PathArcTo(_Pen.P(0.5f, 0.12f), _Pen.L(0.36f), c_Pi * 1.1f, c_Pi * 1.9f, 20);
        _Pen.m_List->PathStroke(_Pen.C(120, 200, 255), 0, _Pen.L(0.035f));
    }
    else if (_Name == "jump")
    {
        // Figure applies the lift, so the joints below are given unraised: the feet at 0.86 are
        // drawn at 0.8. The marks under them go straight through the pen, stay at 0.9 to 0.98 and
        // so leave a gap.
        pose.m_Lift = 0.06f;
        pose.m_LeftElbow = {0.3f, 0.24f};
        pose.m_LeftHand = {0.22f, 0.1f};
        pose.m_RightElbow = {0.7f, 0.24f};
        pose.m_RightHand = {0.78f, 0.1f};
        pose.m_LeftKnee = {0.34f, 0.7f};
        pose.m_LeftFoot = {0.4f, 0.86f};
        pose.m_RightKnee = {0.66f, 0.7f};
        pose.m_RightFoot = {0.6f, 0.86f};
        for (float x : {0.38f, 0.5f, 0.62f})
            _Pen.m_List->AddLine(_Pen.P(x, 0.9f), _Pen.P(x, 0.98f), _Pen.C(120, 200, 255), _Pen.L(0.025f));
    }
    // Drawn last, so the figure lies over any marks made by its branch.
    Figure(_Pen, pose, color);
}
} // namespace

// [SECTION] The table
// One entry per item, in any order. A ball's look: name, leather, glossiness, glowing, laces, stripes,
// stripe width, centre band, trail start and end colours, trail time.
const std::vector<ItemArtEntry>& ItemArt::Entries()
{
    // Built once, on the first call, and constant afterwards, so pointers into it stay valid while
    // the program runs. Icon colours are integers from 0 to 255 and model colours are floats from
    // 0 to 1; they are separate values, so a recolour has to change both. Ball entries leave
    // m_Body at its default of none. Body 0 is a real body, so test whether m_Body holds a value,
    // not whether it is zero.
    static const std::vector<ItemArtEntry> s_Entries = {
        {"ball_classic", [](const Pen& _Pen) { BallIcon(_Pen, {140, 72, 30}, {255, 255, 255}, std::nullopt); },
         BallLook{"Classic", {0.50f, 0.24f, 0.10f, 1.0f}, 0.6f, false, {0.96f, 0.95f, 0.92f, 1.0f}, {0.96f, 0.95f, 0.92f, 1.0f}, 0.5f, false,
                  {1.0f, 0.95f, 0.75f, 0.55f}, {1.0f, 0.7f, 0.3f, 0.0f}, 0.3f}},
        {"ball_retro", [](const Pen& _Pen) { BallIcon(_Pen, {196, 140, 84}, {255, 250, 235}, std::array{255, 250, 235}); },
         BallLook{"Retro", {0.82f, 0.62f, 0.38f, 1.0f}, 0.25f, false, {0.20f, 0.12f, 0.06f, 1.0f}, {0.30f, 0.14f, 0.06f, 1.0f}, 0.8f, true,
                  {0.95f, 0.85f, 0.65f, 0.45f}, {0.6f, 0.4f, 0.2f, 0.0f}, 0.3f}},
        {"ball_neon", [](const Pen& _Pen) { BallIcon(_Pen, {120, 255, 70}, {30, 40, 30}, std::array{255, 60, 200}); },
         BallLook{"Neon", {0.55f, 1.0f, 0.20f, 1.0f}, 0.9f, true, {0.10f, 0.10f, 0.12f, 1.0f}, {1.0f, 0.20f, 0.85f, 1.0f}, 0.7f, false,
                  {1.0f, 0.25f, 0.90f, 0.85f}, {0.3f, 1.0f, 0.2f, 0.0f}, 0.55f}},
        {"ball_gold", [](const Pen& _Pen) { BallIcon(_Pen, {240, 190, 40}, {255, 255, 255}, std::array{180, 120, 10}); },
         BallLook{"Gold", {0.98f, 0.76f, 0.22f, 1.0f}, 1.0f, false, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.95f, 0.80f, 1.0f}, 0.35f, false,
                  {1.0f, 0.85f, 0.30f, 0.75f}, {1.0f, 0.6f, 0.1f, 0.0f}, 0.4f}},
        {"ball_juke", [](const Pen& _Pen) { BallIcon(_Pen, {130, 70, 210}, {255, 230, 70}, std::array{255, 230, 70}); },
         BallLook{"Juke", {0.10f, 0.45f, 0.95f, 1.0f}, 0.8f, false, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 0.9f, true,
                  {0.30f, 0.95f, 1.0f, 0.80f}, {0.1f, 0.4f, 1.0f, 0.0f}, 0.6f}},
        {"ball_shadow", [](const Pen& _Pen) { BallIcon(_Pen, {40, 42, 50}, {230, 40, 50}, std::nullopt); },
         BallLook{"Shadow", {0.07f, 0.07f, 0.08f, 1.0f}, 0.1f, false, {0.45f, 0.45f, 0.50f, 1.0f}, {0.25f, 0.25f, 0.28f, 1.0f}, 0.5f, false,
                  {0.55f, 0.25f, 0.85f, 0.60f}, {0.1f, 0.0f, 0.2f, 0.0f}, 0.5f}},

        {"skin_rookie", [](const Pen& _Pen) { SkinIcon(_Pen, "rookie"); }, std::nullopt, 0},
        {"skin_veteran", [](const Pen& _Pen) { SkinIcon(_Pen, "veteran"); }, std::nullopt, 1},
        {"skin_tank", [](const Pen& _Pen) { SkinIcon(_Pen, "tank"); }, std::nullopt, 2},
        {"skin_star", [](const Pen& _Pen) { SkinIcon(_Pen, "star"); }, std::nullopt, 3},

        {"celebration_victory", [](const Pen& _Pen) { CelebrationIcon(_Pen, "victory"); }, std::nullopt},
        {"celebration_chicken", [](const Pen& _Pen) { CelebrationIcon(_Pen, "chicken"); }, std::nullopt},
        {"celebration_hiphop", [](const Pen& _Pen) { CelebrationIcon(_Pen, "hiphop"); }, std::nullopt},
        {"celebration_robot", [](const Pen& _Pen) { CelebrationIcon(_Pen, "robot"); }, std::nullopt},
        {"celebration_thriller", [](const Pen& _Pen) { CelebrationIcon(_Pen, "thriller"); }, std::nullopt},
        {"celebration_wave", [](const Pen& _Pen) { CelebrationIcon(_Pen, "wave"); }, std::nullopt},
        {"celebration_jump", [](const Pen& _Pen) { CelebrationIcon(_Pen, "jump"); }, std::nullopt},
    };
    return s_Entries;
}

// A linear search in which the first match wins, so a second entry with the same key would never
// be found. The table keeps ownership of the entry returned.
const ItemArtEntry* ItemArt::Find(std::string_view _Key)
{
    for (const ItemArtEntry& entry : Entries())
        if (entry.m_Key == _Key)
            return &entry;
    return nullptr;
}

// The body takes the full tint; the trim stays white whatever the tint's hue. With a pen alpha of
// 0.5 and an opaque tint the trim's alpha is 114 of 255.
void ItemArt::PaintJersey(const Pen& _Pen) { Jersey(_Pen, _Pen.Tint(), _Pen.C(255, 255, 255, 0.9f)); }
} // namespace Sidestep
