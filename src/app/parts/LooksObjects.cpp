#include "app/parts/SceneParts.h"

#include "platform/scene/GameObject.h"
#include "presentation/BallModel.h"
#include "presentation/BallSkin.h"
#include "presentation/CelebrationManager.h"
#include "presentation/CelebrationStages.h"
#include "presentation/ItemArt.h"
#include "presentation/Pitch.h"
#include "presentation/PitchBuilder.h"
#include "presentation/PitchManager.h"
#include "presentation/PlayerDresser.h"
#include "progression/ItemCatalogue.h"
#include "simulation/Ball.h"
#include "simulation/PitchConstants.h"
#include "simulation/Player.h"
#include "simulation/PlayerPrefab.h"
#include "teams/PlayerManager.h"

#include <vector>

namespace Sidestep::SceneParts
{
namespace
{
// Both stadiums, in pitch-index order: 0 the night bowl, 1 the day one.
void AddPitches(const Ball& _Ball)
{
    PitchDimensions dimensions;
    dimensions.m_HalfWidth = _Ball.PitchSizeX();
    dimensions.m_TouchdownLineZ = _Ball.TouchDownPositionZ();
    // Only the length is halved here; the ball's width and touchdown line go in as they are.
    dimensions.m_HalfLength = Constants::Pitch::c_Lenght / 2.0f;
    std::vector<Pitch*> pitches;
    for (PitchStyle style : {PitchStyle::Night, PitchStyle::Day})
    {
        PitchLook look;
        look.m_Style = style;
        const PitchBuilder::Result stadium = PitchBuilder::Build(dimensions, look);
        // The push order sets the pitch index, so reordering the styles above would swap the
        // stadiums.
        pitches.push_back(stadium.m_Root->AddComponent<Pitch>(stadium.m_TeamAEndZone, stadium.m_TeamBEndZone, stadium.m_Settings));
    }
    PitchManager* manager = GameObject::Create("PitchManager")->AddComponent<PitchManager>();
    manager->SetPitches(std::move(pitches));
}

void AddBallSkins(Ball& _Ball)
{
    // The data check has refused a ball skin without a model before the scene is built.
    for (const BallSkinData* skin : ItemCatalogue::Instance().BallSkins())
        if (const ItemArtEntry* art = ItemArt::Find(skin->m_Key); art && art->m_Ball)
            BallModel::Build(_Ball.GetGameObject(), *art->m_Ball, skin->m_SkinID)->AddComponent<BallSkin>(skin->m_SkinID);
}
} // namespace

void AddLooksObjects()
{
    Ball& ball = Ball::Required();
    PlayerManager& players = PlayerManager::Required();
    AddPitches(ball);
    AddBallSkins(ball);
    // Every player of the match is made dressed: its skins, its animation and effects, and a ragdoll
    // template that wears the same skins.
    players.SetPlayerPrefab([](std::string _Name, const glm::vec3& _Position) {
        // The dresser works on a finished player, so instantiation comes first. A player made
        // before this factory is set does not pass through it.
        Player* player = PlayerPrefab::Instantiate(std::move(_Name), _Position);
        PlayerDresser::DressPlayer(*player);
        return player;
    });
    GameObject* celebrations = GameObject::Create("CelebrationManager");
    const CelebrationStages stages = CelebrationStages::Build(*celebrations);
    celebrations->AddComponent<CelebrationManager>()->SetStages(stages.m_CelebrationStage, stages.m_ShopStage);
}
} // namespace Sidestep::SceneParts
