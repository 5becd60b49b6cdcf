// The banner of the maker's other apps: changes its picture on a timer and opens the store
// page of the one shown.
#include "shell/main_menu/banner_config.h"
#include "shell/main_menu/main_layout.h"
#include "shell/main_menu/main_menu.h"
#include "shell/button.h"

namespace wordnauts {

namespace {
Oznaceni bannerOznaceni;
}

void mainVytvorBanner() {
    const auto& first = banner::kPrvniObrazek;
    // The frames must stay in the order of the links in kOdkazy, as one index picks both.
    auto anim = plat::newFrameAnim(g.mainBanner, {{first.picture, first.w, first.h},
                                                  {"bannerNew2.png", 220, 210},
                                                  {"bannerNew.png", 229, 210}});
    anim->setReferencePoint(plat::RefPoint::TopLeft);
    anim->showFrame(1);
    // Starts beyond the left edge; mainPrivitani slides it in or puts it in place at once.
    anim->x = mainmenu::kBannerSkryty;
    anim->y = mainmenu::kBannerY;
    anim->setTouchListener(bannerTouch);
    mainObjekty.banner = anim;
    mainObjekty.bannerIndex = 1;
    bannerOznaceni.vymaz();
}

// Goes 1, 2, 3 and back to 1. The number of links sets the limit, so there must be as many frames
// as links.
void bannerChange() {
    auto& index = mainObjekty.bannerIndex;
    index += 1;
    if (index > int(bannerOdkazy.size())) index = 1;
    if (mainObjekty.banner) mainObjekty.banner->showFrame(index);
}

bool bannerTouch(plat::TouchEvent& e) {
    return oznaceniTouch(e, bannerOznaceni, [] {
        const auto index = size_t(mainObjekty.bannerIndex);
        // The index counts from 1 and the list from 0: frame 2 opens entry 1.
        if (index >= 1 && index <= bannerOdkazy.size()) plat::openURL(bannerOdkazy[index - 1]);
    });
}

}  // namespace wordnauts
