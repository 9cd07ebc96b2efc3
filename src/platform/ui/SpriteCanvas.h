#pragma once
// What a sprite painter draws with: the box the sprite fills (display units, y down), the widget's
// tint, alpha and fill, and vector primitives in the toolkit's own terms. A canvas exists only for the
// length of one painter call; the painter must not keep it.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>

namespace Sidestep
{
struct UIDrawContext;
enum class FillMethod;

using SpritePoint = glm::vec2;
// 8-bit red, green, blue and alpha packed as the toolkit's draw lists take them.
using SpriteColor = std::uint32_t;

constexpr SpriteColor SpriteRgba(int _R, int _G, int _B, int _A)
{
    return (SpriteColor(_A) << 24) | (SpriteColor(_B) << 16) | (SpriteColor(_G) << 8) | SpriteColor(_R);
}
// _Color times _Alpha, packed.
SpriteColor SpriteColorOf(const glm::vec4& _Color, float _Alpha);
// _Color brightened (or darkened) by _Factor, each channel at most 1, then as SpriteColorOf.
SpriteColor SpriteShade(const glm::vec4& _Color, float _Factor, float _Alpha);

class SpriteCanvas
{
public:
    // Polyline and stroke flags; rectangle corner flags.
    static constexpr int c_Closed = 1 << 0;
    static constexpr int c_RoundCornersTop = (1 << 4) | (1 << 5);

    SpriteCanvas(UIDrawContext& _Context, SpritePoint _Min, SpritePoint _Max, const glm::vec4& _Tint, float _Alpha, FillMethod _Fill,
                 float _Amount);

    SpritePoint Min() const { return m_Min; }
    SpritePoint Max() const { return m_Max; }
    const glm::vec4& Tint() const { return m_Tint; }
    float Alpha() const { return m_Alpha; }
    FillMethod Fill() const { return m_Fill; }
    float Amount() const { return m_Amount; }

    void AddLine(SpritePoint _A, SpritePoint _B, SpriteColor _Color, float _Thickness = 1.0f);
    void AddRect(SpritePoint _Min, SpritePoint _Max, SpriteColor _Color, float _Rounding = 0.0f, int _Flags = 0, float _Thickness = 1.0f);
    void AddRectFilled(SpritePoint _Min, SpritePoint _Max, SpriteColor _Color, float _Rounding = 0.0f, int _Flags = 0);
    void AddQuadFilled(SpritePoint _A, SpritePoint _B, SpritePoint _C, SpritePoint _D, SpriteColor _Color);
    void AddTriangleFilled(SpritePoint _A, SpritePoint _B, SpritePoint _C, SpriteColor _Color);
    void AddCircle(SpritePoint _Centre, float _Radius, SpriteColor _Color, int _Segments = 0, float _Thickness = 1.0f);
    void AddCircleFilled(SpritePoint _Centre, float _Radius, SpriteColor _Color, int _Segments = 0);
    void AddConvexPolyFilled(const SpritePoint* _Points, int _Count, SpriteColor _Color);
    void AddPolyline(const SpritePoint* _Points, int _Count, SpriteColor _Color, int _Flags, float _Thickness);
    // Clips what follows to a box, intersected with the current clip when _IntersectCurrent; every
    // push is popped before the painter returns.
    void PushClipRect(SpritePoint _Min, SpritePoint _Max, bool _IntersectCurrent = false);
    void PopClipRect();
    void PathLineTo(SpritePoint _Point);
    void PathArcTo(SpritePoint _Centre, float _Radius, float _From, float _To, int _Segments = 0);
    void PathBezierCubicCurveTo(SpritePoint _B, SpritePoint _C, SpritePoint _D, int _Segments = 0);
    void PathStroke(SpriteColor _Color, int _Flags = 0, float _Thickness = 1.0f);
    void PathFillConvex(SpriteColor _Color);
    // Bold text centred in a box, lines split at '\n'; an outline when _Outline has alpha.
    void Text(std::string_view _Text, SpritePoint _Min, SpritePoint _Max, float _Size, SpriteColor _Color, SpriteColor _Outline = 0);

private:
    UIDrawContext& m_Context;
    SpritePoint m_Min;
    SpritePoint m_Max;
    glm::vec4 m_Tint;
    float m_Alpha;
    FillMethod m_Fill;
    float m_Amount;
};
} // namespace Sidestep
