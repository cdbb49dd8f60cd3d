#pragma once
// The splash window's caption for a progress position, or nullptr where the caption
// stays as it was (at the band edges).
namespace app {

const char* SplashCaption(int position);

}  // namespace app
