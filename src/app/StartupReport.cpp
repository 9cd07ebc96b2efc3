#include "app/StartupReport.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace Sidestep::StartupReport
{
double SecondsSinceStart()
{
    // /proc/self/stat's 22nd field is the start in clock ticks since boot; the command name before it
    // is in parentheses and may hold spaces, so the fields are counted after the last ')'.
    std::ifstream statFile("/proc/self/stat");
    std::ifstream uptimeFile("/proc/uptime");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    double uptime = -1.0;
    uptimeFile >> uptime;
    const size_t close = stat.rfind(')');
    const long ticks = sysconf(_SC_CLK_TCK);
    if (close == std::string::npos || uptime < 0.0 || ticks <= 0)
        return -1.0;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int index = 3; index <= 22 && fields >> field; ++index)
        if (index == 22)
            return uptime - double(std::stoull(field)) / double(ticks);
    return -1.0;
}

std::string Line(double _BootFrame, double _GameFrame)
{
    char line[128];
    std::snprintf(line, sizeof(line), "Start | boot frame drawn after %.2f s, the game's first frame after %.2f s", _BootFrame, _GameFrame);
    return line;
}
} // namespace Sidestep::StartupReport
