/*
 * Pins down the save record: its exact text, how values turn into text and back, and what happens
 * when the stored text is damaged or comes from elsewhere. Most tests put a record in the store or
 * write through SaveManager, call Restart() to forget all loaded values, then compare the reads,
 * the raw record and the logs. SaveManager loads the record when its instance is first asked for,
 * so a record must be stored before that. The later tests cover PersistentVariable, which reads
 * and writes through the manager, and the small array helper.
 */
#include "progression/JsonHelper.h"
#include "progression/PersistentVariable.h"
#include "progression/SaveManager.h"
#include "progression/SaveFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Sidestep::Testing
{
namespace
{
class SaveManagerTest : public SaveFixture
{
};
} // namespace

// The record text is compared character by character here, because saves already on disk depend on
// its form: two lists of equal length, where the key and the value at the same place belong
// together, and every value is a string.
TEST_F(SaveManagerTest, FirstLaunchReadsDefaultsStoresNothingThenHoldsExactlyTheKeyWritten)
{
    EXPECT_EQ(SaveManager::RecordKey(), "Sidestep_SAVE_");
    SaveManager& save = SaveManager::Instance();
    // The second pass shows that the first left nothing behind: reading a default neither adds the
    // key nor creates a record.
    for (int pass = 0; pass < 2; ++pass)
    {
        EXPECT_EQ(save.Get("xp", 7), 7);
        EXPECT_EQ(save.Get("vibration", true), true);
        EXPECT_EQ(save.Get("Ball_p", 0.5f), 0.5f);
        EXPECT_EQ(save.Get("userName", "你"), "你");
    }
    EXPECT_FALSE(PreferenceStore::HasKey(SaveManager::RecordKey()));

    save.Set("xp", 12);
    EXPECT_EQ(StoredRecord(), R"({"m_Keys":["xp"],"m_Values":["12"]})");
    save.Set("currency", 30);
    EXPECT_EQ(StoredRecord(), R"({"m_Keys":["xp","currency"],"m_Values":["12","30"]})");
    EXPECT_TRUE(m_Logs.empty());
}

// A key keeps its place when its value changes, so "zeta" stays first with 2. A key added after a
// reload goes to the end, behind those that were loaded.
TEST_F(SaveManagerTest, KeysKeepTheOrderOfTheirFirstWriteAcrossSaveAndLoad)
{
    SaveManager::Instance().Set("zeta", 1);
    SaveManager::Instance().Set("alpha", true);
    SaveManager::Instance().Set("mid", std::string("m"));
    SaveManager::Instance().Set("zeta", 2); // replaced in place
    const std::string expected = R"({"m_Keys":["zeta","alpha","mid"],"m_Values":["2","True","m"]})";
    EXPECT_EQ(StoredRecord(), expected);

    Restart();
    SaveManager::Instance().Set("new", 0.25f);
    EXPECT_EQ(StoredRecord(), R"({"m_Keys":["zeta","alpha","mid","new"],"m_Values":["2","True","m","0.25"]})");
}

TEST_F(SaveManagerTest, WritingAnUnchangedValueStillRewritesTheRecord)
{
    SaveManager::Instance().Set("xp", 5);
    // Empties the store behind the manager's back, while the manager still has xp as 5 in memory.
    // Comparing only with the value in memory would skip the next write and lose the record, so
    // the manager must also notice that the store no longer holds it.
    PreferenceStore::DeleteAll(); // what the items' development command does
    SaveManager::Instance().Set("xp", 5);
    EXPECT_EQ(StoredRecord(), R"({"m_Keys":["xp"],"m_Values":["5"]})");
}

TEST_F(SaveManagerTest, AnUnchangedValueIsNoWriteWhileTheStoreHoldsTheRecord)
{
    SaveManager::Instance().Set("xp", 5);
    // Writes out whatever is pending before the counters are read, so that it is not counted
    // against the calls below.
    PreferenceStore::Flush();
    const long long files = PreferenceStore::FileReplacements();
    const long long encodings = SaveManager::Encodings();
    SaveManager::Instance().Set("xp", 5);
    // The string "5" has the same stored form as the number 5, so this is no change either. The
    // encoding counter shows that the record is not even built again.
    SaveManager::Instance().Set("xp", std::string("5"));
    PreferenceStore::Flush();
    EXPECT_EQ(PreferenceStore::FileReplacements(), files);
    EXPECT_EQ(SaveManager::Encodings(), encodings);
    SaveManager::Instance().Set("xp", 6);
    // A changed value costs exactly one file replacement.
    EXPECT_EQ(PreferenceStore::FileReplacements(), files + 1);
    EXPECT_EQ(StoredRecord(), R"({"m_Keys":["xp"],"m_Values":["6"]})");
}

TEST_F(SaveManagerTest, ValuesAreStoredInTheirTextFormsAndReadBackAfterARestart)
{
    // The checks are stored as functions because each row needs its own type for Set and Get.
    struct Case
    {
        std::string m_Key;
        std::function<void()> m_Write;
        std::string m_Text;
        std::function<void()> m_CheckRead;
    };
    // Restart() destroys the manager, so the rows cannot hold a reference to it. They go through
    // this pointer when they are called, and it must be set again after the restart.
    SaveManager* save = nullptr;
    const auto s = [&]() -> SaveManager& { return *save; };
    // The default in each read differs from the stored value, so a read that falls back to it is
    // noticed: "no" is read with true, "empty" with "d". Floats are written with just enough
    // digits to get the same float back, 0.1 and not 0.100000001.
    const std::vector<Case> cases = {
        {"pos", [&] { s().Set("pos", 42); }, "42", [&] { EXPECT_EQ(s().Get("pos", 0), 42); }},
        {"neg", [&] { s().Set("neg", -7); }, "-7", [&] { EXPECT_EQ(s().Get("neg", 0), -7); }},
        {"max", [&] { s().Set("max", INT_MAX); }, "2147483647", [&] { EXPECT_EQ(s().Get("max", 0), INT_MAX); }},
        {"min", [&] { s().Set("min", INT_MIN); }, "-2147483648", [&] { EXPECT_EQ(s().Get("min", 0), INT_MIN); }},
        {"yes", [&] { s().Set("yes", true); }, "True", [&] { EXPECT_TRUE(s().Get("yes", false)); }},
        {"no", [&] { s().Set("no", false); }, "False", [&] { EXPECT_FALSE(s().Get("no", true)); }},
        {"tenth", [&] { s().Set("tenth", 0.1f); }, "0.1", [&] { EXPECT_EQ(s().Get("tenth", 0.f), 0.1f); }},
        {"third", [&] { s().Set("third", 1.f / 3.f); }, "0.33333334", [&] { EXPECT_EQ(s().Get("third", 0.f), 1.f / 3.f); }},
        {"name", [&] { s().Set("name", std::string("你 \"x\"")); }, "你 \"x\"",
         [&] { EXPECT_EQ(s().Get<std::string>("name", ""), "你 \"x\""); }},
        {"empty", [&] { s().Set("empty", ""); }, "", [&] { EXPECT_EQ(s().Get<std::string>("empty", "d"), ""); }},
    };
    save = &SaveManager::Instance();
    // Every value is written before the one restart, so the rows also have to live together in a
    // single record.
    for (const Case& item : cases)
        item.m_Write();
    Restart();
    save = &SaveManager::Instance();
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.m_Key);
        // Compares the raw text first, then the typed read, so a failure shows which direction
        // went wrong.
        EXPECT_EQ(save->GetKey(item.m_Key), item.m_Text);
        item.m_CheckRead();
    }
    EXPECT_TRUE(m_Logs.empty());
}

