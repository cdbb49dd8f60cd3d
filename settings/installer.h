#pragma once
// The registry-script installer window.
#include "platform/form.h"

namespace app {
class Model;
}

namespace settings {

class TForm8 : public plat::Form {
public:
    explicit TForm8(app::Model& model);
};

}  // namespace settings
