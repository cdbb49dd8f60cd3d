#include "app/calculator_module.h"
#include "app/main_window.h"

namespace app {

std::vector<std::unique_ptr<CalculatorModule>> CreateCalculatorModules(TForm1& /*form*/) {
    std::vector<std::unique_ptr<CalculatorModule>> modules;
    return modules;
}

}  // namespace app
