/*
 * Checks calendar arithmetic and the writing and reading of long dates against fixed days whose
 * weekday and spelling are known. The culture tests work in both directions: a date is formatted,
 * and the text must parse back to the same day. Times of day are dropped before such comparisons,
 * since a long date does not carry them. The pinned clock and the current culture are shared by
 * the whole process, so the tests that change them reset them at the end.
 */
#include "platform/datetime/DateCulture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Sidestep
{
namespace
{
// Dereferences the result unchecked, so it may be given valid dates only. FromParts returns an
// empty optional for the others.
DateTime On(int _Year, int _Month, int _Day)
{
    return *DateTime::FromParts(_Year, _Month, _Day);
}

TEST(DateTimeTest, CalendarArithmetic)
{
    EXPECT_EQ(DateTime::MinValue().WeekDay(), DateTime::DayOfWeek::Monday);
    EXPECT_EQ(On(2026, 12, 23).WeekDay(), DateTime::DayOfWeek::Wednesday);
    EXPECT_EQ(On(2000, 2, 29).WeekDay(), DateTime::DayOfWeek::Tuesday);
    EXPECT_FALSE(DateTime::FromParts(2026, 2, 29));
    // 1900 divides by 100 but not by 400 and is no leap year, while 2000 divides by 400 and is
    // one.
    EXPECT_FALSE(DateTime::FromParts(1900, 2, 29));
    EXPECT_TRUE(DateTime::FromParts(2000, 2, 29));
    EXPECT_FALSE(DateTime::FromParts(0, 1, 1));
    EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, 24));

    EXPECT_EQ(On(2026, 12, 31).AddDays(1), On(2027, 1, 1));
    EXPECT_EQ(On(2024, 2, 28).AddDays(1), On(2024, 2, 29));
    EXPECT_EQ(On(2027, 1, 1).AddDays(-1), On(2026, 12, 31));
    // Stepping past either end of the range stops at that end and does not wrap or fail.
    EXPECT_EQ(DateTime::MinValue().AddDays(-5), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddDays(5).Date(), On(9999, 12, 31));
    // Every day of a few centuries round-trips through its day number.
    for (DateTime day = On(1899, 12, 1); day < On(2101, 1, 31); day = day.AddDays(1))
        ASSERT_EQ(day.AddDays(1).DayNumber(), day.DayNumber() + 1) << day.Year() << "-" << day.Month();

    const DateTime evening = *DateTime::FromParts(2026, 12, 23, 21, 30, 5);
    EXPECT_LT(On(2026, 12, 23), evening);
    EXPECT_EQ(evening.Date(), On(2026, 12, 23));
}

TEST(DateTimeTest, NowCanBePinned)
{
    DateTime::OverrideNow(*DateTime::FromParts(2031, 5, 6, 7, 8, 9));
    EXPECT_EQ(DateTime::Now(), *DateTime::FromParts(2031, 5, 6, 7, 8, 9));
    EXPECT_EQ(DateTime::Today(), On(2031, 5, 6));
    // Passing nullopt lets the clock run again. Without it, later tests in this process would
    // still see 2031.
    DateTime::OverrideNow(std::nullopt);
    EXPECT_GT(DateTime::Now().Year(), 2020);
}

TEST(DateCultureTest, LongDatesOfEachCulture)
{
    struct Case
    {
        const char* m_Culture;
        const char* m_Text;
    };
    // The names vary in shape on purpose: with an encoding suffix, with a hyphen or an underscore,
    // or as a bare language. "C" and the unknown "xx_YY" both fall back to the same English text.
    const Case cases[] = {
        {"en_US.UTF-8", "Wednesday, December 23, 2026"},
        {"en-GB", "Wednesday, 23 December 2026"},
        {"fr_FR.UTF-8", "mercredi 23 décembre 2026"},
        {"de_DE", "Mittwoch, 23. Dezember 2026"},
        {"es", "miércoles, 23 de diciembre de 2026"},
        {"it_IT", "mercoledì 23 dicembre 2026"},
        {"pt_BR", "quarta-feira, 23 de dezembro de 2026"},
        {"ru_RU", "23 декабря 2026 г."},
        {"zh_CN.UTF-8", "2026年12月23日"},
        {"ja_JP", "2026年12月23日"},
        {"ko_KR", "2026년 12월 23일 수요일"},
        {"C", "Wednesday, 23 December 2026"},
        {"xx_YY", "Wednesday, 23 December 2026"},
    };
    for (const Case& testCase : cases)
    {
        DateCulture culture = DateCulture::FromName(testCase.m_Culture);
        EXPECT_EQ(culture.FormatLongDate(On(2026, 12, 23)), testCase.m_Text) << testCase.m_Culture;
        EXPECT_EQ(culture.ParseLongDate(testCase.m_Text), On(2026, 12, 23)) << testCase.m_Culture;
    }
}

TEST(DateCultureTest, EveryCultureReadsBackWhatItWrites)
{
    std::vector<std::string> names = DateCulture::KnownNames();
    names.push_back("C");
    for (const std::string& name : names)
    {
        DateCulture culture = DateCulture::FromName(name);
        // Covers both ends of the range, a leap day, and a day and month of one digit each.
        for (DateTime day : {DateTime::MinValue(), On(2024, 2, 29), On(2026, 1, 5), DateTime::MaxValue()})
            EXPECT_EQ(culture.ParseLongDate(culture.FormatLongDate(day)), day.Date())
                << name << " " << culture.FormatLongDate(day);
    }
    // The year is padded to four digits, but the day is not padded.
    EXPECT_EQ(DateCulture::FromName("en-US").FormatLongDate(DateTime::MinValue()), "Monday, January 1, 0001");
}

TEST(DateCultureTest, ForeignOrDamagedTextDoesNotParse)
{
    const DateCulture english = DateCulture::FromName("en-US");
    // Letter case and surplus spaces are forgiven, but nothing else in the list below is.
    EXPECT_EQ(english.ParseLongDate("  wednesday,   DECEMBER 23, 2026 "), On(2026, 12, 23));
    // Some entries look well formed. December 23, 2026 is a Wednesday, so "Thursday" contradicts
    // the date, and 2027 has no February 29. Text left over after a complete date and a five-digit
    // year are refused too.
    for (const char* text : {"", "mercredi 23 décembre 2026", "2026年12月23日", "Thursday, December 23, 2026",
                             "Wednesday, December 32, 2026", "Wednesday, December 23, 20266", "Wednesday, December 23",
                             "Wednesday, December 23, 2026 and more", "\xff\xfe", "Monday, February 29, 2027"})
        EXPECT_FALSE(english.ParseLongDate(text)) << text;
}

TEST(DateCultureTest, CurrentFollowsTheEnvironmentUntilSet)
{
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    // Makes the next Current call look at the environment just changed, and not at a culture
    // settled on earlier.
    DateCulture::ResetCurrent();
    EXPECT_EQ(DateCulture::Current().Name(), "de-DE");
    DateCulture::SetCurrent(DateCulture::FromName("ja-JP"));
    // LC_ALL still says German here, so an explicit choice wins over the environment.
    EXPECT_EQ(DateCulture::Current().Name(), "ja-JP");
    ::unsetenv("LC_ALL");
    // Drops the Japanese culture set above, so it does not carry over into later tests.
    DateCulture::ResetCurrent();
}
} // namespace
} // namespace Sidestep
