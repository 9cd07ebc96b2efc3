#pragma once
// Builds both teams when the game scene starts (team A first, each in creation order; team A's first
// player is the user's runner) and acts on all players at once afterwards: resets and releases them
// at kick-offs, swaps the opponents' data, switches contacts off during a touchdown celebration and
// hides everybody at the end.
//
// The opponent swap re-initialises team B's move systems, which switches their bodies off; the match
// manager therefore calls ChooseOpponentTeamType() itself, right before Reset() and
// AllowPlayersMovement(), instead of relying on the order in which the two managers subscribed.

#include "ai/BehaviourCaracsData.h"
#include "core/GamePhase.h"
#include "core/SingletonMB.h"
#include "core/Wiring.h"
#include "platform/events/Event.h"
#include "simulation/IRoster.h"
#include "simulation/MoveSlots.h"
#include "simulation/PlayerTypes.h"
#include "teams/NewcomerGrace.h"
#include "teams/StringPool.h"
#include "teams/TeamData.h"
#include "teams/TeamSlots.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Sidestep
{
class Material;
class Player;
class TeamColorData;
class TeamGenerator;
class TeamRandomizer;

class PlayerManager : public SingletonMB<PlayerManager>, public IRoster
{
public:
    // The scene-configured values.
    struct Setup
    {
        TeamData m_TeamA;
        TeamData m_TeamB;
        BehaviourCaracsData m_GlobalBehaviourCaracs;
        bool m_BossTeamActive = false;
        StringPool m_Names;
        std::vector<std::string> m_Flags;
        // The player template every player is made from (the bare simulation player by default; a
        // game that draws dresses it).
        std::function<Player*(std::string _Name, const glm::vec3& _Position)> m_PlayerPrefab;
    };

    // Connected by the scene builder before the first frame; each is required.
    void ConnectNameDisplay(const INameDisplay& _Names) { m_Names.Connect(_Names); }
    // Handed on to the move system of every player this manager builds.
    void ConnectAutoRun(const IAutoRun& _AutoRun) { m_AutoRun.Connect(_AutoRun); }

    // The HUD banner of each team (rank image, name) when the teams are built and at each game start.
    Event<Team, const std::string&, const std::string&> OnBannerShown;
    // The user's runner was just created (the camera follows it, the results count its dodges).
    Event<Player&> OnUserCreated;
    // The result screen's statistics of the user's runner, at SUCCESS or FAILURE.
    Event<GamePhase, Player&> OnStatsShown;

    void Configure(Setup _Setup) { m_Setup = std::move(_Setup); }
    // Before the first frame, when the players are made.
    void SetPlayerPrefab(std::function<Player*(std::string _Name, const glm::vec3& _Position)> _Prefab)
    {
        m_Setup.m_PlayerPrefab = std::move(_Prefab);
    }

    const std::vector<Ref<Player>>& GetPlayers() const { return m_Players; }
    std::vector<Player*> GetPlayersFrom(Team _Team) const override;
    std::vector<Player*> AllPlayers() const override;
    Player* User() const { return m_User.Get(); }
    const TeamData& TeamA() const { return m_Setup.m_TeamA; }
    const TeamData& TeamB() const { return m_Setup.m_TeamB; }
    const std::string& TeamBName() const { return m_TeamBName; }
    bool IsBetweenGame2And4() const;

    void Reset();
    void AllowPlayersMovement();
    void AllowPlayersCollision(bool _IsAllowed);
    void DisplayNames(bool _IsActive);
    void ScaleCharacters(float _Size);
    void HidePlayers();
    void BumpPlayersAwayFromTarget(const std::vector<Player*>& _Players, const Player& _Target, float _Strength);
    // Through each player's looks; players without looks (nothing is drawn) are left alone.
    void SetCharactersColor(Team _Team, const std::shared_ptr<Material>& _Material);
    void SetCharactersSkin(Team _Team, int _SkinIndex);
    // Team A from the user's equipped colour and skin, team B from a colour outside the user's family
    // and any skin (both drawn from the engine generator).
    void RefreshLooks();

    // The match's game start: dresses the teams again and shows the banners.
    void OnGameStart();

    // The opponent swap of each kick-off.
    void ChooseOpponentTeamType();

    // The two sides' colour records (catalogue items, alive for the whole process) and skin ids, as the
    // last RefreshLooks chose them; the score boxes, the ball sign, the end zones and the result
    // screens' puppets read them. Null until the first refresh.
    const TeamColorData* m_TeamAMaterial = nullptr;
    const TeamColorData* m_TeamBMaterial = nullptr;
    int m_TeamASkinIndex = 0;
    int m_TeamBSkinIndex = 0;

    static constexpr int c_NbPlayerA = 6;
    static constexpr int c_NbPlayerB = 6;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Initialize();
    void BuildRandomTeams();
    void BuildPremadeTeams();
    Player* CreatePlayer(Team _Team, PlayerType _Type, int _Index, const std::string& _Name);
    void Label(Player& _Player, const std::string& _Name);
    void CreateBanners();
    void OnGamePhaseChanged(GamePhase _Phase);
    void ApplyTeamB(const TeamData& _Team);
    // Team B's data again, its speeds times the kick-off's drive (TeamGenerator::DriveFactor).
    void ApplyDrive();
    bool ShowNames() const;

    Setup m_Setup;
    std::vector<Ref<Player>> m_Players;
    Ref<Player> m_User;
    Ref<TeamGenerator> m_TeamGenerator;
    Ref<TeamRandomizer> m_TeamRandomizer;
    std::string m_TeamBName;
    Connection<const INameDisplay> m_Names;
    Connection<const IAutoRun> m_AutoRun;
    NewcomerGrace m_NewcomerGrace;
    float m_DriveFactor = 1.0f; // the one team B's bodies were last given
};
} // namespace Sidestep
