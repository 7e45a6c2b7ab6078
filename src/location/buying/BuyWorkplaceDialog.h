/*
 * Declares a dialog that its caller fills through chained setters and that then handles the click
 * by itself. The setters leave their values in the fields, and the private methods work from these
 * when the balance or the discount changes.
 */
#pragma once

#include "engine/math/Color.h"
#include "ui/dialogs/Dialog.h"

namespace Vorsa {

class TutorialArrow;
class Image;
class Label;
class LocalizedText;
struct WorkplaceSetup;
struct WorkplacesPreviewSetup;

/// Shows a floor and asks whether to buy it, for money or for diamonds. The setters chain, in this order.
class BuyWorkplaceDialog : public Dialog {
public:
    using BuyClickHandler = std::function<void(int skinNumber)>;

    BuyWorkplaceDialog& SetPreview(const WorkplacesPreviewSetup& previewSetup, int skinNumber);
    BuyWorkplaceDialog& SetData(const WorkplaceSetup& workplaceSetup, int64_t number, bool forDiamonds,
                                double upgradeDiscountMult);
    /// Runs only when the player can pay.
    BuyWorkplaceDialog& SetBuyClickHandler(BuyClickHandler handler);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    bool CanPay() const;
    void UpdatePriceColor();
    void OnPositiveClicked();

    Ref<LocalizedText> _titleText;
    Ref<Image> _previewImage;
    Ref<Button> _buyButton;
    Ref<Label> _priceText;
    Ref<Button> _buyForDiamondsButton;
    Ref<Label> _priceDiamondsText;
    Ref<TutorialArrow> _tutorialArrow;

    // Both setups are borrowed, not owned, and stay null until their setter runs.
    const WorkplacesPreviewSetup* _workplacesPreviewSetup = nullptr;
    const WorkplaceSetup* _workplaceSetup = nullptr;
    BuyClickHandler _onBuyClicked;
    int _skinNumber = 0;
    int64_t _number = 0;
    // The discount is already in it, and for diamonds it is a whole number.
    double _price = 0;
    bool _forDiamonds = false;
    // The money label's colour as it was at creation, before any recolouring; it serves as the
    // base colour for both labels.
    Color _startColor;
    BOOST_DESCRIBE_CLASS(BuyWorkplaceDialog, (Dialog), (), (),
                         (_titleText, _previewImage, _buyButton, _priceText, _buyForDiamondsButton, _priceDiamondsText,
                          _tutorialArrow))
};

} // namespace Vorsa
