#include <benchmark/benchmark.h>

#include "engine/device/files.h"
#include "framework/save/data_store.h"
#include "framework/save/storage_load_and_save.h"

namespace talvoro {
namespace {

using Storage = StorageLoadAndSave;

// What a save of the largest record costs the frame: the disk's part is left to the writer thread.
void SaveOnTheFrame(benchmark::State& state) {
    const CollectionConfig record = Storage::LoadCollectionData();
    for (auto _ : state) Storage::SaveCollectionData(record);
    DataStore::Flush();
}
BENCHMARK(SaveOnTheFrame)->Unit(benchmark::kMicrosecond);

// What the writer thread pays for it: a draft of its own, synced, renamed, and its folder synced.
void SaveToTheDisk(benchmark::State& state) {
    const std::string bytes = HexEncoding::ToHexString(ToJson(Storage::LoadCollectionData()));
    const auto file = DS_Android().FileOf("SaveToTheDisk");
    for (auto _ : state) Files::WriteWhole(file, bytes);
    state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
}
BENCHMARK(SaveToTheDisk)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvoro
