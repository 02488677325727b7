#include "platform/NumFormat.h"

#include "platform/AppError.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A non-negative decimal number cut or rounded to a fixed number of decimals:
// value = digits × 10^-decimals, digits holding at least decimals + 1 characters.
struct FixedDigits {
    bool negative = false;
    std::string digits;
};

// |v| at 15 significant digits, cut (roundHalfUp = false) or rounded half away from zero
// (roundHalfUp = true) to `decimals` decimals. v must be finite.
FixedDigits toFixedDigits(double v, int decimals, bool roundHalfUp)
{
    FixedDigits out;
    out.negative = std::signbit(v);
    const double a = std::fabs(v);

    // "d.dddddddddddddde±XX": 15 significant digits, independent of the C locale.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, a, std::chars_format::scientific, 14);
    *res.ptr = '\0';
    std::string sig;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            sig.push_back(*p);
    int exponent = 0;
    if (*p == 'e')
        exponent = std::atoi(p + 1);

    // The first digit of sig stands for 10^exponent; keep the digits down to 10^-decimals.
    const int keep = exponent + 1 + decimals;
    std::string kept;
    bool roundUp = false;
    if (keep >= static_cast<int>(sig.size())) {
        kept = sig + std::string(static_cast<size_t>(keep) - sig.size(), '0');
    } else if (keep >= 0) {
        kept = sig.substr(0, static_cast<size_t>(keep));
        roundUp = roundHalfUp && sig[static_cast<size_t>(keep)] >= '5';
    }
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9') {
            kept[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0)
            ++kept[static_cast<size_t>(i)];
        else
            kept.insert(kept.begin(), '1');
    }
    if (kept.size() < static_cast<size_t>(decimals) + 1)
        kept.insert(0, static_cast<size_t>(decimals) + 1 - kept.size(), '0');
    // Drop surplus leading zeros of the integer part.
    size_t lead = 0;
    while (lead + static_cast<size_t>(decimals) + 1 < kept.size() && kept[lead] == '0')
        ++lead;
    out.digits = kept.substr(lead);
    if (out.digits.find_first_not_of('0') == std::string::npos)
        out.negative = false;
    return out;
}

QString compose(const FixedDigits& f, int decimals)
{
    std::string s;
    if (f.negative)
        s.push_back('-');
    const size_t intLen = f.digits.size() - static_cast<size_t>(decimals);
    s.append(f.digits, 0, intLen);
    if (decimals > 0) {
        s.push_back('.');
        s.append(f.digits, intLen, std::string::npos);
    }
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

int clampDecimals(int decimals)
{
    return decimals < 0 ? 0 : (decimals > 18 ? 18 : decimals);
}

}   // namespace

QString formatFixed(double v, int decimals)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    decimals = clampDecimals(decimals);
    return compose(toFixedDigits(v, decimals, true), decimals);
}

QString decimalText(long long v)
{
    constexpr int kFirst = kSharedDecimalFirst, kLast = kSharedDecimalLast;
    static const std::vector<QString> texts = [] {
        std::vector<QString> t;
        t.reserve(kLast - kFirst + 1);
        for (int i = kFirst; i <= kLast; ++i)
            t.push_back(QString::number(i));
        return t;
    }();
    if (v >= kFirst && v <= kLast)
        return texts[static_cast<size_t>(v - kFirst)];
    return QString::number(v);
}

QString formatPercent(double v, int decimals)
{
    return formatFixed(v, decimals) + QLatin1Char('%');
}

int roundHalfEven(double v)
{
    if (std::isnan(v))
        throw AppError(QStringLiteral("无效的数值，无法取整。"));
    // Ties go to the even neighbour: nearbyint under the default rounding mode, done by hand
    // so that a changed floating-point environment cannot alter the result.
    const double f = std::floor(v);
    const double diff = v - f;
    double r;
    if (diff > 0.5)
        r = f + 1.0;
    else if (diff < 0.5)
        r = f;
    else
        r = std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
    if (r < static_cast<double>(INT_MIN) || r > static_cast<double>(INT_MAX))
        throw AppError(QStringLiteral("数值超出整数范围，无法取整。"));
    return static_cast<int>(r);
}

double truncDecimals(double v, int n)
{
    if (!std::isfinite(v))
        return v;
    n = clampDecimals(n);
    const QString text = compose(toFixedDigits(v, n, false), n);
    bool ok = false;
    const double r = text.toDouble(&ok);
    return ok ? r : v;
}
