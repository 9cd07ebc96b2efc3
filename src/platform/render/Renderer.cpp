// The forward renderer.
//
// [SECTION] GPU resources: meshes and textures uploaded on first use, dropped with their owners
// [SECTION] Gathering: MeshRenderers into instanced batches
// [SECTION] Shadow map of the key light
// [SECTION] Main pass: opaque, sky, transparent
// [SECTION] Sprites: particles and trails
// [SECTION] Labels

#include "platform/render/Renderer.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/GL.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/TextLabel.h"
#include "platform/render/TrailRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <unordered_map>
#include <vector>

namespace Sidestep
{
namespace
{
// The GL copy of one mesh. m_Version is the mesh version last uploaded, which is how Upload tells
// a changed mesh from an unchanged one; a zero m_Vao marks an entry without GL objects. m_Owner is
// weak so that this cache does not keep a mesh alive: once it expires, CollectGarbage deletes the
// objects.
struct GpuMesh
{
    std::weak_ptr<Mesh> m_Owner;
    uint64_t m_Version = 0;
    GLuint m_Vao = 0;
    GLuint m_VertexBuffer = 0;
    GLuint m_IndexBuffer = 0;
    GLsizei m_IndexCount = 0;
};

// The same arrangement for a texture, with a zero m_Texture marking an entry not yet created.
struct GpuTexture
{
    std::weak_ptr<Texture> m_Owner;
    uint64_t m_Version = 0;
    GLuint m_Texture = 0;
    // An estimate made at upload; TextureBytes adds these up.
    size_t m_Bytes = 0; // with its mipmaps
};

// What one MeshRenderer adds to its batch; laid out as the lit shader's per-instance attributes.
struct Instance
{
    glm::mat4 m_Model;
    glm::vec4 m_Color;
    glm::vec4 m_Params;
};
// Sixteen floats of matrix, four of colour and four of parameters: 96 bytes without padding. The
// array goes to the GPU as raw bytes with this size as its stride, so a new member needs a
// matching attribute in Upload, BindInstances and the shader.
static_assert(sizeof(Instance) == 24 * sizeof(float));

// A run of neighbouring instances that one instanced call can draw: m_Count of them, starting at
// m_First. The main pass and the shadow pass both use it; shadow batches leave the texture null
// and the distance at zero, since depth needs neither.
struct Batch
{
    Mesh* m_Mesh = nullptr;
    Texture* m_Texture = nullptr;
    BlendMode m_Blend = BlendMode::Opaque;
    size_t m_First = 0; // into the frame's instance array
    size_t m_Count = 0;
    float m_Distance = 0.0f; // nearest instance, for ordering transparent batches
};

struct SpriteVertex
{
    glm::vec3 m_Position;
    glm::vec2 m_Uv;
    glm::vec4 m_Color;
};

constexpr GLuint c_InstanceAttribute = 4;
// The low quality sky's grid, as sky.vert lays it out.
constexpr int c_SkyGridVertices = 6 * 40 * 6;
// The top of the ground (the field lies 0.04 over the surround): flattened shadows lie on it.
constexpr float c_ShadowGroundHeight = 0.04f;
// The longest triangle edge, in world units, whose rim and fog the low level takes at its corners: at
// play distance a player's limbs and the field's low-level cells (PitchBuilder, about 110 across)
// lie below it, the stands' long boxes and the surround's wide quads above it.
constexpr float c_FineEdge = 120.0f;

// Uploads RGBA pixels with every mip level to the bound texture. The levels are averaged here
// rather than by glGenerateMipmap: a software driver compiles a program to draw them, which cost
// tens of milliseconds before the first frame.
void UploadWithMipmaps(const uint8_t* _Pixels, int _Width, int _Height)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _Width, _Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, _Pixels);
    std::vector<uint8_t> level(_Pixels, _Pixels + size_t(_Width) * size_t(_Height) * 4);
    std::vector<uint8_t> next;
    for (int index = 1; _Width > 1 || _Height > 1; ++index)
    {
        const int width = std::max(_Width / 2, 1);
        const int height = std::max(_Height / 2, 1);
        next.assign(size_t(width) * size_t(height) * 4, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                // The 2 x 2 texels beneath, or the 2 x 1 of a side already one texel wide.
                const int x0 = std::min(2 * x, _Width - 1), x1 = std::min(2 * x + 1, _Width - 1);
                const int y0 = std::min(2 * y, _Height - 1), y1 = std::min(2 * y + 1, _Height - 1);
                for (int channel = 0; channel < 4; ++channel)
                {
                    const auto at = [&](int _X, int _Y) { return int(level[(size_t(_Y) * size_t(_Width) + size_t(_X)) * 4 + size_t(channel)]); };
                    next[(size_t(y) * size_t(width) + size_t(x)) * 4 + size_t(channel)] = uint8_t((at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1) + 2) / 4);
                }
            }
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, next.data());
        level.swap(next);
        _Width = width;
        _Height = height;
    }
}

// Whether the settings' floor covers every pixel of the view, between the near and far planes. The
// near and far planes' points are affine in the screen position, so the pixels whose line of sight
// crosses the floor's height between them form a convex set, and where it meets that height is a
// projective image of the screen: if the four corners meet it inside the floor's rectangle (convex),
// every pixel does.
bool FloorFillsView(const glm::mat4& _ViewProjection, const RenderSettings& _Settings)
{
    if (_Settings.m_FloorHalfSize.x <= 0.0f || _Settings.m_FloorHalfSize.y <= 0.0f)
        return false;
    const glm::mat4 inverse = glm::inverse(_ViewProjection);
    // A little inside the edges, so that rounding never opens a gap at the border.
    const glm::vec2 inside = _Settings.m_FloorHalfSize - glm::vec2(0.5f);
    for (const glm::vec2 corner : {glm::vec2(-1.0f, -1.0f), glm::vec2(1.0f, -1.0f), glm::vec2(1.0f, 1.0f), glm::vec2(-1.0f, 1.0f)})
    {
        const glm::vec4 nearPoint = inverse * glm::vec4(corner, -1.0f, 1.0f);
        const glm::vec4 farPoint = inverse * glm::vec4(corner, 1.0f, 1.0f);
        if (nearPoint.w <= 0.0f || farPoint.w <= 0.0f)
            return false;
        const glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
        const glm::vec3 to = glm::vec3(farPoint) / farPoint.w;
        const float height = _Settings.m_FloorHeight;
        if (!(from.y > height + 1e-3f && to.y < height - 1e-3f))
            return false;
        const glm::vec3 hit = from + (to - from) * ((from.y - height) / (from.y - to.y));
        if (std::abs(hit.x) > inside.x || std::abs(hit.z) > inside.y)
            return false;
    }
    return true;
}
} // namespace

