#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/font.h"

// The older text table, of English and Chinese only, and what listens to it.
namespace talvoro {

struct Picture;

struct LocalizationItem {
    std::string key;
    std::string value;
};

struct LocalizationData {
    std::vector<LocalizationItem> items;
};

// The table in a file's JSON text; an empty one, and an error logged, when the text is not one.
LocalizationData ParseTable(const std::string& fileName, const std::string& json);

class LocalizationNotify {
public:
    virtual ~LocalizationNotify() = default;
    virtual void ChangeLanguage() = 0;
};

class LocalizationManager : public Component {
public:
    static inline Ref<LocalizationManager> instance;

    std::map<std::string, std::string, std::less<>> localizedText;
    bool isReady = false;
    std::string missingTextString = "Localized text not found";
    std::string language = "localizedText_en.json";
    int lanIndex = 0;  // 0 is English, 1 Chinese
    std::vector<Ref<LocalizationNotify>> listener;

    static void Describe(Schema<LocalizationManager>& schema);

    // A damaged file reads as empty; of a repeated key the first value holds.
    void LoadLocalizedText(const std::string& fileName);
    std::string GetLocalizedValue(std::string_view key) const;
    void ChangeLanguage();  // to the other of the two
    void AddListener(Ref<LocalizationNotify> notify) { listener.push_back(notify); }
    bool GetIsReady() const { return isReady; }
    std::string_view GetSystemLanguage() const;

    void OnCreate() override;

private:
    void Choose(int index);
};

class LocalizedText : public Component, public LocalizationNotify {
public:
    std::string key;

    static void Describe(Schema<LocalizedText>& schema);

    void ChangeLanguage() override;
    void OnStart() override;
};

class LocalizedImage : public Component, public LocalizationNotify {
public:
    std::vector<const Picture*> sprites;  // by lanIndex

    static void Describe(Schema<LocalizedImage>& schema);

    void ChangeLanguage() override;
    void OnStart() override;
};

// Sets the font of the immediate GUI, once.
class SetGUIFont : public Component {
public:
    std::optional<FontWeight> font;
    bool isActive = true;

    static void Describe(Schema<SetGUIFont>& schema);

    void OnOverlay() override;
};

}  // namespace talvoro
