#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace talvoro {

// A mistake in content. It stops the load, and reads "file:line: cause".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where something was written.
struct Source {
    const char* file = "";  // lives as long as the program
    int line = 0;

    [[noreturn]] void Fail(std::string_view cause) const;
};

// An immutable piece of a YAML file that knows where it came from. Cheap to copy. Asking it for
// what it isn't fails with its file and line.
class Node {
public:
    struct Entry;

    Node() = default;
    static Node Null(Source source);
    static Node Scalar(std::string text, Source source = {});
    static Node FromNumber(double number, Source source = {});
    static Node List(std::vector<Node> items, Source source = {});
    static Node Map(std::vector<Entry> entries, Source source = {});
    static Node Parse(const std::string& yaml, std::string_view fileName);

    bool IsNull() const;
    bool IsScalar() const;
    bool IsNumber() const;
    bool IsList() const;
    bool IsMap() const;

    const std::string& Text() const;
    float Number() const;
    int Integer() const;
    bool Flag() const;
    std::span<const Node> Items() const;     // none for null
    std::span<const Entry> Entries() const;  // in the order written; none for null

    const Node& operator[](std::string_view key) const;  // null when missing
    const Node& At(std::string_view key) const;          // fails when missing
    bool Has(std::string_view key) const;

    Source Where() const;
    [[noreturn]] void Fail(std::string_view cause) const { Where().Fail(cause); }

private:
    struct Data;
    explicit Node(Data data);

    std::shared_ptr<const Data> data_;
};

struct Node::Entry {
    std::string key;
    Node value;
    Source source{};  // of the key
};

// `over` laid on `under`: maps are merged key by key, and anything else is replaced.
Node Merged(const Node& under, const Node& over);

}  // namespace talvoro