struct Renderer::State
{
    ShaderProgram m_Lit;
    ShaderProgram m_LitLow; // loaded when the low quality level is first asked for
    ShaderProgram m_LitLowUntextured; // the same without a texture read, for untextured materials
    ShaderProgram m_LitLowFine; // the rim and the fog at the corners, for finely divided meshes
    ShaderProgram m_LitLowFineUntextured;
    ShaderProgram m_Shadow;
    ShaderProgram m_Sprite;
    ShaderProgram m_Sky;
    ShaderProgram m_SkyLow; // a coloured grid: see sky.vert
    ShaderProgram m_PlanarShadow; // the low level's shadows: casters flattened onto the ground

    // Keyed by the Id of the mesh or texture, not by its address. RenderFrame uploads while
    // gathering and looks entries up again while drawing, so nothing may be erased between the
    // two; CollectGarbage therefore runs at the end of the frame.
    std::unordered_map<uint64_t, GpuMesh> m_Meshes;
    std::unordered_map<uint64_t, GpuTexture> m_Textures;
    GLuint m_InstanceBuffer = 0;
    GLuint m_SpriteBuffer = 0;
    GLuint m_SpriteVao = 0;
    GLuint m_EmptyVao = 0;
    GLuint m_WhiteTexture = 0;
    GLuint m_SoftTexture = 0;

    GLuint m_ShadowTexture = 0;
    GLuint m_ShadowFramebuffer = 0;
    int m_ShadowSize = 0;
    bool m_ShadowHard = false; // read with nearest filtering: one comparison per lookup
    // At the low quality level these replace the textures' own trilinear filtering (a sampler
    // object overrides the wrap mode too, hence one per wrap mode).
    GLuint m_LowSamplerRepeat = 0;
    GLuint m_LowSamplerClamp = 0;

    // Per-frame scratch, kept to avoid reallocating every frame.
    struct Entry
    {
        Mesh* m_Mesh;
        Texture* m_Texture;
        BlendMode m_Blend;
        bool m_Shadow;
        bool m_Visible; // in the view; an entry may be only a shadow caster
        Instance m_Instance;
        float m_Distance;
    };
    // The frame flows through these in order: m_Entries is filled from the scene and sorted, then
    // flattened into m_InstanceData, with m_Batches and m_ShadowBatches naming the ranges to draw.
    std::vector<Entry> m_Entries;
    std::vector<Instance> m_InstanceData;
    std::vector<Batch> m_Batches;
    std::vector<Batch> m_ShadowBatches;
    std::vector<SpriteVertex> m_SpriteData;
    std::vector<std::shared_ptr<void>> m_KeepAlive; // meshes and textures referenced by this frame

    ~State()
    {
        for (auto& [id, mesh] : m_Meshes)
        {
            glDeleteVertexArrays(1, &mesh.m_Vao);
            glDeleteBuffers(1, &mesh.m_VertexBuffer);
            glDeleteBuffers(1, &mesh.m_IndexBuffer);
        }
        for (auto& [id, texture] : m_Textures)
            glDeleteTextures(1, &texture.m_Texture);
        // Names that were never created are still zero here, and GL ignores zero in its delete
        // calls.
        const GLuint buffers[] = {m_InstanceBuffer, m_SpriteBuffer};
        glDeleteBuffers(2, buffers);
        const GLuint arrays[] = {m_SpriteVao, m_EmptyVao};
        glDeleteVertexArrays(2, arrays);
        const GLuint textures[] = {m_WhiteTexture, m_SoftTexture, m_ShadowTexture};
        glDeleteTextures(3, textures);
        if (m_ShadowFramebuffer)
            glDeleteFramebuffers(1, &m_ShadowFramebuffer);
        const GLuint samplers[] = {m_LowSamplerRepeat, m_LowSamplerClamp};
        glDeleteSamplers(2, samplers);
    }

    // [SECTION] GPU resources -----------------------------------------------------------------

