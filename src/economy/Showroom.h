#pragma once

#include <string>
#include <vector>

#include "economy/Inventory.h"
#include "platform/scene/Component.h"

class ShowroomItem;
class SkinButton;
class UiText;
namespace ZorvGame::Ultilities {
class SmallPopup;
}

/// What the garage and the rider screen both do: browse the home scene's models, try their skins on, and unlock
/// either with coins or rewarded ads. An owned model becomes the current one as soon as it is shown.
class Showroom : public Component {
public:
    enum Element { kCoinButton, kAdButton, kSkinRow };

    Ref<SceneObject> left, right;  ///< the browse arrows
    Ref<ZorvGame::Ultilities::SmallPopup> popup;
    Ref<UiText> textMoneyBtn, textAdsBtn;
    bool allowPress = false;  ///< set while the arrows move, and browsing is ignored
    std::vector<Ref<SceneObject>> allSkins;
    std::vector<Ref<SceneObject>> holders;  ///< the slots of the skin row

    Inventory::Kind Kind() const { return kind_; }
    /// The model on show.
    ShowroomItem& Item() const;

    /// Asks for a rewarded ad, which counts towards the selected skin or else the model.
    void AdsUnlock();
    void ArrowVisual();
    void SpawnSkin();
    /// Rebuilds the skin row.
    Routine GetHoldersTranform();
    /// Shows the two buy buttons once the earlier ones have gone.
    Routine GetButtonText(int price, std::string ads);

    /// Replaces the buy buttons with ones for this price.
    void Offer(int price, int views, int viewsNeeded);
    void CloseOffer();

protected:
    explicit Showroom(Inventory::Kind kind) : kind_(kind) {}

    void OnEnable() override;
    void OnDisable() override;

    void Browse(int step);
    void BuyWithCoins();
    void BuyItem();
    void BuySkin();
    void GrantItem();
    void GrantSkin();

    int index_ = 0;  ///< of the model on show
    Ref<SceneObject> model_;

private:
    virtual const std::vector<Ref<SceneObject>>& Models() const = 0;
    virtual Ref<SkinButton> SelectedSkin() const = 0;
    /// Tells the UI hub and the player which model is on show.
    virtual void Present(SceneObject& model) = 0;

    int IndexOfCurrent() const;
    void ShowOnly(int index) const;
    void Show(int index);
    void AnimateArrow(SceneObject& arrow, bool usable);
    void TakeBackPreview();
    void CountItemView();
    void CountSkinView();
    void Celebrate() const;

    Inventory::Kind kind_;
    RoutineHandle offerCour_, skinRowCour_;
};
