#pragma once
// The memory of this process, for tests and benchmarks that hold a path to a bound or report what
// a command costs: what is resident now, the peak since resetPeakMemory() (Linux:
// /proc/self/status, VmRSS and VmHWM), the peak since the start (getrusage's ru_maxrss) and the
// page faults taken so far (getrusage's ru_minflt: a page the process touched first).
#include <sys/resource.h>

#include <cstdio>

// Whether the build checks memory with AddressSanitizer (CORVANE_SANITIZE): freed memory is kept
// aside for a while (its quarantine) and never handed out again at once, so what the process holds
// and the pages it touches measure the sanitizer's bookkeeping, not the program's. A test of a
// bound on memory skips there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kMemoryIsSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kMemoryIsSanitized = true;
#else
inline constexpr bool kMemoryIsSanitized = false;
#endif
#else
inline constexpr bool kMemoryIsSanitized = false;
#endif
inline const char* const kMemoryIsSanitizedReason = "AddressSanitizer keeps freed memory aside: the process's memory measures it";

// Starts a new peak at what is resident now; false where the system cannot.
inline bool resetPeakMemory()
{
    FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f)
        return false;
    const bool ok = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && ok;
}

// A "Key: n kB" line of /proc/self/status in kilobytes, -1 when missing.
inline long long processStatusKb(const char* key)
{
    long long kb = -1;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        char format[64];
        std::snprintf(format, sizeof format, "%s: %%lld kB", key);
        while (std::fgets(line, sizeof line, f)) {
            if (std::sscanf(line, format, &kb) == 1)
                break;
        }
        std::fclose(f);
    }
    return kb;
}

inline long long residentMemoryKb() { return processStatusKb("VmRSS"); }
inline long long peakMemoryKb() { return processStatusKb("VmHWM"); }

// The peak since the start in MB, whatever resetPeakMemory() did.
inline double maxResidentMB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// What is resident now, and the peak since resetPeakMemory() (since the start where the system
// keeps no such peak), in MB.
inline double residentMB()
{
    return double(residentMemoryKb()) / 1024.0;
}
inline double peakMB()
{
    const long long hwm = peakMemoryKb();
    return hwm >= 0 ? double(hwm) / 1024.0 : maxResidentMB();
}

// The page faults the process has taken so far that needed no disk (each a fresh page first
// touched, or a page mapped again): the difference over a command is the new memory it touched.
inline long long minorPageFaults()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}
