/*
 * Turns a formula into a list of postfix instructions and runs that list on a small operand stack.
 * The compiler keeps one token of lookahead: next() reads it, the parse methods call each other
 * from the loosest operator down to single operands, and put() appends an instruction once its
 * operands have been emitted. Stack height and nesting are settled while compiling, so evaluation
 * only has to check values. The text functions at the end compile without variables, and ExValue
 * uses the same compiler to read back the text it would write.
 */
#include "platform/ExParser.h"

#include "platform/NumFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

// Control characters count as blanks too, since everything up to the space character is accepted.
bool isBlank(QChar c) { return c.unicode() <= u' ' || c.isSpace(); }
bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isWordChar(char16_t c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == u'_'; }

struct FunctionName {
    const char* name;
    ExProgram::Op op;
};

// A word is compared whole, so "sqr" cannot swallow the start of "sqrt" and the order of entries
// does not matter. Each operation here must take one operand and leave one, because put() leaves
// the stack height unchanged for it.
constexpr FunctionName Functions[] = {
    {"sqr", ExProgram::Op::Sqr},       {"sqrt", ExProgram::Op::Sqrt},     {"int", ExProgram::Op::Int},
    {"trunc", ExProgram::Op::Int},     {"round", ExProgram::Op::Round},   {"abs", ExProgram::Op::Abs},
    {"frac", ExProgram::Op::Frac},     {"sin", ExProgram::Op::Sin},       {"cos", ExProgram::Op::Cos},
    {"tan", ExProgram::Op::Tan},       {"arcsin", ExProgram::Op::ArcSin}, {"arccos", ExProgram::Op::ArcCos},
    {"arctan", ExProgram::Op::ArcTan}, {"ln", ExProgram::Op::Ln},         {"log2", ExProgram::Op::Log2},
    {"log10", ExProgram::Op::Log10},
};

// Slot is a variable's name; Word covers function names, "pi" and "mod". No grammar rule accepts
// Bad, so it ends the parse as a failure wherever it turns up.
enum class Tok { End, Number, Slot, Word, Plus, Minus, Star, Slash, Caret, Bang, LParen, RParen, Bad };

} // namespace

// Recursive-descent compiler from text to the postfix program.
class ExCompiler {
public:
    ExCompiler(QStringView text, const QStringList& variables) : text_(text)
    {
        // An empty name would match at every position without moving on, so it is left out. The
        // other names keep their index in the caller's list as their slot.
        for (int i = 0; i < variables.size(); ++i)
            if (!variables[i].isEmpty())
                vars_.push_back({variables[i], i});
        // Longest names first, so that "R10" wins over "R1".
        std::stable_sort(vars_.begin(), vars_.end(),
                         [](const Var& a, const Var& b) { return a.name.size() > b.name.size(); });
        // Skipped empty names are counted as well, so the slots still line up with the values
        // passed to evaluate().
        slots_ = static_cast<int>(variables.size());
    }

    // Good for one call per compiler, as it consumes the text and moves the code out. The program
    // returned early on failure is still the default, invalid one.
    ExProgram run()
    {
        ExProgram program;
        // No more instructions than characters: each takes at least one.
        code_.reserve(static_cast<size_t>(std::min<qsizetype>(text_.size() + 1, 64)));
        next();
        // The whole text must be used up: "2 3" parses as 2 but stops at a Number instead of End.
        // The height limit matters because evaluate() pushes onto a fixed array without checking.
        if (!parseExpr() || tok_ != Tok::End || stack_ != 1 || maxStack_ > ExMaxStack)
            return program;
        program.code_ = std::move(code_);
        program.slots_ = slots_;
        program.valid_ = true;
        return program;
    }

private:
    struct Var {
        QString name;
        int slot;
    };

    // Only a view: the caller's string must outlive run().
    QStringView text_;
    qsizetype pos_ = 0;
    std::vector<Var> vars_;
    int slots_ = 0;

    // The current token, read but not yet consumed. number_, slot_ and word_ belong to it only
    // when it is a Number, Slot or Word, and must be used before next() moves on.
    Tok tok_ = Tok::End;
    double number_ = 0;
    int slot_ = 0;
    QStringView word_;   // as written; words are matched without regard to case

    std::vector<ExProgram::Instr> code_;
    int stack_ = 0;
    int maxStack_ = 0;
    int depth_ = 0;

