/*
 * Draws a short celebration over the screen, with every size, colour and position worked out from
 * the time since it began. Build makes all the pieces once and leaves the root inactive; Play
 * fills in the rank, stamps the start and activates the root. Update then redraws each frame and
 * calls Stop when c_Duration is over. The root's active flag is the playing state, and no piece
 * carries motion from one frame to the next, so a new Play simply starts over.
 */
#include "ui/RankUpBurst.h"

#include "core/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ResultScreenParts.h"
#include "ui/UIFactory.h"

#include <algorithm>
#include <cmath>

namespace Sidestep
{
namespace
{
constexpr int c_ConfettiCount = 28;
constexpr float c_PopSeconds = 0.45f;
constexpr float c_FadeSeconds = 0.4f;
constexpr float c_DimAlpha = 0.6f;
constexpr glm::vec4 c_ConfettiColours[] = {
    {1.0f, 0.78f, 0.16f, 1.0f}, {0.26f, 0.78f, 0.33f, 1.0f}, {0.16f, 0.5f, 0.95f, 1.0f}, {0.91f, 0.25f, 0.22f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
};

// A fixed scatter, the same at every rank-up: the screen's look must not draw on the match's generator.
float Scatter(int _Index, int _Salt) { return std::fmod(std::sin(float(_Index * 12.9898f + _Salt * 78.233f)) * 43758.5453f, 1.0f); }
// The remainder of a signed sine lies between -1 and 1, so the absolute value gives 0 up to but
// not including 1. Each property of a piece uses its own salt (1 angle, 2 speed, 3 width, 4
// height, 5 spin) so that they vary apart from each other.
float Unit(int _Index, int _Salt) { return std::abs(Scatter(_Index, _Salt)); }
} // namespace

RankUpBurst* RankUpBurst::Build(Transform& _Parent)
{
    GameObject* root = UIFactory::Fill(_Parent, "RankUpBurst");
    // The screen behind steps back for the moment.
    Image* dim = UIFactory::AddImage(root->GetTransform(), "Dim", {}, {0.02f, 0.04f, 0.12f, c_DimAlpha}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The zero size together with anchors in opposite corners makes the dimming cover the whole
    // parent, whatever its size.
    dim->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // Centred on the result panel, the part of the screen the player reads at that moment.
    GameObject* centre = UIFactory::Node(root->GetTransform(), "Centre", {0.5f, 0.5f}, {0.0f, ResultScreenParts::c_ResultPanelY + 60.0f},
                                         {1080.0f, 900.0f});
    Transform& transform = centre->GetTransform();
    RankUpBurst* burst = root->AddComponent<RankUpBurst>();
    burst->m_Root = root;
    burst->m_Dim = dim;
    // Glow, ring and confetti are created before the emblem and the texts, so that these are drawn
    // on top of them.
    burst->m_Glow = UIFactory::AddImage(transform, "Glow", "Circle", {1.0f, 0.85f, 0.3f, 0.35f}, {0.5f, 0.5f}, {0.0f, 60.0f}, {760.0f, 760.0f});
    burst->m_Ring = UIFactory::AddImage(transform, "Ring", "Ring", Palette::c_Yellow, {0.5f, 0.5f}, {0.0f, 60.0f}, {520.0f, 520.0f});
    for (int i = 0; i < c_ConfettiCount; ++i)
    {
        // The colours repeat every five pieces: piece 5 has the colour of piece 0, and 28 pieces
        // use the first three colours six times and the other two five times.
        const glm::vec4& colour = c_ConfettiColours[i % std::size(c_ConfettiColours)];
        burst->m_Confetti.emplace_back(
            UIFactory::AddImage(transform, "Confetti", {}, colour, {0.5f, 0.5f}, {0.0f, 60.0f}, {22.0f + 14.0f * Unit(i, 3), 30.0f + 10.0f * Unit(i, 4)}));
    }
    burst->m_Emblem = UIFactory::AddImage(transform, "NewRankEmblem", "Rank_Rookie", Palette::c_White, {0.5f, 0.5f}, {0.0f, 80.0f}, {330.0f, 380.0f});
    Text* title = UIFactory::AddText(transform, "RankUpTitle", Tr("RANK_UP"), 120.0f, Palette::c_Yellow, {0.5f, 0.5f}, {0.0f, 370.0f}, {1000.0f, 150.0f});
    title->m_Bold = true;
    title->m_Outline = true;
    Text* name = UIFactory::AddText(transform, "NewRankName", "", 88.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, -200.0f}, {1000.0f, 120.0f});
    name->m_Bold = true;
    name->m_Outline = true;
    burst->m_Title = title;
    burst->m_RankName = name;
    root->SetActive(false);
    return burst;
}

void RankUpBurst::Play(const RankingInfo& _NewRank)
{
    if (Image* emblem = m_Emblem.Get())
        emblem->m_Sprite = _NewRank.SpriteRank;
    if (Text* name = m_RankName.Get())
        name->m_Text = _NewRank.Label();
    // Restarting a burst that is still running needs no more than this new stamp.
    m_StartTime = Time::UnscaledTime();
    if (GameObject* root = m_Root.Get())
        root->SetActive(true);
}

void RankUpBurst::Stop()
{
    if (GameObject* root = m_Root.Get())
        root->SetActive(false);
}

bool RankUpBurst::IsPlaying() const
{
    const GameObject* root = m_Root.Get();
    return root && root->ActiveSelf();
}

void RankUpBurst::Update()
{
    if (!IsPlaying())
        return;
    const float t = Time::UnscaledTime() - m_StartTime;
    if (t >= c_Duration)
    {
        Stop();
        return;
    }
    // OutBack runs a little past 1 before it settles, which gives the emblem and title their
    // overshoot. The min holds the pop at its end value after 0.45 seconds.
    const float pop = Evaluate(Ease::OutBack, std::min(1.0f, t / c_PopSeconds));
    // Full until 2.0 seconds, then down to nothing at 2.4; at 2.2 it is 0.5. The pieces share this
    // factor so they vanish together, except the ring, which has gone by then.
    const float fade = std::clamp((c_Duration - t) / c_FadeSeconds, 0.0f, 1.0f);
    // The dimming comes in over the first 0.2 seconds, holds at 0.6 and leaves with the common
    // fade.
    if (Image* dim = m_Dim.Get())
        dim->m_Color.w = c_DimAlpha * fade * std::min(1.0f, t / 0.2f);
    if (Image* emblem = m_Emblem.Get())
    {
        emblem->m_Scale = glm::vec2(pop);
        emblem->m_Color.w = fade;
    }
    if (Text* title = m_Title.Get())
    {
        title->m_Scale = glm::vec2(pop);
        title->m_Color.w = fade;
    }
    // The name does not pop; it fades in over the time the emblem takes to grow.
    if (Text* name = m_RankName.Get())
        name->m_Color.w = fade * std::min(1.0f, t / c_PopSeconds);
    if (Image* glow = m_Glow.Get())
    {
        // Grows from 0.6 to 1 with the pop, with a steady pulse of 0.05 either way on top.
        glow->m_Scale = glm::vec2(0.6f + 0.4f * pop + 0.05f * std::sin(t * 6.0f));
        glow->m_Color.w = 0.35f * fade;
    }
    if (Image* ring = m_Ring.Get())
    {
        // A shock ring that sweeps out once from the emblem.
        const float sweep = std::min(1.0f, t / 0.7f);
        // From 0.4 to 2 times its size in 0.7 seconds while its alpha falls to 0, where both then
        // stay.
        ring->m_Scale = glm::vec2(0.4f + 1.6f * sweep);
        ring->m_Color.w = 1.0f - sweep;
    }
    // Confetti thrown out from the emblem, then falling.
    for (size_t i = 0; i < m_Confetti.size(); ++i)
    {
        Image* piece = m_Confetti[i].Get();
        if (!piece)
            continue;
        const int index = static_cast<int>(i);
        // Each piece owns an equal slice of the circle, about 12.9 degrees for 28 pieces, and is
        // shifted by less than half a slice, so the ring of confetti looks uneven but leaves no
        // large gap.
        const float angle = 6.2831853f * (float(index) + 0.5f * Unit(index, 1)) / float(m_Confetti.size());
        const float speed = 520.0f + 380.0f * Unit(index, 2);
        const float flight = std::min(t, 1.6f);
        // The distance travelled by a piece that air slows down: quick at first, then levelling
        // off. At speed 520 it nears 236 and has reached about 229 when flight stops at 1.6
        // seconds.
        const float out = speed * (1.0f - std::exp(-2.2f * flight)) / 2.2f;
        // The fall uses the uncapped t, so pieces keep dropping after their outward flight has
        // ended: 260 units at one second, 1040 at two.
        piece->m_Position = glm::vec2(std::cos(angle), std::sin(angle)) * out + glm::vec2(0.0f, 60.0f - 260.0f * t * t);
        // A flat spin: the piece narrows and widens as it turns.
        piece->m_Scale = glm::vec2(std::max(0.15f, std::abs(std::cos(t * (4.0f + 4.0f * Unit(index, 5))))), 1.0f);
        piece->m_Color.w = fade;
    }
}
} // namespace Sidestep
