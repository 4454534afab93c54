// po_file.cpp - the .po reader and the plural rules' small expression language (C's
// operators on the count n: ?: || && == != < <= > >= + - * / % ! and parentheses).
#include "platform/po_file.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace platform::text {

// ---- plural rules ----

struct PluralRule::Node {
    // Which fields count depends on `op`: Count uses none, Number uses `number`, Not uses `a`,
    // Binary uses `binary`, `a` and `b`, and Choice uses `a`, `b` and `c`.
    enum class Op : unsigned char { Count, Number, Not, Binary, Choice };
    Op op = Op::Number;
    long long number = 0;
    std::string binary;  // the operator of a Binary node
    // Children are const and shared, so copies of a PluralRule share one tree.
    std::shared_ptr<const Node> a, b, c;

    // Walks the tree recursively. Comparisons and logic give 0 or 1 as in C, which is how a bare
    // condition picks a form: for `n != 1`, a count of 1 gives form 0 and a count of 5 gives form
    // 1.
    long long eval(long long n) const {
        switch (op) {
            case Op::Count: return n;
            case Op::Number: return number;
            case Op::Not: return !a->eval(n);
            case Op::Choice: return a->eval(n) ? b->eval(n) : c->eval(n);
            case Op::Binary: break;
        }
        // Both sides are evaluated before the operator is looked at, so `||` and `&&` do not
        // short-circuit here; a zero divisor in the side C would skip just yields 0.
        const long long x = a->eval(n), y = b->eval(n);
        if (binary == "||") return x || y;
        if (binary == "&&") return x && y;
        if (binary == "==") return x == y;
        if (binary == "!=") return x != y;
        if (binary == "<") return x < y;
        if (binary == "<=") return x <= y;
        if (binary == ">") return x > y;
        if (binary == ">=") return x >= y;
        if (binary == "+") return x + y;
        if (binary == "-") return x - y;
        if (binary == "*") return x * y;
        // Integer division by zero is undefined in C++, so a zero divisor gives 0 here and for `%`
        // below.
        if (binary == "/") return y == 0 ? 0 : x / y;
        return y == 0 ? 0 : x % y;  // "%"
    }
};

namespace {

using NodePtr = std::shared_ptr<const PluralRule::Node>;
using Node = PluralRule::Node;

// Recursive descent over the rule's text, by C's precedence; nullptr on a fault.
class RuleParser {
public:
    explicit RuleParser(std::string_view text) : text_(text) {}

    // The rule must use up the whole text: `n != 1 )` parses as far as the parenthesis and is then
    // refused because `at_` has not reached the end.
    NodePtr whole() {
        NodePtr rule = choice();
        skipSpace();
        return rule && at_ == text_.size() ? rule : nullptr;
    }

private:
    // Both branches recurse into choice(), which makes `?:` group to the right: `n==1 ? 0 : n==2 ?
    // 1 : 2` reads as `n==1 ? 0 : (n==2 ? 1 : 2)`. Without a `?`, the condition itself is the
    // result, nullptr included.
    NodePtr choice() {
        NodePtr condition = binary(0);
        if (!condition || !take("?")) return condition;
        NodePtr yes = choice();
        if (!yes || !take(":")) return nullptr;
        NodePtr no = choice();
        if (!no) return nullptr;
        auto node = std::make_shared<Node>();
        node->op = Node::Op::Choice;
        node->a = condition, node->b = yes, node->c = no;
        return node;
    }