    GpuMesh* Upload(Mesh& _Mesh, const std::shared_ptr<Mesh>& _Owner)
    {
        // Creates a zeroed entry for a mesh seen for the first time. Pointers to map entries
        // survive a rehash, so the returned one stays good until CollectGarbage erases the entry.
        GpuMesh& gpu = m_Meshes[_Mesh.Id()];
        if (gpu.m_Vao && gpu.m_Version == _Mesh.Version())
            return &gpu;
        // The vertex layout is recorded in the vertex array once; a later version of the mesh only
        // replaces the buffer contents.
        if (!gpu.m_Vao)
        {
            glGenVertexArrays(1, &gpu.m_Vao);
            glGenBuffers(1, &gpu.m_VertexBuffer);
            glGenBuffers(1, &gpu.m_IndexBuffer);
            glBindVertexArray(gpu.m_Vao);
            glBindBuffer(GL_ARRAY_BUFFER, gpu.m_VertexBuffer);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, m_Position));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, m_Normal));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, m_Uv));
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, m_Tint));
            // The index buffer binding is stored in the vertex array bound above, so drawing needs
            // no more than that vertex array.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.m_IndexBuffer);
            for (GLuint i = 0; i < 6; ++i)
            {
                // Only enabled here, advancing once per instance rather than per vertex. Their
                // pointers are left to BindInstances, since the offset differs from batch to
                // batch.
                glEnableVertexAttribArray(c_InstanceAttribute + i);
                glVertexAttribDivisor(c_InstanceAttribute + i, 1);
            }
        }
        // Bound again for the case where the objects already existed. This restores the mesh's own
        // index buffer for the second upload below, but not the array buffer, which is not vertex
        // array state and has to be bound by hand.
        glBindVertexArray(gpu.m_Vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.m_VertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_Mesh.Vertices().size() * sizeof(MeshVertex)), _Mesh.Vertices().data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_Mesh.Indices().size() * sizeof(uint32_t)), _Mesh.Indices().data(), GL_STATIC_DRAW);
        // Unbound so that a later index buffer binding cannot alter this mesh's vertex array.
        glBindVertexArray(0);
        gpu.m_IndexCount = GLsizei(_Mesh.Indices().size());
        // Recorded after the upload, so the next call with the same version returns early.
        gpu.m_Version = _Mesh.Version();
        gpu.m_Owner = _Owner;
        return &gpu;
    }

    GLuint Upload(Texture& _Texture, const std::shared_ptr<Texture>& _Owner)
    {
        GpuTexture& gpu = m_Textures[_Texture.Id()];
        if (gpu.m_Texture && gpu.m_Version == _Texture.Version())
            return gpu.m_Texture;
        if (!gpu.m_Texture)
            glGenTextures(1, &gpu.m_Texture);
        glBindTexture(GL_TEXTURE_2D, gpu.m_Texture);
        UploadWithMipmaps(_Texture.Pixels().data(), _Texture.Width(), _Texture.Height());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        const GLint wrap = _Texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        gpu.m_Version = _Texture.Version();
        gpu.m_Owner = _Owner;
        gpu.m_Bytes = size_t(_Texture.Width()) * size_t(_Texture.Height()) * 4 * 4 / 3;
        return gpu.m_Texture;
    }

    // A mesh's bounding sphere in its own space, with the version of the mesh it was measured
    // from.
    struct MeshSphere
    {
        uint64_t m_Version = 0;
        glm::vec3 m_Center{0.0f};
        float m_Radius = 0.0f;
    };
    std::unordered_map<uint64_t, MeshSphere> m_Spheres;

    // Whether a mesh placed by _Model may throw a shadow inside the light's box (half size _HalfSize,
    // depth four times that either way). A bounding sphere test: a caster wholly outside adds nothing
    // to the map, so leaving it out changes no pixel and spares the rasteriser its triangles.
    bool InShadowBox(const Mesh& _Mesh, const glm::mat4& _Model, const glm::mat4& _LightViewProjection, float _HalfSize)
    {
        const MeshSphere& sphere = Sphere(_Mesh);
        const float scale = std::max({glm::length(glm::vec3(_Model[0])), glm::length(glm::vec3(_Model[1])), glm::length(glm::vec3(_Model[2]))});
        const glm::vec4 centre = _LightViewProjection * (_Model * glm::vec4(sphere.m_Center, 1.0f));
        // The box is an orthographic projection: x and y span 2 * _HalfSize, z 8 * _HalfSize.
        const float across = sphere.m_Radius * scale / _HalfSize * 1.01f + 1e-3f;
        const float along = across * 0.25f;
        return std::abs(centre.x) <= 1.0f + across && std::abs(centre.y) <= 1.0f + across && std::abs(centre.z) <= 1.0f + along;
    }

    struct MeshEdge
    {
        uint64_t m_Version = 0;
        glm::vec3 m_Longest{0.0f}; // per axis, over all edges: the box every edge fits in
    };
    std::unordered_map<uint64_t, MeshEdge> m_Edges;

    glm::vec3 LongestEdge(const Mesh& _Mesh)
    {
        MeshEdge& edge = m_Edges[_Mesh.Id()];
        if (edge.m_Version != _Mesh.Version())
        {
            edge.m_Longest = glm::vec3(0.0f);
            const std::vector<MeshVertex>& vertices = _Mesh.Vertices();
            const std::vector<uint32_t>& indices = _Mesh.Indices();
            for (size_t i = 0; i + 2 < indices.size(); i += 3)
                for (size_t corner = 0; corner < 3; ++corner)
                {
                    const glm::vec3& from = vertices[indices[i + corner]].m_Position;
                    const glm::vec3& to = vertices[indices[i + (corner + 1) % 3]].m_Position;
                    edge.m_Longest = glm::max(edge.m_Longest, glm::abs(to - from));
                }
            edge.m_Version = _Mesh.Version();
        }
        return edge.m_Longest;
    }

    // Whether every triangle of a batch is small enough in the world for the rim and the fog to be
    // taken at its corners (lit.vert's VERTEX_RIM_FOG) with no change the eye could see: the longest
    // edge of its mesh as each instance stretches it (exact for placements that rotate and scale).
    bool Fine(const Batch& _Batch)
    {
        const glm::vec3 longest = LongestEdge(*_Batch.m_Mesh);
        for (size_t i = _Batch.m_First; i < _Batch.m_First + _Batch.m_Count; ++i)
        {
            const glm::mat4& model = m_InstanceData[i].m_Model;
            const glm::vec3 stretched(glm::length(glm::vec3(model[0])) * longest.x, glm::length(glm::vec3(model[1])) * longest.y, glm::length(glm::vec3(model[2])) * longest.z);
            if (glm::length(stretched) > c_FineEdge)
                return false;
        }
        return true;
    }

    // Whether a caster placed by _Model may darken a pixel of the view with its shadow flattened along
    // _LightForward onto the ground: the bounding sphere of that shadow against the view's planes. A
    // point of the caster's sphere (centre c, radius r) lands within r * (1 + 1 / |L.y|) of where c
    // lands (above or below the ground), so a shadow sphere wholly outside holds no pixel of the
    // shadow: leaving the caster out changes nothing, and spares the rasteriser the triangles of
    // players out of sight.
    bool FlatShadowInView(const Mesh& _Mesh, const glm::mat4& _Model, const glm::vec3& _LightForward, const std::array<glm::vec4, 6>& _Planes)
    {
        const MeshSphere& sphere = Sphere(_Mesh);
        const float scale = std::max({glm::length(glm::vec3(_Model[0])), glm::length(glm::vec3(_Model[1])), glm::length(glm::vec3(_Model[2]))});
        const glm::vec3 centre(_Model * glm::vec4(sphere.m_Center, 1.0f));
        const float down = std::abs(_LightForward.y);
        // As planar_shadow.vert lays a point down: along the light, or straight up from below the ground.
        glm::vec3 landed = centre - _LightForward * (std::max(centre.y - c_ShadowGroundHeight, 0.0f) / _LightForward.y);
        landed.y = c_ShadowGroundHeight;
        const float radius = sphere.m_Radius * scale * (1.0f + 1.0f / down) * 1.01f + 1e-3f;
        for (const glm::vec4& plane : _Planes)
            if (glm::dot(glm::vec3(plane), landed) + plane.w < -radius * glm::length(glm::vec3(plane)))
                return false;
        return true;
    }

    // Whether a mesh placed by _Model may cover a pixel of the view: its bounding sphere against the
    // planes of the view's frustum (_Planes, inward, from the view-projection matrix). A mesh wholly
    // outside draws no pixel, so leaving it out changes nothing but spares its vertices.
    bool InView(const Mesh& _Mesh, const glm::mat4& _Model, const std::array<glm::vec4, 6>& _Planes)
    {
        const MeshSphere& sphere = Sphere(_Mesh);
        const float scale = std::max({glm::length(glm::vec3(_Model[0])), glm::length(glm::vec3(_Model[1])), glm::length(glm::vec3(_Model[2]))});
        const glm::vec3 centre(_Model * glm::vec4(sphere.m_Center, 1.0f));
        const float radius = sphere.m_Radius * scale * 1.01f + 1e-3f;
        for (const glm::vec4& plane : _Planes)
            if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius * glm::length(glm::vec3(plane)))
                return false;
        return true;
    }

    // The smallest box's centre and the farthest vertex from it, per mesh version.
    const MeshSphere& Sphere(const Mesh& _Mesh)
    {
        MeshSphere& sphere = m_Spheres[_Mesh.Id()];
        if (sphere.m_Version != _Mesh.Version())
        {
            glm::vec3 low(std::numeric_limits<float>::max());
            glm::vec3 high(-std::numeric_limits<float>::max());
            for (const MeshVertex& vertex : _Mesh.Vertices())
            {
                low = glm::min(low, vertex.m_Position);
                high = glm::max(high, vertex.m_Position);
            }
            sphere.m_Center = (low + high) * 0.5f;
            sphere.m_Radius = 0.0f;
            for (const MeshVertex& vertex : _Mesh.Vertices())
                sphere.m_Radius = std::max(sphere.m_Radius, glm::length(vertex.m_Position - sphere.m_Center));
            sphere.m_Version = _Mesh.Version();
        }
        return sphere;
    }

    // GPU copies whose mesh or texture is gone; unordered iteration is harmless here (nothing of
    // play depends on which goes first).
    void CollectGarbage()
    {
        // The iterator advances through the value erase returns, since erasing invalidates the one
        // it was given.
        for (auto it = m_Meshes.begin(); it != m_Meshes.end();)
        {
            if (it->second.m_Owner.expired())
            {
                glDeleteVertexArrays(1, &it->second.m_Vao);
                glDeleteBuffers(1, &it->second.m_VertexBuffer);
                glDeleteBuffers(1, &it->second.m_IndexBuffer);
                it = m_Meshes.erase(it);
            }
            else
                ++it;
        }
        for (auto it = m_Textures.begin(); it != m_Textures.end();)
        {
            if (it->second.m_Owner.expired())
            {
                glDeleteTextures(1, &it->second.m_Texture);
                it = m_Textures.erase(it);
            }
            else
                ++it;
        }
    }

    static GLuint MakeTexture(int _Size, bool _Soft)
    {
        std::vector<uint8_t> pixels(size_t(_Size) * size_t(_Size) * 4, 255);
        if (_Soft)
            for (int y = 0; y < _Size; ++y)
                for (int x = 0; x < _Size; ++x)
                {
                    const float dx = (float(x) + 0.5f) / float(_Size) * 2.0f - 1.0f;
                    const float dy = (float(y) + 0.5f) / float(_Size) * 2.0f - 1.0f;
                    const float r = std::min(std::sqrt(dx * dx + dy * dy), 1.0f);
                    const float alpha = std::pow(1.0f - r, 1.6f);
                    pixels[(size_t(y) * size_t(_Size) + size_t(x)) * 4 + 3] = uint8_t(alpha * 255.0f);
                }
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        UploadWithMipmaps(pixels.data(), _Size, _Size);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return texture;
    }

    // Builds the depth texture and its framebuffer on first use and reallocates the texture when
    // the size or the filtering changes. It leaves the shadow framebuffer bound, so the caller has
    // to restore its own.
    void EnsureShadowMap(int _Size, bool _Hard)
    {
        if (m_ShadowSize == _Size && m_ShadowHard == _Hard && m_ShadowTexture)
            return;
        if (!m_ShadowTexture)
            glGenTextures(1, &m_ShadowTexture);
        glBindTexture(GL_TEXTURE_2D, m_ShadowTexture);
        // Storage only: the contents are undefined until the shadow pass clears them.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _Size, _Size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        const GLint filter = _Hard ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // With a compare mode set, a shadow sampler returns the outcome of comparing its reference
        // depth with the stored one. GL_LINEAR then blends neighbouring outcomes into a softer
        // edge, where GL_NEAREST gives a single yes or no.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        if (!m_ShadowFramebuffer)
            glGenFramebuffers(1, &m_ShadowFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_ShadowFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_ShadowTexture, 0);
        const GLenum none = GL_NONE;
        // The framebuffer has depth and no colour image, so drawing to and reading from colour are
        // switched off.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        m_ShadowSize = _Size;
        m_ShadowHard = _Hard;
    }

    // Points the six instance attributes at the batch that starts at _First.
    // glDrawElementsInstanced has no parameter for a first instance, so the offset goes into the
    // pointers instead. These belong to the bound vertex array, so the mesh's own must be bound
    // before this call.
    void BindInstances(size_t _First) const
    {
        glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
        // For _First = 5 the base is 480 bytes; the matrix columns start at 480, 496, 512 and 528,
        // the colour at 544 and the parameters at 560.
        const size_t base = _First * sizeof(Instance);
        for (GLuint column = 0; column < 4; ++column)
            glVertexAttribPointer(c_InstanceAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  (void*)(base + column * sizeof(glm::vec4)));
        glVertexAttribPointer(c_InstanceAttribute + 4, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), (void*)(base + offsetof(Instance, m_Color)));
        glVertexAttribPointer(c_InstanceAttribute + 5, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), (void*)(base + offsetof(Instance, m_Params)));
    }
};

