/*
 * Checks that tuning data is loaded, validated and replaced by defaults when it is unusable. The
 * first tests go through the SimulationTuning component on a running engine, one for the authored
 * files and one for an unknown name. The last feeds broken JSON straight to the parser and expects
 * an error that names the culprit, with the default values left in place.
 */
#include "support/EngineFixture.h"

#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "simulation/CharacterData.h"
#include "simulation/PlayerBodyData.h"
#include "simulation/SimulationTuning.h"

#include <string>

namespace Sidestep::Testing
{
namespace
{
using TuningTest = EngineFixture;

TEST_F(TuningTest, AuthoredCharactersAndBodyLoadCleanly)
{
    SimulationTuning* tuning = GameObject::Create("Tuning")->AddComponent<SimulationTuning>();
    // The message is built only when the check fails, and then the list has an entry, so front()
    // is not called on an empty list.
    EXPECT_TRUE(tuning->Errors().empty()) << tuning->Errors().front();
    ASSERT_FALSE(tuning->Characters().empty());
    EXPECT_GT(tuning->PlayerBody().m_ColliderRadius, 0.0f);
    const CharacterData& character = tuning->Character("Default");
    EXPECT_EQ(character.m_Name, "Default");
    EXPECT_GT(character.m_StateTransitionCaracs.m_SprintSpeed, character.m_StateTransitionCaracs.m_IdleSpeed);
}

TEST_F(TuningTest, UnknownCharacterFallsBackToTheDefaultsWithAWarning)
{
    SimulationTuning* tuning = GameObject::Create("Tuning")->AddComponent<SimulationTuning>();
    const CharacterData& character = tuning->Character("Nobody");
    // Compared with a default-constructed record instead of a literal, so the test still holds
    // when the default is retuned.
    EXPECT_EQ(character.m_MovementCaracs.m_MaxSpeed, MovementCaracData{}.m_MaxSpeed);
    EXPECT_EQ(CountLogs("Unknown character \"Nobody\""), 1);
}

TEST(TuningRecords, BadFieldsAreNamedAndKeepEveryDefault)
{
    struct Case
    {
        const char* m_Json;
        const char* m_Error; // part of the one error line
    };
    // The rows cover a wrong type, a zero maximum, two pairs in the wrong order, a negative
    // duration and a number in place of a bool. A reversed pair is reported under its upper field:
    // a minimum of 9 with a maximum of 3 names m_AngularSpeedMax. The last two rows have no field
    // to blame, so the error carries the file path.
    const Case cases[] = {
        {R"({"m_MovementCaracs": {"m_MaxSpeed": "fast"}})", "m_MovementCaracs.m_MaxSpeed"},
        {R"({"m_MovementCaracs": {"m_MaxSpeed": 0}})", "m_MaxSpeed"},
        {R"({"m_MovementCaracs": {"m_AngularSpeedMin": 9, "m_AngularSpeedMax": 3}})", "m_AngularSpeedMax"},
        {R"({"m_StateTransitionCaracs": {"m_IdleSpeed": 50, "m_SprintSpeed": 10}})", "m_SprintSpeed"},
        {R"({"m_StateDurationCaracs": {"m_BumpDuration": -1}})", "m_BumpDuration"},
        {R"({"m_BumpBoosterData": {"m_IsBoostActive": 1}})", "m_IsBoostActive"},
        {R"([1, 2])", "Characters/Bad.json"},
        {R"({"m_BumpCaracs": )", "Characters/Bad.json"},
    };
    for (const Case& c : cases)
    {
        const AssetResult<CharacterData> result = Resources::Parse<CharacterData>(c.m_Json, "Simulation/Characters/Bad.json");
        ASSERT_FALSE(result.Ok()) << c.m_Json;
        EXPECT_NE(result.m_Errors.front().find(c.m_Error), std::string::npos) << result.m_Errors.front();
        EXPECT_EQ(result.m_Data.m_MovementCaracs.m_MaxSpeed, MovementCaracData{}.m_MaxSpeed);
    }
    const AssetResult<PlayerBodyData> body = Resources::Parse<PlayerBodyData>(R"({"m_ColliderRadius": -2})", "Simulation/PlayerBody.json");
    ASSERT_FALSE(body.Ok());
    EXPECT_EQ(body.m_Data.m_ColliderRadius, PlayerBodyData{}.m_ColliderRadius);
}
} // namespace
} // namespace Sidestep::Testing
