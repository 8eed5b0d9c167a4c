/*
 * Fills in one recipe entry and finds the icon for a resource. Both setters go through `Draw`, so
 * the icon, the lacking mark and the counter are set together and nothing stays from an earlier
 * use.
 */
#include "Runtime/Gameplay/Store/Zones/ResourceUIView.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Data/Configs/ResourceSourceInfoConfig.h"

namespace fenceline {

const Sprite* ResourceUIView::IconOf(const ResourceSourceInfoConfig& config, MineralResourceType resource) {
    if (const auto* entry = FindFirst(config.Items, &ResourceSourceInfoConfig::Stats::Type, resource))
        return entry->CloseIcon;
    throw std::logic_error(fmt::format("No sprite was found for this [{}] resource type.", EnumName(resource)));
}

void ResourceUIView::SetView(const Sprite* icon, int count, bool isShowBlock) {
    Draw(icon, std::to_string(count), isShowBlock);
}

void ResourceUIView::SetViewWithoutCount(const Sprite* icon, bool isShowBlock) { Draw(icon, "", isShowBlock); }

void ResourceUIView::Draw(const Sprite* icon, std::string_view count, bool isShowBlock) {
    _authored.icon->SetSprite(icon);
    _authored.blockResourceIcon->Object().SetActive(isShowBlock);
    _authored.counter->SetText(count);
    // The counter is shown only when it has text. A count of 0 becomes the text "0" and stays
    // visible.
    _authored.counter->Object().SetActive(!count.empty());
}

} // namespace fenceline