Renderer::Renderer(std::string _ShaderDirectory) : m_State(std::make_unique<State>())
{
    if (_ShaderDirectory.empty())
    {
        // On Android the root is the application's packed assets, addressed by relative paths.
        const std::string root = Resources::Root();
        _ShaderDirectory = root.empty() ? std::string("shaders") : root + "/shaders";
    }
    m_ShaderDirectory = _ShaderDirectory;
    State& state = *m_State;
    glGenBuffers(1, &state.m_InstanceBuffer);
    glGenBuffers(1, &state.m_SpriteBuffer);
    glGenVertexArrays(1, &state.m_EmptyVao);
    glGenVertexArrays(1, &state.m_SpriteVao);
    glBindVertexArray(state.m_SpriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, state.m_SpriteBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), (void*)offsetof(SpriteVertex, m_Position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), (void*)offsetof(SpriteVertex, m_Uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), (void*)offsetof(SpriteVertex, m_Color));
    glBindVertexArray(0);
    state.m_WhiteTexture = State::MakeTexture(4, false);
    state.m_SoftTexture = State::MakeTexture(64, true);
}

// Defaulted here, where State is a complete type, because the unique_ptr needs its destructor.
Renderer::~Renderer() = default;

void Renderer::SetSoftwareRasteriser(bool _Software) { m_SoftwareRasteriser = _Software; }

bool Renderer::UsesPlanarShadows() const { return m_Quality == RenderQuality::Low || m_SoftwareRasteriser; }

void Renderer::SetQuality(RenderQuality _Quality) { m_Quality = _Quality == RenderQuality::Low ? RenderQuality::Low : RenderQuality::High; }

