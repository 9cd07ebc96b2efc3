/*
 * Builds the ball's visible model from scaled spheres and boxes parented to the ball, plus a
 * trail. The index overload of Build looks up a ball look among the item art entries and hands it
 * to the other overload, which assembles the pieces. That one names the model after its ID, so
 * building the same ID again replaces the earlier model.
 */
#include "presentation/BallModel.h"

#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/ItemArt.h"

#include <string>

namespace Sidestep
{
namespace
{
void Piece(const char* _Name, GameObject* _Model, const std::shared_ptr<Mesh>& _Mesh, const std::shared_ptr<Material>& _Material,
           const glm::vec3& _Position, const glm::vec3& _Scale, bool _CastShadows)
{
    GameObject* piece = GameObject::Create(_Name, &_Model->GetTransform());
    piece->GetTransform().SetLocalPosition(_Position);
    piece->GetTransform().SetLocalScale(_Scale);
    piece->AddComponent<MeshRenderer>(_Mesh, _Material)->SetCastShadows(_CastShadows);
}
} // namespace

// Valid indices for Build run from 0 to this count minus one.
int BallModel::Count()
{
    int count = 0;
    for (const ItemArtEntry& entry : ItemArt::Entries())
        count += entry.m_Ball ? 1 : 0;
    return count;
}

GameObject* BallModel::Build(GameObject& _Ball, int _Index)
{
    int index = 0;
    // The index advances only on entries with a ball look, because && stops early on the others.
    // With entries ball, none, ball, index 1 picks the third. A negative or too large index ends
    // in nullptr.
    for (const ItemArtEntry& entry : ItemArt::Entries())
        if (entry.m_Ball && index++ == _Index)
            return Build(_Ball, *entry.m_Ball, _Index);
    return nullptr;
}

GameObject* BallModel::Build(GameObject& _Ball, const BallLook& _Look, int _SkinID)
{
    const std::string name = "BallModel" + std::to_string(_SkinID);
    // Only a model with the same ID is removed; one built under another ID stays on the ball.
    if (Transform* old = _Ball.GetTransform().Find(name))
        GameObject::Destroy(&old->GetGameObject());
    // Made on the first call and shared by every later model, so size and proportions must come
    // from each piece's scale.
    static const std::shared_ptr<Mesh> s_Sphere = MeshBuilder::Sphere(18, 12);
    static const std::shared_ptr<Mesh> s_Box = MeshBuilder::Box();
    const BallLook& style = _Look;
    auto leather = Material::Create(std::string("BallLeather") + style.m_Name, style.m_Leather);
    leather->SetGlossiness(style.m_Glossiness);
    leather->SetUnlit(style.m_Glowing);
    auto laces = Material::Create(std::string("BallLaces") + style.m_Name, style.m_Laces);
    auto stripes = Material::Create(std::string("BallStripes") + style.m_Name, style.m_Stripes);
    stripes->SetUnlit(style.m_Glowing);

    GameObject* model = GameObject::Create(name, &_Ball.GetTransform());
    // The long axis is z; the body is 0.6 as wide and high as it is long, and is the one piece
    // that casts a shadow.
    Piece("Leather", model, s_Sphere, leather, glm::vec3(0.0f), {c_Length * 0.6f, c_Length * 0.6f, c_Length}, true);
    Piece("Laces", model, s_Box, laces, {0.0f, c_Length * 0.29f, 0.0f}, {0.5f, 0.3f, c_Length * 0.4f}, false);
    for (float along : {-0.15f, 0.0f, 0.15f})
        Piece("Lace", model, s_Box, laces, {0.0f, c_Length * 0.295f, along * c_Length}, {1.2f, 0.25f, 0.18f}, false);
    for (float end : {-1.0f, 1.0f})
        Piece("Stripe", model, s_Sphere, stripes, {0.0f, 0.0f, end * c_Length * 0.32f}, {c_Length * 0.47f, c_Length * 0.47f, style.m_StripeWidth}, false);
    // Slightly wider than the leather (0.61 against 0.6 of the length), otherwise the band would
    // be hidden inside it.
    if (style.m_CentreBand)
        Piece("Band", model, s_Sphere, stripes, glm::vec3(0.0f), {c_Length * 0.61f, c_Length * 0.61f, 1.1f}, false);

    // The trail sits on the model rather than the ball, so replacing the model replaces it too,
    // and Trail has to search the children.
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