TEST(SaveTextTest, EveryFloatReadsBackToTheSameFloat)
{
    // The ends of the float range: both zeros, the smallest value above zero, the smallest normal
    // one, the largest one and the infinities. The loop that follows walks the bit patterns of the
    // positive finite floats up to the one for infinity. Its step is odd, so the low bits change
    // too, and it adds about 28,700 values.
    std::vector<float> values = {0.f, -0.f, 1.f, -1.5f, 1e-45f, 1.17549435e-38f, 3.40282347e38f, 100000.f, 123456.7f,
                                 std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    // And a spread over the whole bit range.
    for (uint32_t bits = 0x00000001; bits < 0x7F800000; bits += 0x00012345)
        values.push_back(std::bit_cast<float>(bits));
    for (float value : values)
    {
        // Starts at a value that is not in the list, so a read that reports success without
        // storing anything is caught.
        float back = 12345.f;
        std::string text = SaveManager::ToText(value);
        ASSERT_TRUE(SaveManager::FromText(text, back)) << text;
        // Compares bits, because 0 and -0 are equal as floats and a lost sign would go unnoticed.
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(value)) << text;
    }
    // Tested apart: NaN is not equal to itself, and its bits need not survive the way through
    // text.
    float nan = 0.f;
    EXPECT_TRUE(SaveManager::FromText(SaveManager::ToText(std::numeric_limits<float>::quiet_NaN()), nan));
    EXPECT_TRUE(std::isnan(nan));
}

