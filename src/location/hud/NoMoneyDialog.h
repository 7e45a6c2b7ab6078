#pragma once

#include "ui/dialogs/ThreeButtonDialog.h"

namespace Vorsa {

class AdsViewController;
class Label;
class ViewVideoButton;

/// Tells the player that money or diamonds are short, and may offer money for a video.
class NoMoneyDialog : public ThreeButtonDialog {
public:
    /// Above 0 the offer is shown, and the positive button works only while a video is ready.
    NoMoneyDialog& SetAdsMoneyCount(double count);
    /// Words the positive button as "watch" instead of "OK".
    void AnnounceVideo();

    /// Opens the dialog with the usual offer: the money of an advert, reported to the analytics under `place`.
    static void OfferMoneyForVideo(std::string place);
    static void ReportNoDiamonds();

private:
    void OnCreated() override;

    Ref<Node> _moneyParent;
    Ref<Label> _moneyText;
    Ref<AdsViewController> _adsImage;
    Ref<ViewVideoButton> _viewVideoButton;
    BOOST_DESCRIBE_CLASS(NoMoneyDialog, (ThreeButtonDialog), (), (),
                         (_moneyParent, _moneyText, _adsImage, _viewVideoButton))
};

} // namespace Vorsa
