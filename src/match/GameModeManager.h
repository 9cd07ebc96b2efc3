#pragma once
// Creates one instance of each game mode and picks the current one from the user's cohort when the
// game scene starts; nothing of the choice is stored. It also sets the period durations of the match
// manager, after the match manager's own defaults (those are applied when it is created, these before
// the first frame), so a mode cohort's durations always win.

#include "core/SingletonMB.h"
#include "match/EGameMode.h"
#include "match/GameMode.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Sidestep
{
class GameManager;

class GameModeManager : public SingletonMB<GameModeManager>
{
public:
    EGameMode CurrentModeType = EGameMode::TIME_BREAK;
    int ModeValue = 0;

    // The instance for CurrentModeType, or none.
    GameMode* GetGameMode() const;
    template <typename T>
    T* GetGameModeAs() const
    {
        return dynamic_cast<T*>(GetGameMode());
    }

    // The cohort rule; the scene start calls it with the user's cohort, tests with any.
    void SelectMode(const std::optional<std::string>& _Cohort);

protected:
    void Awake() override;
    void Start() override;

private:
    std::map<EGameMode, std::unique_ptr<GameMode>> m_GameModes;
};
} // namespace Sidestep
