#include "Content/UI/Hud.h"

#include "Content/Shop/ShopTemplates.h"
#include "Content/Skills/SkillTemplates.h"
#include "Content/UI/DevelopmentPanelTemplate.h"
#include "Content/UI/HudLayout.h"
#include "Content/UI/Kit.h"
#include "Content/UI/QuestCard.h"
#include "Content/UI/ResultWindowTemplates.h"
#include "Content/UI/SettingsPanelTemplate.h"
#include "Content/UI/TabbedUpgradePanel.h"
#include "Content/UI/TutorialScreenTemplate.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Runtime/Data/Configs/FactoryConfig.h"
#include "Runtime/Data/Configs/PopupTextConfig.h"
#include "Runtime/Data/Layers.h"
#include "Runtime/Gameplay/BattleField/BattleFieldStateViewPanel.h"
#include "Runtime/Gameplay/Resources/LootCoin.h"
#include "Runtime/Gameplay/Resources/StatsViewController.h"
#include "Runtime/Gameplay/UI/Elements/SimpleAlert.h"
#include "Runtime/Gameplay/UI/Elements/UIFastAndSlowProgressBar.h"
#include "Runtime/Gameplay/UI/HUD/GameplayScreen.h"
#include "Runtime/Gameplay/UI/HUD/HUDManager.h"
#include "Runtime/Gameplay/UI/HUD/HudButtonsController.h"
#include "Runtime/Gameplay/UI/HUD/ScreenFadeController.h"
#include "Runtime/Gameplay/UI/Level/ShowLevelInfoPanel.h"
#include "Runtime/Gameplay/UI/Popup/PopupManager.h"
#include "Runtime/Gameplay/UI/Popup/PopupText.h"
#include "Runtime/Gameplay/UI/Reward/CurrencyItemUI.h"
#include "Runtime/Gameplay/UI/Reward/RewardAnimationProvider.h"
#include "Runtime/Gameplay/UI/Reward/UIRewardTarget.h"
#include "Runtime/Gameplay/UI/Util/KeepAcrossScreen.h"
#include "Runtime/Gameplay/UI/Util/SafeAreaTopResizer.h"
#include "Runtime/Gameplay/UI/Widget/AlertWidget.h"
#include "Runtime/Gameplay/UI/Windows/BattleResultWindows.h"
#include "Runtime/Services/Boosters/View/LocalBoosterViewController.h"
#include "Runtime/Services/Input/UIElementInteractor.h"

