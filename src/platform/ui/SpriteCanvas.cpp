/*
 * Passes a sprite painter's drawing calls on to the ImGui draw list of the UIDrawContext, turning
 * each point into an ImVec2 and leaving colours and flags as they are. The canvas holds the
 * context by reference, so the context must outlive it. The box, tint, alpha and fill are only
 * stored for the painter to read; no drawing call here applies them. Path points gather in the
 * draw list until PathStroke or PathFillConvex draws and clears them.
 */
#include "platform/ui/SpriteCanvas.h"

#include "platform/ui/detail/UIDraw.h"

#include <vector>

namespace Sidestep
{
// Four different channel values make a swapped pair fail the build: both sides must give
// 0x04030201.
static_assert(SpriteRgba(1, 2, 3, 4) == IM_COL32(1, 2, 3, 4), "sprite colours are packed as the draw list takes them");
// Flags reach ImGui as plain integers, so these bits must equal its own.
static_assert(SpriteCanvas::c_Closed == ImDrawFlags_Closed && SpriteCanvas::c_RoundCornersTop == ImDrawFlags_RoundCornersTop);
static_assert(sizeof(SpritePoint) == sizeof(ImVec2));

namespace
{
ImVec2 Im(SpritePoint _Point) { return {_Point.x, _Point.y}; }

// Both callers share one buffer, so the pointer holds only until the next call; the draw list
// turns the points into vertices before its own call returns.
const ImVec2* ImPoints(const SpritePoint* _Points, int _Count)
{
    // Painters run on the UI thread one at a time; the buffer only grows.
    static std::vector<ImVec2> s_Points;
    s_Points.resize(static_cast<std::size_t>(_Count));
    for (int k = 0; k < _Count; ++k)
        s_Points[static_cast<std::size_t>(k)] = Im(_Points[k]);
    return s_Points.data();
}
} // namespace

SpriteColor SpriteColorOf(const glm::vec4& _Color, float _Alpha) { return UIDraw::Color(_Color, _Alpha); }
SpriteColor SpriteShade(const glm::vec4& _Color, float _Factor, float _Alpha) { return UIDraw::Shade(_Color, _Factor, _Alpha); }

SpriteCanvas::SpriteCanvas(UIDrawContext& _Context, SpritePoint _Min, SpritePoint _Max, const glm::vec4& _Tint, float _Alpha, FillMethod _Fill,
                           float _Amount)
    : m_Context(_Context), m_Min(_Min), m_Max(_Max), m_Tint(_Tint), m_Alpha(_Alpha), m_Fill(_Fill), m_Amount(_Amount)
{
}

void SpriteCanvas::AddLine(SpritePoint _A, SpritePoint _B, SpriteColor _Color, float _Thickness)
{
    m_Context.m_DrawList->AddLine(Im(_A), Im(_B), _Color, _Thickness);
}
void SpriteCanvas::AddRect(SpritePoint _Min, SpritePoint _Max, SpriteColor _Color, float _Rounding, int _Flags, float _Thickness)
{
    m_Context.m_DrawList->AddRect(Im(_Min), Im(_Max), _Color, _Rounding, _Flags, _Thickness);
}
void SpriteCanvas::AddRectFilled(SpritePoint _Min, SpritePoint _Max, SpriteColor _Color, float _Rounding, int _Flags)
{
    m_Context.m_DrawList->AddRectFilled(Im(_Min), Im(_Max), _Color, _Rounding, _Flags);
}
void SpriteCanvas::AddQuadFilled(SpritePoint _A, SpritePoint _B, SpritePoint _C, SpritePoint _D, SpriteColor _Color)
{
    m_Context.m_DrawList->AddQuadFilled(Im(_A), Im(_B), Im(_C), Im(_D), _Color);
}
void SpriteCanvas::AddTriangleFilled(SpritePoint _A, SpritePoint _B, SpritePoint _C, SpriteColor _Color)
{
    m_Context.m_DrawList->AddTriangleFilled(Im(_A), Im(_B), Im(_C), _Color);
}
void SpriteCanvas::AddCircle(SpritePoint _Centre, float _Radius, SpriteColor _Color, int _Segments, float _Thickness)
{
    m_Context.m_DrawList->AddCircle(Im(_Centre), _Radius, _Color, _Segments, _Thickness);
}
void SpriteCanvas::AddCircleFilled(SpritePoint _Centre, float _Radius, SpriteColor _Color, int _Segments)
{
    m_Context.m_DrawList->AddCircleFilled(Im(_Centre), _Radius, _Color, _Segments);
}
// ImGui fills the shape as a fan, so the points must go round a convex outline in order.
void SpriteCanvas::AddConvexPolyFilled(const SpritePoint* _Points, int _Count, SpriteColor _Color)
{
    m_Context.m_DrawList->AddConvexPolyFilled(ImPoints(_Points, _Count), _Count, _Color);
}
void SpriteCanvas::AddPolyline(const SpritePoint* _Points, int _Count, SpriteColor _Color, int _Flags, float _Thickness)
{
    m_Context.m_DrawList->AddPolyline(ImPoints(_Points, _Count), _Count, _Color, _Flags, _Thickness);
}
// Without _IntersectCurrent the box replaces the current clip, so drawing can reach outside an
// enclosing one until the pop.
void SpriteCanvas::PushClipRect(SpritePoint _Min, SpritePoint _Max, bool _IntersectCurrent)
{
    m_Context.m_DrawList->PushClipRect(Im(_Min), Im(_Max), _IntersectCurrent);
}
void SpriteCanvas::PopClipRect() { m_Context.m_DrawList->PopClipRect(); }
void SpriteCanvas::PathLineTo(SpritePoint _Point) { m_Context.m_DrawList->PathLineTo(Im(_Point)); }
// Angles are in radians and, with y down, grow clockwise: 0 points right, pi/2 down. Zero segments
// lets ImGui choose the count from the radius.
void SpriteCanvas::PathArcTo(SpritePoint _Centre, float _Radius, float _From, float _To, int _Segments)
{
    m_Context.m_DrawList->PathArcTo(Im(_Centre), _Radius, _From, _To, _Segments);
}
// The curve starts at the path's last point, so one must have been added before; _B and _C are
// control points and _D is the end.
void SpriteCanvas::PathBezierCubicCurveTo(SpritePoint _B, SpritePoint _C, SpritePoint _D, int _Segments)
{
    m_Context.m_DrawList->PathBezierCubicCurveTo(Im(_B), Im(_C), Im(_D), _Segments);
}
void SpriteCanvas::PathStroke(SpriteColor _Color, int _Flags, float _Thickness) { m_Context.m_DrawList->PathStroke(_Color, _Flags, _Thickness); }
void SpriteCanvas::PathFillConvex(SpriteColor _Color) { m_Context.m_DrawList->PathFillConvex(_Color); }
void SpriteCanvas::Text(std::string_view _Text, SpritePoint _Min, SpritePoint _Max, float _Size, SpriteColor _Color, SpriteColor _Outline)
{
    UIDraw::TextIn(m_Context, _Text, Im(_Min), Im(_Max), _Size, _Color, TextAlign::Center, _Outline, true);
}
} // namespace Sidestep
