#pragma once
// The process's resident memory as Linux reports it in /proc/self/status, for the benchmarks that
// state what a command costs in memory: the resident size now (VmRSS), the peak since the last
// resetPeak() (VmHWM; ru_maxrss where it is missing), in MB.
#include <sys/resource.h>

#include <fstream>
#include <string>

namespace resident_memory {

// The value of a "Name:   1234 kB" line of /proc/self/status in MB, or -1 when it is missing.
inline double statusMB(const char* name)
{
    std::ifstream status("/proc/self/status");
    const std::string key = std::string(name) + ":";
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(key.size())) / 1024.0;
    return -1;
}

} // namespace resident_memory

inline double residentMB()
{
    return resident_memory::statusMB("VmRSS");
}

inline double peakMB()
{
    const double hwm = resident_memory::statusMB("VmHWM");
    if (hwm >= 0)
        return hwm;
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// Sets the peak to the resident size now.
inline void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
