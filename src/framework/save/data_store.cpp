#include "framework/save/data_store.h"

#include "engine/device/files.h"

namespace talvoro {

std::string HexEncoding::ToHexString(std::string_view src) {
    std::string bytes(src);
    for (char& byte : bytes) {
        byte ^= ZEROBYTE;
    }
    return bytes;
}

std::string HexEncoding::FromHexString(std::string_view hexString) {
    return ToHexString(hexString);  // the mask undoes itself
}

// Joined as text: the folder is a sibling of the data directory, with a backslash in its name.
DS_Android::DS_Android() : _path(Files::DataDirectory().string() + "\\Save") {}

std::filesystem::path DS_Android::FileOf(std::string_view key) const {
    return _path / (std::string(key) + ".dat");
}

std::optional<std::string> DS_Android::Read(std::string_view key) {
    const auto bytes = Files::Read(FileOf(key));
    if (!bytes) return std::nullopt;
    return HexEncoding::FromHexString(*bytes);
}

void DS_Android::Write(std::string_view key, std::string_view value) {
    Files::WriteWhole(FileOf(key), HexEncoding::ToHexString(value));
}

std::unique_ptr<DataStore> DataStore::instance;

void DataStore::Init() {
    if (instance) return;
    instance = std::make_unique<DataStore>();
    auto backend = std::make_unique<DS_Android>();
    Files::RemoveStrayDrafts(backend->FileOf("").parent_path());
    instance->dsImpl = std::move(backend);
}

void DataStore::Close() {
    instance.reset();
}

IDataStoreInterface& DataStore::Backend() {
    Init();
    return *instance->dsImpl;
}

std::optional<std::string>& DataStore::Text(std::string_view key) {
    IDataStoreInterface& backend = Backend();
    auto& records = instance->records;
    auto found = records.find(key);
    if (found == records.end()) found = records.emplace(key, backend.Read(key)).first;
    return found->second;
}

void DataStore::Keep(std::string_view key, std::string text) {
    Backend().Write(key, text);
    instance->records.insert_or_assign(std::string(key), std::move(text));
}

}  // namespace talvoro
