/*
 * Does calendar arithmetic by way of a day count that starts at 0 on 0001-01-01. DaysBefore counts
 * up to the start of a month, DayNumber adds the day, WeekDay takes the count modulo 7, and
 * AddDays turns a shifted count back into year, month and day. Now passes the device's local time
 * through the checks of FromParts unless OverrideNow has pinned a value.
 */
#include "platform/datetime/DateTime.h"

#include <ctime>

namespace Sidestep
{
namespace
{
std::optional<DateTime>& NowOverride()
{
    static std::optional<DateTime> s_Now;
    return s_Now;
}

// Days from 0001-01-01 to the first of _Month of _Year.
std::int64_t DaysBefore(int _Year, int _Month)
{
    // Counts for a common year; the leap day is added below from March on. For March of year 4: 3
    // * 365 + 59 = 1154, plus 1 gives 1155.
    static constexpr int c_CumulativeDays[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const std::int64_t years = _Year - 1;
    std::int64_t days = years * 365 + years / 4 - years / 100 + years / 400 + c_CumulativeDays[_Month - 1];
    if (_Month > 2 && DateTime::IsLeapYear(_Year))
        ++days;
    return days;
}
} // namespace

bool DateTime::IsLeapYear(int _Year)
{
    return (_Year % 4 == 0 && _Year % 100 != 0) || _Year % 400 == 0;
}

int DateTime::DaysInMonth(int _Year, int _Month)
{
    static constexpr int c_Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month out of range has 0 days, which also keeps the array index valid.
    if (_Month < 1 || _Month > 12)
        return 0;
    return _Month == 2 && IsLeapYear(_Year) ? 29 : c_Days[_Month - 1];
}

std::optional<DateTime> DateTime::FromParts(int _Year, int _Month, int _Day, int _Hour, int _Minute, int _Second)
{
    if (_Year < 1 || _Year > 9999 || _Month < 1 || _Month > 12 || _Day < 1 || _Day > DaysInMonth(_Year, _Month))
        return std::nullopt;
    if (_Hour < 0 || _Hour > 23 || _Minute < 0 || _Minute > 59 || _Second < 0 || _Second > 59)
        return std::nullopt;
    DateTime value;
    value.m_Year = _Year;
    value.m_Month = _Month;
    value.m_Day = _Day;
    value.m_Hour = _Hour;
    value.m_Minute = _Minute;
    value.m_Second = _Second;
    return value;
}

DateTime DateTime::MaxValue()
{
    return *FromParts(9999, 12, 31, 23, 59, 59);
}

void DateTime::OverrideNow(std::optional<DateTime> _Now)
{
    NowOverride() = _Now;
}

DateTime DateTime::Now()
{
    if (NowOverride())
        return *NowOverride();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // When the clock cannot be converted, the result is the earliest moment, not an error.
    if (::localtime_r(&now, &local) == nullptr)
        return DateTime();
    // A leap second (tm_sec 60) is folded into the minute's last second.
    std::optional<DateTime> value = FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                              local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec);
    return value.value_or(DateTime());
}

DateTime::DayOfWeek DateTime::WeekDay() const
{
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((DayNumber() + 1) % 7);
}

DateTime DateTime::Date() const
{
    DateTime date = *this;
    date.m_Hour = date.m_Minute = date.m_Second = 0;
    return date;
}

std::int64_t DateTime::DayNumber() const
{
    return DaysBefore(m_Year, m_Month) + (m_Day - 1);
}

// Shifts the day count and keeps the time of day for results within range.
DateTime DateTime::AddDays(std::int64_t _Days) const
{
    const std::int64_t target = DayNumber() + _Days;
    if (target < 0)
        return MinValue();
    if (target > MaxValue().DayNumber())
    {
        DateTime last = MaxValue();
        last.m_Hour = m_Hour;
        last.m_Minute = m_Minute;
        last.m_Second = m_Second;
        return last;
    }
    // Estimate the year from the mean Gregorian year, then correct by at most one either way.
    int year = static_cast<int>(target * 400 / 146097) + 1;
    // 146097 days make 400 Gregorian years. For target 365, the first day of year 2, the estimate
    // is 146000 / 146097 + 1 = 1, and the second loop lifts it to 2.
    while (year > 1 && DaysBefore(year, 1) > target)
        --year;
    while (year < 9999 && DaysBefore(year + 1, 1) <= target)
        ++year;
    int month = 1;
    while (month < 12 && DaysBefore(year, month + 1) <= target)
        ++month;
    DateTime result = *this;
    result.m_Year = year;
    result.m_Month = month;
    result.m_Day = static_cast<int>(target - DaysBefore(year, month)) + 1;
    return result;
}
} // namespace Sidestep
