#include "engine/scene/bundle.h"

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/scene/background_read.h"

namespace talvoro {
namespace {

constexpr int kReadFrames = 2;

// The name may begin with a separator.
std::string PathOf(std::string_view name) {
    return "streaming/" + std::string(name);
}

}  // namespace

bool Bundle::Exists(std::string_view name) {
    return content::Exists(PathOf(name));
}

Bundle::Bundle(std::string_view name)
    : read_(std::make_shared<BackgroundRead>(
          [path = PathOf(name)] {
              // Not through the cache of parsed files: a bundle is let go of when it is left.
              const std::optional<std::string> text = content::ReadText(path);
              if (!text) throw ContentError("content/" + path + ": there is no such file");
              return ReadBlueprint(Node::Parse(*text, "content/" + path));
          },
          kReadFrames)) {}

bool Bundle::IsReady() const {
    return !read_ || read_->Progress() >= 1;
}

Template Bundle::Contents() const {
    try {
        return read_ ? Template(read_->Get()) : Template();
    } catch (const content::DamagedFile&) {
        throw;  // not a bundle that fails to load, but a game that is no longer whole
    } catch (const ContentError& error) {
        LogError(error.what());
        return {};
    }
}

}  // namespace talvoro
