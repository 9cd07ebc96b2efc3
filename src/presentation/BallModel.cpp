/*
 * Builds a ball's visible model from scaled spheres and boxes under the ball's own object. Build
 * looks the skin up in a fixed style table, makes fresh materials from it, hangs the pieces on a
 * new child through Piece and puts the trail renderer on that same child, where Trail finds it
 * again. The two meshes are made once and shared by every ball, while the materials belong to one
 * build. The z axis runs nose to nose.
 */
#include "presentation/BallModel.h"

#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Sidestep
{
namespace
{
struct BallStyle
{
    const char* m_Name;
    glm::vec4 m_Leather;
    float m_Glossiness;
    // Turns lighting off for the leather and the stripes; the laces stay lit.
    bool m_Glowing;
    glm::vec4 m_Laces;
    glm::vec4 m_Stripes;
    float m_StripeWidth;
    bool m_CentreBand;
    glm::vec4 m_TrailStart;
    // Alpha is 0 in each row of the table, so the tail fades out instead of ending in a hard edge.
    glm::vec4 m_TrailEnd;
    float m_TrailTime;
};

const BallStyle& StyleOf(int _SkinID)
{
    static const BallStyle s_Styles[BallModel::c_Count] = {
        {"Classic", {0.50f, 0.24f, 0.10f, 1.0f}, 0.6f, false, {0.96f, 0.95f, 0.92f, 1.0f}, {0.96f, 0.95f, 0.92f, 1.0f}, 0.5f, false,
         {1.0f, 0.95f, 0.75f, 0.55f}, {1.0f, 0.7f, 0.3f, 0.0f}, 0.3f},
        {"Retro", {0.82f, 0.62f, 0.38f, 1.0f}, 0.25f, false, {0.20f, 0.12f, 0.06f, 1.0f}, {0.30f, 0.14f, 0.06f, 1.0f}, 0.8f, true,
         {0.95f, 0.85f, 0.65f, 0.45f}, {0.6f, 0.4f, 0.2f, 0.0f}, 0.3f},
        {"Neon", {0.55f, 1.0f, 0.20f, 1.0f}, 0.9f, true, {0.10f, 0.10f, 0.12f, 1.0f}, {1.0f, 0.20f, 0.85f, 1.0f}, 0.7f, false,
         {1.0f, 0.25f, 0.90f, 0.85f}, {0.3f, 1.0f, 0.2f, 0.0f}, 0.55f},
        {"Gold", {0.98f, 0.76f, 0.22f, 1.0f}, 1.0f, false, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.95f, 0.80f, 1.0f}, 0.35f, false,
         {1.0f, 0.85f, 0.30f, 0.75f}, {1.0f, 0.6f, 0.1f, 0.0f}, 0.4f},
        {"Juke", {0.10f, 0.45f, 0.95f, 1.0f}, 0.8f, false, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 0.9f, true,
         {0.30f, 0.95f, 1.0f, 0.80f}, {0.1f, 0.4f, 1.0f, 0.0f}, 0.6f},
        {"Shadow", {0.07f, 0.07f, 0.08f, 1.0f}, 0.1f, false, {0.45f, 0.45f, 0.50f, 1.0f}, {0.25f, 0.25f, 0.28f, 1.0f}, 0.5f, false,
         {0.55f, 0.25f, 0.85f, 0.60f}, {0.1f, 0.0f, 0.2f, 0.0f}, 0.5f},
    };
    // The second modulo is for negative ids, whose remainder C++ leaves negative: -1 gives -1 + 6
    // = 5, Shadow, and 7 gives 1, Retro.
    return s_Styles[((_SkinID % BallModel::c_Count) + BallModel::c_Count) % BallModel::c_Count];
}

void Piece(const char* _Name, GameObject* _Model, const std::shared_ptr<Mesh>& _Mesh, const std::shared_ptr<Material>& _Material,
           const glm::vec3& _Position, const glm::vec3& _Scale, bool _CastShadows)
{
    GameObject* piece = GameObject::Create(_Name, &_Model->GetTransform());
    piece->GetTransform().SetLocalPosition(_Position);
    piece->GetTransform().SetLocalScale(_Scale);
    piece->AddComponent<MeshRenderer>(_Mesh, _Material)->SetCastShadows(_CastShadows);
}
} // namespace

GameObject* BallModel::Build(GameObject& _Ball, int _SkinID)
{
    const std::string name = "BallModel" + std::to_string(_SkinID);
    // The name holds the id as passed, so a second build with the same id replaces the first,
    // while a model built for another id stays beside it.
    if (Transform* old = _Ball.GetTransform().Find(name))
        GameObject::Destroy(&old->GetGameObject());
    static const std::shared_ptr<Mesh> s_Sphere = MeshBuilder::Sphere(18, 12);
    static const std::shared_ptr<Mesh> s_Box = MeshBuilder::Box();
    const BallStyle& style = StyleOf(_SkinID);
    auto leather = Material::Create(std::string("BallLeather") + style.m_Name, style.m_Leather);
    leather->SetGlossiness(style.m_Glossiness);
    leather->SetUnlit(style.m_Glowing);
    auto laces = Material::Create(std::string("BallLaces") + style.m_Name, style.m_Laces);
    auto stripes = Material::Create(std::string("BallStripes") + style.m_Name, style.m_Stripes);
    stripes->SetUnlit(style.m_Glowing);

    GameObject* model = GameObject::Create(name, &_Ball.GetTransform());
    Piece("Leather", model, s_Sphere, leather, glm::vec3(0.0f), {c_Length * 0.6f, c_Length * 0.6f, c_Length}, true);
    // The leather's radius is 1.8; a centre at 1.74 plus half the height, 0.15, puts the top of
    // the laces at 1.89, just above the surface.
    Piece("Laces", model, s_Box, laces, {0.0f, c_Length * 0.29f, 0.0f}, {0.5f, 0.3f, c_Length * 0.4f}, false);
    for (float along : {-0.15f, 0.0f, 0.15f})
        Piece("Lace", model, s_Box, laces, {0.0f, c_Length * 0.295f, along * c_Length}, {1.2f, 0.25f, 0.18f}, false);
    // At z = 1.92 the leather's radius is 1.8 * sqrt(1 - 0.64 * 0.64), about 1.38, and the
    // flattened sphere's is 1.41, so it shows as a thin ring.
    for (float end : {-1.0f, 1.0f})
        Piece("Stripe", model, s_Sphere, stripes, {0.0f, 0.0f, end * c_Length * 0.32f}, {c_Length * 0.47f, c_Length * 0.47f, style.m_StripeWidth}, false);
    if (style.m_CentreBand)
        Piece("Band", model, s_Sphere, stripes, glm::vec3(0.0f), {c_Length * 0.61f, c_Length * 0.61f, 1.1f}, false);

    TrailRenderer* trail = model->AddComponent<TrailRenderer>();
    trail->m_Time = style.m_TrailTime;
    trail->m_StartWidth = 3.5f;
    trail->m_EndWidth = 0.2f;
    trail->m_StartColor = style.m_TrailStart;
    trail->m_EndColor = style.m_TrailEnd;
    trail->m_MinVertexDistance = 1.5f;
    return model;
}

TrailRenderer* BallModel::Trail(GameObject& _Ball) { return _Ball.GetComponentInChildren<TrailRenderer>(true); }
} // namespace Sidestep
