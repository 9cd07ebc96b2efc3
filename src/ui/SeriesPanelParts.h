#pragma once
// Pieces the two series panels (and the result panel) share: the row of dots, the per-match labels,
// the three result images and the choice between them.

#include "match/MatchResult.h"
#include "platform/scene/Object.h"

#include <string>
#include <vector>

namespace Sidestep
{
class GameObject;
class MatchSerieDot;
class Transform;

namespace SeriesPanelParts
{
struct ResultImages
{
    Ref<GameObject> m_Defeat;
    Ref<GameObject> m_Victory;
    Ref<GameObject> m_Tie;
};

std::vector<Ref<MatchSerieDot>> BuildDots(Transform& _Parent, int _Count, float _Size, float _Y, int _Mode);
std::vector<Ref<GameObject>> BuildLabels(Transform& _Parent, int _Count, float _Y);
ResultImages BuildResultImages(Transform& _Parent, float _Y);
void ShowResult(const ResultImages& _Images, MatchResult _LastResult);
// Exactly the label at _Index shown (none when out of range).
void ShowOnlyLabel(const std::vector<Ref<GameObject>>& _Labels, int _Index);
} // namespace SeriesPanelParts
} // namespace Sidestep