TEST(SaveTextTest, ReadingTextTakesUsualVariantsAndRefusesWhatIsNotAWholeValue)
{
    struct IntCase
    {
        const char* m_Text;
        bool m_Ok;
        int m_Value;
    };
    // Spaces around the number and one leading sign are accepted; a second sign, trailing letters
    // or a fraction are not. 2147483648 is one more than an int holds, and FromText refuses it.
    // Get() treats such a number differently, as a later test shows.
    for (const IntCase& item : std::vector<IntCase>{{"12", true, 12}, {" -3 ", true, -3}, {"+4", true, 4}, {"", false, 0},
                                                    {"12abc", false, 0}, {"1.5", false, 0}, {"2147483648", false, 0},
                                                    {"--1", false, 0}, {"+-1", false, 0}, {"+", false, 0}, {"True", false, 0}})
    {
        int value = 0;
        EXPECT_EQ(SaveManager::FromText(item.m_Text, value), item.m_Ok) << item.m_Text;
        // After a refusal the output is not checked, so callers should not count on what it holds.
        if (item.m_Ok)
        {
            EXPECT_EQ(value, item.m_Value) << item.m_Text;
        }
    }
    struct BoolCase
    {
        const char* m_Text;
        bool m_Ok;
        bool m_Value;
    };
    for (const BoolCase& item : std::vector<BoolCase>{{"True", true, true}, {"False", true, false}, {"true", true, true},
                                                      {" FALSE", true, false}, {"1", false, false}, {"yes", false, false},
                                                      {"", false, false}, {"Truex", false, false}})
    {
        // Starts as the opposite of the expected value, so a successful read must really have
        // stored its result.
        bool value = !item.m_Value;
        EXPECT_EQ(SaveManager::FromText(item.m_Text, value), item.m_Ok) << item.m_Text;
        if (item.m_Ok)
        {
            EXPECT_EQ(value, item.m_Value) << item.m_Text;
        }
    }
    // The decimal sign is a point whatever the culture, so "1,5" is refused rather than read as 1.
    // Suffixes and hexadecimal forms are refused as well.
    for (const char* text : {"", "abc", "1.5f", "1,5", "0x10"})
    {
        float value = 0.f;
        EXPECT_FALSE(SaveManager::FromText(text, value)) << text;
    }
}

TEST_F(SaveManagerTest, UnconvertibleStoredTextReadsAsDefaultAndIsLoggedOncePerKey)
{
    StoreRecordAndRestart(R"({"m_Keys":["xp","vibration","Ball_p"],"m_Values":["lots","maybe","1,5"]})");
    SaveManager& save = SaveManager::Instance();
    // Three passes over three keys must give three messages, not nine: a value read every frame
    // would otherwise flood the log.
    for (int pass = 0; pass < 3; ++pass)
    {
        EXPECT_EQ(save.Get("xp", 3), 3);
        EXPECT_TRUE(save.Get("vibration", true));
        EXPECT_EQ(save.Get("Ball_p", 0.f), 0.f);
    }
    EXPECT_EQ(m_Logs.size(), 3u);
    EXPECT_EQ(CountLogs("The saved value of \"xp\" is \"lots\", which is not a int; it reads as \"3\""), 1);
    // Nothing was written: the odd text is still there for a later version to read.
    EXPECT_EQ(save.GetKey("xp"), "lots");
}

