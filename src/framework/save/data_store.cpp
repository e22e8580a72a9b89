/*
 * Keeps the session's records in memory by key, with scrambled files behind them. The first use of
 * a key reads its file into an entry; from then on reads are answered from that entry, and a write
 * updates it as well as queueing the file. The backend is opened on first use, and Close drops it
 * together with the entries.
 */
#include "framework/save/data_store.h"

#include "engine/core/log.h"
#include "engine/device/files.h"

namespace talvoro {

std::string HexEncoding::ToHexString(std::string_view src) {
    std::string bytes(src);
    // XOR with one fixed mask, so the length stays the same: 'A' is 0x41 and is stored as 0x1a,
    // and 0x1a ^ 0x5b is 0x41 again.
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

StoredText DS_Android::Read(std::string_view key) {
    using enum Files::FileRead::Status;
    const std::filesystem::path file = FileOf(key);
    const Files::FileRead found = Files::ReadUpTo(file, kLargestRecord);
    switch (found.status) {
        case Read:
            return {HexEncoding::FromHexString(found.bytes)};
        case Missing:
            return {};
        case TooLarge:
            LogWarning(file.string() + " is damaged: " + found.cause);
            // Unlike the unreadable case below, this leaves the key writable, so the next write
            // replaces the damaged file.
            return {""};
        case Unreadable:
            break;
    }
    LogError("Can't read " + file.string() + ": " + found.cause +
             ". It is left as it is, and this game's progress in it is not saved.");
    return {.unreadable = true};
}

void DS_Android::Write(std::string_view key, std::string_view value) {
    Files::WriteWholeLater(FileOf(key), HexEncoding::ToHexString(value));
}

std::unique_ptr<DataStore> DataStore::instance;

void DataStore::Init() {
    if (instance) return;
    instance = std::make_unique<DataStore>();
    auto backend = std::make_unique<DS_Android>();
    // Only the folder of this path is used, so the key doesn't matter.
    Files::RemoveStrayDrafts(backend->FileOf("").parent_path());
    instance->dsImpl = std::move(backend);
}

void DataStore::Flush() {
    Files::FinishWrites();
}

void DataStore::Close() {
    // The queued writes must land first, or the next read could find an older file.
    Flush();
    instance.reset();
}

bool DataStore::IsAsStored(std::string_view key) {
    return !EntryOf(key).written;
}

IDataStoreInterface& DataStore::Backend() {
    Init();
    return *instance->dsImpl;
}

DataStore::Entry& DataStore::EntryOf(std::string_view key) {
    IDataStoreInterface& backend = Backend();
    auto& records = instance->records;
    auto found = records.find(key);
    if (found == records.end()) {
        StoredText stored = backend.Read(key);
        // A missing file gets an entry too, so the disk is asked once per key. Map entries don't
        // move, so the reference that Text hands out lasts until Close.
        found = records.emplace(key, Entry{std::move(stored.text), stored.unreadable}).first;
    }
    return found->second;
}

const std::optional<std::string>& DataStore::Text(std::string_view key) {
    return EntryOf(key).text;
}

void DataStore::Keep(std::string_view key, std::string text) {
    Entry& entry = EntryOf(key);
    entry.written = true;
    // Must come before the move below, which empties `text`.
    if (!entry.unreadable) Backend().Write(key, text);
    entry.text = std::move(text);
}

}  // namespace talvoro