    // Tracks the operand stack as evaluate() will see it. For "2*(3+4)" the code is 2, 3, 4, Add,
    // Mul and the heights are 1, 2, 3, 2, 1, so maxStack_ becomes 3.
    void put(ExProgram::Op op, int32_t slot = 0, double value = 0)
    {
        code_.push_back({op, slot, value});
        switch (op) {
        case ExProgram::Op::Const:
        case ExProgram::Op::Slot:
            ++stack_;
            maxStack_ = std::max(maxStack_, stack_);
            break;
        case ExProgram::Op::Add:
        case ExProgram::Op::Sub:
        case ExProgram::Op::Mul:
        case ExProgram::Op::Div:
        case ExProgram::Op::Mod:
        case ExProgram::Op::Pow:
            --stack_;
            break;
        default:
            break;   // one operand in, one out
        }
    }

    // Bounds the recursion of the parser: 64 nested levels pass, the 65th fails. Failing paths
    // skip leave() because a failure abandons the whole compilation.
    bool enter() { return ++depth_ <= ExMaxDepth; }
    void leave() { --depth_; }

    bool matchVariable()
    {
        for (const Var& v : vars_) {
            const qsizetype n = v.name.size();
            if (pos_ + n > text_.size() || text_.mid(pos_, n) != v.name)
                continue;
            // A name ending in a letter, digit or underscore must end there in the text as well:
            // "R1" does not match in "R10". A name such as "<T>" has no such end to check.
            if (isWordChar(v.name.back().unicode()) && pos_ + n < text_.size()
                && isWordChar(text_[pos_ + n].unicode()))
                continue;
            pos_ += n;
            slot_ = v.slot;
            return true;
        }
        return false;
    }