    // Levels of binary operators, loosest first; longer operators before their prefixes.
    NodePtr binary(std::size_t level) {
        // The index in this table is the precedence level that binary() is called with; moving a
        // row changes how rules group.
        static const std::vector<std::vector<std::string_view>> levels{
            {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        if (level == levels.size()) return unary();
        NodePtr left = binary(level + 1);
        // Each round folds the tree so far into the left side, and the right operand comes from
        // the next tighter level. So `10 - 4 - 3` groups as `(10 - 4) - 3`, which is 3.
        while (left) {
            std::string_view found;
            for (std::string_view op : levels[level]) {
                if (peek(op) && !(op == "<" && peek("<=")) && !(op == ">" && peek(">="))) {
                    found = op;
                    break;
                }
            }
            if (found.empty()) break;
            take(found);
            NodePtr right = binary(level + 1);
            if (!right) return nullptr;
            auto node = std::make_shared<Node>();
            node->op = Node::Op::Binary;
            node->binary = std::string(found);
            node->a = left, node->b = right;
            left = node;
        }
        return left;
    }

    // The tightest level: a negation, a parenthesised rule, the count `n` or a number. `!` takes
    // only the next unary operand, so `!n == 0` means `(!n) == 0`.
    NodePtr unary() {
        if (peek("!") && !peek("!=")) {
            take("!");
            NodePtr operand = unary();
            if (!operand) return nullptr;
            auto node = std::make_shared<Node>();
            node->op = Node::Op::Not;
            node->a = operand;
            return node;
        }
        if (take("(")) {
            NodePtr inner = choice();
            return inner && take(")") ? inner : nullptr;
        }
        skipSpace();
        if (at_ < text_.size() && text_[at_] == 'n') {
            ++at_;
            auto node = std::make_shared<Node>();
            node->op = Node::Op::Count;
            return node;
        }
        long long value = 0;
        // from_chars skips no spaces, hence the skipSpace() above. It does accept a leading minus,
        // so `-1` works as an operand although there is no negation operator. End of text, a stray
        // character or a number too big for long long all fail the rule.
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), value);
        if (error != std::errc()) return nullptr;
        at_ = static_cast<std::size_t>(end - text_.data());
        auto node = std::make_shared<Node>();
        // `op` is left at its default, Number.
        node->number = value;
        return node;
    }

