#include "app/DataCheck.h"

#include "app/GameApp.h"
#include "platform/animation/AnimationSet.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "presentation/BodyModel.h"
#include "presentation/ItemArt.h"
#include "progression/ItemCatalogue.h"

#include <string_view>

namespace Sidestep
{
namespace
{
struct RequiredSet
{
    std::string_view m_Name;
    std::string_view m_Clip; // a clip the game plays by name; empty: any clip will do
};
// The sets the rigs play (the player's body, the dash gauge) and the clip each cannot do without,
// loaded here so that a bad clip is found before play and not when the first rig appears.
constexpr RequiredSet c_AnimationSets[] = {{"Player", "Idle"}, {"DashGauge", "IsReady"}};

enum class Model
{
    None,
    Ball,
    Body,
};

// Every item shows an icon, a ball skin its ball and a player skin its body: all come from the item's
// art entry, and an item without one is refused rather than shown as another item's.
template <class T>
void CheckItemArt(const ItemCatalogue& _Catalogue, const std::vector<T*>& _Items, Model _Needs)
{
    for (const T* item : _Items)
    {
        const std::string where = _Catalogue.FileOf(*item) + ": item \"" + item->m_Key + "\"";
        const ItemArtEntry* art = ItemArt::Find(item->m_Key);
        if (item->m_Icon.empty())
            Resources::ReportError(where + " has no icon: field \"m_Icon\" (its sprite name) is missing");
        if (!art)
            Resources::ReportError(where + " has no art entry (icon" + std::string(_Needs != Model::None ? " and model" : "") +
                                   ") in the item art table (presentation/ItemArt.cpp)");
        else if (_Needs == Model::Ball && !art->m_Ball)
            Resources::ReportError(where + " has no model: its art entry gives no ball look");
        else if (_Needs == Model::Body && (!art->m_Body || *art->m_Body < 0 || *art->m_Body >= BodyModel::c_Count))
            Resources::ReportError(where + " has no model: its art entry gives no body model (0 to " + std::to_string(BodyModel::c_Count - 1) + ")");
    }
}

void CheckItems()
{
    const ItemCatalogue& catalogue = ItemCatalogue::Instance();
    CheckItemArt(catalogue, catalogue.BallSkins(), Model::Ball);
    CheckItemArt(catalogue, catalogue.PlayerSkins(), Model::Body);
    // A skin's id picks which of a player's models shows; a player carries one per body at most.
    for (const PlayerSkinData* skin : catalogue.PlayerSkins())
        if (skin->m_SkinID < 0 || skin->m_SkinID >= BodyModel::c_Count)
            Resources::ReportError(catalogue.FileOf(*skin) + ": item \"" + skin->m_Key + "\" has no model: field \"m_SkinID\": " +
                                   std::to_string(skin->m_SkinID) + " is not a body model (0 to " + std::to_string(BodyModel::c_Count - 1) + ")");
    CheckItemArt(catalogue, catalogue.Celebrations(), Model::None);
    for (const TeamColorData* color : catalogue.TeamColors())
        if (color->m_TeamSprite.empty())
            Resources::ReportError(catalogue.FileOf(*color) + ": item \"" + color->m_Key +
                                   "\" has no icon: field \"m_TeamSprite\" (its sprite name) is missing");
}
} // namespace

void DataCheck::Reset()
{
    // The items load once per process (their saved values are bound once), possibly before this reset
    // (a fresh run releases them first): their problems stand for every run, or a run would play on
    // data the game refuses.
    const ItemCatalogue& items = ItemCatalogue::Instance();
    Resources::ClearReportedErrors();
    for (const std::string& error : items.Errors())
        Resources::ReportError(error);
    // A set loaded by an earlier run in this process would not report its errors again.
    AnimationSet::ClearCache();
}

bool DataCheck::BootAndCheck(Engine& _Engine, std::string& _Error)
{
    Reset();
    Log::Info("Assets from " + Resources::Root());
    GameApp::Boot(_Engine);
    _Engine.RunFrame();
    return CheckLoaded(_Error);
}

bool DataCheck::CheckLoaded(std::string& _Error)
{
    CheckItems();
    for (const RequiredSet& required : c_AnimationSets)
    {
        const std::string folder = "Animation/" + std::string(required.m_Name);
        const auto set = AnimationSet::Load(required.m_Name);
        if (set->Count() == 0)
            Resources::ReportError(folder + ": holds no usable animation clip; play needs at least one");
        else if (!required.m_Clip.empty() && !set->Find(required.m_Clip))
            Resources::ReportError(folder + ": has no clip named \"" + std::string(required.m_Clip) + "\", which play needs");
    }
    const std::vector<std::string>& errors = Resources::ReportedErrors();
    if (errors.empty())
        return true;
    _Error = "bad game data: " + errors.front();
    if (errors.size() > 1)
        _Error += " (and " + std::to_string(errors.size() - 1) + " more in the log)";
    return false;
}
} // namespace Sidestep