TEST_F(SaveManagerTest, AWholeNumberBeyondAnIntReadsAsTheNearestInt)
{
    // A balance written by hand or by another build beyond what an int holds is the most the game
    // counts, not nothing: reading it as the default would take everything away.
    StoreRecordAndRestart(R"({"m_Keys":["currency","xp","debt"],"m_Values":["99999999999999"," +2147483648","-99999999999"]})");
    // FromText refuses these texts, so Get() has to tell a whole number that is too large from
    // text that is no number. " +2147483648" is only one past the limit, and its space and sign
    // change nothing. The default 7 for "debt" shows that INT_MIN comes from the stored text.
    SaveManager& save = SaveManager::Instance();
    for (int pass = 0; pass < 2; ++pass)
    {
        EXPECT_EQ(save.Get("currency", 0), INT_MAX);
        EXPECT_EQ(save.Get("xp", 0), INT_MAX);
        EXPECT_EQ(save.Get("debt", 7), INT_MIN);
    }
    EXPECT_EQ(CountLogs("The saved value of \"currency\" is \"99999999999999\", which is beyond an int; it reads as \"2147483647\""), 1);
    // One message for each of the three keys, though each was read twice.
    EXPECT_EQ(m_Logs.size(), 3u);
    EXPECT_EQ(save.GetKey("currency"), "99999999999999"); // nothing written
}

TEST_F(SaveManagerTest, UnloadableRecordIsReportedKeptAsideAndTheGameGoesOnEmpty)
{
    // Only the two messages about unequal lists are fixed word for word. For the other rows the
    // text comes from the serialiser, so just the number of messages is checked.
    struct Case
    {
        const char* m_Name;
        std::string m_Record;
        std::string m_Message; // empty: only check that the serialiser's error was logged
    };
    const std::vector<Case> cases = {
        {"three keys, two values", R"({"m_Keys":["a","b","c"],"m_Values":["1","2"]})",
         "there are 3 keys and 2 values after deserialization. Make sure that both key and value types are serializable."},
        {"keys without values", R"({"m_Keys":["a"]})",
         "there are 1 keys and 0 values after deserialization. Make sure that both key and value types are serializable."},
        {"not JSON", R"({"m_Keys":["a"],"m_Val)", ""},
        {"not an object", R"(["a","1"])", ""},
        {"number among the values", R"({"m_Keys":["a"],"m_Values":[1]})", ""},
        {"keys not an array", R"({"m_Keys":"a","m_Values":["1"]})", ""},
    };
    // Follows the number in the key under which a bad record is set aside. All rows use the same
    // store directory, so the earlier copies are still there and the numbers run from 1 to 6.
    int number = 0;
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.m_Name);
        ++number;
        StoreRecordAndRestart(item.m_Record);
        // Cleared after the restart but before Instance(), because the record is loaded only
        // there. Two messages must follow: what is wrong, and where the record was kept.
        m_Logs.clear();
        SaveManager& save = SaveManager::Instance();
        EXPECT_EQ(save.Data().Count(), 0u);
        EXPECT_EQ(save.Get("a", 9), 9);
        ASSERT_EQ(m_Logs.size(), 2u);
        if (!item.m_Message.empty())
        {
            EXPECT_EQ(m_Logs[0].m_Message, item.m_Message);
        }
        std::string asideKey = "Sidestep_SAVE_UNREADABLE_" + std::to_string(number);
        EXPECT_NE(m_Logs[1].m_Message.find(asideKey), std::string::npos) << m_Logs[1].m_Message;
        EXPECT_EQ(PreferenceStore::GetString(asideKey), item.m_Record);

        // The next write starts a new record under the usual key. The copy under its own key must
        // survive that write and a further restart, as it is then the only trace of the old save.
        save.Set("b", 1);
        EXPECT_EQ(StoredRecord(), R"({"m_Keys":["b"],"m_Values":["1"]})");
        Restart();
        EXPECT_EQ(PreferenceStore::GetString(asideKey), item.m_Record); // survives, never replaced
    }
}

