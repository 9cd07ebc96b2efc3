#pragma once
// Local calendar date and time of day, proleptic Gregorian, years 1 to 9999. Comparison is
// chronological. Now() reads the device's local clock; tests replace it with OverrideNow.
// Text forms in the user's language are in DateCulture.h.

#include <compare>
#include <cstdint>
#include <optional>

namespace Sidestep
{
class DateTime
{
public:
    // 0 = Sunday ... 6 = Saturday.
    enum class DayOfWeek : int
    {
        Sunday = 0,
        Monday,
        Tuesday,
        Wednesday,
        Thursday,
        Friday,
        Saturday,
    };

    // 0001-01-01 00:00:00, the earliest representable moment.
    constexpr DateTime() = default;

    // Nothing when the fields do not make a real date and time (2026-02-29, month 13, hour 24, year 0).
    static std::optional<DateTime> FromParts(int _Year, int _Month, int _Day, int _Hour = 0, int _Minute = 0,
                                             int _Second = 0);
    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    // Pins Now() (tests and tools); nothing returns to the device clock.
    static void OverrideNow(std::optional<DateTime> _Now);

    static bool IsLeapYear(int _Year);
    static int DaysInMonth(int _Year, int _Month);

    int Year() const { return m_Year; }
    int Month() const { return m_Month; }
    int Day() const { return m_Day; }
    int Hour() const { return m_Hour; }
    int Minute() const { return m_Minute; }
    int Second() const { return m_Second; }
    DayOfWeek WeekDay() const;

    // The same day at midnight.
    DateTime Date() const;
    // Days since 0001-01-01.
    std::int64_t DayNumber() const;
    // Clamped to MinValue / MaxValue.
    DateTime AddDays(std::int64_t _Days) const;

    auto operator<=>(const DateTime&) const = default;

private:
    int m_Year = 1;
    int m_Month = 1;
    int m_Day = 1;
    int m_Hour = 0;
    int m_Minute = 0;
    int m_Second = 0;
};
} // namespace Sidestep
