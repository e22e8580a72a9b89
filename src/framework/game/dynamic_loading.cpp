/*
 * Keeps the sections around the followed object loaded and takes down those left behind.
 * RefreshLists works out from the object's x which sections are needed, which may stay and which
 * must go; LoadNext and UnloadNext each start at most one sequence from those lists. OnTick gives
 * each of the three steps its own frames and waits while a sequence runs. The map sectionList is
 * the record of what is loaded, and a section's object lives as long as its entry there unless
 * something else destroys it.
 */
#include "framework/game/dynamic_loading.h"

#include <filesystem>

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

constexpr int kChildrenDestroyedAFrame = 5;

bool Holds(const std::vector<int>& numbers, int number) {
    return std::ranges::find(numbers, number) != numbers.end();
}

// Both ends are included; when last is below first the list is left empty.
void Fill(std::vector<int>& numbers, int first, int last) {
    numbers.clear();
    for (int number = first; number <= last; ++number) numbers.push_back(number);
}

// Cuts the folder out of the path: "Assets/StreamingAssets/Loading/" becomes "Loading/".
std::string InStreamingFolder(std::string path) {
    constexpr std::string_view kFolder = "Assets/StreamingAssets/";
    for (size_t at; (at = path.find(kFolder)) != std::string::npos;) path.erase(at, kFolder.size());
    return path;
}

}  // namespace

void AutoLoadSetting::Describe(Schema<AutoLoadSetting>& schema) {
    schema.Field("lengthX", &AutoLoadSetting::lengthX);
    schema.Field("sectionName", &AutoLoadSetting::sectionName);
    schema.Field("abPath", &AutoLoadSetting::abPath);
    schema.Field("lengthLeft", &AutoLoadSetting::lengthLeft);
    schema.Field("lengthRight", &AutoLoadSetting::lengthRight);
}

void DynamicLoading::Describe(Schema<DynamicLoading>& schema) {
    schema.Field("config", &DynamicLoading::config).Required();
    schema.Field("follow", &DynamicLoading::follow).Required();
    schema.Field("leftEdge", &DynamicLoading::leftEdge);
    schema.Field("rightEdge", &DynamicLoading::rightEdge);
    schema.Field("enableFarLoading", &DynamicLoading::enableFarLoading);
    schema.Field("additionNumList", &DynamicLoading::additionNumList);
    schema.Field("debug", &DynamicLoading::debug);
}

bool DynamicLoading::IsLoadingEnabled() {
    return instance && instance->IsRunning();
}

bool DynamicLoading::IsLoadingDone() {
    return IsLoadingEnabled() && instance->allLoaded;
}

bool DynamicLoading::IsBusy() {
    return IsLoadingEnabled() && (instance->loading.IsRunning() || instance->unloading.IsRunning());
}

void DynamicLoading::OnCreate() {
    const std::filesystem::path folder = InStreamingFolder(config->abPath);
    filepathFront = folder / (ActiveScene().Name() + "_" + config->sectionName);
}

void DynamicLoading::OnStart() {
    instance = this;
    RefreshLists();

    // The flag is static, so one handler is registered however many levels start. It looks up
    // instance when it runs instead of capturing this, and so acts on the latest loader.
    static bool subscribed = false;
    if (std::exchange(subscribed, true)) return;
    WhenActiveSceneChanges([] {
        if (instance) instance->UnloadAll();
    });
}

void DynamicLoading::OnTick() {
    if (loading.IsRunning() || unloading.IsRunning()) return;
    // Over six frames from 0 the turns are unload, refresh, load, unload, load, refresh.
    if (Clock::Frame() % 3 == 0) {
        UnloadNext();
    } else if (Clock::Frame() % 2 == 1) {
        RefreshLists();
    } else {
        LoadNext();
    }
}

std::string DynamicLoading::FileOf(int number) const {
    return filepathFront + std::to_string(number);
}

void DynamicLoading::RefreshLists() {
    if (!follow) return;
    // With a width of 10, x at 47 and one section on each side, the centre is 4 and sections 3 to
    // 5 are needed. The max keeps a width of 0 from dividing by zero.
    const int centre = static_cast<int>(follow->Position().x) / std::max(config->lengthX, 1);
    const int first = std::max(centre - config->lengthLeft, leftEdge);
    const int last = std::min(centre + config->lengthRight, rightEdge);
    Fill(prepareNumList, first, last);
    // The extra section at each end keeps a cat that walks back and forth over a border from
    // loading and unloading the same section again and again.
    Fill(cacheNumList, std::max(first - 1, leftEdge), std::min(last + 1, rightEdge));
    if (enableFarLoading) {
        for (const int number : additionNumList) {
            if (!Holds(prepareNumList, number)) prepareNumList.push_back(number);
            if (!Holds(cacheNumList, number)) cacheNumList.push_back(number);
        }
    }

    removeNumList.clear();
    debugSectionList.clear();
    for (const auto& [number, section] : sectionList) {
        if (!Holds(cacheNumList, number)) removeNumList.push_back(number);
        if (debug) debugSectionList.push_back(number);
    }
}

void DynamicLoading::LoadNext() {
    allLoaded = false;
    for (const int number : prepareNumList) {
        // A number without a file is passed over, so gaps in the numbering don't hold up the
        // sections after it.
        if (!sectionList.contains(number) && Bundle::Exists(FileOf(number))) {
            loading = Run(Load(number));
            return;
        }
    }
    allLoaded = prepareNumList.empty() || sectionList.contains(prepareNumList.back());
}

void DynamicLoading::UnloadNext() {
    const auto isLoaded = [this](int number) { return sectionList.contains(number); };
    // The list may be older than the map, so numbers no longer loaded are skipped.
    const auto next = std::ranges::find_if(removeNumList, isLoaded);
    if (next != removeNumList.end()) unloading = Run(Unload(*next));
}

void DynamicLoading::UnloadAll() {
    // The sequences stop first; a load still under way could otherwise add a section after the map
    // was emptied.
    loading.Stop();
    unloading.Stop();
    for (const auto& [number, section] : std::exchange(sectionList, {})) {
        if (section.obj) section.obj->Destroy();
    }
    allLoaded = false;
}

Sequence DynamicLoading::Load(int number) {
    const Bundle bundle(FileOf(number));
    while (!bundle.IsReady()) co_await NextFrame();
    co_await NextFrame();
    const Template asset = bundle.Contents();
    if (!asset) co_return;
    sectionList[number] = {bundle, asset, asset.Make()};
    co_await NextFrame();
}

Sequence DynamicLoading::Unload(int number) {
    const Ref<Object> object = sectionList[number].obj;
    co_await NextFrame();
    // Children go in batches to spread the cost: 12 of them take three frames, as 5, 5 and 2. The
    // object is tested again after each wait because it may have been destroyed meanwhile.
    while (object && object->ChildCount() > 0) {
        co_await NextFrame();
        for (int i = 0; object && object->ChildCount() > 0 && i < kChildrenDestroyedAFrame; ++i) {
            object->ChildAt(0)->DestroyNow();
        }
    }
    if (object) object->Destroy();
    std::erase(removeNumList, number);
    sectionList.erase(number);
}

}  // namespace talvoro
