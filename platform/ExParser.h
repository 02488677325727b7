#pragma once
// A small arithmetic expression evaluator.
//
// Language: integer and decimal literals (leading zeros are decimal; an exponent part "1e+15"
// is read too, so every result text can be fed back); + - * / and the word "mod" (remainder
// with the sign of the dividend) with the usual precedence; "^" (power, right-associative,
// binding tighter than unary minus: -2^2 = -4); postfix "!" (factorial of a non-negative
// integer); unary minus wherever an operand may stand; parentheses; the constant PI and the
// one-argument functions Sqr, Sqrt, Int, Trunc, Round (halves away from zero), Abs, Frac, Sin,
// Cos, Tan, ArcSin, ArcCos, ArcTan, Ln, Log2, Log10. Words are matched case-insensitively;
// blanks may stand between any two tokens.
//
// Any failure (syntax, unknown word, division or mod by zero, a domain error, overflow,
// nesting deeper than ExMaxDepth) makes the evaluation fail; nothing throws.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr int ExMaxDepth = 64;        // nesting of parentheses, functions, signs, powers
inline constexpr int ExMaxStack = 256;       // operand stack of a compiled program

// A formula compiled once into a small stack program with variable slots; evaluating it
// allocates nothing, and one program may be evaluated from several threads at once.
class ExProgram {
public:
    ExProgram() = default;   // an invalid program

    // Compiles `text`. Each entry of `variables` is a name standing for the value of the slot
    // of the same index; names are matched exactly (case-sensitive) where a token may start,
    // the longest first, and a name that ends in a letter or digit must not run on into one.
    // Names may be any text ("x", "R1", "<T>", "①").
    static ExProgram compile(const QString& text, const QStringList& variables = {});

    bool isValid() const { return valid_; }
    int slotCount() const { return slots_; }

    // Evaluates with the slot values (at least slotCount() of them). Returns false on any
    // failure; `result` is then untouched.
    bool evaluate(std::span<const double> slotValues, double& result) const;
    bool evaluate(double& result) const { return evaluate(std::span<const double>(), result); }

    enum class Op : uint8_t {
        Const, Slot, Neg, Add, Sub, Mul, Div, Mod, Pow, Fact,
        Sqr, Sqrt, Int, Round, Abs, Frac, Sin, Cos, Tan, ArcSin, ArcCos, ArcTan, Ln, Log2, Log10
    };

private:
    struct Instr {
        Op op;
        int32_t slot;
        double value;
    };
    friend class ExCompiler;
    std::vector<Instr> code_;
    int slots_ = 0;
    bool valid_ = false;
};

// The text form of a value: a whole number below 1e15 in magnitude without decimals ("42",
// "-7"); otherwise up to 15 significant digits, "." as the decimal point whatever the locale,
// without exponent for magnitudes from 1e-4 to below 1e15 and with one ("1e+20") beyond.
QString ExFormatValue(double value);

// Compiles and evaluates one line (trimmed); the value's text, or "Error!" on any failure.
QString ExEvaluateText(const QString& text);

// A value as formulas hand it on in text: the text ExFormatValue writes (or "Error!") and the
// value a formula that reads the text sees. Sums, differences and quotients of such values
// worked out here equal the evaluation of the texts "S+(V)", "ABS((V)-(P))" or "(S)/(N)", without
// writing and reading them: a whole number below 1e15 is written exactly, any other value goes
// through its 15-digit text (which reads back to a value that writes the same text).
struct ExValue {
    bool ok = false;   // false: "Error!"
    double value = 0;

    // A result of arithmetic on read values: "Error!" when not finite.
    static ExValue of(double v);
    // The value ExEvaluateText gives the text.
    static ExValue evaluate(const QString& text);
    QString text() const;
};
