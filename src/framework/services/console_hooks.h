#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "framework/game/persistent_singleton.h"
#include "framework/save/data_store.h"

// Where an edition for a console or a store would join in. Here they do no work.
namespace talvoro {

class LocalizationText;
class UiText;

// The way to a save container kept online.
class GameSave : public PersistentSingleton<GameSave> {
public:
    std::unique_ptr<IDataStoreInterface> gameSaveHelper;  // the container; this edition has none
    std::string GameSaveContainerName = "TalvoroContainer";
    std::string logText;
    std::string gameData;
    std::vector<std::string> logLines;
    bool needInitSaveSystem = false;
    Event InitializedAlready;
    Event InitFailed;

    static void Describe(Schema<GameSave>& schema);

    void LogLine(const std::string& /*line*/) {}
};

// The player's sign-in. It outlives scenes.
class XboxLiveRelated : public PersistentSingleton<XboxLiveRelated> {
public:
    bool userAdded = false;
    Event OnUserSignedIn;
    Event SignInCancel;
    Event AlreadyHasUser;

    void OnCreate() override;
};

// The name of the player who is signed in. Since nobody is, it hides.
class UserTag : public Component {
public:
    Ref<UiText> gameTag;
    bool triggerSignOut = false;
    Ref<LocalizationText> localizationText;

    static void Describe(Schema<UserTag>& schema);

    void OnCreate() override;
    void OnStart() override { Owner().SetActive(false); }
};

struct Xbags {
    std::map<int, std::string> zBagList;
};

// Asks the player for a review, where a store takes them.
class iOSReviewRequest : public Component {
public:
    static void RequestReview() {}
};

}  // namespace talvoro
