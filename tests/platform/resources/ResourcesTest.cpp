/*
 * Turns JSON text into typed records and checks both the values and the messages that come out. A
 * record's Read method names its fields to a FieldReader, and Parse, Load, LoadRequired and
 * LoadAll are each run on such records, from inline text or from files written under a temporary
 * root. Problems are looked for in up to three places: the returned result, the list of reported
 * errors and the log. The root and the reported errors are static state shared between tests, so
 * the fixture sets them before each test and resets them afterwards.
 */
#include "platform/resources/Resources.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Sidestep
{
namespace
{
// The gap between the values matters: 3 is accepted as a number for Square, while 1 must be
// refused as unknown although it lies between the two.
enum class Shape
{
    Round = 0,
    Square = 3,
};

// The default of 1 does not make the field optional: Read asks for it, so an empty object in a
// list is an error at that element, such as m_Inners[1].m_Count.
struct Inner
{
    int m_Count = 1;
    void Read(FieldReader& _Reader) { _Reader.Read("m_Count", m_Count); }
};

// Has one field of each form the reader handles. Only m_Key is required; the others keep the
// defaults given here when the file leaves them out, and several tests compare against those
// defaults, 2.5 for m_Speed above all.
struct Record
{
    std::string m_Key;
    float m_Speed = 2.5f;
    bool m_Enabled = true;
    std::uint8_t m_Small = 7;
    Shape m_Shape = Shape::Round;
    glm::vec4 m_Color{1.0f};
    glm::vec2 m_Offset{0.0f};
    std::vector<Inner> m_Inners;

    // The fields named here are also the ones a file may hold: a key that is not read, such as
    // "m_Sped", is logged as not used.
    void Read(FieldReader& _Reader)
    {
        _Reader.Read("m_Key", m_Key);
        _Reader.ReadOptional("m_Speed", m_Speed);
        _Reader.ReadOptional("m_Enabled", m_Enabled);
        _Reader.ReadOptional("m_Small", m_Small);
        // The order of this table is the order in which the error message lists the known names.
        _Reader.ReadOptional("m_Shape", m_Shape, {{"Round", Shape::Round}, {"Square", Shape::Square}});
        _Reader.ReadOptional("m_Color", m_Color);
        _Reader.ReadOptional("m_Offset", m_Offset);
        _Reader.ReadOptional("m_Inners", m_Inners);
        // Must follow the reading of m_Speed. Placed earlier it would judge the default 2.5, and a
        // file with -1 would pass.
        _Reader.Check(m_Speed >= 0.0f, "m_Speed", "must not be negative");
    }
};

class ResourcesTest : public Testing::EngineFixture
{
protected:
    // The base class sets up first. Errors reported by an earlier test are cleared because some
    // tests compare the whole list.
    void SetUp() override
    {
        EngineFixture::SetUp();
        Resources::SetRoot(m_Dir.Path());
        Resources::ClearReportedErrors();
    }
    void TearDown() override
    {
        Resources::SetRoot("");
        Resources::ClearReportedErrors();
        EngineFixture::TearDown();
    }
    // Files go under "data" inside the root, where Resources looks for them. The temporary stream
    // closes at the end of its statement, so a load right after sees the full text.
    void Write(const std::string& _Relative, const std::string& _Text)
    {
        std::filesystem::path path = std::filesystem::path(m_Dir.Path()) / "data" / _Relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << _Text;
    }

    // As a member it outlives TearDown, so the folder exists for as long as the root points at it.
    Testing::TempDir m_Dir;
};

TEST_F(ResourcesTest, LoadAllSortsByFileNameAndKeepsDefaults)
{
    // Written before a.json, so that creation order and name order differ.
    Write("Things/b.json", R"({"m_Key": "second", "m_Speed": 4})");
    Write("Things/a.json", R"({"m_Key": "first"})");
    Write("Things/c.txt", R"(not an asset)");
    Write("Things/Sub/d.json", R"({"m_Key": "nested folders are not read"})");

    AssetList<Record> list = Resources::LoadAll<Record>("Things");

    ASSERT_TRUE(list.Ok());
    ASSERT_EQ(list.m_Assets.size(), 2u);
    // The name drops the extension; the file keeps it and is relative to the data folder, which is
    // the form error messages use.
    EXPECT_EQ(list.m_Assets[0].m_Name, "a");
    EXPECT_EQ(list.m_Assets[0].m_File, "Things/a.json");
    EXPECT_EQ(list.m_Assets[0].m_Data.m_Key, "first");
    EXPECT_FLOAT_EQ(list.m_Assets[0].m_Data.m_Speed, 2.5f);
    EXPECT_FLOAT_EQ(list.m_Assets[1].m_Data.m_Speed, 4.0f);
    EXPECT_TRUE(Resources::ReportedErrors().empty());
}

TEST_F(ResourcesTest, EveryValueFormReadsAsAuthored)
{
    AssetResult<Record> result = Resources::Parse<Record>(R"({
        "m_Key": "k", "m_Enabled": false, "m_Small": 255, "m_Shape": "Square",
        "m_Color": "#FF000080", "m_Offset": {"x": 1.5, "y": -2},
        "m_Inners": [{"m_Count": 3}, {"m_Count": 4}]})",
                                                          "inline.json");
    ASSERT_TRUE(result.Ok()) << result.m_Errors.front();
    const Record& record = result.m_Data;
    EXPECT_FALSE(record.m_Enabled);
    EXPECT_EQ(record.m_Small, 255);
    EXPECT_EQ(record.m_Shape, Shape::Square);
    EXPECT_FLOAT_EQ(record.m_Color.x, 1.0f);
    // The last two digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(record.m_Color.w, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(record.m_Offset, glm::vec2(1.5f, -2.0f));
    ASSERT_EQ(record.m_Inners.size(), 2u);
    EXPECT_EQ(record.m_Inners[1].m_Count, 4);

    // A colour object without "a" gets alpha 1. The default colour is white, so this result also
    // shows that the text was really read.
    EXPECT_EQ(Resources::Parse<Record>(R"({"m_Key": "k", "m_Shape": 3, "m_Color": {"r": 0, "g": 1, "b": 0}})", "x")
                  .m_Data.m_Color,
              glm::vec4(0, 1, 0, 1));
}

