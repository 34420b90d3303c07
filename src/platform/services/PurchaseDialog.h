#pragma once

#include "platform/scene/Component.h"

struct StoreProduct;

/// The local store's question, on a canvas over the game's. Its buttons are "ConfirmPurchase" and "CancelPurchase".
class PurchaseDialog : public Component {
public:
    using Answered = std::function<void(bool isConfirmed)>;

    static PurchaseDialog& Open(const StoreProduct& product, Answered answered);
    explicit PurchaseDialog(Answered answered) : answered_(std::move(answered)) {}

    /// Closes the dialog. Only the first answer is passed on.
    void Answer(bool isConfirmed);

private:
    Answered answered_;
};
