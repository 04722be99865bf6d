#pragma once

#include "transfer/transfer_register.h"
#include "ui/screen.h"

namespace tolvenar::transfer {

/// `yglgjilu`: the register of post transfers.
class TransferScreen : public ui::Screen {
public:
    explicit TransferScreen(const ui::Context& context);

private:
    TransferRegister transfers_{store()};
};

} // namespace tolvenar::transfer
