#include "presentation/BallModel.h"

#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"

namespace Sidestep
{
GameObject* BallModel::Build(GameObject& _Ball)
{
    if (Transform* old = _Ball.GetTransform().Find("BallModel"))
        GameObject::Destroy(&old->GetGameObject());
    static const std::shared_ptr<Mesh> s_Sphere = MeshBuilder::Sphere(18, 12);
    static const std::shared_ptr<Mesh> s_Box = MeshBuilder::Box();
    auto leather = Material::Create("BallLeather", {0.50f, 0.24f, 0.10f, 1.0f});
    leather->SetGlossiness(0.6f);
    auto white = Material::Create("BallLaces", {0.96f, 0.95f, 0.92f, 1.0f});

    GameObject* model = GameObject::Create("BallModel", &_Ball.GetTransform());
    GameObject* body = GameObject::Create("Leather", &model->GetTransform());
    body->GetTransform().SetLocalScale({c_Length * 0.6f, c_Length * 0.6f, c_Length});
    body->AddComponent<MeshRenderer>(s_Sphere, leather);
    GameObject* laces = GameObject::Create("Laces", &model->GetTransform());
    laces->GetTransform().SetLocalPosition({0.0f, c_Length * 0.29f, 0.0f});
    laces->GetTransform().SetLocalScale({0.5f, 0.3f, c_Length * 0.4f});
    laces->AddComponent<MeshRenderer>(s_Box, white)->SetCastShadows(false);
    for (float end : {-1.0f, 1.0f})
    {
        GameObject* stripe = GameObject::Create("Stripe", &model->GetTransform());
        stripe->GetTransform().SetLocalPosition({0.0f, 0.0f, end * c_Length * 0.32f});
        stripe->GetTransform().SetLocalScale({c_Length * 0.47f, c_Length * 0.47f, 0.5f});
        stripe->AddComponent<MeshRenderer>(s_Sphere, white)->SetCastShadows(false);
    }

    TrailRenderer* trail = model->AddComponent<TrailRenderer>();
    trail->m_Time = 0.3f;
    trail->m_StartWidth = 3.5f;
    trail->m_EndWidth = 0.2f;
    trail->m_StartColor = {1.0f, 0.95f, 0.75f, 0.55f};
    trail->m_EndColor = {1.0f, 0.7f, 0.3f, 0.0f};
    trail->m_MinVertexDistance = 1.5f;
    return model;
}

TrailRenderer* BallModel::Trail(GameObject& _Ball) { return _Ball.GetComponentInChildren<TrailRenderer>(true); }
} // namespace Sidestep
