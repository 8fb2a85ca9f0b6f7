// The component base: a window that creates and lays out child controls. It
// adds nothing to the container; concrete components derive from it and add
// rg_BangDingShiJian as their first new operation.
#pragma once

#include "platform/win/WinContainer.h"

class rg_ZuJianBuJuQi : public Generated<rg_ZuJianBuJuQi, CWinContainer> {
public:
    static constexpr char kClassName[] = "rg_ZuJianBuJuQi";
};