TEST_F(SaveManagerTest, RecordsOfOtherShapesStillLoad)
{
    // The lists may be missing, empty or in the other order, and unknown members do no harm. The
    // last two rows repeat keys, and the expected count is that of the distinct ones.
    const std::vector<std::pair<std::string, size_t>> cases = {
        {"{}", 0},
        {R"({"m_Keys":[],"m_Values":[]})", 0},
        {R"({ "m_Values" : ["1"], "m_Keys" : ["a"], "extra": 5 })", 1},
        {R"({"m_Keys":["a","a"],"m_Values":["1","2"]})", 1},
        {R"({"m_Keys":["a","b","a","b","a"],"m_Values":["1","2","3","4","5"]})", 2},
    };
    for (const auto& [record, count] : cases)
    {
        SCOPED_TRACE(record);
        StoreRecordAndRestart(record);
        EXPECT_EQ(SaveManager::Instance().Data().Count(), count);
        if (count)
        {
            EXPECT_TRUE(SaveManager::Instance().Data().ContainsKey("a"));
        }
    }
    // A key listed twice keeps its first place and its last value, as it always did, and the repeat
    // is logged once per load however many there are.
    EXPECT_EQ(SaveManager::Instance().Data().begin()->first, "a");
    // The manager still holds the last row. There a is given 1, then 3, then 5, and b is given 2,
    // then 4; five entries with two distinct keys make three repeats.
    EXPECT_EQ(SaveManager::Instance().Get("a", 0), 5);
    EXPECT_EQ(CountLogs("repeats keys 1 time(s) (first repeat: \"a\")"), 1);
    EXPECT_EQ(CountLogs("repeats keys 3 time(s) (first repeat: \"a\")"), 1);
    // The logs were not cleared between rows, so the total covers all five: the two rows with
    // repeats logged once each, and the others not at all.
    EXPECT_EQ(m_Logs.size(), 2u);
}

TEST_F(SaveManagerTest, MembersOfTheRecordItDoesNotKnowAreKeptOnRewrite)
{
    // A later version may add members beside the two lists (a format number, say); going back to this
    // version and playing must not lose them. They follow the lists, in their own order and form.
    StoreRecordAndRestart(R"({"m_Version":3,"m_Keys":["xp"],"m_Values":["5"],"m_Later":{"b":[1,"x"],"a":null}})");
    SaveManager::Instance().Set("currency", 30);
    EXPECT_EQ(StoredRecord(), R"({"m_Keys":["xp","currency"],"m_Values":["5","30"],"m_Version":3,"m_Later":{"b":[1,"x"],"a":null}})");

    // A second round, starting from the record this manager wrote itself: the extra members must
    // survive their new place behind the lists too.
    Restart();
    EXPECT_EQ(SaveManager::Instance().Get("currency", 0), 30);
    SaveManager::Instance().Set("xp", 6);
    EXPECT_EQ(StoredRecord(), R"({"m_Keys":["xp","currency"],"m_Values":["6","30"],"m_Version":3,"m_Later":{"b":[1,"x"],"a":null}})");
    EXPECT_TRUE(m_Logs.empty());
}

TEST_F(SaveManagerTest, AMemberNestedAMillionDeepIsKeptWithoutRecursingIntoIt)
{
    // Copying or writing a parsed tree recurses once per level: this would overflow the stack.
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    // The text member holds a comma, closing brackets and an escaped quote. Code that looks for
    // the end of a member by counting brackets must skip over strings, or it would stop in the
    // middle of this one.
    StoreRecordAndRestart(R"({"m_Keys":["xp"],"m_Values":["5"], "m_Deep" : )" + deep + R"(,"m_Text":"a,]}\"b"})");
    SaveManager::Instance().Set("xp", 6);
    // The values come back character for character, while the spaces around the name "m_Deep" are
    // gone: the member's text is kept, and the joints between members are written anew.
    EXPECT_EQ(StoredRecord(), R"({"m_Keys":["xp"],"m_Values":["6"],"m_Deep":)" + deep + R"(,"m_Text":"a,]}\"b"})");
}