// Each bad file must give exactly the message a person needs to find the fault, and never a crash.
TEST_F(ResourcesTest, BadFieldsNameTheFileAndTheField)
{
    struct Case
    {
        const char* m_Json;
        const char* m_Message;
    };
    const Case cases[] = {
        {R"({})", R"(f.json: field "m_Key": missing)"},
        {R"({"m_Key": 3})", R"(f.json: field "m_Key": expected a text, found an integer)"},
        {R"({"m_Key": "k", "m_Speed": "fast"})", R"(f.json: field "m_Speed": expected a number, found a text)"},
        {R"({"m_Key": "k", "m_Speed": -1})", R"(f.json: field "m_Speed": must not be negative)"},
        {R"({"m_Key": "k", "m_Speed": 1e300})", R"(f.json: field "m_Speed": out of range)"},
        {R"({"m_Key": "k", "m_Small": 256})", R"(f.json: field "m_Small": out of range)"},
        {R"({"m_Key": "k", "m_Small": -1})", R"(f.json: field "m_Small": out of range)"},
        {R"({"m_Key": "k", "m_Small": 1.5})", R"(f.json: field "m_Small": expected an integer, found a number)"},
        {R"({"m_Key": "k", "m_Enabled": 1})", R"(f.json: field "m_Enabled": expected true or false, found an integer)"},
        {R"({"m_Key": "k", "m_Shape": "Oval"})", R"(f.json: field "m_Shape": unknown value "Oval" (known: Round, Square))"},
        {R"({"m_Key": "k", "m_Shape": 1})", R"(f.json: field "m_Shape": unknown value "1" (known: Round, Square))"},
        {R"({"m_Key": "k", "m_Color": "#GG0000"})", R"(f.json: field "m_Color": expected a colour "#RRGGBB" or "#RRGGBBAA")"},
        {R"({"m_Key": "k", "m_Offset": [1]})", R"(f.json: field "m_Offset": expected a list of 2 numbers, found 1)"},
        {R"({"m_Key": "k", "m_Offset": {"x": 1}})", R"(f.json: field "m_Offset.y": missing)"},
        {R"({"m_Key": "k", "m_Inners": [{"m_Count": 1}, {}]})", R"(f.json: field "m_Inners[1].m_Count": missing)"},
        {R"({"m_Key": "k", "m_Inners": {}})", R"(f.json: field "m_Inners": expected a list, found an object)"},
        {R"([1, 2])", R"(f.json: expected a JSON object at the top)"},
        {R"({"m_Key": )", R"(f.json: not valid JSON)"},
        {"{\"m_Key\": \"\xff\"}", R"(f.json: not valid JSON)"},
    };
    for (const Case& testCase : cases)
    {
        AssetResult<Record> result = Resources::Parse<Record>(testCase.m_Json, "f.json");
        // One fault must give one message, with no follow-up errors from the same field. The
        // assertion also guards the index below.
        ASSERT_EQ(result.m_Errors.size(), 1u) << testCase.m_Json;
        // rfind from position 0 returns 0 only when the text starts with the message, so an error
        // may go on with further detail, such as where the JSON broke off.
        EXPECT_EQ(result.m_Errors[0].rfind(testCase.m_Message, 0), 0u)
            << testCase.m_Json << "\n  gave " << result.m_Errors[0];
    }
}

TEST_F(ResourcesTest, BadFileIsLeftOutReportedAndLogged)
{
    // A misspelt optional field costs only a log line and the asset still loads; b.json lacks the
    // required key and is left out.
    Write("Things/a.json", R"({"m_Key": "good", "m_Sped": 3})");
    Write("Things/b.json", R"({"m_Speed": 3})");

    AssetList<Record> list = Resources::LoadAll<Record>("Things");

    ASSERT_EQ(list.m_Assets.size(), 1u);
    EXPECT_EQ(list.m_Assets[0].m_Data.m_Key, "good");
    ASSERT_EQ(list.m_Errors.size(), 1u);
    EXPECT_EQ(list.m_Errors[0], R"(Things/b.json: field "m_Key": missing)");
    // Equality also shows that the unused field in a.json is not counted as an error.
    EXPECT_EQ(Resources::ReportedErrors(), list.m_Errors);
    EXPECT_EQ(CountLogs(R"(Things/b.json: field "m_Key": missing)"), 1);
    EXPECT_EQ(CountLogs(R"(Things/a.json: field "m_Sped" is not used)"), 1);
}

TEST_F(ResourcesTest, KeptFoldersAnswerFromWhatWasFirstReadUntilLetGo)
{
    Write("Things/a.json", R"({"m_Key": "first", "m_Speed": 4})");
    Write("Things/b.json", R"({"m_Key": )");
    Resources::KeepFolders(true);
    const AssetList<Record> first = Resources::LoadAll<Record>("Things");
    // Leaves m_Speed out as well, so a second read from disk would show 2.5 in place of the kept
    // 4.
    Write("Things/a.json", R"({"m_Key": "changed"})");
    const AssetList<Record> again = Resources::LoadAll<Record>("Things");
    Resources::KeepFolders(false);
    const AssetList<Record> fresh = Resources::LoadAll<Record>("Things");

    ASSERT_EQ(first.m_Assets.size(), 1u);
    ASSERT_EQ(first.m_Errors.size(), 1u);
    ASSERT_EQ(again.m_Assets.size(), 1u);
    EXPECT_EQ(again.m_Assets[0].m_Name, "a");
    EXPECT_EQ(again.m_Assets[0].m_Data.m_Key, "first");
    EXPECT_EQ(again.m_Assets[0].m_Data.m_Speed, 4.0f);
    // The bad file is reported at every read, as without keeping.
    EXPECT_EQ(again.m_Errors, first.m_Errors);
    ASSERT_EQ(fresh.m_Assets.size(), 1u);
    EXPECT_EQ(fresh.m_Assets[0].m_Data.m_Key, "changed");
}

TEST_F(ResourcesTest, MissingDataIsNotAnErrorAndKeepsDefaults)
{
    EXPECT_TRUE(Resources::LoadAll<Record>("Nowhere").m_Assets.empty());
    // An absent file is Ok but not found, so a caller has to look at m_Found to tell defaults from
    // values that were read.
    AssetResult<Record> one = Resources::Load<Record>("Nowhere/File");
    EXPECT_FALSE(one.m_Found);
    EXPECT_TRUE(one.Ok());
    EXPECT_FLOAT_EQ(one.m_Data.m_Speed, 2.5f);

    Write("Settings.json", R"({"m_Key": "s", "m_Speed": 9})");
    AssetResult<Record> found = Resources::Load<Record>("Settings");
    EXPECT_TRUE(found.m_Found);
    EXPECT_FLOAT_EQ(found.m_Data.m_Speed, 9.0f);

    Write("Broken.json", R"({"m_Key": "s", "m_Speed": true})");
    AssetResult<Record> broken = Resources::Load<Record>("Broken");
    // m_Found says only that the file exists; whether it could be used is up to Ok.
    EXPECT_TRUE(broken.m_Found);
    EXPECT_FALSE(broken.Ok());
    EXPECT_FLOAT_EQ(broken.m_Data.m_Speed, 2.5f) << "a bad file must not leave a half-read record";
}

TEST_F(ResourcesTest, AMissingRequiredFileIsReportedByName)
{
    // The same path as with Load above, but here the absence is an error in the result and in the
    // reported list.
    AssetResult<Record> missing = Resources::LoadRequired<Record>("Nowhere/File");
    EXPECT_FALSE(missing.m_Found);
    ASSERT_EQ(missing.m_Errors.size(), 1u);
    EXPECT_EQ(missing.m_Errors[0].rfind("Nowhere/File.json: missing", 0), 0u) << missing.m_Errors[0];
    EXPECT_EQ(Resources::ReportedErrors(), missing.m_Errors);

    Write("Settings.json", R"({"m_Key": "s", "m_Speed": 9})");
    AssetResult<Record> found = Resources::LoadRequired<Record>("Settings");
    EXPECT_TRUE(found.Ok());
    EXPECT_FLOAT_EQ(found.m_Data.m_Speed, 9.0f);
}

TEST_F(ResourcesTest, RootComesFromOverrideThenEnvironment)
{
    Resources::SetRoot("");
    ::setenv("SIDESTEP_ASSETS", "/from/env", 1);
    EXPECT_EQ(Resources::Root(), "/from/env");
    Resources::SetRoot("/from/code");
    // The variable is still set at this point, so this shows that the root given in code wins.
    EXPECT_EQ(Resources::Root(), "/from/code");
    EXPECT_EQ(Resources::DataPath("A/B"), "/from/code/data/A/B");
    ::unsetenv("SIDESTEP_ASSETS");
    Resources::SetRoot("");
    // Checks only that the variable's old value is not remembered; which root is used instead is
    // left open.
    EXPECT_NE(Resources::Root(), "/from/env");
}
} // namespace
} // namespace Sidestep