bool Renderer::LoadPrograms()
{
    // Only what the level and the rasteriser draw with is compiled, when first drawn: a software
    // driver spends tens of milliseconds on each program, all of it before the first frame.
    State& state = *m_State;
    if (!m_ShaderError.empty())
        return false;
    const bool low = m_Quality == RenderQuality::Low;
    struct Wanted
    {
        ShaderProgram* m_Program;
        const char* m_Name;
        std::vector<std::string> m_Defines;
        bool m_Needed;
    };
    const Wanted wanted[] = {
        {&state.m_Sprite, "sprite", {}, true},
        {&state.m_Lit, "lit", UsesPlanarShadows() ? std::vector<std::string>{"PLANAR_SHADOWS"} : std::vector<std::string>{}, !low},
        {&state.m_Sky, "sky", {}, !low},
        {&state.m_Shadow, "shadow", {}, !UsesPlanarShadows()},
        {&state.m_LitLow, "lit", {"LOW_QUALITY"}, low},
        {&state.m_LitLowUntextured, "lit", {"LOW_QUALITY", "UNTEXTURED"}, low},
        {&state.m_LitLowFine, "lit", {"LOW_QUALITY", "VERTEX_RIM_FOG"}, low},
        {&state.m_LitLowFineUntextured, "lit", {"LOW_QUALITY", "VERTEX_RIM_FOG", "UNTEXTURED"}, low},
        {&state.m_SkyLow, "sky", {"LOW_QUALITY"}, low},
        {&state.m_PlanarShadow, "planar_shadow", {}, UsesPlanarShadows()},
    };
    for (const Wanted& program : wanted)
    {
        if (!program.m_Needed || program.m_Program->IsValid())
            continue;
        std::string error;
        if (!program.m_Program->Load(m_ShaderDirectory, program.m_Name, error, program.m_Defines))
        {
            m_ShaderError = error;
            Log::Error("Renderer | " + error);
            return false;
        }
    }
    if (!low || state.m_LowSamplerRepeat)
        return true;
    for (auto [sampler, wrap] : {std::pair{&state.m_LowSamplerRepeat, GL_REPEAT}, std::pair{&state.m_LowSamplerClamp, GL_CLAMP_TO_EDGE}})
    {
        glGenSamplers(1, sampler);
        glSamplerParameteri(*sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glSamplerParameteri(*sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_T, wrap);
    }
    return true;
}

size_t Renderer::TextureBytes() const
{
    // Counts four bytes per shadow texel, so a 2048 map adds 16 MiB; before the first shadow pass
    // the size is zero and adds nothing.
    size_t bytes = size_t(m_State->m_ShadowSize) * size_t(m_State->m_ShadowSize) * 4;
    for (const auto& [id, texture] : m_State->m_Textures)
        bytes += texture.m_Bytes;
    return bytes;
}

void Renderer::RenderFrame(int _Width, int _Height)
{
    State& state = *m_State;
    m_DrawCalls = 0;
    m_Instances = 0;
    m_OutOfView = 0;
    m_ShadowCasters = 0;
    m_Particles = 0;
    // The caller's framebuffer; the shadow pass binds its own and we come back to this one.
    GLint targetFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &targetFramebuffer);

    Camera* camera = Camera::Main();
    if (!camera && Engine::HasCurrent())
        camera = Scene::Current().FindObjectOfType<Camera>(false);
    const glm::vec4 background = camera ? camera->BackgroundColor() : glm::vec4(0.05f, 0.07f, 0.12f, 1.0f);
    glViewport(0, 0, _Width, _Height);
    glDepthMask(GL_TRUE);
    glClearColor(background.x, background.y, background.z, 1.0f);
    glClearDepthf(1.0f);
    glClearStencil(0);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!camera || !LoadPrograms())
        return;

    const RenderSettings& settings = RenderSettings::Current();
    const glm::mat4 view = camera->ViewMatrix();
    const glm::mat4 projection = camera->ProjectionMatrix();
    const glm::mat4 viewProjection = projection * view;
    // The frustum's planes (left, right, bottom, top, near, far), facing inwards: row 3 plus or minus row i.
    std::array<glm::vec4, 6> viewPlanes;
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side)
        {
            glm::vec4& plane = viewPlanes[size_t(axis * 2 + side)];
            for (int column = 0; column < 4; ++column)
                plane[column] = viewProjection[column][3] + (side == 0 ? 1.0f : -1.0f) * viewProjection[column][axis];
        }
    const glm::vec3 cameraPosition = camera->GetTransform().Position();
    const glm::vec3 cameraForward = camera->GetTransform().Forward();

    // The key light's box comes first: casters wholly outside it are left out of the shadow pass.
    Light* light = Light::Main();
    glm::vec3 lightForward = light ? light->GetTransform().Forward() : glm::normalize(glm::vec3(0.3f, -1.0f, 0.4f));
    if (glm::length(lightForward) < 1e-4f)
        lightForward = glm::vec3(0.0f, -1.0f, 0.0f);
    lightForward = glm::normalize(lightForward);
    const glm::vec3 lightColor = light ? light->m_Color * light->m_Intensity : glm::vec3(0.9f);
    const bool shadowsWanted = light && light->m_Shadows;
    glm::mat4 lightViewProjection(1.0f);
    const float shadowHalfSize = std::max(settings.m_ShadowHalfSize, 10.0f);
    const int mapSize = std::clamp(m_Quality == RenderQuality::Low ? std::min(settings.m_ShadowMapSize, RenderQualities::c_LowShadowMapSize) : settings.m_ShadowMapSize, 256, 4096);
    if (shadowsWanted)
    {
        // Centred where the camera looks at the ground, snapped to whole texels so that the shadow
        // edges do not crawl as the camera follows the runner.
        glm::vec3 focus = cameraPosition + cameraForward * 150.0f;
        if (cameraForward.y < -0.05f)
            focus = cameraPosition + cameraForward * (-cameraPosition.y / cameraForward.y);
        const float halfSize = shadowHalfSize;
        const float depth = halfSize * 4.0f;
        const glm::vec3 up = std::abs(lightForward.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        glm::mat4 lightView = glm::lookAtLH(glm::vec3(0.0f), lightForward, up);
        const float texel = 2.0f * halfSize / float(mapSize);
        glm::vec3 focusInLight = glm::vec3(lightView * glm::vec4(focus, 1.0f));
        focusInLight.x = std::floor(focusInLight.x / texel) * texel;
        focusInLight.y = std::floor(focusInLight.y / texel) * texel;
        const glm::mat4 projectionLight = glm::orthoLH_NO(focusInLight.x - halfSize, focusInLight.x + halfSize, focusInLight.y - halfSize,
                                                          focusInLight.y + halfSize, focusInLight.z - depth, focusInLight.z + depth);
        lightViewProjection = projectionLight * lightView;
    }

    // Where shadows are flattened onto the ground, a caster counts only if its shadow may show.
    const bool flattenedShadows = shadowsWanted && UsesPlanarShadows() && lightForward.y < -0.1f;

    // [SECTION] Gathering ---------------------------------------------------------------------
    state.m_Entries.clear();
    state.m_KeepAlive.clear();
    for (MeshRenderer* renderer : Scene::Current().FindObjectsOfType<MeshRenderer>(false))
    {
        const std::shared_ptr<Mesh>& mesh = m_Quality == RenderQuality::Low && renderer->GetLowQualityMesh() ? renderer->GetLowQualityMesh() : renderer->GetMesh();
        const std::shared_ptr<Material>& material = renderer->GetMaterial();
        if (!mesh || !material || mesh->Indices().empty())
            continue;
        State::Entry entry;
        entry.m_Mesh = mesh.get();
        entry.m_Texture = material->MainTexture().get();
        entry.m_Blend = material->Blend();
        entry.m_Instance.m_Model = renderer->GetTransform().LocalToWorldMatrix();
        entry.m_Shadow = shadowsWanted && renderer->CastsShadows() && material->Blend() == BlendMode::Opaque &&
                         state.InShadowBox(*mesh, entry.m_Instance.m_Model, lightViewProjection, shadowHalfSize) &&
                         (!flattenedShadows || state.FlatShadowInView(*mesh, entry.m_Instance.m_Model, lightForward, viewPlanes));
        entry.m_Visible = state.InView(*mesh, entry.m_Instance.m_Model, viewPlanes);
        ++m_Instances;
        if (!entry.m_Visible)
            ++m_OutOfView;
        if (entry.m_Shadow)
            ++m_ShadowCasters;
        if (!entry.m_Visible && !entry.m_Shadow)
            continue;
        entry.m_Instance.m_Color = material->Color();
        entry.m_Instance.m_Params = glm::vec4(material->Glossiness(), material->IsUnlit() ? 1.0f : 0.0f, 0.0f, 0.0f);
        entry.m_Distance = glm::dot(glm::vec3(entry.m_Instance.m_Model[3]) - cameraPosition, cameraForward);
        state.m_Entries.push_back(entry);
        state.Upload(*mesh, mesh);
        if (material->MainTexture())
            state.Upload(*material->MainTexture(), material->MainTexture());
    }
    // Batches: equal (blend, mesh, texture) side by side; transparent ones back to front inside.
    std::sort(state.m_Entries.begin(), state.m_Entries.end(), [](const State::Entry& _A, const State::Entry& _B) {
        if (_A.m_Blend != _B.m_Blend)
            return _A.m_Blend < _B.m_Blend;
        if (_A.m_Mesh->Id() != _B.m_Mesh->Id())
            return _A.m_Mesh->Id() < _B.m_Mesh->Id();
        const uint64_t textureA = _A.m_Texture ? _A.m_Texture->Id() : 0;
        const uint64_t textureB = _B.m_Texture ? _B.m_Texture->Id() : 0;
        if (textureA != textureB)
            return textureA < textureB;
        return _A.m_Distance > _B.m_Distance;
    });
    state.m_InstanceData.clear();
    state.m_Batches.clear();
    state.m_ShadowBatches.clear();
    for (const State::Entry& entry : state.m_Entries)
    {
        if (!entry.m_Visible)
            continue;
        Batch* last = state.m_Batches.empty() ? nullptr : &state.m_Batches.back();
        if (!last || last->m_Mesh != entry.m_Mesh || last->m_Texture != entry.m_Texture || last->m_Blend != entry.m_Blend)
        {
            state.m_Batches.push_back({entry.m_Mesh, entry.m_Texture, entry.m_Blend, state.m_InstanceData.size(), 0, entry.m_Distance});
            last = &state.m_Batches.back();
        }
        ++last->m_Count;
        last->m_Distance = std::min(last->m_Distance, entry.m_Distance);
        state.m_InstanceData.push_back(entry.m_Instance);
    }
    // Shadow casters per mesh, whatever their texture, after the main instances in the same buffer.
    for (const State::Entry& entry : state.m_Entries)
    {
        if (!entry.m_Shadow)
            continue;
        Batch* found = nullptr;
        for (Batch& batch : state.m_ShadowBatches)
            if (batch.m_Mesh == entry.m_Mesh)
                found = &batch;
        if (!found)
        {
            state.m_ShadowBatches.push_back({entry.m_Mesh, nullptr, BlendMode::Opaque, 0, 0, 0.0f});
            found = &state.m_ShadowBatches.back();
        }
        ++found->m_Count;
    }
    {
        size_t next = state.m_InstanceData.size();
        for (Batch& batch : state.m_ShadowBatches)
        {
            batch.m_First = next;
            next += batch.m_Count;
            batch.m_Count = 0;
        }
        state.m_InstanceData.resize(next);
        for (const State::Entry& entry : state.m_Entries)
            if (entry.m_Shadow)
                for (Batch& batch : state.m_ShadowBatches)
                    if (batch.m_Mesh == entry.m_Mesh)
                        state.m_InstanceData[batch.m_First + batch.m_Count++] = entry.m_Instance;
    }
    glBindBuffer(GL_ARRAY_BUFFER, state.m_InstanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(state.m_InstanceData.size() * sizeof(Instance)), state.m_InstanceData.data(), GL_STREAM_DRAW);

    // [SECTION] Shadow map --------------------------------------------------------------------
    // The casters, with whichever shadow program is in use (the map's or the flattened one).
    const auto drawShadowCasters = [&] {
        for (const Batch& batch : state.m_ShadowBatches)
        {
            const GpuMesh& gpu = state.m_Meshes[batch.m_Mesh->Id()];
            glBindVertexArray(gpu.m_Vao);
            state.BindInstances(batch.m_First);
            glDrawElementsInstanced(GL_TRIANGLES, gpu.m_IndexCount, GL_UNSIGNED_INT, nullptr, GLsizei(batch.m_Count));
            ++m_DrawCalls;
        }
    };
    const bool shadows = shadowsWanted && !state.m_ShadowBatches.empty();
    // The low level, and any level on a software rasteriser, draws no shadow map: such a rasteriser
    // draws each framebuffer as a pass of its own and cannot start the next before the last is done,
    // so a shadow pass every frame makes the game's thread and the rasteriser wait for each other
    // (the frame took twice as long). The casters are flattened onto the ground in the main pass
    // instead (planar shadows): the ground, where every shadow of play falls, is shadowed as
    // before; players and stands receive none.
    const bool planarShadows = shadows && flattenedShadows;
    const bool shadowMap = shadows && !UsesPlanarShadows();
    if (shadowMap)
    {
        state.EnsureShadowMap(mapSize, m_Quality == RenderQuality::Low);
        glBindFramebuffer(GL_FRAMEBUFFER, state.m_ShadowFramebuffer);
        glViewport(0, 0, state.m_ShadowSize, state.m_ShadowSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        // Thin scenery (flat plates) must cast from both sides. The low level draws the faces
        // towards the light only: for the closed meshes of the game (boxes, capsules, spheres,
        // cylinders) the nearest surface to the light is a front face anyway, so the map is the same
        // for half the triangles.
        if (m_Quality == RenderQuality::Low)
        {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            glFrontFace(GL_CCW);
        }
        else
            glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 2.0f);
        state.m_Shadow.Use();
        state.m_Shadow.Set("u_LightViewProjection", lightViewProjection);
        drawShadowCasters();
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    // [SECTION] Main pass ---------------------------------------------------------------------
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(targetFramebuffer));
    glViewport(0, 0, _Width, _Height);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    const bool low = m_Quality == RenderQuality::Low;
    // The high level's program reads the texture behind a uniform; the low level has a program for
    // each case. A program's uniforms (names it lacks are ignored) are set once a frame.
    ShaderProgram& lit = low ? state.m_LitLow : state.m_Lit;
    ShaderProgram& litUntextured = low ? state.m_LitLowUntextured : state.m_Lit;
    ShaderProgram& litFine = low ? state.m_LitLowFine : state.m_Lit;
    ShaderProgram& litFineUntextured = low ? state.m_LitLowFineUntextured : state.m_Lit;
    for (ShaderProgram* program : {&lit, &litUntextured, &litFine, &litFineUntextured})
    {
        if (!low && program != &lit)
            break; // the high level has one program

        program->Use();
        program->Set("u_ViewProjection", viewProjection);
        program->Set("u_LightViewProjection", lightViewProjection);
        program->Set("u_LightDirection", -lightForward);
        program->Set("u_LightColor", lightColor);
        program->Set("u_AmbientSky", settings.m_AmbientSky);
        program->Set("u_AmbientGround", settings.m_AmbientGround);
        program->Set("u_CameraPosition", cameraPosition);
        program->Set("u_FogColor", settings.m_FogColor);
        program->Set("u_FogRange", glm::vec2(settings.m_FogStart, settings.m_FogEnd));
        program->Set("u_HasShadows", shadowMap ? 1 : 0);
        program->Set("u_ShadowStrength", light ? std::clamp(light->m_ShadowStrength, 0.0f, 1.0f) : 0.0f);
        program->Set("u_ShadowTexel", 1.0f / float(std::max(state.m_ShadowSize, 1)));
        program->Set("u_Texture", 0);
        program->Set("u_ShadowMap", 1);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap ? state.m_ShadowTexture : 0);
    glActiveTexture(GL_TEXTURE0);

    // Opaque first (the sort put them first), then transparent batches from far to near.
    std::vector<const Batch*> order;
    order.reserve(state.m_Batches.size());
    for (const Batch& batch : state.m_Batches)
        order.push_back(&batch);
    std::stable_sort(order.begin(), order.end(), [](const Batch* _A, const Batch* _B) {
        const bool opaqueA = _A->m_Blend == BlendMode::Opaque;
        const bool opaqueB = _B->m_Blend == BlendMode::Opaque;
        if (opaqueA != opaqueB)
            return opaqueA;
        return !opaqueA && _A->m_Distance > _B->m_Distance;
    });
    // The sky goes in after the opaque batches, at the far plane, so that only the pixels nothing
    // covers pay for its shader (a software rasteriser skips the rest on the depth test); blended
    // batches come after it, as they must lie over it.
    // After the opaque batches (the ground's depth is in) and before the sky and anything blended. The
    // stencil lets each pixel be darkened once where casters overlap. The lit ground times u_Keep is
    // the ground without the key light's shadowed share: the ground faces straight up, so its ambient
    // and direct light are the same everywhere and u_Keep is one colour for the frame.
    const auto drawPlanarShadows = [&] {
        if (!planarShadows)
            return;
        const float strength = light ? std::clamp(light->m_ShadowStrength, 0.0f, 1.0f) : 0.0f;
        const glm::vec3 direct = lightColor * std::max(-lightForward.y, 0.0f);
        const glm::vec3 sunlit = settings.m_AmbientSky + direct;
        const glm::vec3 shadowed = settings.m_AmbientSky + direct * (1.0f - strength);
        const glm::vec3 keep = glm::clamp(shadowed / glm::max(sunlit, glm::vec3(1e-4f)), 0.0f, 1.0f);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        glDepthMask(GL_FALSE);
        // A closed caster's shadow is the shadow of its faces towards the light; flattened along the
        // light and seen from above, those keep their counter-clockwise turn, so culling back faces
        // halves the triangles and changes no pixel.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glEnable(GL_BLEND);
        glBlendColor(keep.x, keep.y, keep.z, 1.0f);
        glBlendFunc(GL_ONE, GL_CONSTANT_COLOR);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -2.0f);
        ShaderProgram& planar = state.m_PlanarShadow;
        planar.Use();
        planar.Set("u_ViewProjection", viewProjection);
        planar.Set("u_LightForward", lightForward);
        planar.Set("u_GroundHeight", c_ShadowGroundHeight);
        planar.Set("u_Keep", keep);
        planar.Set("u_AmbientSky", settings.m_AmbientSky);
        planar.Set("u_CameraPosition", cameraPosition);
        planar.Set("u_FogColor", settings.m_FogColor);
        planar.Set("u_FogRange", glm::vec2(settings.m_FogStart, settings.m_FogEnd));
        drawShadowCasters();
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_BLEND);
        glDisable(GL_STENCIL_TEST);
        glEnable(GL_CULL_FACE);
    };
    bool skyDrawn = false;
    const bool skyHidden = FloorFillsView(viewProjection, settings);
    const auto drawSky = [&] {
        drawPlanarShadows();
        skyDrawn = true;
        if (skyHidden)
            return;
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        ShaderProgram& sky = low ? state.m_SkyLow : state.m_Sky;
        sky.Use();
        sky.Set("u_InverseViewProjection", glm::inverse(viewProjection));
        sky.Set("u_CameraPosition", cameraPosition);
        sky.Set("u_SkyTop", settings.m_SkyTop);
        sky.Set("u_SkyHorizon", settings.m_SkyHorizon);
        sky.Set("u_FogColor", settings.m_FogColor);
        glBindVertexArray(state.m_EmptyVao);
        glDrawArrays(GL_TRIANGLES, 0, low ? c_SkyGridVertices : 3);
        ++m_DrawCalls;
        glEnable(GL_CULL_FACE);
    };
    for (const Batch* batch : order)
    {
        const bool opaque = batch->m_Blend == BlendMode::Opaque;
        if (!opaque && !skyDrawn)
            drawSky();
        glDepthMask(opaque ? GL_TRUE : GL_FALSE);
        if (opaque)
            glDisable(GL_BLEND);
        else
        {
            glEnable(GL_BLEND);
            if (batch->m_Blend == BlendMode::Additive)
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        const GpuMesh& gpu = state.m_Meshes[batch->m_Mesh->Id()];
        const bool fine = low && state.Fine(*batch);
        ShaderProgram& program = batch->m_Texture ? (fine ? litFine : lit) : (fine ? litFineUntextured : litUntextured);
        program.Use();
        program.Set("u_HasTexture", batch->m_Texture ? 1 : 0);
        if (batch->m_Texture)
        {
            glBindTexture(GL_TEXTURE_2D, state.m_Textures[batch->m_Texture->Id()].m_Texture);
            // Low: read from the nearest mip level only, half the texel fetches of trilinear.
            if (m_Quality == RenderQuality::Low)
                glBindSampler(0, batch->m_Texture->Repeats() ? state.m_LowSamplerRepeat : state.m_LowSamplerClamp);
        }
        glBindVertexArray(gpu.m_Vao);
        state.BindInstances(batch->m_First);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.m_IndexCount, GL_UNSIGNED_INT, nullptr, GLsizei(batch->m_Count));
        ++m_DrawCalls;
    }
    if (!skyDrawn)
        drawSky();

    // [SECTION] Sprites -----------------------------------------------------------------------
    const glm::vec3 right = camera->GetTransform().Right();
    const glm::vec3 up = camera->GetTransform().Up();
    for (BlendMode blend : {BlendMode::Alpha, BlendMode::Additive})
    {
        state.m_SpriteData.clear();
        for (ParticleSystem* system : Scene::Current().FindObjectsOfType<ParticleSystem>(false))
        {
            if (system->Settings().m_Blend != blend)
                continue;
            for (const Particle& particle : system->Particles())
            {
                const glm::vec3 centre = system->WorldPosition(particle);
                const float half = system->SizeAt(particle) * 0.5f;
                const glm::vec4 color = system->ColorAt(particle);
                const glm::vec3 corners[4] = {centre + (-right - up) * half, centre + (right - up) * half, centre + (right + up) * half,
                                              centre + (-right + up) * half};
                const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                for (int corner : {0, 1, 2, 0, 2, 3})
                    state.m_SpriteData.push_back({corners[corner], uvs[corner], color});
                ++m_Particles;
            }
        }
        for (TrailRenderer* trail : Scene::Current().FindObjectsOfType<TrailRenderer>(false))
        {
            const auto& points = trail->Points();
            if (trail->m_Blend != blend || points.size() < 2)
                continue;
            // A ribbon across the camera's view; its soft edges come from the middle column of
            // the round sprite texture.
            for (size_t i = 0; i + 1 < points.size(); ++i)
            {
                glm::vec3 ends[2][2];
                glm::vec4 colors[2];
                for (size_t k = 0; k < 2; ++k)
                {
                    const TrailPoint& point = points[i + k];
                    const float t = std::clamp(point.m_Age / std::max(trail->m_Time, 1e-4f), 0.0f, 1.0f);
                    const glm::vec3 along = points[std::min(i + 1, points.size() - 1)].m_Position - points[i].m_Position;
                    glm::vec3 side = glm::cross(along, point.m_Position - cameraPosition);
                    side = glm::length(side) > 1e-6f ? glm::normalize(side) : right;
                    const float width = glm::mix(trail->m_StartWidth, trail->m_EndWidth, t) * 0.5f;
                    ends[k][0] = point.m_Position - side * width;
                    ends[k][1] = point.m_Position + side * width;
                    colors[k] = glm::mix(trail->m_StartColor, trail->m_EndColor, t);
                }
                const SpriteVertex quad[4] = {{ends[0][0], {0.5f, 0.0f}, colors[0]}, {ends[0][1], {0.5f, 1.0f}, colors[0]},
                                              {ends[1][1], {0.5f, 1.0f}, colors[1]}, {ends[1][0], {0.5f, 0.0f}, colors[1]}};
                for (int corner : {0, 1, 2, 0, 2, 3})
                    state.m_SpriteData.push_back(quad[corner]);
            }
        }
        if (state.m_SpriteData.empty())
            continue;
        glEnable(GL_BLEND);
        if (blend == BlendMode::Additive)
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        state.m_Sprite.Use();
        state.m_Sprite.Set("u_ViewProjection", viewProjection);
        state.m_Sprite.Set("u_Texture", 0);
        glBindTexture(GL_TEXTURE_2D, state.m_SoftTexture);
        glBindVertexArray(state.m_SpriteVao);
        glBindBuffer(GL_ARRAY_BUFFER, state.m_SpriteBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(state.m_SpriteData.size() * sizeof(SpriteVertex)), state.m_SpriteData.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(state.m_SpriteData.size()));
        ++m_DrawCalls;
    }

    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindSampler(0, 0);
    state.CollectGarbage();
}

