/*
 * Turns the sizes and XXH3 hashes of files into a sealed text and back, and measures files to
 * compare with it. WriteList hashes the lines it has made and adds that hash as the seal; ReadList
 * takes no entry before the seal matches. Measure and MeasureFile agree on the same bytes, so
 * Damage can hold either result against a listed one.
 */
#include "engine/core/content_list.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <vector>

namespace talvoro::content {
namespace {

constexpr std::string_view kSeal = "end ";

// Reads a number and the space after it.
template <class T>
bool ReadNumber(std::string_view& line, T& number, int base) {
    const auto [end, error] = std::from_chars(line.begin(), line.end(), number, base);
    // The space is required: in base 16, "ff 12 a" gives 255 and leaves "12 a", while "ff" alone
    // fails.
    if (error != std::errc() || end == line.end() || *end != ' ') return false;
    line.remove_prefix(end - line.begin() + 1);
    return true;
}

std::uint64_t Hash(std::string_view bytes) {
    return XXH3_64bits(bytes.data(), bytes.size());
}

}  // namespace

Written Measure(std::string_view bytes) {
    return {bytes.size(), Hash(bytes)};
}

std::optional<Written> MeasureFile(const std::filesystem::path& file) {
    // Not blocking, and only a regular file: a pipe in its place can't hold the game up.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) return {};
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return {};
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(fdopen(descriptor, "rb"),
                                                                 std::fclose);
    // The stream owns the descriptor once fdopen succeeds; only when it fails must the descriptor
    // be closed by hand.
    if (!stream) {
        close(descriptor);
        return {};
    }
    const std::unique_ptr<XXH3_state_t, XXH_errorcode (*)(XXH3_state_t*)> state(XXH3_createState(),
                                                                                XXH3_freeState);
    XXH3_64bits_reset(state.get());
    std::vector<char> piece(1 << 16);
    Written written;
    while (const std::size_t size = std::fread(piece.data(), 1, piece.size(), stream.get())) {
        XXH3_64bits_update(state.get(), piece.data(), size);
        written.size += size;
    }
    // fread gives 0 both at the end and on an error, and a half-read file must not pass as a short
    // one.
    if (std::ferror(stream.get())) return {};
    written.hash = XXH3_64bits_digest(state.get());
    return written;
}

std::string WriteList(const FileList& files) {
    std::string text;
    for (const auto& [path, written] : files) {
        // The path comes last, so it may hold spaces.
        text += fmt::format("{:016x} {} {}\n", written.hash, written.size, path);
    }
    return text + fmt::format("{}{:016x}\n", kSeal, Hash(text));
}

std::optional<FileList> ReadList(std::string_view text) {
    // The search starts before the closing newline, so it finds the one that ends the last entry.
    // In "x\nend 5\n" it starts at 6 and finds 1, which leaves "end 5\n" as the seal. A seal alone
    // is a whole, empty list.
    const std::size_t last = text.rfind('\n', text.size() < 2 ? 0 : text.size() - 2);
    const std::string_view lines = text.substr(0, last == std::string_view::npos ? 0 : last + 1);
    std::string_view seal = text.substr(lines.size());
    std::uint64_t sealed = 0;
    if (!seal.starts_with(kSeal) || !seal.ends_with('\n')) return {};
    seal = seal.substr(kSeal.size());
    const auto [end, error] = std::from_chars(seal.begin(), seal.end(), sealed, 16);
    if (error != std::errc() || end + 1 != seal.end() || sealed != Hash(lines)) return {};

    FileList files;
    for (std::size_t start = 0; start < lines.size();) {
        const std::size_t next = lines.find('\n', start);
        // There is a newline to find each time, as `lines` was cut just after one.
        std::string_view line = lines.substr(start, next - start);
        start = next + 1;
        Written written;
        if (!ReadNumber(line, written.hash, 16) || !ReadNumber(line, written.size, 10)) return {};
        // Written in order, so each goes at the end, and one out of order is a changed list.
        if (line.empty() || (!files.empty() && files.rbegin()->first >= line)) return {};
        files.emplace_hint(files.end(), line, written);
    }
    return files;
}

std::optional<std::string> Damage(const Written& written, const Written& found) {
    // The size must come first: CheckSize in content.cpp passes a wrong size with a hash of 0,
    // having read no bytes.
    if (found.size != written.size) {
        return fmt::format("damaged: {} bytes, where the build wrote {}", found.size, written.size);
    }
    if (found.hash != written.hash) return "damaged: its bytes are not those that the build wrote";
    return {};
}

}  // namespace talvoro::content
