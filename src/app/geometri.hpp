#pragma once

namespace nurvela {

// Half of `x` rounded down (towards minus infinity, also for negative values).
constexpr int yari_asagi(int x)
{
    return x >= 0 ? x / 2 : -((-x + 1) / 2);
}

} // namespace nurvela