// [SECTION] Labels ----------------------------------------------------------------------------
void Renderer::DrawLabels(float _PixelsPerPointX, float _PixelsPerPointY)
{
    Camera* camera = Camera::Main();
    if (!camera || !Engine::HasCurrent())
        return;
    // Needs an open ImGui frame, as the text is queued in its background list and appears when
    // that frame is rendered.
    ImDrawList* drawList = ImGui::GetBackgroundDrawList();
    ImFont* font = ImGui::GetFont();
    const float screenHeight = camera->PixelSize().y;
    for (TextLabel* label : Scene::Current().FindObjectsOfType<TextLabel>(false))
    {
        if (label->m_Text.empty())
            continue;
        const glm::vec3 screen = camera->WorldToScreenPoint(label->GetTransform().Position() + label->m_Offset);
        // Leaves out labels behind the camera or nearer than its near plane.
        if (screen.z <= camera->NearClipPlane())
            continue;
        // Nearer names read larger, far ones shrink (within limits) so that a crowd of labels in the
        // distance does not pile up into one line.
        const float perspective = std::clamp(220.0f / screen.z, 0.55f, 1.25f);
        // Without a height of its own a label takes 2.2% of the screen: 23.8 pixels of 1080, or
        // 13.1 once it is 400 units away.
        const float pixels = (label->m_PixelHeight > 0.0f ? label->m_PixelHeight : screenHeight * 0.022f) * perspective;
        // ImGui works in points, so pixel sizes and positions are divided by the display's scale.
        const float size = pixels / _PixelsPerPointY;
        const ImVec2 extent = font->CalcTextSizeA(size, 1e6f, 0.0f, label->m_Text.c_str());
        // Centres the text on the point and rests its lower edge there. The screen point counts y
        // from the bottom and ImGui from the top, so on a 1080 screen a y of 700 becomes 380.
        const ImVec2 position(screen.x / _PixelsPerPointX - extent.x * 0.5f, (screenHeight - screen.y) / _PixelsPerPointY - extent.y);
        const ImU32 color = ImGui::ColorConvertFloat4ToU32(ImVec4(label->m_Color.x, label->m_Color.y, label->m_Color.z, label->m_Color.w));
        if (label->m_Outline)
        {
            // The outline's alpha follows the label's, 100 at half opacity, so both fade together.
            const ImU32 outline = IM_COL32(0, 0, 0, int(200 * label->m_Color.w));
            for (const ImVec2 offset : {ImVec2(-1, 0), ImVec2(1, 0), ImVec2(0, -1), ImVec2(0, 1)})
                drawList->AddText(font, size, ImVec2(position.x + offset.x, position.y + offset.y), outline, label->m_Text.c_str());
        }
        // Drawn after the four shifted copies, so that it lies on top of them.
        drawList->AddText(font, size, position, color, label->m_Text.c_str());
    }
}
} // namespace Sidestep
