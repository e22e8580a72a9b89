#include "engine/scene/formula.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/words.h"

namespace talvoro {
namespace {

const Node* Lookup(const Node& map, std::string_view name) {
    for (const Node::Entry& entry : map.Entries()) {
        if (entry.key == name) return &entry.value;
    }
    return nullptr;
}

const Node* Lookup(const Scope& scope, std::string_view name) {
    const Node* value = Lookup(scope.local, name);
    return value ? value : Lookup(scope.inherited, name);
}

std::string_view TakeWord(std::string_view& text) {
    std::size_t length = 0;
    while (length < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[length])) || text[length] == '_')) {
        ++length;
    }
    const std::string_view word = text.substr(0, length);
    text.remove_prefix(length);
    return word;
}

Node Part(const Node& value, std::string_view part, Source where) {
    if (value.IsMap()) return value[part];
    const std::size_t index = part.size() == 1 ? std::string_view("xyzw").find(part) : 4;
    if (index >= 4 || index >= value.Items().size()) {
        where.Fail(fmt::format("that value has no part \"{}\"", part));
    }
    return value.Items()[index];
}

// Takes "name", "name.part" or "(name)" off the text after a dollar sign. A dot after a plain
// value is left, so that "$palette.leaf" names a colour.
Node TakeValue(std::string_view& text, const Scope& scope, Source where) {
    if (text.starts_with('(')) return scope.Find(TakeUntil(text, ")").substr(1), where);
    Node value = scope.Find(TakeWord(text), where);
    while (text.starts_with('.') && (value.IsMap() || value.IsList())) {
        text.remove_prefix(1);
        value = Part(value, TakeWord(text), where);
    }
    return value;
}

// Recursive descent over "+ - * / %", brackets, values and a few functions.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const Scope& scope, Source where)
        : whole_(text), rest_(text), scope_(scope), where_(where) {}

    double Result() {
        const double result = Sum();
        if (!Trimmed(rest_).empty() || !std::isfinite(result)) Fail();
        return result;
    }

private:
    double Sum() {
        double sum = Product();
        while (true) {
            if (Take('+')) {
                sum += Product();
            } else if (Take('-')) {
                sum -= Product();
            } else {
                return sum;
            }
        }
    }

    double Product() {
        double product = Factor();
        while (true) {
            if (Take('*')) {
                product *= Factor();
            } else if (Take('/')) {
                product /= Factor();
            } else if (Take('%')) {
                product = std::fmod(product, Factor());
            } else {
                return product;
            }
        }
    }

    double Factor() {
        if (Take('-')) return -Factor();
        if (Take('$')) return TakeValue(rest_, scope_, where_).Number();
        double number = 0;
        const auto parsed = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (parsed.ec == std::errc()) {
            rest_.remove_prefix(parsed.ptr - rest_.data());
            return number;
        }
        const std::string_view function = TakeWord(rest_);
        if (!Take('(')) Fail();
        const double a = Sum();
        const double b = Take(',') ? Sum() : a;
        if (!Take(')')) Fail();
        return Apply(function, a, b);
    }

    double Apply(std::string_view function, double a, double b) const {
        if (function.empty()) return a;
        if (function == "abs") return std::abs(a);
        if (function == "floor") return std::floor(a);
        if (function == "ceil") return std::ceil(a);
        if (function == "sin") return std::sin(a * std::numbers::pi / 180);
        if (function == "cos") return std::cos(a * std::numbers::pi / 180);
        if (function == "min") return std::min(a, b);
        if (function == "max") return std::max(a, b);
        Fail();
    }

    bool Take(char sign) {
        rest_ = Trimmed(rest_);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    [[noreturn]] void Fail() const { where_.Fail(fmt::format("can't work out \"{}\"", whole_)); }

    std::string_view whole_;
    std::string_view rest_;
    const Scope& scope_;
    Source where_;
};

Node FilledIn(std::string_view text, const Scope& scope, Source where) {
    std::string result;
    for (std::size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$')) {
        result += text.substr(0, at);
        text.remove_prefix(at + 1);
        if (text.starts_with('$')) {
            result += '$';
            text.remove_prefix(1);
            continue;
        }
        Node value = TakeValue(text, scope, where);
        // A text made from a value that isn't given is not given either.
        if (value.IsNull() || (result.empty() && text.empty())) return value;
        result += value.Text();
    }
    return Node::Scalar(result.append(text), where);
}

bool HasFormula(const Node& node) {
    if (node.IsScalar()) {
        return node.Text().starts_with('=') || node.Text().find('$') != std::string::npos;
    }
    if (node.IsList()) return std::ranges::any_of(node.Items(), HasFormula);
    return std::ranges::any_of(node.Entries(), HasFormula, &Node::Entry::value);
}

bool ClauseHolds(std::string_view clause, const Scope& scope, Source where) {
    if (clause.starts_with("not ")) return !ClauseHolds(clause.substr(4), scope, where);
    auto [name, options] = Cut(clause, "=");
    const bool negated = name.ends_with('!');
    if (negated) name.remove_suffix(1);
    if (name.starts_with('$')) name.remove_prefix(1);
    if (name.ends_with('?')) {
        name.remove_suffix(1);
        if (!Lookup(scope, name)) return negated;
    }
    const Node value = scope.Find(Trimmed(name), where);
    if (options.empty()) return !value.IsNull() && !(value.IsScalar() && value.Text() == "false");
    while (!options.empty()) {
        const Node option = FilledIn(Trimmed(TakeUntil(options, "|")), scope, where);
        if (value.IsScalar() && option.IsScalar() && value.Text() == option.Text()) return !negated;
    }
    return negated;
}

}  // namespace

Node Scope::Find(std::string_view name, Source where) const {
    const std::string_view first = TakeUntil(name, ".");
    const Node* found = Lookup(*this, first);
    if (!found) where.Fail(fmt::format("there is no value called \"{}\" here", first));
    Node value = *found;
    while (!name.empty()) value = Part(value, TakeUntil(name, "."), where);
    return value;
}

Node Substituted(const Node& node, const Scope& scope) {
    if (!HasFormula(node)) return node;
    const Source where = node.Where();
    if (node.IsScalar()) {
        const std::string_view text = node.Text();
        if (!text.starts_with('=')) return FilledIn(text, scope, where);
        return Node::FromNumber(Arithmetic(text.substr(1), scope, where).Result(), where);
    }
    if (node.IsList()) {
        std::vector<Node> items;
        for (const Node& item : node.Items()) items.push_back(Substituted(item, scope));
        return Node::List(std::move(items), where);
    }
    std::vector<Node::Entry> entries;
    for (const Node::Entry& entry : node.Entries()) {
        entries.push_back({entry.key, Substituted(entry.value, scope), entry.source});
    }
    return Node::Map(std::move(entries), where);
}

bool Holds(std::string_view condition, const Scope& scope, Source where) {
    while (!condition.empty()) {
        if (!ClauseHolds(Trimmed(TakeUntil(condition, " and ")), scope, where)) return false;
    }
    return true;
}

}  // namespace talvoro