namespace fenceline {

using namespace Kit;

namespace {

constexpr float POPUP_LETTERS = 40; ///< Their size, in the units of their layer, which a tablet draws smaller.

StatsViewController& AddCoinCounter(RectTransform& panels) {
    RectTransform& plate = Panel(panels, HudLayout::COINS, Face::TITLE_PLATE).GetRect();
    plate.Object().SetName("CoinCounter");
    Text& amount = Label(plate, "0", Placement::Fill({88, 0, 22, 2}), Style::BOLD.Sized(58));
    Icon(plate, "coin", At(Anchor::LEFT, 32, 0, 112, 112))
        .Object()
        .AddComponent<UIRewardTarget>({.root = &plate.GetTransform()});
    return plate.Object().AddComponent<StatsViewController>({.currencyCounter = &amount});
}

BattleFieldStateViewPanel& AddBattlePanel(RectTransform& panels) {
    RectTransform& panel = panels.AddChild("BattlePanel", HudLayout::BATTLE);
    // A popup under the panels would show beside the letters, and read as a part of the wave's number.
    RectTransform& plate = Backing(panel, At(0, 36, 520, 92), Face::TITLE_PLATE).GetRect();
    Text& message = Label(plate, "", At(0, 0, 420, 72), Style::TITLE.Sized(58));
    UIFastAndSlowProgressBar& fenceBar = HealthBar(panel, At(24, -34, 420, 54));
    Icon(panel, "fence", At(-196, -32, 84, 84));
    UIFastAndSlowProgressBar& enemyBar = HealthBar(panel, At(24, -90, 420, 40), Theme::RED);
    enemyBar.Hide(); // Nothing can hurt the evil source.
    return panel.Object().AddComponent<BattleFieldStateViewPanel>(
        {.humanHPBar = &fenceBar, .enemyHPBar = &enemyBar, .battleFieldMsg = &message});
}

HudButton& AddShopButton(RectTransform& panels) {
    RectTransform& rect = panels.AddChild("ShopButton", HudLayout::SHOP);
    Icon(rect, "shop", At(0, 22, 96, 96));
    Label(rect, "SHOP", At(0, -42, 150, 48), Style::TITLE.Sized(42));
    const HudButton::Authored face = HudButtonFace(rect, Face::ORANGE);
    face.availableUpgradesCounter->SetText("!");
    RectTransform::Of(*face.availableUpgradesCounterAlertGO).Place(At(Anchor::TOP_LEFT, 18, -16, 76, 76));
    return rect.Object().AddComponent<HudButton>(face);
}

HudButtonsController& AddHudButtons(RectTransform& panels) {
    RectTransform& buttons = panels.AddChild("Buttons");
    return buttons.Object().AddComponent<HudButtonsController>({
        .upgradeMenuButton = &AddShopButton(buttons),
        .speedUpButton = &AddSpeedUpButton(buttons),
    });
}

ShowLevelInfoPanel& AddTitleCard(RectTransform& screen) {
    RectTransform& holder = Scaled(screen.AddChild("TitleCard"));
    Image& blocker = Wash(holder, "Blocker", CLEAR);
    blocker.SetRaycastTarget(true);

    // Over the battlefield, which is empty at first, and clear of the skills behind the fence.
    RectTransform& card = holder.AddChild("Card", At({0.5f, 0.78f}, 0, 0, 1000, 340));
    RectTransform& note = Backing(card, At(0, -48, 780, 230), Face::PANEL).GetRect();
    return holder.Object().AddComponent<ShowLevelInfoPanel>({
        .levelName = &Ribbon(card, "", At(0, 76, 1000, 180), Face::GOLD_RIBBON),
        .levelDescription = &Label(note, "", Placement::Fill({44, 68, 44, 36}), Style::PLAIN.Sized(42).Wrapped()),
        .blocker = &blocker.Object(),
        .root = &card.GetTransform(),
        .canvasGroup = &card.Object().AddComponent<CanvasGroup>(),
    });
}

/// From the back to the front.
void AddGameplayScreen(RectTransform& canvas) {
    RectTransform& screen = canvas.AddChild("GameplayScreen");
    GameplayScreen::Authored parts;
    // The skill column, the widgets that follow the world and what rises over it have a canvas of their own under the
    // fence's number, which they pass under. The fixed panels, a zone panel that the player opened and the windows lie
    // on the HUD's canvas, over both.
    RectTransform& field = screen.AddChild("Field");
    field.Object().AddComponent<Canvas>({.sortOrder = HudLayout::FIELD_ORDER});
    // Under the world's widgets. Over the battle, where the skills are used, nothing comes over them; back over the
    // yard, where they stay below the top row, a bubble or a lock that passes them stays whole, and takes the finger.
    parts.skillViewController = &AddSkillColumn(Scaled(field.AddChild("SkillLayer")));
    const std::size_t lastLayer = parts.widgetLayers.size() - 1;
    for (std::size_t i = 0; i < lastLayer; ++i)
        // The camera shows the world smaller on a short screen, and widgets of the usual size would bury it.
        parts.widgetLayers[i] =
            &Scaled(field.AddChild(fmt::format("WidgetLayer_{}", i)), HudLayout::SMALLEST_WIDGET_SCALE).GetTransform();
    // What rises over the field lies under the panels, so it never hides a number of the HUD; where the field stands
    // on the screen keeps it in sight.
    SceneObject& popups = Scaled(field.AddChild("Popups"), HudLayout::SMALLEST_WIDGET_SCALE).Object();

    RectTransform& panels = Scaled(screen.AddChild("Panels"));
    // The foot of the letters then stands just over the panel: a claimed quest's sum rises from its card, clear of it.
    popups.AddComponent<PopupManager>({.panels = &panels.GetTransform(), .clearance = POPUP_LETTERS});
    RectTransform& topRow = panels.AddChild("TopRow");
    topRow.Object().AddComponent<SafeAreaTopResizer>({.rootCanvas = &panels.GetTransform()});
    parts.battleFieldStateView = &AddBattlePanel(topRow);
    parts.questViewController = &AddQuestCard(panels);
    parts.hudButtonController = &AddHudButtons(panels);
    parts.localBoosterViewController = &panels.Object().AddComponent<LocalBoosterViewController>();
    UIButton& settingsButton = IconButton(topRow, "SettingsButton", "gear", HudLayout::SETTINGS);
    parts.statsView = &AddCoinCounter(topRow);

    // A zone panel that the player opened lies over the fixed panels, the skill column and the fence's number, so that
    // every price on it takes the finger.
    parts.widgetLayers[lastLayer] = &screen.AddChild(fmt::format("WidgetLayer_{}", lastLayer)).GetTransform();
    // Coins fly over the fixed panels to the counter, but under the windows.
    parts.rewardAnimationProvider = &screen.AddChild("Rewards").Object().AddComponent<RewardAnimationProvider>();
    parts.upgradePanel = &AddTabbedUpgradePanel(Scaled(screen.AddChild("Shop")));
    parts.windowRoot = &Scaled(screen.AddChild("Windows")).GetTransform();
    parts.uiEffectsLayer = &screen.AddChild("Effects").GetTransform();
    AddSettingsPanel(screen, settingsButton);
    parts.levelInfoPanel = &AddTitleCard(screen);
    screen.Object().AddComponent<GameplayScreen>(parts);
}

LootCoin& LootCoinTemplate(SceneObject& root) {
    root.SetName("LootCoin");
    root.SetLayer(Layer::Interactable);
    // Over whoever walks past it, so that it reads as a coin even with a zombie standing on it.
    root.AddComponent<ModelRenderer>({.model = &Assets::Get<Model>("items/coin"), .isOnTop = true});
    // Twice as wide as the coin looks, to suit a thumb.
    root.AddComponent<SphereCollider>({.center = {0, 0.4f, 0}, .radius = 1, .isTrigger = true});
    return root.AddComponent<LootCoin>({});
}

CurrencyItemUI& FlyingCoinTemplate(SceneObject& root) {
    Icon(Root(root, "FlyingCoin", At(0, 0, 80, 80)), "coin", Placement::Fill());
    return root.AddComponent<CurrencyItemUI>();
}

/// Its letters keep between the screen's sides, so that a word that rises from beside an edge, such as a kill's sum
/// from a zombie at the end of the fence, reads whole.
PopupText& PopupTemplate(SceneObject& root) {
    Text& content =
        Label(Root(root, "Popup", At(0, 0, 900, 100)), "", Placement::Fill(), Style::BOLD.Sized(POPUP_LETTERS));
    content.Object().AddComponent<KeepAcrossScreen>({.letters = &content});
    return root.AddComponent<PopupText>({.config = &Assets::Get<PopupTextConfig>("popup_text"), .content = &content});
}

AlertWidget& AlertWidgetTemplate(SceneObject& root) {
    SimpleAlert& alert = Alert(Root(root, "AlertWidget", {}), At(0, 0, 64, 64));
    alert.Object().SetActive(false);
    return root.AddComponent<AlertWidget>({.simpleAlert = &alert});
}

} // namespace

HUDManager& BuildHud(SceneObject& root) {
    RectTransform& rect = Root(root, "HUD", Placement::Centered(Screen::Get().Size()));
    Canvas& canvas = root.AddComponent<Canvas>({.sortOrder = HudLayout::HUD_ORDER});
    // With it the tutorial can leave the whole interface in view but deaf to touches.
    root.AddComponent<CanvasGroup>();
    root.AddComponent<UIElementInteractor>();

    AddGameplayScreen(rect);
    AddTutorialScreen(rect);
    DevelopmentPanel& devPanel = AddDevelopmentPanel(rect);
    CanvasGroup& cover = Wash(rect, "Fade", Theme::INK).Object().AddComponent<CanvasGroup>({.alpha = 0});

    root.AddComponent<ScreenFadeController>({.fadeScreen = &cover});
    return root.AddComponent<HUDManager>({.rootCanvas = &canvas, .devPanel = &devPanel});
}

void AddHudTemplates(FactoryConfig& catalogue) {
    catalogue.PopupTemplate = PopupTemplate;
    catalogue.Loot.CoinTemplate = LootCoinTemplate;
    catalogue.UIItems.CurrencyItems.push_back({CurrencyType::Soft, FlyingCoinTemplate});
    catalogue.UIItems.Widget.AlertWidgetTemplate = AlertWidgetTemplate;
    catalogue.UIItems.SubmenuUpgradeViewItemTemplate = SubmenuRowTemplate;
    catalogue.UIItems.QuestViewItemTemplate = QuestCardTemplate;
    catalogue.UIItems.Windows.push_back(WindowItem::Of<GameWonWindow>(WonWindowTemplate));
    catalogue.UIItems.Windows.push_back(WindowItem::Of<GameLossWindow>(LossWindowTemplate));
}

} // namespace fenceline
