/*
 * Finds a baked sound by name and opens it just long enough to learn its length.
 */
#include "engine/audio/sound_clip.h"

#include "engine/audio/vorbis_file.h"
#include "engine/core/content.h"

namespace talvoro {

std::shared_ptr<const SoundClip> SoundClip::Load(const std::string& name) {
    const auto file = content::Locate("sound/" + name + ".ogg");
    if (!file) return nullptr;
    const auto length = static_cast<float>(VorbisFile(*file).Length());
    // Sources take the remainder of their time by this length, so an empty clip counts as missing.
    if (length <= 0) return nullptr;
    return std::make_shared<const SoundClip>(SoundClip{name, *file, length});
}

}  // namespace talvoro
