#include "app/ProgramWideObjects.h"

#include "banner/inputbox/InputBox.h"
#include "banner/web/UrlRedirect.h"
#include "platform/app/AppProgramTexts.h"

void ConstructProgramWideObjects() {
    rg_RuanJianBiaoTi();
    rg_ShiYongShuoMingWenBen();
    // Initialises COM on this thread and keeps its request object to the end.
    rg_Orvane_MingLingJi::rg_QuanJuWangZhiChongDingXiang();
    // Windowless until shown; hands the icon cache its window closer.
    rg_Orvane_MingLingJi::rg_QuanJuShuRuKuang();
    // The libraries' own program-wide objects (the settings store, the
    // stopwatch, the last chosen path, the window and tray helpers' objects,
    // the clock table, the pool lock, the code-page table) are namespace-scope
    // statics of their folders: built empty before wWinMain in link order and
    // destroyed in reverse after it returns.
}