    bool lexNumber()
    {
        const qsizetype start = pos_;
        const qsizetype n = text_.size();
        bool digits = false;
        while (pos_ < n && isAsciiDigit(text_[pos_].unicode())) {
            ++pos_;
            digits = true;
        }
        if (pos_ < n && text_[pos_] == u'.') {
            ++pos_;
            while (pos_ < n && isAsciiDigit(text_[pos_].unicode())) {
                ++pos_;
                digits = true;
            }
        }
        if (!digits)
            return false;
        // Exponent, only when digits follow it.
        if (pos_ < n && (text_[pos_] == u'e' || text_[pos_] == u'E')) {
            qsizetype p = pos_ + 1;
            if (p < n && (text_[p] == u'+' || text_[p] == u'-'))
                ++p;
            // In "2e3" the exponent is taken and gives 2000. In "2e" the position stays before the
            // "e", which then becomes a word of its own.
            if (p < n && isAsciiDigit(text_[p].unicode())) {
                while (p < n && isAsciiDigit(text_[p].unicode()))
                    ++p;
                pos_ = p;
            }
        }
        std::string ascii;
        ascii.reserve(static_cast<size_t>(pos_ - start));
        for (qsizetype i = start; i < pos_; ++i)
            ascii.push_back(static_cast<char>(text_[i].unicode()));
        if (ascii.front() == '.')
            ascii.insert(ascii.begin(), '0');
        double value = 0;
        const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
        // A literal outside the range of a double is refused here, so constants in a program are
        // finite.
        if (ec != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value))
            return false;
        number_ = value;
        return true;
    }

    void next()
    {
        const qsizetype n = text_.size();
        while (pos_ < n && isBlank(text_[pos_]))
            ++pos_;
        if (pos_ >= n) {
            tok_ = Tok::End;
            return;
        }
        // Variables come before numbers and words, so a name may start with a digit or a sign, and
        // it hides a function or constant spelled the same.
        if (matchVariable()) {
            tok_ = Tok::Slot;
            return;
        }
        const char16_t c = text_[pos_].unicode();
        if (isAsciiDigit(c) || c == u'.') {
            tok_ = lexNumber() ? Tok::Number : Tok::Bad;
            return;
        }
        if (isAsciiLetter(c)) {
            const qsizetype start = pos_;
            // Digits belong to the word, which keeps "log10" together; it also makes "mod3" one
            // unknown word, so a blank or parenthesis must follow "mod".
            while (pos_ < n && isWordChar(text_[pos_].unicode()))
                ++pos_;
            word_ = text_.mid(start, pos_ - start);
            tok_ = Tok::Word;
            return;
        }
        ++pos_;
        switch (c) {
        case u'+': tok_ = Tok::Plus; break;
        case u'-': tok_ = Tok::Minus; break;
        case u'*': tok_ = Tok::Star; break;
        case u'/': tok_ = Tok::Slash; break;
        case u'^': tok_ = Tok::Caret; break;
        case u'!': tok_ = Tok::Bang; break;
        case u'(': tok_ = Tok::LParen; break;
        case u')': tok_ = Tok::RParen; break;
        default: tok_ = Tok::Bad; break;
        }
    }

    bool wordIs(const char* name) const { return word_.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }
    // The token kind is tested first because word_ keeps the last word after later tokens have
    // been read.
    bool isModWord() const { return tok_ == Tok::Word && wordIs("mod"); }

    // expr := term { ("+" | "-") term }
    bool parseExpr()
    {
        if (!parseTerm())
            return false;
        while (tok_ == Tok::Plus || tok_ == Tok::Minus) {
            // The operator is noted before next() overwrites the token. Emitting it after each
            // right operand groups from the left: 10-4-3 becomes 10, 4, Sub, 3, Sub and gives 3.
            const ExProgram::Op op = tok_ == Tok::Plus ? ExProgram::Op::Add : ExProgram::Op::Sub;
            next();
            if (!parseTerm())
                return false;
            put(op);
        }
        return true;
    }

    // term := unary { ("*" | "/" | "mod") unary }
    bool parseTerm()
    {
        if (!parseUnary())
            return false;
        while (tok_ == Tok::Star || tok_ == Tok::Slash || isModWord()) {
            // The three operators rank equally and group from the left, so 7 mod 4*2 is (7 mod
            // 4)*2 = 6.
            const ExProgram::Op op = tok_ == Tok::Star    ? ExProgram::Op::Mul
                                     : tok_ == Tok::Slash ? ExProgram::Op::Div
                                                          : ExProgram::Op::Mod;
            next();
            if (!parseUnary())
                return false;
            put(op);
        }
        return true;
    }

    // unary := "-" unary | power
    bool parseUnary()
    {
        if (tok_ != Tok::Minus)
            return parsePower();
        if (!enter())
            return false;
        next();
        if (!parseUnary())
            return false;
        // Emitted after the whole operand, power included: -2^2 becomes 2, 2, Pow, Neg.
        put(ExProgram::Op::Neg);
        leave();
        return true;
    }

    // power := postfix [ "^" unary ]   (right-associative through unary)
    bool parsePower()
    {
        if (!parsePostfix())
            return false;
        if (tok_ != Tok::Caret)
            return true;
        if (!enter())
            return false;
        next();
        // Reading the exponent as a unary allows 2^-1 and makes 2^3^2 into 2, 3, 2, Pow, Pow,
        // which is 2^9 = 512.
        if (!parseUnary())
            return false;
        put(ExProgram::Op::Pow);
        leave();
        return true;
    }

    // postfix := primary { "!" }
    bool parsePostfix()
    {
        if (!parsePrimary())
            return false;
        // Factorials bind before the power is looked at, so 2^3! is 2^6 = 64, and repeated ones
        // apply in turn: 3!! is 6! = 720.
        while (tok_ == Tok::Bang) {
            put(ExProgram::Op::Fact);
            next();
        }
        return true;
    }

    // Serves both plain groups and function arguments. Parentheses emit nothing themselves; on
    // success the token after ")" is current.
    bool parseParenthesised()
    {
        if (tok_ != Tok::LParen || !enter())
            return false;
        next();
        if (!parseExpr() || tok_ != Tok::RParen)
            return false;
        next();
        leave();
        return true;
    }

    // primary := number | variable | "PI" | function "(" expr ")" | "(" expr ")"
    bool parsePrimary()
    {
        switch (tok_) {
        case Tok::Number:
            put(ExProgram::Op::Const, 0, number_);
            next();
            return true;
        case Tok::Slot:
            put(ExProgram::Op::Slot, slot_);
            next();
            return true;
        case Tok::LParen:
            return parseParenthesised();
        case Tok::Word: {
            if (wordIs("pi")) {
                put(ExProgram::Op::Const, 0, std::numbers::pi);
                next();
                return true;
            }
            for (const FunctionName& f : Functions) {
                if (wordIs(f.name)) {
                    next();
                    // A function needs its parentheses, so "sin 1" fails. Its operation follows
                    // the argument's code: sqr(3) is 3, Sqr.
                    if (!parseParenthesised())
                        return false;
                    put(f.op);
                    return true;
                }
            }
            return false;   // unknown word
        }
        default:
            return false;
        }
    }
};

ExProgram ExProgram::compile(const QString& text, const QStringList& variables)
{
    return ExCompiler(QStringView(text), variables).run();
}