// GetKey() has no default to fall back on, so a missing key is worth a message. Get() stays silent
// in the same case.
TEST_F(SaveManagerTest, GetKeyOnAnAbsentKeyIsLoggedAndReadsEmpty)
{
    EXPECT_EQ(SaveManager::Instance().GetKey("nothing"), "");
    EXPECT_EQ(CountLogs("The save record has no key \"nothing\""), 1);
}

TEST_F(SaveManagerTest, PersistentVariableLoadsOnFirstReadAndWritesThrough)
{
    StoreRecordAndRestart(R"({"m_Keys":["xp"],"m_Values":["40"]})");
    // The restart dropped the instance and nothing has asked for it since, which lets the next
    // check show what constructing a variable does.
    EXPECT_FALSE(SaveManager::HasInstance());
    PersistentVariable<int> xp("xp", 0);
    EXPECT_TRUE(SaveManager::HasInstance()); // the first variable loads the record
    PersistentVariable<float> progress("Ball_p", 0.f);
    PersistentVariable<bool> unlocked("Ball_u", true);

    EXPECT_EQ(xp.Value(), 40);
    EXPECT_TRUE(unlocked.Value());
    // Reading the default true must not put the key into the record.
    EXPECT_FALSE(PreferenceStore::GetString(SaveManager::RecordKey()).find("Ball_u") != std::string::npos);

    // The first use of this variable is a write. The read after it must give the new value, and
    // not load the default over it.
    progress.SetValue(0.75f); // written before it was ever read
    EXPECT_EQ(progress.Value(), 0.75f);
    xp.SetValue(41);
    Restart();
    // New variables under the same keys, as a new process would have; the old ones may still hold
    // their values, so reading them would prove nothing about the disk.
    PersistentVariable<int> xpAgain("xp", 0);
    PersistentVariable<float> progressAgain("Ball_p", 0.f);
    EXPECT_EQ(xpAgain.Value(), 41);
    EXPECT_EQ(progressAgain.Value(), 0.75f);
    // Only the two keys that were set are there, in the order of their first write. "Ball_u" was
    // read but not set, so it is absent.
    EXPECT_EQ(StoredRecord(), R"({"m_Keys":["xp","Ball_p"],"m_Values":["41","0.75"]})");
}

TEST_F(SaveManagerTest, JsonHelperMovesBareArraysThroughAWrapper)
{
    // Writing gives an object with the single member "array", while getJsonArray() takes the bare
    // array without it. The output of one is therefore not the input of the other.
    EXPECT_EQ(JsonHelper::arrayToJson(std::vector<int>{1, -2, 3}), R"({"array":[1,-2,3]})");
    EXPECT_EQ(JsonHelper::arrayToJson(std::vector<std::string>{}), R"({"array":[]})");
    EXPECT_EQ(JsonHelper::getJsonArray<int>("[4,5]"), (std::vector<int>{4, 5}));
    EXPECT_EQ(JsonHelper::getJsonArray<std::string>(R"(["a","你"])"), (std::vector<std::string>{"a", "你"}));
    // Covers empty text, an array cut short, an object, an element of the wrong type, and text
    // with brackets that try to close the wrapper early and open a second one. Each must give an
    // empty result and one message, which makes the five counted below.
    for (const char* bad : {"", "[1,", "{\"a\":1}", "[\"x\"]", "1]} , {\"array\":[2]"})
        EXPECT_TRUE(JsonHelper::getJsonArray<int>(bad).empty()) << bad;
    EXPECT_EQ(CountLogs("JsonHelper"), 5);
}
} // namespace Sidestep::Testing
