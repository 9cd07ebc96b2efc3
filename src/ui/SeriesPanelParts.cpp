/*
 * Builds the pieces of a series panel and switches which of them is visible. The label and result
 * builders stack their objects on one spot and leave them inactive; ShowOnlyLabel and ShowResult
 * then turn on the matching one and turn off the rest. Nothing is kept here: the caller holds the
 * returned Refs and passes them back in.
 */
#include "ui/SeriesPanelParts.h"

#include "match/GameMode.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/MatchSerieDot.h"
#include "ui/UIFactory.h"

namespace Sidestep::SeriesPanelParts
{
std::vector<Ref<MatchSerieDot>> BuildDots(Transform& _Parent, int _Count, float _Size, float _Y, int _Mode)
{
    // The row is tall enough for a dot enlarged by c_BigFactor, and the gap grows with the dots: a
    // size of 50 gives 14.
    GameObject* row = UIFactory::Node(_Parent, "Dots", {0.5f, 0.5f}, {0.0f, _Y}, {900.0f, _Size * MatchSerieDot::c_BigFactor});
    row->AddComponent<HorizontalLayout>()->m_Spacing = _Size * 0.28f;
    std::vector<Ref<MatchSerieDot>> dots;
    for (int i = 0; i < _Count; ++i)
        dots.emplace_back(MatchSerieDot::Build(row->GetTransform(), "Dot" + std::to_string(i), _Size, MatchSerieDot::EDisplayMode(_Mode)));
    return dots;
}

std::vector<Ref<GameObject>> BuildLabels(Transform& _Parent, int _Count, float _Y)
{
    std::vector<Ref<GameObject>> labels;
    for (int i = 0; i < _Count; ++i)
    {
        Text* label = UIFactory::AddText(_Parent, "Label" + std::to_string(i), MatchLabel(i), 48.0f, Palette::c_Muted,
                                         {0.5f, 0.5f}, {0.0f, _Y}, {700.0f, 64.0f});
        label->m_Bold = true;
        label->GetGameObject().SetActive(false);
        labels.emplace_back(&label->GetGameObject());
    }
    return labels;
}

ResultImages BuildResultImages(Transform& _Parent, float _Y)
{
    const auto ribbon = [&](const char* _Name, const char* _Sprite) -> Ref<GameObject> {
        Image* image = UIFactory::AddRibbon(_Parent, _Name, _Sprite, {0.5f, 0.5f}, {0.0f, _Y}, {620.0f, 150.0f});
        image->GetGameObject().SetActive(false);
        return &image->GetGameObject();
    };
    // The order must match the members of ResultImages: all three have the same type, so a swap
    // would compile and show the wrong ribbon.
    return {ribbon("DefeatImage", "Banner_Defeat"), ribbon("VictoryImage", "Banner_Victory"), ribbon("TieImage", "Banner_Tie")};
}

void ShowResult(const ResultImages& _Images, MatchResult _LastResult)
{
    // Each image is set on or off, so a later call with another result leaves no old ribbon
    // behind.
    if (GameObject* image = _Images.m_Defeat.Get())
        image->SetActive(_LastResult == MatchResult::Defeat);
    if (GameObject* image = _Images.m_Victory.Get())
        image->SetActive(_LastResult == MatchResult::Success);
    if (GameObject* image = _Images.m_Tie.Get())
        image->SetActive(_LastResult == MatchResult::Draw);
}

void ShowOnlyLabel(const std::vector<Ref<GameObject>>& _Labels, int _Index)
{
    for (size_t i = 0; i < _Labels.size(); ++i)
        if (GameObject* label = _Labels[i].Get())
            label->SetActive(int(i) == _Index);
}
} // namespace Sidestep::SeriesPanelParts
