#include <array>

#include "app/main_window.h"
#include "app/model.h"
#include "app/splash_bands.h"
#include "platform/application.h"
#include "settings/loader.h"
#include "shared_inputs/copper.h"

namespace app {

namespace {

// Splash captions by progress position; at the band edges the caption stays.
struct Band {
    int above, below;
    const char* caption;
};
constexpr std::array<Band, 11> kSplashBands = {{
    {-1, 10, "Loading."},
    {10, 20, "Loading.."},
    {20, 30, "Loading..."},
    {30, 40, "Loading...."},
    {40, 50, "Reading registry keys."},
    {50, 60, "Reading registry keys.."},
    {60, 80, "Reading registry keys..."},
    {80, 85, "Starting program."},
    {85, 90, "Starting program.."},
    {90, 95, "Starting program..."},
    {95, 100, "Starting program...."},
}};

}  // namespace

const char* SplashCaption(int position) {
    for (const Band& band : kSplashBands)
        if (position > band.above && position < band.below) return band.caption;
    return nullptr;
}

// The start-up routine, run when the main window is first shown.
void TForm1::Button3Click() {
    settings::TForm4& splash = model.Form4();
    splash.Show();
    App().ProcessMessages();
    for (int i = 0; i <= 100; ++i) {
        App().ProcessMessages();
        splash.ProgressBar1.SetPosition(i);
        App().Sleep(40);
        if (const char* caption = SplashCaption(splash.ProgressBar1.Position())) splash.Label3.caption = caption;
    }
    splash.ProgressBar1.SetPosition(0);
    splash.Close();

    if (RadioGroup6.ItemIndex() == 0) {
        if (DecimalComma()) {
            Edit136.SetText("0,7");
            Edit138.SetText("1,4");
            RadioGroup4.SetItems(shared_inputs::BaseCopperItems(/*metric=*/false, /*decimalComma=*/true));
            RadioGroup4.SetItemIndex(1);
            RadioGroup1.SetItems(shared_inputs::PlatingItems(/*metric=*/false, /*decimalComma=*/true));
            RadioGroup1.SetItemIndex(2);
        } else {
            Edit136.SetText("0.7");
            Edit138.SetText("1.4");
        }
    }
    Button1Click();
}

}  // namespace app
