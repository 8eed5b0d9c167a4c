#pragma once

#include "Runtime/Gameplay/UI/Widget/BaseWidget.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

#include <bitset>

namespace fenceline {

class Image;
class Text;
class UIFastAndSlowProgressBar;
class UIRadialProgressBar;
enum class ProductType;
struct CustomerOrder;
struct ProductZoneInfoConfig;

/// What floats above a character's head: its health, its work, its order or what it carries.
class CharacterStatusWidget final : public BaseWidget, public IPoolItem<CharacterStatusWidget> {
public:
    struct Authored {
        UIFastAndSlowProgressBar* hpBar = nullptr;
        SceneObject* customerRequestView = nullptr;
        Image* customerRequestProductIcon = nullptr;
        Text* customerRequestProductCount = nullptr;
        UIRadialProgressBar* workProgressBar = nullptr;
        SceneObject* sellerProductView = nullptr;
        Image* sellerProductIcon = nullptr;
        const ProductZoneInfoConfig* productConfig = nullptr;
    };
    explicit CharacterStatusWidget(Authored authored) : _authored(authored) {}

    void SetTarget(const Transform& unitTR);
    Vector3 TargetPoint() const override;
    /// Follows its character only while it shows something, which most of a horde's widgets don't.
    void OnUpdate() override;
    void Reclaim();

    void HideAll();
    void SetWorkProgress(float progress);
    void SetWorkProgressImmediately(float progress, bool isShow);
    void ShowOrderView(const CustomerOrder& order);
    void HideOrderView();
    void ShowSellerProductView(ProductType product);
    void HideSellerProductView();
    /// Both are fractions of the maximum.
    void ShowHpBar(float prevNorm, float curNorm);
    void HideHpBar();

private:
    enum Part { HP_BAR, WORK_BAR, ORDER, PRODUCT };

    void OnCreate() override;
    void SetShown(Part part, bool isShown);
    void SetWorkLabel(float progress);

    Authored _authored;
    const Transform* _unitTR = nullptr;
    int _shownPercent = -1;
    std::bitset<4> _shownParts = std::bitset<4>{}.set(); ///< The template leaves them all on.
};

} // namespace fenceline
