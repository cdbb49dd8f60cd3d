#pragma once
// The About, references and EDA-resources windows.
#include "platform/form.h"

namespace app {
class Model;
}

namespace info_windows {

class TForm2 : public plat::Form {
public:
    explicit TForm2(app::Model& model);
};

class TForm5 : public plat::Form {
public:
    explicit TForm5(app::Model& model);
};

class TForm9 : public plat::Form {
public:
    explicit TForm9(app::Model& model);
};

}  // namespace info_windows
