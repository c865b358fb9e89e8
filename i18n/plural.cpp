// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/catalogue.h"

#include <climits>

namespace i18n {

namespace {

// Deeper nesting than any language's rule needs is taken as a broken header, so that a
// hostile one cannot exhaust the stack.
constexpr int maximumDepth = 64;

// Reads and evaluates the expression in one pass, by C's precedence from ?: (lowest, right to
// left) down to ! and the operands. Both arms of ?: are evaluated; nothing has side effects.
class Evaluator {
public:
    Evaluator(std::string_view text, unsigned long n) : text_(text), n_(n) { }

    // The whole text's value; nullopt where it is not one expression.
    std::optional<unsigned long> run()
    {
        const unsigned long value = conditional(0);
        skipSpace();
        if (failed_ || !text_.empty())
            return std::nullopt;
        return value;
    }

private:
    void skipSpace()
    {
        while (!text_.empty() && (text_.front() == ' ' || text_.front() == '\t'))
            text_.remove_prefix(1);
    }

    bool accept(std::string_view token)
    {
        skipSpace();
        if (!text_.starts_with(token))
            return false;
        text_.remove_prefix(token.size());
        return true;
    }

    // A failure makes every later step return 0 at once, so the first one stands.
    unsigned long fail()
    {
        failed_ = true;
        text_ = {};
        return 0;
    }

    unsigned long conditional(int depth)
    {
        if (depth > maximumDepth)
            return fail();
        const unsigned long condition = logicalOr(depth);
        if (!accept("?"))
            return condition;
        const unsigned long whenTrue = conditional(depth + 1);
        if (!accept(":"))
            return fail();
        const unsigned long whenFalse = conditional(depth + 1);
        return condition != 0 ? whenTrue : whenFalse;
    }

    unsigned long logicalOr(int depth)
    {
        unsigned long value = logicalAnd(depth);
        while (accept("||")) {
            const unsigned long right = logicalAnd(depth);
            value = (value != 0 || right != 0) ? 1 : 0;
        }
        return value;
    }

    unsigned long logicalAnd(int depth)
    {
        unsigned long value = equality(depth);
        while (accept("&&")) {
            const unsigned long right = equality(depth);
            value = (value != 0 && right != 0) ? 1 : 0;
        }
        return value;
    }

    unsigned long equality(int depth)
    {
        unsigned long value = relation(depth);
        for (;;) {
            if (accept("=="))
                value = value == relation(depth) ? 1 : 0;
            else if (accept("!="))
                value = value != relation(depth) ? 1 : 0;
            else
                return value;
        }
    }

    unsigned long relation(int depth)
    {
        unsigned long value = sum(depth);
        for (;;) {
            if (accept("<="))
                value = value <= sum(depth) ? 1 : 0;
            else if (accept(">="))
                value = value >= sum(depth) ? 1 : 0;
            else if (accept("<"))
                value = value < sum(depth) ? 1 : 0;
            else if (accept(">"))
                value = value > sum(depth) ? 1 : 0;
            else
                return value;
        }
    }

    unsigned long sum(int depth)
    {
        unsigned long value = product(depth);
        for (;;) {
            if (accept("+"))
                value += product(depth);
            else if (accept("-"))
                value -= product(depth);
            else
                return value;
        }
    }

    unsigned long product(int depth)
    {
        unsigned long value = negation(depth);
        for (;;) {
            if (accept("*")) {
                value *= negation(depth);
            } else if (accept("/")) {
                const unsigned long divisor = negation(depth);
                value = divisor == 0 ? 0 : value / divisor;
            } else if (accept("%")) {
                const unsigned long divisor = negation(depth);
                value = divisor == 0 ? 0 : value % divisor;
            } else {
                return value;
            }
        }
    }

    unsigned long negation(int depth)
    {
        if (depth > maximumDepth)
            return fail();
        // "!=" never starts an operand, so a "!" here is the negation.
        if (accept("!"))
            return negation(depth + 1) == 0 ? 1 : 0;
        return operand(depth);
    }

    unsigned long operand(int depth)
    {
        if (accept("(")) {
            const unsigned long value = conditional(depth + 1);
            return accept(")") ? value : fail();
        }
        if (accept("n"))
            return n_;
        skipSpace();
        if (text_.empty() || text_.front() < '0' || text_.front() > '9')
            return fail();
        unsigned long value = 0;
        while (!text_.empty() && text_.front() >= '0' && text_.front() <= '9') {
            const auto digit = static_cast<unsigned long>(text_.front() - '0');
            if (value > (ULONG_MAX - digit) / 10)
                return fail();
            value = value * 10 + digit;
            text_.remove_prefix(1);
        }
        return value;
    }

    std::string_view text_;
    unsigned long n_;
    bool failed_ = false;
};

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// "name = value" at the start of `text`, up to the next ';' (or the end): the value, and the
// text after the ';'.
std::optional<std::string_view> field(std::string_view &text, std::string_view name)
{
    text = trimmed(text);
    if (!text.starts_with(name))
        return std::nullopt;
    text = trimmed(text.substr(name.size()));
    if (!text.starts_with('='))
        return std::nullopt;
    const std::size_t end = text.find(';');
    const std::string_view value = trimmed(text.substr(1, end == std::string_view::npos ? end : end - 1));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return value;
}

constexpr std::string_view englishRule = "n != 1";

} // namespace

PluralForms::PluralForms() : PluralForms(2, englishRule) { }

PluralForms::PluralForms(unsigned long count, std::string_view expression)
    : count_(count), expression_(expression)
{
}

std::optional<PluralForms> PluralForms::parse(std::string_view value)
{
    const std::optional<std::string_view> count = field(value, "nplurals");
    if (!count || count->empty())
        return std::nullopt;
    unsigned long forms = 0;
    for (const char digit : *count) {
        // No language has more than a handful of forms.
        if (digit < '0' || digit > '9' || forms > 1000)
            return std::nullopt;
        forms = forms * 10 + static_cast<unsigned long>(digit - '0');
    }
    const std::optional<std::string_view> expression = field(value, "plural");
    if (forms == 0 || !expression || !trimmed(value).empty() || !Evaluator(*expression, 0).run())
        return std::nullopt;
    return PluralForms(forms, *expression);
}

unsigned long PluralForms::index(unsigned long n) const
{
    // The expression was read whole in parse(); only its value depends on n.
    const unsigned long value = Evaluator(expression_, n).run().value_or(0);
    return value < count_ ? value : 0;
}

} // namespace i18n
