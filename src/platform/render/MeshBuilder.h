#pragma once
// Primitive shapes, centred on the origin, with outward normals and counter-clockwise front faces
// as seen from outside in the left-handed world. The world we have no artist for is built from these.

#include "platform/render/Mesh.h"

#include <memory>

namespace Sidestep
{
class MeshBuilder
{
public:
    // Unit cube from -0.5 to 0.5.
    static std::shared_ptr<Mesh> Box();
    // Radius 0.5.
    static std::shared_ptr<Mesh> Sphere(int _Segments = 16, int _Rings = 10);
    // Radius 0.5 along y from -0.5 to 0.5 with capped ends.
    static std::shared_ptr<Mesh> Cylinder(int _Segments = 16);
    // Total height 1 along y, radius 0.5: a cylinder with rounded (half-ellipsoid) ends.
    static std::shared_ptr<Mesh> Capsule(int _Segments = 16, int _Rings = 8);
    // A 1 x 1 square in the xz plane facing +y; uv 0..1 scaled by _UvScale.
    static std::shared_ptr<Mesh> Plane(float _UvScaleX = 1.0f, float _UvScaleZ = 1.0f);
    // The same unit plane cut into _Columns x _Rows equal quads (the same texture placement).
    static std::shared_ptr<Mesh> DividedPlane(int _Columns, int _Rows);
    // That square less the centred rectangle |x| < _HoleX, |z| < _HoleZ (each under 0.5), textured
    // exactly as Plane: ground that something else covers in the middle need not be drawn there.
    static std::shared_ptr<Mesh> PlaneWithHole(float _HoleX, float _HoleZ, float _UvScaleX = 1.0f, float _UvScaleZ = 1.0f);
    // A 1 x 1 square in the xy plane facing -z (towards a camera looking along +z).
    static std::shared_ptr<Mesh> Quad();
    // A flat disc in the xz plane facing +y, radius 0.5.
    static std::shared_ptr<Mesh> Disc(int _Segments = 24);
    // A flat ring in the xz plane facing +y: outer radius 0.5, inner radius _InnerRadius (0 to 0.5).
    static std::shared_ptr<Mesh> Ring(float _InnerRadius, int _Segments = 32);
};
} // namespace Sidestep