    void skipSpace() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    // Skips spaces even when the token does not match, so `at_` may move, but never past a
    // character that matters. At the end of the text substr() gives an empty view, which matches
    // no operator.
    bool peek(std::string_view token) {
        skipSpace();
        return text_.substr(at_, token.size()) == token;
    }
    bool take(std::string_view token) {
        if (!peek(token)) return false;
        at_ += token.size();
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// The result is a view into the same buffer. The casts to unsigned char are needed because
// isspace() is undefined for negative values, which UTF-8 bytes become where char is signed.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The value of `name=` in "nplurals=2; plural=...;".
std::optional<std::string_view> field(std::string_view forms, std::string_view name) {
    for (std::size_t start = 0; start < forms.size();) {
        std::size_t end = forms.find(';', start);
        if (end == std::string_view::npos) end = forms.size();
        const std::string_view part = trimmed(forms.substr(start, end - start));
        // Requiring `=` right after the name, spaces aside, keeps a longer name that merely starts
        // with `name` from matching.
        if (part.substr(0, name.size()) == name && trimmed(part.substr(name.size())).substr(0, 1) == "=") {
            // Only the first `=` is dropped, so a rule's own `==` stays whole.
            return trimmed(trimmed(part.substr(name.size())).substr(1));
        }
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PluralRule> PluralRule::parse(std::string_view pluralForms) {
    const auto count = field(pluralForms, "nplurals");
    const auto rule = field(pluralForms, "plural");
    if (!count || !rule) return std::nullopt;
    int forms = 0;
    const auto [end, error] = std::from_chars(count->data(), count->data() + count->size(), forms);
    // The number must fill its field, so `2x` is refused, and 1 to 6 forms are accepted.
    if (error != std::errc() || end != count->data() + count->size() || forms < 1 || forms > 6) return std::nullopt;
    NodePtr parsed = RuleParser(*rule).whole();
    if (!parsed) return std::nullopt;
    // The tree keeps numbers and its own operator strings, no views, so the rule may outlive
    // `pluralForms`.
    return PluralRule(forms, std::move(parsed));
}

PluralRule PluralRule::english() { return *parse("nplurals=2; plural=(n != 1);"); }

// A rule may compute a form outside its own range; such a result falls back to form 0. With two
// forms and `plural=n`, a count of 5 gives 5, hence 0.
int PluralRule::formFor(long long n) const {
    const long long form = rule_->eval(n);
    return form >= 0 && form < forms_ ? static_cast<int>(form) : 0;
}

// ---- the catalogue file ----

namespace {

// A quoted string with C escapes, as .po files write them; nothing when malformed.
std::optional<std::string> unquote(std::string_view text) {
    text = trimmed(text);
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        // A bare quote before the closing one is malformed, so two strings on one line are
        // refused.
        if (c == '"') return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps onto the escaped character. If that is the closing quote, the string ended in a
        // lone backslash: for the four characters `"a\"`, `i` becomes 3 and 4 > 3 refuses it.
        if (++i + 1 > text.size() - 1) return std::nullopt;
        switch (text[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

// Reads line by line into one open entry. A keyword sets `target_`, append() adds quoted text to
// that target, and finish() files the entry. Meant for a single read(), which moves the result
// out.
class PoReader {
public:
    PoFile read(std::string_view content) {
        int number = 0;
        // `<=` lets an empty last line through as well; `end + 1` then passes the size and ends
        // the loop.
        for (std::size_t start = 0; start <= content.size();) {
            std::size_t end = content.find('\n', start);
            if (end == std::string_view::npos) end = content.size();
            std::string_view line = content.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ++number;
            readLine(trimmed(line), number);
            start = end + 1;
        }
        // The last entry may have no blank line after it to close it.
        finish();
        return std::move(file_);
    }

private:
    void readLine(std::string_view line, int number) {
        if (line.empty()) {
            finish();
            return;
        }
        // Tested before the general `#` case, so an obsolete line neither closes the open entry
        // nor counts as a comment.
        if (line.substr(0, 2) == "#~") return;  // obsolete
        if (line.front() == '#') {
            // Comments come before the entry they describe, so one met while an entry is open
            // closes it and is kept for the next.
            if (started_) finish();
            comment(line);
            return;
        }
        if (line.front() == '"') {
            append(line, number);
            return;
        }
        const std::size_t space = line.find_first_of(" \t");
        const std::string_view keyword = line.substr(0, space);
        const std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space);
        // An entry starts at its context, or at its source text when it has no context.
        if (keyword == "msgctxt" || (keyword == "msgid" && !(started_ && target_ == Target::Context))) {
            // Closes the previous entry when no blank line did, and must come before the new
            // fields are set because finish() resets `entry_`. A msgid straight after a msgctxt
            // does not get here: both belong to one entry.
            finish();
            started_ = true;
            entry_.line = number;
            entry_.translatorComments = std::move(pendingComments_);
            entry_.flags = std::move(pendingFlags_);
            // A moved-from vector need not be empty, so both are cleared for the next entry.
            pendingComments_.clear();
            pendingFlags_.clear();
        } else if (!started_) {
            return fault(number, std::string(keyword).append(" outside any entry"));
        }
        if (keyword == "msgctxt") {
            target_ = Target::Context;
        } else if (keyword == "msgid") {
            target_ = Target::Id;
        } else if (keyword == "msgid_plural") {
            target_ = Target::IdPlural;
        } else if (keyword == "msgstr") {
            target_ = Target::String;
            form_ = 0;
        } else if (keyword.substr(0, 7) == "msgstr[" && keyword.back() == ']') {
            int form = -1;
            // Takes what lies between the brackets: `msgstr[2]` has 9 characters, leaving 1 digit.
            // With empty brackets `form` stays -1 and is reported below.
            const std::string_view digits = keyword.substr(7, keyword.size() - 8);
            std::from_chars(digits.data(), digits.data() + digits.size(), form);
            if (form < 0 || form > 9) return fault(number, "a plural form's number out of 0..9");
            target_ = Target::String;
            form_ = form;
        } else {
            return fault(number, std::string("an unknown keyword ").append(keyword));
        }
        // Forms may come in any order; skipped ones stay empty, meaning untranslated. This also
        // keeps `form_` a valid index for append().
        if (target_ == Target::String && entry_.strings.size() <= static_cast<std::size_t>(form_)) entry_.strings.resize(static_cast<std::size_t>(form_) + 1);
        append(rest, number);
    }

    void comment(std::string_view line) {
        if (line.substr(0, 2) == "#,") {
            std::string_view flags = line.substr(2);
            for (std::size_t start = 0; start < flags.size();) {
                std::size_t end = flags.find(',', start);
                if (end == std::string_view::npos) end = flags.size();
                const std::string_view flag = trimmed(flags.substr(start, end - start));
                if (!flag.empty()) pendingFlags_.emplace_back(flag);
                start = end + 1;
            }
        } else if (line.size() == 1 || line[1] == ' ') {
            // Reached for a lone `#` too, which is kept as an empty comment. Other kinds, such as
            // `#:` references, are dropped.
            pendingComments_.emplace_back(trimmed(line.substr(1)));
        }
    }

    // Adds to the field rather than replacing it, so an empty `msgid ""` followed by quoted lines
    // joins into one text. A malformed piece is reported and left out, while the earlier pieces
    // stay.
    void append(std::string_view quoted, int number) {
        if (!started_) return fault(number, "a string outside any entry");
        const std::optional<std::string> text = unquote(quoted);
        if (!text) return fault(number, "a string that is not quoted as .po strings are");
        switch (target_) {
            case Target::Context: entry_.context += *text; break;
            case Target::Id: entry_.id += *text; break;
            case Target::IdPlural: entry_.idPlural += *text; break;
            case Target::String: entry_.strings[static_cast<std::size_t>(form_)] += *text; break;
        }
    }

    void fault(int number, std::string what) { file_.faults.push_back("line " + std::to_string(number) + ": " + std::move(what)); }

    // Does nothing without an open entry, so blank lines, comments and the end of the file can all
    // call it. An empty id without a context marks the header, which is read even when flagged
    // fuzzy; other fuzzy entries are dropped.
    void finish() {
        if (!started_) return;
        const bool fuzzy = std::find(entry_.flags.begin(), entry_.flags.end(), "fuzzy") != entry_.flags.end();
        if (entry_.id.empty() && entry_.context.empty()) {
            readHeader(entry_.strings.empty() ? std::string() : entry_.strings[0]);
        } else if (!fuzzy) {
            file_.entries.push_back(std::move(entry_));
        }
        entry_ = {};
        started_ = false;
    }

    // Splits each line at its first colon, so a value may contain colons itself. Lines without one
    // are skipped, and a repeated name keeps its last value.
    void readHeader(const std::string& header) {
        for (std::size_t start = 0; start < header.size();) {
            std::size_t end = header.find('\n', start);
            if (end == std::string::npos) end = header.size();
            const std::string_view line(header.data() + start, end - start);
            const std::size_t colon = line.find(':');
            if (colon != std::string_view::npos) file_.header[std::string(trimmed(line.substr(0, colon)))] = std::string(trimmed(line.substr(colon + 1)));
            start = end + 1;
        }
        if (const auto forms = file_.header.find("Plural-Forms"); forms != file_.header.end()) {
            file_.pluralRule = PluralRule::parse(forms->second);
            if (!file_.pluralRule) file_.faults.push_back("the header's Plural-Forms '" + forms->second + "' does not parse");
        }
    }

    enum class Target : unsigned char { Context, Id, IdPlural, String };
    PoFile file_;
    PoEntry entry_;
    std::vector<std::string> pendingComments_, pendingFlags_;
    // While false, `entry_` is blank and `target_` and `form_` are left over from earlier lines.
    bool started_ = false;
    Target target_ = Target::Id;
    int form_ = 0;
};

}  // namespace

PoFile parsePo(std::string_view content) { return PoReader().read(content); }

}  // namespace platform::text