bool ExProgram::evaluate(std::span<const double> slotValues, double& result) const
{
    // Surplus slot values are ignored; too few are refused before any slot is read.
    if (!valid_ || static_cast<int>(slotValues.size()) < slots_)
        return false;
    double stack[ExMaxStack];
    int top = -1;   // index of the top operand
    for (const Instr& in : code_) {
        double v = 0;
        switch (in.op) {
        case Op::Const:
            stack[++top] = in.value;
            continue;
        case Op::Slot:
            v = slotValues[static_cast<size_t>(in.slot)];
            // Slot values come from the caller, so they are checked as they are loaded; constants
            // were checked when compiled.
            if (!std::isfinite(v))
                return false;
            stack[++top] = v;
            continue;
        case Op::Add: case Op::Sub: case Op::Mul: case Op::Div: case Op::Mod: case Op::Pow: {
            // The right operand is on top. For 7-2, b takes 2 and top falls to the place of 7,
            // where the result 5 is stored after the switch.
            const double b = stack[top--];
            const double a = stack[top];
            switch (in.op) {
            case Op::Add: v = a + b; break;
            case Op::Sub: v = a - b; break;
            case Op::Mul: v = a * b; break;
            case Op::Div:
                if (b == 0)
                    return false;
                v = a / b;
                break;
            case Op::Mod:
                if (b == 0)
                    return false;
                v = std::fmod(a, b);
                break;
            default:
                // A negative base with a fractional exponent gives NaN, and 0^-1 gives infinity;
                // the finiteness check after the switch turns both into a failure.
                v = std::pow(a, b);
                break;
            }
            break;
        }
        default: {
            const double a = stack[top];
            switch (in.op) {
            case Op::Neg: v = -a; break;
            case Op::Fact:
                // 170! is the largest factorial a double can hold. The range test also keeps the
                // conversion to int below valid; 0 and 1 skip the loop and give 1.
                if (a < 0 || a > 170 || a != std::trunc(a))
                    return false;
                v = 1;
                for (int k = 2; k <= static_cast<int>(a); ++k)
                    v *= k;
                break;
            case Op::Sqr: v = a * a; break;
            case Op::Sqrt:
                if (a < 0)
                    return false;
                v = std::sqrt(a);
                break;
            case Op::Int: v = std::trunc(a); break;
            case Op::Round: v = std::round(a); break;
            case Op::Abs: v = std::fabs(a); break;
            // The fraction keeps the sign: Frac(-2.75) is -0.75.
            case Op::Frac: v = a - std::trunc(a); break;
            case Op::Sin: v = std::sin(a); break;
            case Op::Cos: v = std::cos(a); break;
            case Op::Tan: v = std::tan(a); break;
            case Op::ArcSin:
                if (a < -1 || a > 1)
                    return false;
                v = std::asin(a);
                break;
            case Op::ArcCos:
                if (a < -1 || a > 1)
                    return false;
                v = std::acos(a);
                break;
            case Op::ArcTan: v = std::atan(a); break;
            case Op::Ln:
                if (a <= 0)
                    return false;
                v = std::log(a);
                break;
            case Op::Log2:
                if (a <= 0)
                    return false;
                v = std::log2(a);
                break;
            case Op::Log10:
                if (a <= 0)
                    return false;
                v = std::log10(a);
                break;
            default:
                return false;
            }
            break;
        }
        }
        // One check for the results of all operators, so an overflow fails at once and cannot
        // travel on into later steps.
        if (!std::isfinite(v))
            return false;
        stack[top] = v;
    }
    if (top != 0)
        return false;
    result = stack[0];
    return true;
}

QString ExFormatValue(double value)
{
    if (value == 0)
        return QStringLiteral("0");   // also -0
    // The magnitude test comes first so that the conversion to an integer stays in range.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return decimalText(static_cast<qlonglong>(value));   // small values share their text
    // Fifteen digits hide the usual binary remainders: 0.1+0.2 is written "0.3".
    return QString::number(value, 'g', 15);
}

QString ExEvaluateText(const QString& text)
{
    const ExProgram program = ExCompiler(QStringView(text).trimmed(), {}).run();
    double value = 0;
    if (!program.evaluate(value))
        return QStringLiteral("Error!");
    return ExFormatValue(value);
}

ExValue ExValue::of(double v)
{
    ExValue out;
    if (!std::isfinite(v))
        return out;
    out.ok = true;
    // Such whole numbers are written exactly, so the trip through text can be skipped.
    if (std::fabs(v) < 1e15 && v == std::trunc(v)) {
        out.value = v == 0 ? 0.0 : v;   // "0" reads as +0
    } else {
        // As a formula reads the text: its digits, the sign applied after.
        double read = 0;
        // The formatted string is a temporary that the compiler only views, so formatting and
        // run() must stay within one expression.
        ExCompiler(QStringView(ExFormatValue(v)), {}).run().evaluate(read);
        out.value = read;
    }
    return out;
}

ExValue ExValue::evaluate(const QString& text)
{
    const ExProgram program = ExCompiler(QStringView(text).trimmed(), {}).run();
    double value = 0;
    // The result passes through of(), so it is the value its text reads back to, not the raw
    // result: 0.1+0.2 gives 0.3.
    return program.evaluate(value) ? of(value) : ExValue();
}

QString ExValue::text() const
{
    return ok ? ExFormatValue(value) : QStringLiteral("Error!");
}
