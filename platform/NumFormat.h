#pragma once
// Number formats: the one place where numbers become display text.
#include <QString>

// v written with a fixed number of decimals ("0", "0.0", "0.00", "0.000", ...), '.' as the
// decimal point whatever the locale. A half is rounded away from zero on the decimal value
// of v, taken at 15 significant digits: 0.25 -> "0.3", 6.875 -> "6.88", -4.875 -> "-4.88",
// 2.675 -> "2.68", 1.005 -> "1.01". A result that rounds to zero carries no "-".
// decimals is clamped to 0..18. NaN gives "NAN", infinities "INF" and "-INF".
QString formatFixed(double v, int decimals);

// v in decimal, as QString::number writes it ("-3", "0", "127"). The texts of the values
// kSharedDecimalFirst … kSharedDecimalLast (counts, omissions over the whole history) are made
// once and shared, so a grid full of such numbers holds no string of its own per cell.
inline constexpr int kSharedDecimalFirst = -1;
inline constexpr int kSharedDecimalLast = 4095;
QString decimalText(long long v);

// formatFixed(v, decimals) followed by "%" (v is already a per-cent value).
QString formatPercent(double v, int decimals);

// Nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Throws AppError when v is NaN or outside the range of int.
int roundHalfEven(double v);

// v cut to n decimals toward zero on its decimal value (15 significant digits), so
// 0.29 -> 0.29 with n = 2 and 1.999 -> 1.99. n is clamped to 0..18.
double truncDecimals(double v, int n);
