#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/bundle.h"
#include "engine/scene/component.h"

namespace talvoro {

// How a level is cut into sections. By default section 3 of Level1 is the file
// "Loading/Level1_section3" of the streaming folder.
struct AutoLoadSetting {
    static constexpr auto kFolder = "data";

    int lengthX = 10;  // the width of a section
    std::string sectionName = "section";
    std::string abPath = "Assets/StreamingAssets/Loading/";
    int lengthLeft = 1;  // sections kept loaded beside the one that `follow` is in
    int lengthRight = 1;

    static void Describe(Schema<AutoLoadSetting>& schema);
};

struct Section {
    Bundle ab;
    Template asset;
    Ref<Object> obj;
};

// Streams a level's dressing in sections along x, one load or unload at a time.
class DynamicLoading : public Component {
public:
    static inline Ref<DynamicLoading> instance;

    Asset<AutoLoadSetting> config;
    Ref<Object> follow;
    int leftEdge = 0;  // the level's first and last sections
    int rightEdge = 0;
    bool enableFarLoading = false;  // also keep the sections of `additionNumList`
    std::vector<int> additionNumList;
    bool debug = false;  // keep `debugSectionList` filled
    std::vector<int> debugSectionList;

    static void Describe(Schema<DynamicLoading>& schema);
    static bool IsLoadingEnabled();
    static bool IsLoadingDone();
    // A section is being read, made or taken down.
    static bool IsBusy();

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;

    // The name of that section's file in the streaming folder.
    std::string FileOf(int number) const;

private:
    void RefreshLists();
    void LoadNext();
    void UnloadNext();
    void UnloadAll();
    Sequence Load(int number);
    Sequence Unload(int number);

    std::string filepathFront;
    std::map<int, Section> sectionList;
    std::vector<int> prepareNumList;  // must be loaded
    std::vector<int> cacheNumList;    // may stay loaded
    std::vector<int> removeNumList;
    Task loading;
    Task unloading;
    bool allLoaded = false;
};

}  // namespace talvoro
